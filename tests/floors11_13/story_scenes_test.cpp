// The story scenes of floors 12 and 13 that are pages alone: Sevrilla's two
// meetings and floor 13's start scene with its title card.
#include <algorithm>
#include <string>

#include "floors11_13_fixture.h"

namespace floors11_13 {
namespace {

TEST_F(FloorsTest, EachSevrillaMeetingArmsTheNextOnItsLastPress) {
  struct Meeting {
    int eventNo, arms, portraits;
  };
  constexpr Meeting kMeetings[] = {{1232, 1333, 5}, {1333, 1413, 5}};
  for (const Meeting& m : kMeetings) {
    SCOPED_TRACE(m.eventNo);
    events.eventState[m.arms] = EventOff;
    ASSERT_NE(StartOnCell(m.eventNo), nullptr);
    EXPECT_EQ(Script().lastImage, m.portraits);
    EXPECT_EQ(events.eventSymbol[m.eventNo], SymbolEvent);
    EXPECT_GT(PlayToEnd(), 0);
    EXPECT_EQ(events.eventState[m.eventNo], EventDone);
    EXPECT_EQ(events.eventState[m.arms], EventArmed);
  }
}

// The voice of steps 20 and 30 is Sevrilla's: at step 40 she stands on the
// left with the counter step 30 left, at rest when the voice was heard out,
// two frames into the slide when both its pages were pressed at once.
TEST_F(FloorsTest, SevrillaAppearsAtStepFortyWithTheCounterHerVoiceLeft) {
  struct Case {
    bool early;  // steps 20 and 30 pressed on their first frames
    int counter;
  };
  for (const Case c : {Case{false, 4}, Case{true, 2}}) {
    SCOPED_TRACE(c.early);
    ASSERT_NE(StartOnCell(1232), nullptr);
    for (int guard = 0; Script().step < 40 && guard < 20; ++guard) {
      if (!c.early || Script().step < 20) {
        for (int f = 0; f < 4; ++f) Frame();
      }
      Frame({ButtonDecide});
    }
    ASSERT_EQ(Script().step, 40);
    EXPECT_EQ(Script().frameCounter, c.counter);
    const std::string sevrilla = ",30," + std::to_string(Script().image[5]) + ",1";
    for (int n = c.counter + 1; n <= 5; ++n) {
      const int at = std::min(n, 4);
      EXPECT_TRUE(Has(ArgsOf(Frame(), "DrawImage"), std::to_string(4 * at - 16) + sevrilla)) << n;
    }
  }
}

TEST_F(FloorsTest, FloorThirteensCardLasts180FramesWhateverIsPressedAndTheSceneRaisesTheDeepestFloor) {
  for (int deepest : {12, 15}) {
    SCOPED_TRACE(deepest);
    party.deepestFloor = deepest;
    ASSERT_NE(StartOnCell(1300), nullptr);
    EXPECT_EQ(Script().lastImage, 8);
    EXPECT_EQ(events.eventSymbol[1300], SymbolNone);
    for (int f = 0; f < 180; ++f) {
      const auto calls = Frame({ButtonDecide});
      if (f == 59) {
        EXPECT_TRUE(Has(ArgsOf(calls, "DrawImage"), "-2,0," + std::to_string(Script().image[1]) + ",1"));
        EXPECT_TRUE(Has(ArgsOf(calls, "DrawImage"), "3,218," + std::to_string(Script().image[2]) + ",1"));
      }
      if (f == 60) {
        EXPECT_TRUE(Has(ArgsOf(calls, "SetBlend"), "1,720"));  // opaque, held by the kit
      }
      ASSERT_EQ(Script().step, f < 179 ? 0 : 10) << f;
    }
    EXPECT_GT(PlayToEnd(), 0);
    EXPECT_EQ(events.eventState[1300], EventDone);
    EXPECT_EQ(party.deepestFloor, std::max(deepest, 13));
  }
}

}  // namespace
}  // namespace floors11_13
