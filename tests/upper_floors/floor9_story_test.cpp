// Floor 9's main scene: its waits, the fight with Halvesk, Ismerda's join
// with her presets, and the town scene it leaves armed.
#include <string>

#include "../events/script_fixture.h"
#include "party/party.h"

namespace {

// Plays event 908 from a fixed cell, with the fixture's own map and no game walk. AdvanceTo
// presses through the pages to a chosen step, and FramesHeld then times that step with decide
// held. The fight is never played: the tests wait for battle.active, then set the state a finished
// battle leaves so that the script can go on.
class Floor9StoryTest : public ScriptTest {
 protected:
  Floor9StoryTest() {
    for (auto& row : dungeon.trueMap)
      for (int& v : row) v = 15;
    dungeon.SetPosition(9, 21, 11);
    events.eventState[908] = EventArmed;
  }
  // Decide on every second frame until the step is `step`.
  void AdvanceTo(int step) {
    for (int n = 1; n < 5000 && Script().step != step; ++n) {
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
    }
    // A fatal failure here returns only from this helper; the calling test carries on to its next
    // line.
    ASSERT_EQ(Script().step, step);
  }
  // Counts the frame that leaves the step as well, so a wait of 60 returns 60.
  int FramesHeld(int step) {
    int n = 0;
    while (Script().step == step && n < 1000) {
      Frame({ButtonDecide});
      ++n;
    }
    return n;
  }
};

TEST_F(Floor9StoryTest, TheWaitsLast60_60And40FramesDeafToDecide) {
  ASSERT_NE(Start(908), nullptr);
  EXPECT_EQ(Script().lastImage, 8);
  AdvanceTo(20);
  EXPECT_EQ(FramesHeld(20), 60);
  AdvanceTo(80);
  EXPECT_EQ(FramesHeld(80), 60);
}

TEST_F(Floor9StoryTest, TheFightWithHalveskStarts56FramesAfterASettledDecideAndResumesAfter40) {
  for (int set : {0, 1}) {
    SCOPED_TRACE(set);
    party.musicSet = set;
    ASSERT_NE(Start(908), nullptr);
    AdvanceTo(380);
    // Six idle frames let the page settle, so the decide on the seventh is the one that moves the
    // script to step 390.
    for (int f = 0; f < 6; ++f) Frame();
    const auto calls = Frame({ButtonDecide});
    EXPECT_EQ(Script().step, 390);
    EXPECT_EQ(Script().frameCounter, 4);
    EXPECT_EQ(battle.battleId, 21);
    EXPECT_EQ(system.transitionMode, TransitionBattle);
    const std::string music = set == 0 ? "04.OGG" : "MidBossBattle";
    bool loaded = false;
    for (const auto& a : ArgsOf(calls, "LoadSoundFile")) loaded = loaded || a.find(music) != std::string::npos;
    EXPECT_TRUE(loaded);
    int frames = 0;
    while (battle.active == 0 && frames < 100) {
      Frame({ButtonDecide});
      ++frames;
    }
    // The step is already 400 when the battle becomes active, and events.running is 0, so the
    // script stands still until the test sets it again.
    EXPECT_EQ(frames, 56);
    EXPECT_EQ(events.running, 0);
    EXPECT_EQ(Script().step, 400);
    // Won: the script goes on with its 40-frame wait.
    battle.active = 0;
    events.running = 1;
    system.transitionMode = TransitionNone;
    EXPECT_EQ(FramesHeld(400), 40);
    EXPECT_EQ(Script().step, 410);
    // Drops the half-played script so that the pass with the other music set starts afresh.
    events.currentEvent.reset();
    events.running = 0;
  }
}

TEST_F(Floor9StoryTest, IsmerdaJoinsOnTheDecideFromTheNoticesFrame120WithHerPresets) {
  for (int already : {0, 1}) {
    SCOPED_TRACE(already);
    party.joined[20] = already;
    // 3 and 1 differ from the presets 18 and 20, so the checks below can tell whether joining
    // overwrote them. A character who has already joined must keep them.
    party.Chara(20).maxTp = 3;
    party.Chara(20).recoveryRate = 1;
    events.eventState[7] = EventOff;
    ended = 0;
    ASSERT_NE(Start(908), nullptr);
    for (int n = 1; n < 8000 && Script().step != 820; ++n) {
      Frame(n % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      // The fight comes up on the way to step 820 and is ended by hand, or the script would not
      // advance.
      if (battle.active) {
        battle.active = 0;
        events.running = 1;
        system.transitionMode = TransitionNone;
      }
    }
    ASSERT_EQ(Script().step, 820);
    // Decide is held for 119 frames without ending the script; the 120th ends it.
    for (int f = 1; f < 120; ++f) {
      Frame({ButtonDecide});
      ASSERT_EQ(ended, 0) << f;
    }
    Frame({ButtonDecide});
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(events.eventState[908], EventDone);
    EXPECT_EQ(events.eventState[7], EventArmed);
    EXPECT_EQ(party.joined[20], 1);
    const CChara& c = party.Chara(20);
    if (already) {
      EXPECT_EQ(c.maxTp, 3);
      EXPECT_EQ(c.recoveryRate, 1);
    } else {
      EXPECT_EQ(c.recoveryRate, 20);
      const int resist[6] = {173, 66, 165, 170, 61, 192};
      for (int i = 0; i < 6; ++i) EXPECT_EQ(c.resist[i], resist[i]) << i;
      EXPECT_EQ(c.poisonResist + c.paralysisResist + c.silenceResist + c.deathResist, 4 * 24);
      EXPECT_EQ(c.debuffResist, 8);
      EXPECT_EQ(c.maxTp, 18);
      EXPECT_EQ(c.tp, 18);
    }
  }
}

}  // namespace
