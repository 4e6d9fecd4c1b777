// The new-game set of the data folder in a test's working folder, as the
// game folder holds it: a new game from the title starts only from it.
#pragma once

#include <gtest/gtest.h>

#include "dungeon/event_states.h"
#include "savedata/new_game.h"

inline void InstallNewGame() {
  ASSERT_TRUE(savedata::InstallDataFolder());
  ASSERT_TRUE(WriteNewGameEventStates());
}
