// The spans after the post-game unlocks: floors 21 to 25 with Tullivar's
// stall on floor 1, and floors 26 to 30 with the three superbosses; then
// what the whole game ends with.
#pragma once

#include <filesystem>
#include <string>

#include "chain.h"

namespace post_game_spans {

walk::HopOf FloorsTwentyOneToTwentyFiveHops();
void PlayFloorsTwentyOneToTwentyFive(const Scenes& s, walk::Walk& w);

walk::HopOf FloorsTwentySixToThirtyHops();
void PlayFloorsTwentySixToThirty(const Scenes& s, walk::Walk& w);

// What the saves of these spans hold; the last one the game's end: every
// character joined, all six stars.
void ExpectSavedStates(const std::string& name, const std::filesystem::path& slot);

}  // namespace post_game_spans
