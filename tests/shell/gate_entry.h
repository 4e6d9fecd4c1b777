// What the town's gate does when the party enters the dungeon at floor 1,
// for runs of the real scenes that start on the floor.
#pragma once

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

// The party on floor 1's entry cell (19, 19), the town left for the dungeon,
// the floor and the battle's resources loaded and the cell revealed.
inline void EnterFloorOne(const Scenes& s) {
  s.system->gameMode = GameModePlay;
  s.dungeon->SetPosition(1, 19, 19);
  s.town->SetActive(0);
  s.dungeon->SetActive(1);
  s.dungeon->LoadFloor(1);
  s.battle->LoadResources();
  s.dungeon->Reveal(s.dungeon->GetX(), s.dungeon->GetY());
}
