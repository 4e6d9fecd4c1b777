// Floor 7's story: Ulvenmar's task, her report and join, Lirawen's news and
// Azelbry's escape in a white flash.
#include <string>

#include "upper_floors_fixture.h"
#include "party/party.h"

namespace {

class Floor7StoryTest : public UpperFloorTest {
 protected:
  std::string Play(int limit = 5000) { return PlaySteps(limit); }
  // Tens(0, 20) gives "0 10 20 ", both ends included, in the form PlaySteps returns. When from is
  // above to the result is empty.
  static std::string Tens(int from, int to) {
    std::string s;
    for (int n = from; n <= to; n += 10) s += std::to_string(n) + " ";
    return s;
  }
};

TEST_F(Floor7StoryTest, TheTaskArmsTheReportAndTheFourGhosts) {
  ASSERT_NE(StartAt(760), nullptr);
  EXPECT_EQ(Script().lastImage, 3);
  EXPECT_EQ(Play(), Tens(0, 160));
  EXPECT_EQ(events.eventState[760], EventDone);
  for (int n : {761, 803, 804, 805, 806}) EXPECT_EQ(events.eventState[n], EventArmed) << n;
}

TEST_F(Floor7StoryTest, TheReportRemindsUntilAllFourGhostsAreDoneThenUlvenmarJoins) {
  // Three of the four ghosts are done and one is armed, the closest case that must still be
  // refused.
  for (int n : {803, 804, 805}) events.eventState[n] = EventDone;
  events.eventState[806] = EventArmed;
  ASSERT_NE(StartAt(761), nullptr);
  // The first frame decides the branch and draws no balloon.
  const auto first = Frame({ButtonDecide});
  EXPECT_TRUE(ArgsOf(first, "DrawImageMirrored").empty());
  EXPECT_EQ(Script().step, 200);
  // Step 0 was spent by the frame above, so the list begins with 200. The reminder leaves the
  // event armed, and it can be started again.
  EXPECT_EQ(Play(), "200 210 220 ");
  EXPECT_EQ(events.eventState[761], EventArmed);
  EXPECT_EQ(party.joined[16], 0);

  events.eventState[806] = EventDone;
  ASSERT_NE(StartAt(761), nullptr);
  Frame();
  EXPECT_EQ(Script().step, 10);
  int notice = 0;
  // Stops on entering step 180, so the loop below counts the notice from its first frame.
  for (int n = 1; n < 2000 && Script().step != 180; ++n) Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
  // The notice is deaf to decide until its 120th frame.
  for (int f = 1; f < 120; ++f) {
    Frame({ButtonDecide});
    ASSERT_EQ(ended, 0) << f;
    ++notice;
  }
  Frame({ButtonDecide});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(party.joined[16], 1);
  EXPECT_EQ(events.eventState[761], EventDone);
}

TEST_F(Floor7StoryTest, TheReportWalksThroughItsOddSteps) {
  for (int n : {803, 804, 805, 806}) events.eventState[n] = EventDone;
  party.joined[16] = 1;  // already in: the scene still ends done
  ASSERT_NE(StartAt(761), nullptr);
  std::string steps;
  int last = -1;
  for (int n = 1; n < 4000 && !ended; ++n) {
    // Notes a step only when it changes, and updates last within the same expression. Starting
    // from -1 makes sure that step 0 is noted too.
    if (Script().step != last) steps += std::to_string(last = Script().step) + " ";
    // In step 180 decide is pressed in every frame, because the notice takes it only from its
    // 120th on; elsewhere every second frame is enough.
    Frame(n % 2 || Script().step == 180 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
  }
  // The steps go by tens except between 130 and 140, where 131 and 132 are put in.
  EXPECT_EQ(steps, "0 " + Tens(10, 130) + "131 132 " + Tens(140, 180));
  EXPECT_EQ(events.eventState[761], EventDone);
}

TEST_F(Floor7StoryTest, TheNewsArmsTheMeetingOnFloorEight) {
  ASSERT_NE(StartAt(763), nullptr);
  EXPECT_EQ(Script().lastImage, 5);
  EXPECT_EQ(Play(), Tens(0, 260));
  EXPECT_EQ(events.eventState[763], EventDone);
  // 810 is the event in which Lirawen can join, played in recruits_test.cpp.
  EXPECT_EQ(events.eventState[810], EventArmed);
}

TEST_F(Floor7StoryTest, AzelbryVanishesInAWhiteThatFallsByFiveAFrameFromWhereTheScratchStood) {
  // The second start value shows that the fade depends on what the scratch held: from 10 it is
  // already 50 darker in the same frame.
  for (int start : {0, 10}) {
    SCOPED_TRACE(start);
    ASSERT_NE(StartAt(764), nullptr);
    system.work[0] = start;
    for (int n = 1; n < 2000 && Script().step != 130; ++n) {
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    }
    ASSERT_EQ(Script().step, 130);
    EXPECT_EQ(Script().frameCounter, 4);  // the portraits stand still
    // The frame of the decide that led here already drew the first flash.
    EXPECT_EQ(system.work[0], start + 1);
    for (int f = 2; f <= 60; ++f) {
      const auto calls = Frame();
      // With start 0 the second frame gives 245; with start 10 it gives 195, and by frame 60 the
      // figure has fallen to -95.
      const int param = 255 - 5 * (start + f);
      ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(param))) << f;  // the kit clamps it
    }
    // No decide was pressed during the 60 frames, so the script still stands in step 130 and the
    // list begins there.
    EXPECT_EQ(Play(), Tens(130, 210));
    EXPECT_EQ(events.eventState[764], EventDone);
    EXPECT_EQ(system.work[0], 0);
  }
}

}  // namespace
