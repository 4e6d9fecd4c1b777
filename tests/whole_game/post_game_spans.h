// The spans after the post-game unlocks: floors 21 to 25 with Tullivar's
// stall on floor 1, and floors 26 to 30 with the three superbosses; then
// what the whole game ends with.
#pragma once

#include <filesystem>
#include <string>

#include "../walk.h"

namespace whole_game_test {

// The chain's own steps (whole_game_test.cpp).
void LoadAndEnter(const Scenes& s, walk::Walk& w, int restart);
void LoadToTheTown(const Scenes& s, walk::Walk& w);
void PutInFront(const Scenes& s, walk::Walk& w, int slot, int chara);
void PlayEvent(const Scenes& s, walk::Walk& w, int n, const std::string& picture, int pageFrames);

}  // namespace whole_game_test

namespace post_game_spans {

walk::HopOf FloorsTwentyOneToTwentyFiveHops();
void PlayFloorsTwentyOneToTwentyFive(const Scenes& s, walk::Walk& w);

walk::HopOf FloorsTwentySixToThirtyHops();
void PlayFloorsTwentySixToThirty(const Scenes& s, walk::Walk& w);

// What the saves of these spans hold; the last one the game's end: every
// character joined, all six stars.
void ExpectSavedStates(const std::string& name, const std::filesystem::path& slot);

}  // namespace post_game_spans
