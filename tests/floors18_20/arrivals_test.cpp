// The start scenes of floors 18-20: the title card's 180 frames deaf to the
// buttons, the conversation, the deepest floor raised and never lowered, and
// what floor 20's arrival sets for the ending.
#include "../upper_floors/upper_floors_fixture.h"

namespace {

class Floors18To20Arrivals : public UpperFloorTest {
 protected:
  // Decide held through the title: the first dialogue step starts on frame 181.
  int TitleFrames() {
    int n = 0;
    while (Script().step == 0 && n < 1000) {
      Frame({ButtonDecide});
      ++n;
    }
    return n;
  }
};

TEST_F(Floors18To20Arrivals, EachTitleCardTakes180FramesWhateverIsPressedAndTheSceneRaisesTheDeepestFloor) {
  const struct {
    int eventNo;
    int pages;
    int lastImage;
  } kCases[] = {{1800, 14, 7}, {1900, 28, 9}, {2000, 16, 11}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.eventNo);
    party.deepestFloor = c.eventNo / 100 - 1;
    ASSERT_NE(StartAt(c.eventNo), nullptr);
    EXPECT_EQ(Script().lastImage, c.lastImage);
    EXPECT_EQ(TitleFrames(), 180);
    EXPECT_EQ(Script().step, 10);
    EXPECT_EQ(Script().frameCounter, 0);
    std::string expected;
    for (int i = 1; i <= c.pages; ++i) expected += std::to_string(10 * i) + " ";
    EXPECT_EQ(PlaySteps(1000), expected);
    EXPECT_EQ(events.eventState[c.eventNo], EventDone);
    EXPECT_EQ(party.deepestFloor, c.eventNo / 100);
    // A deeper floor already reached stays.
    party.deepestFloor = 25;
    ASSERT_NE(StartAt(c.eventNo), nullptr);
    PlaySteps(2000);
    EXPECT_EQ(party.deepestFloor, 25);
  }
}

TEST_F(Floors18To20Arrivals, Floor18KeepsItsPortraitsStillFromTheFirstPageToTheSecond) {
  ASSERT_NE(StartAt(1800), nullptr);
  TitleFrames();
  while (Script().frameCounter < 4) Frame();
  Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 20);
  EXPECT_EQ(Script().frameCounter, 4);
}

TEST_F(Floors18To20Arrivals, Floor20sArrivalArmsTheFinalEventClearsTheStarsAndArmsOnlyUnarmedFloor7Chests) {
  for (int& s : party.star) s = 1;
  events.eventState[2019] = EventDone;
  events.eventState[765] = EventDone;
  events.eventState[766] = EventArmed;
  events.eventState[767] = EventOff;
  ASSERT_NE(StartAt(2000), nullptr);
  TitleFrames();
  // Steps 40 and 160 keep the counter of the page before.
  int kept = 0;
  for (int n = 0; n < 2000 && !ended; ++n) {
    const int step = Script().step;
    Frame(Script().frameCounter == 4 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    if (!ended && Script().step != step && Script().frameCounter == 4) kept += Script().step;
  }
  EXPECT_EQ(kept, 40 + 160);
  EXPECT_EQ(events.eventState[2019], EventArmed);
  for (int s : party.star) EXPECT_EQ(s, 0);
  EXPECT_EQ(events.eventState[765], EventDone);
  EXPECT_EQ(events.eventState[766], EventArmed);
  EXPECT_EQ(events.eventState[767], EventArmed);
}

}  // namespace
