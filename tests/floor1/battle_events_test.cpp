// Floor 1's scripted battles: the hand-off's music and number, the wait under
// the swirl, the pause after the win, the joins and the ends.

#include "battle/enemy.h"
#include "floor1_fixture.h"

namespace {

// The music a hand-off loaded, from the recorded calls.
std::string MusicLoaded(const std::vector<std::string>& calls) {
  for (const std::string& c : calls) {
    // The first matching call wins. The name lies between the first quote and the first quote
    // followed by a comma, and the final minus one leaves out the opening quote that the length
    // would otherwise count.
    if (c.rfind("LoadSoundFile\t", 0) == 0) return c.substr(c.find('"') + 1, c.find("\",") - c.find('"') - 1);
  }
  // With no load recorded the name is empty, so a hand-off that played nothing fails the
  // comparison with the expected file.
  return "";
}

TEST_F(Floor1Test, DastheaFightsAfterFiftySixFramesAndJoinsAfterTheNotice) {
  Play([&] {
    ev().eventState[116] = EventArmed;
    ev().eventState[114] = EventArmed;
    ASSERT_EQ(party().joined[6], 0);
    // Read before the event runs, so the member's exp at the end is held to the figure as it stood
    // before the battle was won.
    const int joinExp = party().JoinExp();
    Start(116);
    AdvanceTo(8);
    Idle(4);  // the page settles: the counter stands at 4
    const std::vector<std::string> calls = RecordFrame(true);
    EXPECT_EQ(MusicLoaded(calls), "bgm3/戦闘04.OGG");
    EXPECT_EQ(battle().battleId, 2);
    EXPECT_EQ(system().transitionMode, TransitionBattle);
    EXPECT_EQ(script().step, 9);
    EXPECT_EQ(FramesToBattle(), 56);
    EXPECT_EQ(script().step, 10);

    WinBattle();
    // The pause after the win is 40 frames: 39 leave the script on step 10 and the 40th moves it
    // to 11.
    Idle(39);
    EXPECT_EQ(script().step, 10);
    Idle(1);
    EXPECT_EQ(script().step, 11);

    AdvanceTo(31);
    Idle(1);
    // Decide is refused until the notice's 120th frame.
    for (int frame = 2; frame < 120; ++frame) {
      // Odd frames idle and even ones press, so each press follows a frame without one and is
      // refused by the count, not for being held. Frame 119 idles, which leaves the press on frame
      // 120 fresh too.
      ASSERT_EQ(frame % 2 ? Idle(1) : Decide(), 0) << frame;
    }
    EXPECT_EQ(script().step, 31);
    EXPECT_EQ(script().frameCounter, 119);
    ASSERT_EQ(Decide(), 1);

    EXPECT_EQ(party().joined[6], 1);
    EXPECT_EQ(party().Chara(6).exp, joinExp);
    EXPECT_EQ(party().Chara(6).hp, party().Chara(6).maxHp);
    EXPECT_EQ(party().Chara(6).tp, party().Chara(6).maxTp);
    EXPECT_EQ(ev().eventState[116], EventDone);
    EXPECT_EQ(ev().eventState[114], EventDone);
    EXPECT_EQ(ev().eventState[134], EventArmed);
    EXPECT_EQ(ev().running, 0);
    EXPECT_EQ(dungeon().active, 1);
    EXPECT_EQ(dungeon().mode, ModeTpCheck);
    // The event ends with the dungeon in ModeTpCheck, and deleting the event brings it to
    // ModeIdle, so the mode has to be read on both sides of this call.
    Delete();
    EXPECT_EQ(dungeon().mode, ModeIdle);
  });
}

// Event 114 is closed and 134 armed in its stead when 114 was still armed. A 114 already done or
// off keeps its state, and 134 ends off.
TEST_F(Floor1Test, DastheaTakesTheVoicesPlaceOnlyWhileItIsArmed) {
  const struct {
    int voiceBefore;
    int voiceAfter;
    int replacement;
  } kCases[] = {{EventArmed, EventDone, EventArmed}, {EventDone, EventDone, EventOff},
                {EventOff, EventOff, EventOff}};
  for (const auto& c : kCases) {
    Play([&] {
      ev().eventState[116] = EventArmed;
      ev().eventState[114] = c.voiceBefore;
      Start(116);
      ASSERT_EQ(RunToEnd(), 1);
      EXPECT_EQ(ev().eventState[114], c.voiceAfter);
      EXPECT_EQ(ev().eventState[134], c.replacement);
      EXPECT_EQ(ev().eventState[116], EventDone);
      Delete();
    });
  }
}

TEST_F(Floor1Test, AJoinOfAMemberAlreadyThereChangesNothing) {
  const struct {
    int event;
    int chara;
  } kCases[] = {{116, 6}, {125, 8}, {136, 37}};
  for (const auto& c : kCases) {
    Play([&] {
      ev().eventState[c.event] = EventArmed;
      party().joined[c.chara] = 1;
      // Values no join would leave behind: tp stands below maxTp, so a refill would show, and
      // event 136's own presets (recovery 20, third resist 143, tp 18) differ from the 7, 55 and 3
      // set here.
      CChara& m = party().Chara(c.chara);
      m.exp = 4321;
      m.maxTp = 3;
      m.tp = 2;
      m.recoveryRate = 7;
      m.resist[2] = 55;
      Start(c.event);
      ASSERT_EQ(RunToEnd(), 1);
      EXPECT_EQ(m.exp, 4321) << c.event;
      EXPECT_EQ(m.maxTp, 3);
      EXPECT_EQ(m.tp, 2);
      EXPECT_EQ(m.recoveryRate, 7);
      EXPECT_EQ(m.resist[2], 55);
      EXPECT_EQ(ev().eventState[c.event], EventDone);
      Delete();
    });
  }
}

TEST_F(Floor1Test, TheStoryBattlesOfTheFloor) {
  const struct {
    int event;
    int musicSet;
    int lastPage;
    int battleId;
    const char* music;
    int waitStep;
    int modeAtEnd;
    int foe;  // the kind the battle puts alone in enemy slot 0
    int foeHp;
  } kCases[] = {
      {130, 0, 60, 12, "bgm3/戦闘03.OGG", 70, ModeIdle, 50, 2000},
      {133, 0, 60, 24, "bgm3/戦闘03.OGG", 70, ModeTpCheck, 84, 52000},
      {133, 1, 60, 24, "bgm/MidBossBattle.ogg", 70, ModeTpCheck, 84, 52000},
      {135, 0, 40, 28, "bgm3/戦闘03.OGG", 70, ModeTpCheck, 111, 12000},
      {135, 2, 40, 28, "bgm/MidBossBattle.ogg", 70, ModeTpCheck, 111, 12000},
  };
  for (const auto& c : kCases) {
    Play([&] {
      ev().eventState[c.event] = EventArmed;
      // The set picks the track: event 133 loads bgm3/戦闘03.OGG under set 0 and the mid-boss track
      // under set 1. Event 135 gets that second track under set 2 as well.
      party().musicSet = c.musicSet;
      Start(c.event);
      AdvanceTo(c.lastPage);
      Idle(4);
      EXPECT_EQ(MusicLoaded(RecordFrame(true)), c.music) << c.event;
      EXPECT_EQ(battle().battleId, c.battleId);
      // Decide on the last page goes to the wait step, the battle's start adds 10, and the end of
      // the 40-frame pause adds 10 more: 70, 80, 90 in every row.
      EXPECT_EQ(script().step, c.waitStep);
      EXPECT_EQ(FramesToBattle(), 56);
      EXPECT_EQ(script().step, c.waitStep + 10);
      if (c.foe >= 0) {
        // The formation is made by a direct call, so the foe can be checked before any battle
        // frame has run. The crest battle's test further down goes through Run() instead.
        battle().CreateFormation();
        battle().formationReady = 1;
        ASSERT_NE(battle().enemy[0], nullptr);
        EXPECT_EQ(battle().enemy[0]->kind, c.foe);
        EXPECT_EQ(battle().enemy[0]->hp, c.foeHp);
        EXPECT_EQ(battle().enemy[0]->maxHp, c.foeHp);
        for (int slot = 1; slot < 4; ++slot) EXPECT_EQ(battle().enemy[slot], nullptr) << slot;
      }
      WinBattle();
      Idle(40);
      EXPECT_EQ(script().step, c.waitStep + 20);
      ASSERT_EQ(RunToEnd(), 1);
      EXPECT_EQ(ev().eventState[c.event], EventDone);
      EXPECT_EQ(dungeon().mode, c.modeAtEnd) << c.event;
      // Event 135 has its last page at step 40 and jumps from there to 70, so steps 50 and 60 must
      // not turn up. Events 130 and 133 pass through both.
      EXPECT_EQ(StepsSeen().count(50), c.event == 135 ? 0u : 1u);
      EXPECT_EQ(StepsSeen().count(60), c.event == 135 ? 0u : 1u);
      Delete();
    });
  }
}

TEST_F(Floor1Test, ALostBattleLeavesTheEventArmed) {
  Play([&] {
    ev().eventState[133] = EventArmed;
    Start(133);
    AdvanceTo(70);
    // Sixty frames outlast the 56-frame wait under the swirl, so the battle is under way when it
    // is cut short.
    Idle(60);
    ASSERT_EQ(battle().active, 1);
    Delete();  // what the battle does on a defeat
    // Being started and reaching its battle does not mark the event done, so a party that lost can
    // meet it again.
    EXPECT_EQ(ev().eventState[133], EventArmed);
  });
}

TEST_F(Floor1Test, TheCrestSealOffersItsChoice) {
  Play([&] {
    ev().eventState[127] = EventArmed;
    Start(127);
    AdvanceTo(1);
    // The seal slides in from the right; decide waits for it to rest.
    for (int k = 1; k <= 10; ++k) {
      const std::vector<std::string> calls = RecordFrame(k % 2);
      EXPECT_TRUE(Has(calls, "DrawImage\t" + std::to_string(660 - 40 * k) + ",75," +
                                 std::to_string(script().image[4]) + ",0"))
          << k;
      if (k < 10) {
        EXPECT_EQ(script().step, 1) << k;
      }
    }
    EXPECT_EQ(script().step, 1);
    Decide();
    EXPECT_EQ(script().step, 2);
    EXPECT_EQ(script().frameCounter, 4);  // step 2 starts settled
    Decide();
    ASSERT_EQ(script().step, 3);
    // The boxes slide in with the page; cancel leaves the seal alone.
    for (int k = 1; k <= 4; ++k) {
      const std::vector<std::string> calls = RecordFrame(false);
      const std::string x = std::to_string(520 - 40 * k);
      EXPECT_TRUE(Has(calls, "DrawImage\t" + x + ",300," + std::to_string(system().lChoices) + ",1"));
      EXPECT_TRUE(Has(calls, "DrawImage\t" + x + ",324," + std::to_string(system().lChoices) + ",1"));
    }
    Cancel();
    EXPECT_EQ(script().step, 30);
    EXPECT_EQ(script().frameCounter, 0);
    Idle(1);
    ASSERT_EQ(Decide(), 1);
    EXPECT_EQ(ev().eventState[127], EventArmed);
    EXPECT_EQ(dungeon().mode, ModeIdle);
    Delete();

    // The next visit asks again; decide breaks the seal.
    Start(127);
    AdvanceTo(3);
    // A single frame into step 3 the boxes are still on their way, yet decide is already taken:
    // unlike the seal, the choice does not wait for its picture to rest.
    Idle(1);
    Decide();
    EXPECT_EQ(script().step, 10);
    AdvanceTo(11);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_TRUE(Has(RecordFrame(false), "SetBlend\t2," + std::to_string(5 * k)));
    }
    Decide();
    ASSERT_EQ(script().step, 12);
    EXPECT_EQ(script().frameCounter, 0);
    // Decide on step 12's first frame: the wait counts from 1.
    EXPECT_EQ(MusicLoaded(RecordFrame(true)), "bgm3/戦闘10.OGG");
    EXPECT_EQ(battle().battleId, 3);
    // Three frames more than the 56 after a settled page, because the count starts lower: 1 + 59
    // and 4 + 56 both come to 60.
    EXPECT_EQ(FramesToBattle(), 59);
    WinBattle();
    ASSERT_EQ(RunToEnd(), 1);
    EXPECT_EQ(ev().eventState[127], EventDone);
    EXPECT_EQ(dungeon().mode, ModeTpCheck);
    Delete();
  });
}

