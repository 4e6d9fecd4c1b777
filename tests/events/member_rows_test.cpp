// The floors' scripts against the event tables: every placed number of a
// floor whose scripts are written builds a script, from its row or its class,
// and no other number does; and each floor's rows are its own.
#include <gtest/gtest.h>

#include <memory>

#include "../shell/temp_dir.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "kit/kit_test.h"
#include "shell/shell.h"

namespace {

// The floors whose scripts are all written; each block of floors adds its
// own as it lands.
constexpr int kBuiltFloors[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

TEST(MemberRows, EveryPlacedEventOfABuiltFloorBuildsAScriptAndNoOtherNumberDoes) {
  TempDir dir;
  kit::test::InitHeadless();
  WithScenes(0, [&](const Scenes& s) {
    int built = 0;
    for (int floor : kBuiltFloors) {
      const ScriptCreator create = FloorScripts(floor);
      ASSERT_NE(create, nullptr) << floor;
      for (int n = floor * kEventsPerFloor; n < (floor + 1) * kEventsPerFloor; ++n) {
        const std::unique_ptr<CEvent> script = create(n, s.eventList);
        const bool placed = s.eventList->eventLocation[n] != -1;
        EXPECT_EQ(script != nullptr, placed) << "event " << n << (placed ? " has no row or class" : " is not placed");
        built += script != nullptr;
      }
    }
    // The town's 7 and the floors' 1,119: every placed number.
    EXPECT_EQ(built, 1126);
  });
}

TEST(MemberRows, EachFloorsRowsAreOnItsFloorInRisingOrderAndPlaced) {
  TempDir dir;
  kit::test::InitHeadless();
  WithScenes(0, [&](const Scenes& s) {
    for (int floor = 1; floor <= 30; ++floor) {
      int last = -1;
      for (const script::MemberRow& row : script::FloorMembers(floor)) {
        EXPECT_EQ(script::FloorOfEvent(row.eventNo), floor) << row.eventNo;
        EXPECT_GT(row.eventNo, last) << "rows out of order or twice on floor " << floor;
        EXPECT_NE(s.eventList->eventLocation[row.eventNo], -1) << row.eventNo;
        last = row.eventNo;
      }
    }
  });
}

}  // namespace
