// Floors 11 and 12: a barrier tile sends the party back unless its colour
// switch holds the passing value, so at the start (every switch OFF) the
// barriers that pass only at ON are walls. Every colour switch must then
// still be reachable from the floor's arrivals, and every such barrier must
// shut something off that lies beyond it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/event_placement.h"
#include "dungeon/floor_map.h"
#include "floor_reach.h"

namespace barrier_rules_test {

struct Barrier {
  int eventNo;
  int floor;
  int x, y;
  int pass;  // the switch value that lets the party through
};
constexpr Barrier kBarriers[] = {
    {1113, 11, 17, 28, 1}, {1114, 11, 16, 29, 1}, {1115, 11, 18, 29, 1}, {1116, 11, 26, 18, 1},
    {1117, 11, 20, 3, 1},  {1118, 11, 20, 9, 0},  {1119, 11, 17, 11, 1}, {1120, 11, 23, 11, 0},
    {1210, 12, 44, 17, 1}, {1211, 12, 44, 25, 1}, {1213, 12, 32, 42, 0}, {1214, 12, 28, 41, 1},
    {1215, 12, 28, 37, 1}, {1216, 12, 28, 33, 1}, {1217, 12, 19, 28, 0}, {1219, 12, 4, 41, 0},
    {1220, 12, 5, 41, 0},
};
struct Switch {
  int eventNo;
  int floor;
  int x, y;
};
constexpr Switch kSwitches[] = {
    {1112, 11, 17, 34}, {1209, 12, 44, 34}, {1212, 12, 44, 32}, {1218, 12, 0, 34}, {1229, 12, 25, 45},
};
// Where the stairs from below set the party down.
constexpr Switch kArrivals[] = {{1100, 11, 34, 24}, {1200, 12, 23, 24}};

using floor_reach::Cells;
using floor_reach::Compile;
using floor_reach::Reachable;

// The barriers of `floor` closed while every switch is OFF.
Cells ShutAtStart(int floor) {
  Cells shut;
  for (const Barrier& b : kBarriers) {
    if (b.floor == floor && b.pass != 0) shut.insert({b.x, b.y});
  }
  return shut;
}

TEST(BarrierRules, TheTablesMatchThePlacedCells) {
  for (const Barrier& b : kBarriers) {
    bool placed = false;
    for (const EventPlacement& p : kFloorEventPlacements) {
      placed = placed || (p.first <= b.eventNo && b.eventNo <= p.last && p.x == b.x && p.y == b.y);
    }
    EXPECT_TRUE(placed) << b.eventNo;
  }
  for (const Switch& s : kSwitches) {
    bool placed = false;
    for (const EventPlacement& p : kFloorEventPlacements) {
      placed = placed || (p.first <= s.eventNo && s.eventNo <= p.last && p.x == s.x && p.y == s.y);
    }
    EXPECT_TRUE(placed) << s.eventNo;
  }
}

TEST(BarrierRules, EverySwitchCanBeReachedWhileTheBarriersAreClosed) {
  for (const Switch& a : kArrivals) {
    const Cells reach = Reachable(Compile(a.floor), a.x, a.y, ShutAtStart(a.floor));
    for (const Switch& s : kSwitches) {
      if (s.floor == a.floor) {
        EXPECT_TRUE(reach.count({s.x, s.y})) << s.eventNo;
      }
    }
  }
}

TEST(BarrierRules, EveryBarrierClosedAtTheStartShutsSomethingOff) {
  for (const Barrier& b : kBarriers) {
    if (b.pass == 0) continue;
    const auto masks = Compile(b.floor);
    for (const Switch& a : kArrivals) {
      if (a.floor != b.floor) continue;
      const Cells closed = Reachable(masks, a.x, a.y, ShutAtStart(b.floor));
      Cells othersClosed = ShutAtStart(b.floor);
      othersClosed.erase({b.x, b.y});
      const Cells opened = Reachable(masks, a.x, a.y, othersClosed);
      if (!opened.count({b.x, b.y})) continue;  // behind another barrier
      EXPECT_GT(opened.size(), closed.size() + 1) << b.eventNo;
    }
  }
}

}  // namespace barrier_rules_test
