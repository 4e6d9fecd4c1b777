// What floor 21's start scene (event 2100) writes on its last confirm: the
// states of the post-game floors cleared, then their start set armed, then
// event 136 armed again. The floors 26-30 read the same table to know what
// stands armed when the party first reaches them.
#pragma once

namespace post_game_start {

inline constexpr int kEventNo = 2100;
inline constexpr int kDeepestFloor = 21;

// Every state from here to the last is cleared: the rest of floor 21 and
// every event and variable of floors 22-30 (2101-2104 are left alone).
inline constexpr int kFirstCleared = 2105;
inline constexpr int kLastCleared = 3099;

struct ArmedRun {
  int first;
  int last;  // inclusive
};

// Armed after the clearing, whatever they held before. 136 is floor 1's
// scene in which character 37 joins; it plays again on the next visit.
// Floor 21 leaves 2106-2109 and 2113 to its own events, floor 23 never arms
// its chests 2316 and 2317.
inline constexpr ArmedRun kArmed[] = {
    {136, 136},
    // Floor 21
    {2105, 2105}, {2110, 2112}, {2114, 2133},
    // Floor 22
    {2200, 2201}, {2203, 2204}, {2206, 2210}, {2212, 2213}, {2215, 2216}, {2221, 2278},
    // Floor 23
    {2300, 2303}, {2306, 2315}, {2318, 2329},
    // Floor 24
    {2400, 2403}, {2406, 2408}, {2412, 2437},
    // Floor 25
    {2500, 2503}, {2505, 2506}, {2508, 2541},
    // Floor 26
    {2600, 2603}, {2605, 2605}, {2607, 2640},
    // Floor 27
    {2700, 2703}, {2705, 2729},
    // Floor 28
    {2800, 2866},
    // Floor 29
    {2900, 2915}, {2917, 2949},
    // Floor 30
    {3000, 3002}, {3004, 3012},
};

constexpr bool IsArmedBy2100(int eventNo) {
  for (const ArmedRun& run : kArmed) {
    if (eventNo >= run.first && eventNo <= run.last) return true;
  }
  return false;
}

}  // namespace post_game_start
