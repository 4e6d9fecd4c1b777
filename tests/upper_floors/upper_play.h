// The walk of the play-through of floors 7 to 10: the shared walk of the
// play-throughs (every random battle fought where it comes, every scripted
// battle won by the party with decide, the stairs on the way declined, the
// warp tiles and circles taken where they shorten the way).
#pragma once

#include "../floor_replay.h"
#include "../walk.h"

namespace upper_play {

using walk::Hop;
using walk::HopOf;
using walk::Walk;

}  // namespace upper_play