TEST_F(Floor1Test, TheCrestCheckTakesItsRouteByTheBrokenSeals) {
  const struct {
    std::vector<int> broken;
    int route;
    int finalState;
    int star;
  } kCases[] = {
      {{}, 1, EventArmed, 0},
      {{127}, 10, EventArmed, 0},
      {{2041}, 10, EventArmed, 0},
      {{127, 617, 923}, 10, EventArmed, 0},
      {{127, 617, 923, 2041}, 100, EventDone, 1},
  };
  for (const auto& c : kCases) {
    Play([&] {
      ev().eventState[128] = EventArmed;
      // All four seals are armed first and the row's own then broken, so each row states its whole
      // set. None broken leads to step 1, one to three to step 10, and all four to step 100.
      for (int seal : {127, 617, 923, 2041}) ev().eventState[seal] = EventArmed;
      for (int seal : c.broken) ev().eventState[seal] = EventDone;
      // Under set 1 the fight loads the hidden-boss track; under the first set it would be
      // bgm3/戦闘10.OGG.
      party().musicSet = 1;
      Start(128);
      Idle(2);
      Decide();
      EXPECT_EQ(script().step, c.route);
      EXPECT_EQ(script().frameCounter, 0);
      if (c.route == 100) {
        AdvanceTo(140);
        EXPECT_EQ(MusicLoaded(RecordFrame(true)), "bgm/HiddenBossBattle.ogg");
        EXPECT_EQ(battle().battleId, 67);
        EXPECT_EQ(FramesToBattle(), 59);
      }
      ASSERT_EQ(RunToEnd(), 1);
      // The check is spent, and star 4 given, on the route with the battle alone. The other routes
      // leave it armed, so the party can come back with more seals broken.
      EXPECT_EQ(ev().eventState[128], c.finalState);
      EXPECT_EQ(party().star[4], c.star);
      EXPECT_EQ(dungeon().mode, c.route == 100 ? ModeTpCheck : ModeIdle);
      Delete();
    });
  }
}

