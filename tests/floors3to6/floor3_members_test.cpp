// Floor 3's members of the templates over their cells: chests, the doll,
// the insect, the notes, the switch and the relay point.
#include "floors_fixture.h"

namespace floor3_members_test {

// The columns are event, x, y, item and points. An item of -1 marks a chest that gives points, as
// 316 does with its 1000. The same six chests stand in figures_test.cpp.
constexpr ChestCase kChests[] = {
    {316, 47, 9, -1, 1000}, {317, 19, 35, 53, 0}, {318, 23, 21, 63, 0},
    {319, 4, 10, 4, 0},     {320, 7, 33, -1, 800}, {321, 37, 35, 5, 0},
};

TEST_F(FloorsTest, EachChestOfFloorThreeGivesItsOneGainAndIsDone) {
  PlayOn(3, [&] {
    for (const ChestCase& c : kChests) ExpectChestGives(c);
  });
}

struct OnceCase {
  int eventNo;
  int x;
  int y;
  int steps;  // the steps it passes: pages, and a battle's wait and pause
};
constexpr OnceCase kOnce[] = {
    {308, 16, 27, 7}, {312, 36, 18, 11}, {315, 24, 12, 4}, {324, 38, 10, 10}, {322, 31, 31, 13},
};

TEST_F(FloorsTest, FloorThreesOneTimeMembersTakeTheirPagesAndAreDone) {
  PlayOn(3, [&] {
    for (const OnceCase& c : kOnce) {
      SCOPED_TRACE(c.eventNo);
      ev().eventState[c.eventNo] = EventArmed;
      dungeon().SetPosition(3, c.x, c.y);
      Start(c.eventNo);
      int pages = 0;
      int result = 0;
      // The limit of 5000 frames ends the loop if an event gets stuck, and the check on result
      // then fails.
      for (int i = 0; i < 5000 && result == 0; ++i) {
        if (battle().active) WinBattle();
        // Decide is pressed only on steps that are multiples of ten, and only once the counter has
        // reached 4; every other frame idles.
        if (script().frameCounter >= 4 && (script().step % 10 == 0)) {
          const int before = script().step;
          result = Decide();
          // A press counts only if it moved the step or ended the event, so presses that are
          // ignored don't swell the number.
          if (script().step != before || result) ++pages;
        } else {
          result = Idle(1);
        }
      }
      EXPECT_EQ(result, 1);
      EXPECT_EQ(pages, c.steps);
      EXPECT_EQ(ev().eventState[c.eventNo], EventDone);
      Delete();
    }
  });
}

TEST_F(FloorsTest, TheSwitchOfFloorThreeOpensTheTileOfFloorFive) {
  PlayOn(3, [&] {
    ev().eventState[323] = EventArmed;
    EXPECT_EQ(VisitCell(6, 10), "row 323");
    EXPECT_EQ(ev().eventState[323], EventDone);
    EXPECT_EQ(ev().eventState[523], EventArmed);
  });
}

TEST_F(FloorsTest, TheRelayPointOfFloorThreeHandsItsCellToItsTwin) {
  PlayOn(3, [&] {
    ev().eventState[302] = EventArmed;
    EXPECT_EQ(VisitCell(24, 4), "row 302");
    EXPECT_EQ(ev().eventState[302], EventDone);
    EXPECT_EQ(ev().eventState[303], EventArmed);
    // Both events lie on the same cell, and the states decide which one runs: 302 is done now and
    // 303 armed.
    EXPECT_EQ(VisitCell(24, 4), "row 303");
  });
}

}  // namespace floor3_members_test
