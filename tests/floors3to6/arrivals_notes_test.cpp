// The arrivals of floors 4-6 by their kept pages and page counts, and the
// shard note's one counter carried from its fourth page into its fifth.
#include "floors_fixture.h"

namespace arrivals_notes_test {

TEST_F(FloorsTest, EachArrivalKeepsTheCounterOnlyAfterItsKeptPages) {
  const struct {
    int floor;
    int x, y;
    int lastStep;
    std::vector<int> kept;
  } kArrivals[] = {
      {4, 27, 3, 100, {40, 80}},
      {5, 24, 26, 50, {}},
      {6, 4, 33, 160, {20, 120}},
  };
  for (const auto& a : kArrivals) {
    PlayOn(a.floor, [&] {
      SCOPED_TRACE(a.floor);
      party().deepestFloor = 2;
      ev().eventState[a.floor * 100] = EventArmed;
      dungeon().SetPosition(a.floor, a.x, a.y);
      Start(a.floor * 100);
      for (int c = 0; c < 180; ++c) Decide();
      ASSERT_EQ(script().step, 10);
      for (int page = 10; page <= a.lastStep; page += 10) {
        Idle(5);
        const int result = Decide();
        if (page == a.lastStep) {
          EXPECT_EQ(result, 1);
          break;
        }
        const bool kept = std::find(a.kept.begin(), a.kept.end(), page) != a.kept.end();
        EXPECT_EQ(script().frameCounter, kept ? 4 : 0) << page;
      }
      EXPECT_EQ(ev().eventState[a.floor * 100], EventDone);
      EXPECT_EQ(party().deepestFloor, a.floor);
      Delete();
    });
  }
}

TEST_F(FloorsTest, TheShardNotesFifthPageGoesOnFromTheCounterTheFourthReached) {
  for (int counter : {2, 4}) {
    PlayOn(3, [&] {
      ev().eventState[324] = EventArmed;
      dungeon().SetPosition(3, 38, 10);
      Start(324);
      AdvanceTo(30);
      while (script().frameCounter < counter) Idle(1);
      Decide();
      // The decide's own frame counts first; the fifth page goes on from there.
      const int carried = counter < 4 ? counter + 1 : 4;
      ASSERT_EQ(script().step, 40);
      EXPECT_EQ(script().frameCounter, carried);
      Idle(1);
      EXPECT_EQ(script().frameCounter, carried < 4 ? carried + 1 : 4);
      int presses = 0;
      int result = 0;
      while (result == 0 && presses < 20) {
        result = Decide();
        ++presses;
      }
      EXPECT_EQ(presses, 6);  // pages 40-90
      EXPECT_EQ(ev().eventState[324], EventDone);
      Delete();
    });
  }
}

}  // namespace arrivals_notes_test