// The sealed crest's battle puts its two guardians on the field on the
// battle's first frame: 211 in slot 0 and 212 in slot 1, at full hp.
TEST_F(Floor1Test, TheCrestBattleFieldsItsTwoGuardians) {
  Play([&] {
    ev().eventState[128] = EventArmed;
    for (int seal : {127, 617, 923, 2041}) ev().eventState[seal] = EventDone;
    Start(128);
    Idle(2);
    Decide();
    AdvanceTo(140);
    RecordFrame(true);
    ASSERT_EQ(battle().battleId, 67);
    // Called for its effect, not its count: it plays the wait out, so that the Run() below is the
    // battle's first frame.
    FramesToBattle();
    battle().Run();
    ASSERT_NE(battle().enemy[0], nullptr);
    ASSERT_NE(battle().enemy[1], nullptr);
    EXPECT_EQ(battle().enemy[0]->kind, 211);
    EXPECT_EQ(battle().enemy[1]->kind, 212);
    EXPECT_EQ(battle().enemy[2], nullptr);
    EXPECT_EQ(battle().enemy[3], nullptr);
    for (int slot : {0, 1}) {
      EXPECT_EQ(battle().enemy[slot]->hp, 1500000) << slot;
      EXPECT_EQ(battle().enemy[slot]->maxHp, 1500000) << slot;
    }
    EXPECT_EQ(battle().phase, PhaseCharge);
    WinBattle();
    ASSERT_EQ(RunToEnd(), 1);
    Delete();
  });
}

}  // namespace
