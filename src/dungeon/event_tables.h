// The fixed tables of the event numbers: where each event lies and which
// automap symbol marks it while armed.
#pragma once

#include "dungeon/event_list.h"

// Every location -1 but those of the 1,126 placed events; every symbol 1
// but those the placement and the warp and gate ranges give.
void BuildEventTables(int (&location)[kEventCount], int (&symbol)[kEventCount]);

// The events that a new game starts armed: the prologue, the town's
// introductions and floor 1's start scene, which no script arms.
inline constexpr int kNewGameArmedEvents[] = {0, 1, 2, 3, 5, 6, 129};
