// Floor 1's scenes frame by frame: the battle hand-off and the pause after
// the won battle, the join notice, the exit slide, the slide rule, and the
// states each scene leaves.
#include <string>

#include "events/steps.h"
#include "script_fixture.h"

namespace {

using namespace script;

// The text a picture's call has in the trace: place, handle and a closing 1, so an expected
// picture is found by comparing strings.
std::string Image(int x, int y, int handle) {
  return std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(handle) + ",1";
}

class FloorOneTest : public ScriptTest {
 protected:
  // Leaves the paused script behind, as a lost battle would, for the next case.
  void Drop() {
    // battle.active is not reset here, so a case that reached the battle has to clear it before it
    // starts the script again.
    events.currentEvent.reset();
    events.running = 0;
    system.transitionMode = TransitionNone;
  }
};

TEST_F(FloorOneTest, TheBattleTakesOverFiftySixFramesAfterDecideFiftyNineOnAFirstFrame) {
  const struct {
    const char* how;
    int waitBeforeDecide;  // frames spent in step 10 before the decide frame
    bool freshStep;        // step 10 entered with the counter at 0
    // Counted from the frame after the decide frame. Each frame the portraits' counter is ahead
    // takes one off: 59 from a fresh step, 58 with one frame inherited from step 9, 56 once the
    // counter has come to rest at 4.
    int frames;
  } kCases[] = {
      {"portraits at rest", 3, false, 56},
      {"decide on the first frame of a fresh step", 0, true, 59},
      // Steps 9 and 10 show the same pair: step 10 inherits step 9's count.
      {"decide on the first frames of steps 9 and 10", 0, false, 58},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    // Still 1 from the case before, which would end the counting loop below at 0 frames.
    battle.active = 0;
    ASSERT_NE(Start(113), nullptr);
    if (c.freshStep) {
      GoTo(Script(), 10, 0);
    } else {
      // Walks the pages in order instead of jumping, so that step 10 starts with the count step 9
      // left; one decide must turn each page in one frame.
      for (int step = 0; step < 10; ++step) ASSERT_EQ(FramesInStep(step, {ButtonDecide}), 1);
    }
    for (int f = 0; f < c.waitBeforeDecide; ++f) Frame();
    Frame({ButtonDecide});
    ASSERT_EQ(Script().step, 11);
    EXPECT_EQ(battle.battleId, 1);
    EXPECT_EQ(system.transitionMode, TransitionBattle);
    int frames = 0;
    // The bound turns a hand-over that never comes into a wrong count instead of an endless loop.
    while (battle.active == 0 && frames < 100) {
      Frame({ButtonDecide});  // decide does nothing while the swirl runs
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    // The script waits already on step 12 with its counter at 0, so the pause after the battle is
    // counted in full once it runs again.
    EXPECT_EQ(events.running, 0);
    EXPECT_EQ(Script().step, 12);
    EXPECT_EQ(Script().frameCounter, 0);
    Drop();
  }
}

TEST_F(FloorOneTest, TheBattleMusicFollowsTheMusicSetAndAFortyFramePauseFollowsTheWin) {
  const struct {
    int musicSet;
    std::string music;
  } kCases[] = {{0, "\"bgm3/戦闘04.OGG\",3,-1"}, {1, "\"bgm/MidBossBattle.ogg\",3,-1"}};
  for (const auto& c : kCases) {
    party.musicSet = c.musicSet;
    battle.active = 0;
    ASSERT_NE(Start(113), nullptr);
    // Counter 4 is the portraits at rest, so the next decide is the one that stops the old piece
    // and starts the battle's.
    GoTo(Script(), 10, 4);
    const auto calls = Frame({ButtonDecide});
    EXPECT_TRUE(Has(ArgsOf(calls, "LoadSoundFile"), c.music));
    EXPECT_EQ(CountOp(calls, "StopSound"), 1);
    EXPECT_EQ(CountOp(calls, "PlaySoundHandle"), 1);
    while (battle.active == 0) Frame();
    // The battle won: it hands the script back.
    battle.active = 0;
    events.running = 1;
    // Decide is held down through the pause and must not shorten it.
    EXPECT_EQ(FramesInStep(12, {ButtonDecide}), 40);
    EXPECT_EQ(Script().step, 13);
    EXPECT_EQ(Script().frameCounter, 0);
    Drop();
  }
}

TEST_F(FloorOneTest, TheJoinNoticeIgnoresDecideUntilItsHundredTwentiethFrame) {
  events.eventState[113] = EventArmed;
  // Not in the roster yet, so that the join on the last page shows as a change from 0 to 1.
  party.joined[5] = 0;
  ASSERT_NE(Start(113), nullptr);
  GoTo(Script(), 30, 4);
  Frame({ButtonDecide});
  ASSERT_EQ(Script().step, 31);
  EXPECT_EQ(Script().frameCounter, 0);
  // Frames 1 to 119 press decide in vain; the press after the loop is the 120th and moves the
  // script to step 32.
  for (int f = 1; f < 120; ++f) {
    const auto calls = Frame({ButtonDecide});
    ASSERT_EQ(Script().step, 31) << f;
    if (f == 1) {
      // Over the last page at rest: character 0 speaks, character 5 listens.
      const auto images = ArgsOf(calls, "DrawImage");
      EXPECT_TRUE(Has(images, Image(0, 30, Script().image[1])));
      EXPECT_TRUE(Has(images, Image(356, 30, Script().image[6])));
      EXPECT_TRUE(Has(images, Image(168, 200, system.balloon)));
      EXPECT_TRUE(Has(images, Image(160, 180, system.lllChoices)));
      EXPECT_TRUE(Has(ArgsOf(calls, "DrawTextFormat"),
                      "188,182,16777215,\"Pirrowが仲間に加わった！\""));
    }
  }
  Frame({ButtonDecide});
  EXPECT_EQ(Script().step, 32);
  EXPECT_EQ(party.joined[5], 0);  // she joins on the last page

  const auto last = Frame({ButtonDecide});
  ASSERT_EQ(ended, 1);
  EXPECT_FALSE(HasFooter(last));
  EXPECT_EQ(party.joined[5], 1);
  EXPECT_EQ(party.chara[5]->exp, party.JoinExp());
  EXPECT_EQ(events.eventState[113], EventDone);
  EXPECT_EQ(events.running, 0);
  EXPECT_EQ(dungeon.active, 1);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
  EXPECT_EQ(dungeon.mode, ModeIdle);  // the deletion idles the dungeon again
}

TEST_F(FloorOneTest, AJoinOfAMemberAlreadyInTheRosterChangesNothingButTheState) {
  party.joined[5] = 1;
  // Values set by hand, so that a join writing its own experience over them, as it does for a
  // newcomer, would show.
  party.chara[5]->exp = 12345;
  party.chara[5]->level = 9;
  ASSERT_NE(Start(113), nullptr);
  GoTo(Script(), 32, 4);
  Frame({ButtonDecide});
  ASSERT_EQ(ended, 1);
  EXPECT_EQ(party.chara[5]->exp, 12345);
  EXPECT_EQ(party.chara[5]->level, 9);
  EXPECT_EQ(events.eventState[113], EventDone);
  EXPECT_EQ(modeAtEnd, ModeTpCheck);
}

TEST_F(FloorOneTest, TheLeavingPortraitTakesDecideOnlyWhenGone) {
  ASSERT_NE(Start(111), nullptr);
  GoTo(Script(), 25, 0);
  // The portrait moves 30 pixels a frame, from 370 on the first to 700 on the twelfth. Decide is
  // down throughout, yet step 26 comes only with that twelfth frame.
  for (int f = 1; f <= 12; ++f) {
    const auto calls = Frame({ButtonDecide});
    EXPECT_TRUE(Has(ArgsOf(calls, "DrawImage"), Image(340 + 30 * f, 30, Script().image[3]))) << f;
    EXPECT_TRUE(Has(ArgsOf(calls, "DrawImageMirrored"), Image(88, 200, system.balloon)));
    EXPECT_EQ(Script().step, f < 12 ? 25 : 26) << f;
  }
  EXPECT_EQ(Script().frameCounter, 0);
}

TEST_F(FloorOneTest, PagesOfTheSamePairAndSpeakerStandStill) {
  ASSERT_NE(Start(115), nullptr);
  GoTo(Script(), 8, 0);
  // Five frames from 0 leave the counter at 4: it stops there, and the portraits stand.
  for (int f = 0; f < 5; ++f) Frame();
  EXPECT_EQ(Script().frameCounter, 4);
  Frame({ButtonDecide});  // to step 9: the same pair, the same speaker
  EXPECT_EQ(Script().step, 9);
  EXPECT_EQ(Script().frameCounter, 4);
  // Drawn at x 0, its resting place: the page turn kept the count, so the portrait does not slide
  // in anew.
  const auto calls = Frame();
  EXPECT_TRUE(Has(ArgsOf(calls, "DrawImage"), Image(0, 30, Script().image[3])));
  Frame({ButtonDecide});  // to step 10: the other speaker slides again
  EXPECT_EQ(Script().step, 10);
  EXPECT_EQ(Script().frameCounter, 0);
}

TEST_F(FloorOneTest, TheVoiceSceneSetsItsLongerPagesCloser) {
  const struct {
    int step;
    std::vector<int> ys;
  } kCases[] = {{2, {230}}, {4, {230, 245}}, {9, {230, 245, 260}}, {10, {230}}};
  for (const auto& c : kCases) {
    ASSERT_NE(Start(114), nullptr);
    GoTo(Script(), c.step, 0);
    std::vector<int> ys;
    for (const std::string& a : ArgsOf(Frame(), "DrawTextFormat")) {
      const int x = std::stoi(a);
      if (x == 208 || x == 128) ys.push_back(std::stoi(a.substr(a.find(',') + 1)));
    }
    EXPECT_EQ(ys, c.ys) << c.step;
    Drop();
  }
}

TEST_F(FloorOneTest, EachSceneEndsWithItsStates) {
  const struct {
    int eventNo;
    int pages;
    std::vector<int> done;
    std::vector<int> armed;
  } kCases[] = {
      {110, 12, {110, 129}, {111, 114, 122, 1001}},
      {111, 37, {111}, {112}},
      {112, 32, {112}, {113}},
      {114, 11, {114}, {}},
      {115, 11, {115}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.eventNo);
    // Everything off first, so that an armed or done state found at the end was written by the
    // scene itself.
    for (int& s : events.eventState) s = EventOff;
    events.eventState[c.eventNo] = EventArmed;
    ASSERT_NE(Start(c.eventNo), nullptr);
    int frames = 0;
    while (events.currentEvent != nullptr && frames < 200) {
      Frame({ButtonDecide});
      ++frames;
    }
    // One frame a page but the exit slide's twelve.
    const int slides = c.eventNo == 111 || c.eventNo == 112 ? 11 : 0;
    // The slide's step is already one of the pages, so its twelve frames add eleven: event 111
    // takes 37 + 11 = 48 frames, event 112 takes 32 + 11 = 43.
    EXPECT_EQ(frames, c.pages + slides);
    for (int n : c.done) EXPECT_EQ(events.eventState[n], EventDone) << n;
    for (int n : c.armed) EXPECT_EQ(events.eventState[n], EventArmed) << n;
    EXPECT_EQ(modeAtEnd, ModeIdle);
    EXPECT_EQ(dungeon.active, 1);
    // The scene's end sets this to 1; cleared here, the next case has to set it again to pass.
    dungeon.active = 0;
  }
}

}  // namespace
