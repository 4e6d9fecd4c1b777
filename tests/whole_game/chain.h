// The chain's own steps (whole_game_test.cpp), which the spans in the other
// files of the folder take too.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "../walk.h"
#include "shell/shell.h"

namespace whole_game_test {

// Floors 1 and 2 by their stairs: floor 1's up, floor 2's down and up.
inline constexpr walk::HopRow kFloorsOneTwo[] = {
    {.what = walk::HopRow::Stairs, .first = 122},
    {.what = walk::HopRow::Stairs, .first = 201},
    {.what = walk::HopRow::Stairs, .first = 222},
};

void LoadToTheTown(const Scenes& s, walk::Walk& w);
void LoadAndEnter(const Scenes& s, walk::Walk& w, int restart);
void PutInFront(const Scenes& s, walk::Walk& w, int slot, int chara);
void PlayEvent(const Scenes& s, walk::Walk& w, int n, const std::string& picture, int pageFrames = 6);
void FightUntil(const Scenes& s, walk::Walk& w, const std::function<bool()>& enough, int restart);
walk::Hop FloorsThreeToSixHop(const CEventList& events, int n);
walk::HopOf FloorsElevenToThirteenHops();
// Event `n` of `floor` as its member row carries the party: a star gate
// across while the party holds its stars (as the gate counts them), else
// back; a teleport tile to where it leads. None for any other event.
std::optional<walk::Hop> GateOrTileHop(const CEventList& events, int floor, int n);

}  // namespace whole_game_test
