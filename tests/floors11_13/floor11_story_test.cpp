// Floor 11's story scenes: the two sightings of the drifting souls, keyed to
// Hembrel's and Pirrow's battles, and Sevrilla's visit.
#include <string>

#include "floors11_13_fixture.h"
#include "party/party.h"

namespace floors11_13 {
namespace {

// Event that becomes armed once 918, 1021, 1123 and 1124 are all done.
constexpr int kSequel = 1406;

// A scene and the character whose battleCount picks its short or full version.
struct Sighting {
  int eventNo;
  int keyChara;
};
constexpr Sighting kSightings[] = {{1123, 4}, {1124, 5}};

// The first frame already shows the branch: 200 battles lead to step 10, 201 to step 300. The
// short version leaves its event armed, so the scene can still be seen in full later.
TEST_F(FloorsTest, ASightingPlaysShortAndWaitsUpTo200BattlesAndFullAndDoneFrom201) {
  for (const Sighting& s : kSightings) {
    for (int battles : {200, 201}) {
      SCOPED_TRACE(std::to_string(s.eventNo) + " at " + std::to_string(battles));
      party.Chara(s.keyChara).battleCount = battles;
      ASSERT_NE(StartOnCell(s.eventNo), nullptr);
      EXPECT_EQ(Script().lastImage, 3);
      Frame();
      EXPECT_EQ(Script().step, battles > 200 ? 300 : 10);
      EXPECT_GT(PlayToEnd(), 0);
      EXPECT_EQ(events.eventState[s.eventNo], battles > 200 ? EventDone : EventArmed);
      EXPECT_EQ(system.work[1], 0);
    }
  }
}

TEST_F(FloorsTest, TheFlashOf1123StartsAt240OnThePressAndIsGone40FramesLater) {
  party.Chara(4).battleCount = 201;
  ASSERT_NE(StartOnCell(1123), nullptr);
  Frame();
  Frame({ButtonDecide});
  ASSERT_EQ(Script().step, 310);
  for (int i = 0; i < 4; ++i) Frame();
  const auto press = Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 320);
  EXPECT_TRUE(Has(ArgsOf(press, "SetBlend"), "2,240"));
  // The press frame itself draws 240, then each frame takes off 6: 234 at f = 1, 6 at f = 39, 0 at
  // f = 40. The step moves to 330 in the same frame that draws 0.
  for (int f = 1; f <= 40; ++f) {
    const auto calls = Frame({ButtonDecide});  // no press moves the flash on
    ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(240 - 6 * f))) << f;
    ASSERT_EQ(Script().step, f < 40 ? 320 : 330) << f;
  }
}

TEST_F(FloorsTest, Sighting1124ShowsNoFlash) {
  party.Chara(5).battleCount = 500;
  ASSERT_NE(StartOnCell(1124), nullptr);
  for (int n = 1; n < 2000 && !ended; ++n) {
    // Decide is down on odd frames and up on even ones, so each press is a new one. The frame cap
    // keeps a stuck scene from looping forever.
    const auto calls = Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    // rfind from position 0 returns 0 only when the arguments begin with "2,", the first argument
    // the flash of 1123 uses.
    for (const auto& a : ArgsOf(calls, "SetBlend")) ASSERT_NE(a.rfind("2,", 0), 0u) << a;
  }
  EXPECT_EQ(events.eventState[1124], EventDone);
}

TEST_F(FloorsTest, WhicheverOfTheFourSightingsEndsLastArmsFloor14sSequel) {
  for (const Sighting& last : kSightings) {
    SCOPED_TRACE(last.eventNo);
    // Both scenes are armed again on each pass, since the pass before left them done.
    for (const Sighting& s : kSightings) {
      party.Chara(s.keyChara).battleCount = 300;
      events.eventState[s.eventNo] = EventArmed;
    }
    events.eventState[918] = EventDone;
    events.eventState[1021] = EventDone;
    events.eventState[kSequel] = EventOff;
    // The other sighting plays first, leaving one of the four open, so the sequel must stay off
    // until the second ends.
    const int first = last.eventNo == 1123 ? 1124 : 1123;
    ASSERT_NE(StartOnCell(first), nullptr);
    ASSERT_GT(PlayToEnd(), 0);
    EXPECT_EQ(events.eventState[kSequel], EventOff);
    ASSERT_NE(StartOnCell(last.eventNo), nullptr);
    ASSERT_GT(PlayToEnd(), 0);
    EXPECT_EQ(events.eventState[kSequel], EventArmed);
  }
  // Floor 10's scene ending last arms it as well.
  events.eventState[1021] = EventArmed;
  events.eventState[kSequel] = EventOff;
  // The loop left 918, 1123 and 1124 done, so 1021 is the only one still open here.
  party.Chara(9).battleCount = 201;
  ASSERT_NE(StartOnCell(1021), nullptr);
  ASSERT_GT(PlayToEnd(), 0);
  EXPECT_EQ(events.eventState[1021], EventDone);
  EXPECT_EQ(events.eventState[kSequel], EventArmed);
  // With floor 9's scene still waiting, nothing is armed.
  events.eventState[918] = EventArmed;
  events.eventState[1124] = EventDone;
  events.eventState[kSequel] = EventOff;
  ASSERT_NE(StartOnCell(1123), nullptr);
  ASSERT_GT(PlayToEnd(), 0);
  EXPECT_EQ(events.eventState[kSequel], EventOff);
}

TEST_F(FloorsTest, SevrillasVisitCallsFromTheEmptyLeftAndArmsTheMeetingOnFloor12) {
  // Switched off first, so finding it armed at the end proves the scene did it.
  events.eventState[1232] = EventOff;
  ASSERT_NE(StartOnCell(1125), nullptr);
  EXPECT_EQ(Script().lastImage, 6);
  Frame({ButtonDecide});
  Frame({ButtonDecide});
  ASSERT_EQ(Script().step, 20);
  const auto call = Frame();
  EXPECT_TRUE(Has(ArgsOf(call, "DrawTextFormat"), "208,230,16777215,\"お姉様ーっ！\""));
  int retort = 0;
  for (int n = 1; n < 3000 && !ended; ++n) {
    Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    // Counts frames spent at step 81. Testing ended first keeps Script() from being read once the
    // scene is over.
    retort += !ended && Script().step == 81;
  }
  EXPECT_GT(retort, 0);
  EXPECT_EQ(events.eventState[1125], EventDone);
  EXPECT_EQ(events.eventState[1232], EventArmed);
}

}  // namespace
}  // namespace floors11_13
