// Floor 7's closed circle keeps its portraits still between the two pages
// character 4 speaks in a row; floor 10's switches turn any value but ON
// into ON.
#include "upper_floors_fixture.h"

namespace refusal_and_toggle_test {

class RefusalAndToggleTest : public UpperFloorTest {};

TEST_F(RefusalAndToggleTest, TheClosedCircleKeepsItsCounterBetweenHembrelsTwoPages) {
  for (int n : {706, 707}) {
    events.eventState[704] = EventArmed;
    events.eventState[705] = EventArmed;
    ASSERT_NE(StartAt(n), nullptr);
    Frame();
    ASSERT_EQ(Script().step, 100);
    EXPECT_EQ(FramesInStep(100, {ButtonDecide}), 1);
    ASSERT_EQ(Script().step, 110);
    EXPECT_EQ(Script().frameCounter, 0);  // a new speaker slides in
    for (int f = 0; f < 4; ++f) Frame();
    Frame({ButtonDecide});
    ASSERT_EQ(Script().step, 120);
    EXPECT_EQ(Script().frameCounter, 4) << n;  // the same two portraits stay
    Frame({ButtonDecide});
    ASSERT_EQ(Script().step, 130);
    EXPECT_EQ(Script().frameCounter, 0);  // character 0 speaks
    Frame({ButtonDecide});
    EXPECT_EQ(ended, 1);
  }
}

TEST_F(RefusalAndToggleTest, FloorTensSwitchesTurnAnyValueButOnIntoOn) {
  const struct {
    int eventNo;
    int variable;
    int before;
    int after;
  } kCases[] = {
      {1013, 1202, 0, 1}, {1013, 1202, 1, 0}, {1013, 1202, 2, 1},
      {1016, 1200, 0, 1}, {1016, 1200, 1, 0}, {1016, 1200, 2, 1},
  };
  for (const auto& c : kCases) {
    events.eventState[c.variable] = c.before;
    ASSERT_NE(StartAt(c.eventNo), nullptr);
    EXPECT_EQ(PlaySteps(400), "0 10 20 30 40 50 100 110 ") << c.eventNo << " " << c.before;
    EXPECT_EQ(events.eventState[c.variable], c.after) << c.eventNo << " " << c.before;
  }
}

}  // namespace refusal_and_toggle_test
