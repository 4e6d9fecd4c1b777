// Floor 10's terminal and Vestrane's two scenes.
#include <string>

#include "upper_floors_fixture.h"
#include "party/party.h"

namespace {

// Plays events 1017 and 1021 frame by frame and checks the script's step, the arguments of the
// draw calls and the event states left behind. Held times a single step in frames, while Play
// returns the steps passed through as text. Each script is started through the base fixture's
// StartAt before frames are run.
class Floor10StoryTest : public UpperFloorTest {
 protected:
  // The count includes the frame on which the step changes, so 48 means the 48th frame moved the
  // script on. The cap of 1000 makes a stuck step fail the comparison instead of hanging.
  int Held(int step, std::initializer_list<int> buttons) {
    int n = 0;
    while (!ended && Script().step == step && n < 1000) {
      Frame(buttons);
      ++n;
    }
    return n;
  }
  std::string Play() { return PlaySteps(3000); }
};

TEST_F(Floor10StoryTest, TheTerminalsCurtainsMove48FramesEachAndTwoPressesReleaseTheLock) {
  ASSERT_NE(StartAt(1017), nullptr);
  EXPECT_EQ(Script().lastImage, 1);
  EXPECT_EQ(Held(0, {ButtonDecide}), 48);
  EXPECT_EQ(Held(10, {ButtonDecide}), 48);
  auto calls = Frame();
  EXPECT_TRUE(Has(ArgsOf(calls, "DrawTextFormat"), "310,80,16777215,\"0FF\""));
  EXPECT_TRUE(Has(ArgsOf(calls, "DrawTextFormat"), "424,31,16777215,\"" + std::string("希望を見失った鉄の迷宮") + "\""));
  Frame({ButtonDecide});
  calls = Frame();
  EXPECT_TRUE(Has(ArgsOf(calls, "DrawTextFormat"), "310,80,16777215,\"ON\""));
  EXPECT_EQ(Script().step, 30);
  Frame({ButtonDecide});
  EXPECT_EQ(Held(40, {ButtonDecide}), 48);
  EXPECT_EQ(Held(50, {ButtonDecide}), 48);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(events.eventState[1017], EventDone);
}

TEST_F(Floor10StoryTest, VestraneWondersUpTo200BattlesAndSeesThePresenceGoAfter) {
  // 200 is the highest count that still leaves the event armed; 201 below takes the other branch.
  party.Chara(9).battleCount = 200;
  ASSERT_NE(StartAt(1021), nullptr);
  EXPECT_EQ(Play(), "0 10 20 30 40 50 60 70 80 90 100 110 120 130 ");
  EXPECT_EQ(events.eventState[1021], EventArmed);

  for (int others : {0, 1}) {
    // Finishing 1021 arms 1406 only when these three are already done, so both cases are run.
    for (int n : {918, 1123, 1124}) events.eventState[n] = others ? EventDone : EventArmed;
    events.eventState[1406] = EventOff;
    party.Chara(9).battleCount = 201;
    ASSERT_NE(StartAt(1021), nullptr);
    for (int n = 1; n < 200 && Script().step != 320; ++n) {
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    }
    ASSERT_EQ(Script().step, 320);
    EXPECT_EQ(system.work[1], 40);
    // Deaf to decide, the white falls by 6 a frame for 40 frames.
    for (int f = 1; f <= 40; ++f) {
      const auto calls = Frame({ButtonDecide});
      ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(6 * (40 - f)))) << f;
    }
    EXPECT_EQ(Script().step, 330);
    Play();
    EXPECT_EQ(events.eventState[1021], EventDone);
    EXPECT_EQ(events.eventState[1406], others ? EventArmed : EventOff);
    EXPECT_EQ(system.work[1], 0);
  }
}

}  // namespace
