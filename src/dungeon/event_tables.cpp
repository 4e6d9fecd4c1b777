/*
 * Fills the location and symbol arrays in layers, defaults first and then ever more specific
 * tables, so the order of the loops decides which value wins.
 */
#include "dungeon/event_tables.h"

#include "dungeon/event_placement.h"

namespace {

constexpr struct {
  int eventNo;
  int location;
} kTownEvents[] = {
    {0, kTownFrameLocation}, {1, 1}, {2, 2}, {3, 3}, {5, 5}, {6, kTownFrameLocation},
    {7, kTownFrameLocation},
};

// Whole runs of warp tiles and of gates, set before the single symbols.
constexpr struct {
  int first;
  int last;
  int symbol;
} kSymbolRanges[] = {
    {709, 759, SymbolWarp},     {1702, 1772, SymbolWarp},   {2225, 2256, SymbolWarp},
    {2307, 2315, SymbolWarp},   {2415, 2422, SymbolWarp},   {2506, 2523, SymbolWarp},
    {2605, 2624, SymbolWarp},   {2903, 2914, SymbolWarp},   {2803, 2848, SymbolBlueOn},
    {2917, 2937, SymbolBlueOn}, {3004, 3009, SymbolBlueOn},
};

}  // namespace

void BuildEventTables(int (&location)[kEventCount], int (&symbol)[kEventCount]) {
  for (int n = 0; n < kEventCount; ++n) {
    location[n] = -1;
    symbol[n] = SymbolEvent;
  }
  for (const auto& t : kTownEvents) location[t.eventNo] = t.location;
  for (const EventPlacement& p : kFloorEventPlacements) {
    // The floor comes from the run's first number, so a run must stay within one hundred. A run on
    // floor 2 at x 12, y 7 gives all its events 21207.
    const int code = p.first / kEventsPerFloor * 10000 + p.x * 100 + p.y;
    for (int n = p.first; n <= p.last; ++n) location[n] = code;
  }
  for (const auto& r : kSymbolRanges) {
    for (int n = r.first; n <= r.last; ++n) symbol[n] = r.symbol;
  }
  // Runs last so that a placement's own symbol replaces a range's; a negative one keeps what is
  // already there.
  for (const EventPlacement& p : kFloorEventPlacements) {
    if (p.symbol < 0) continue;
    for (int n = p.first; n <= p.last; ++n) symbol[n] = p.symbol;
  }
}
