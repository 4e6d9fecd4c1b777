// What the battle screen draws where, read from the kit's call record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../battle/battle_fixture.h"
#include "kit/kit.h"

namespace {

std::vector<std::string> ArgsOf(const std::vector<std::string>& calls, const std::string& op) {
  std::vector<std::string> found;
  for (const auto& line : calls) {
    if (line.rfind(op + "\t", 0) != 0) continue;
    const size_t start = op.size() + 1;
    found.push_back(line.substr(start, line.find('\t', start) - start));
  }
  return found;
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  for (const auto& s : list)
    if (s == item) return true;
  return false;
}

class BattleDrawTest : public BattleTest {
 protected:
  std::vector<std::string> Record(void (CBattle::*draw)()) {
    kit::test::StartRecording();
    (battle.*draw)();
    return kit::test::StopRecording();
  }
};

TEST_F(BattleDrawTest, GaugeBarsFillByTheGauge) {
  struct Case {
    int gauge;
    std::string fill;
  };
  const Case cases[] = {
      {9999, "101,201,157,206,16777215,1"},
      {7500, "101,201,143,206,16777215,1"},
      {5000, "101,201,129,206,16777215,1"},
      {10000, "101,201,158,206,8355839,1"},
      {12000, "101,201,158,206,8355839,1"},
  };
  for (const Case& c : cases) {
    battle.enemyGauge[2] = c.gauge;
    kit::test::StartRecording();
    battle.DrawGauge(1, 2, 100, 200);
    const auto rects = ArgsOf(kit::test::StopRecording(), "DrawRect");
    EXPECT_EQ(rects, (std::vector<std::string>{"100,200,159,207,0,1", c.fill})) << c.gauge;
  }
  battle.partyGauge[1] = 5000;
  kit::test::StartRecording();
  battle.DrawGauge(0, 1, 0, 0);
  EXPECT_EQ(ArgsOf(kit::test::StopRecording(), "DrawRect")[1], "1,1,29,6,16777215,1");
}

TEST_F(BattleDrawTest, EnemiesStandCentredWithTheirGaugesUnder) {
  TestEnemy& e = PutEnemy(3);
  e.image = 900;
  e.width = 101;
  e.height = 60;
  battle.enemyPos[3] = {400, 150};
  const auto calls = Record(&CBattle::DrawField);
  EXPECT_TRUE(Has(ArgsOf(calls, "DrawImage"), "350,120,900,1"));
  EXPECT_TRUE(Has(ArgsOf(calls, "DrawRect"), "400,180,459,187,0,1"));
}

TEST_F(BattleDrawTest, FocusAndSwapRefusalTexts) {
  Put(1, 0).name = "アイラ";
  battle.phase = PhaseCommand;
  battle.actorSide = 0;
  battle.actorSlot = 1;

  battle.commandState = InputFocus;
  battle.focusTimer = 8;
  auto texts = ArgsOf(Record(&CBattle::DrawCommand), "DrawTextFormat");
  EXPECT_TRUE(Has(texts, "273,344,16777215,\"アイラ\""));
  EXPECT_TRUE(Has(texts, "285,361,16777215,\"集中\""));

  battle.focusTimer = 3;  // sliding in: 12 pixels a frame still to go, alpha 105
  const auto sliding = Record(&CBattle::DrawCommand);
  texts = ArgsOf(sliding, "DrawTextFormat");
  EXPECT_TRUE(Has(texts, "213,344,16777215,\"アイラ\""));
  EXPECT_TRUE(Has(texts, "225,361,16777215,\"集中\""));
  EXPECT_TRUE(Has(ArgsOf(sliding, "SetBlend"), "1,105"));

  battle.commandState = InputNoTp;
  battle.swapOutCursor = 1;
  texts = ArgsOf(Record(&CBattle::DrawCommand), "DrawTextFormat");
  EXPECT_TRUE(Has(texts, "274,322,16777215,\"キャラ入替に必要なTPが足りません！\""));

  battle.commandState = InputNoMembersLeft;
  battle.swapInCursor = 5;
  texts = ArgsOf(Record(&CBattle::DrawCommand), "DrawTextFormat");
  EXPECT_TRUE(Has(texts, "200,90,16777215,\"戦闘参加キャラがいなくなってしまいます！\""));
}

TEST_F(BattleDrawTest, LabelListShowsALoweringWithItsSign) {
  Put(0, 0);
  battle.partyBuff[0][BuffAttack] = -20;
  battle.partyBuff[0][BuffHeat] = 10;  // keeps a line, shows nothing
  battle.partyAilment[0][AilmentPoison] = 5;
  battle.phase = PhaseCommand;
  battle.commandState = InputMain;
  battle.actorSlot = 0;
  const auto texts = ArgsOf(Record(&CBattle::DrawCommand), "DrawTextFormat");
  EXPECT_TRUE(Has(texts, "12,298,16752800,\"攻撃減少-20％\""));
  EXPECT_TRUE(Has(texts, "12,276,13107455,\"猛毒\""));
}

// While the swap's question stands, the label list is the one of the slot
// under the cursor alone: the actor's leaves with its picture unlisted.
TEST_F(BattleDrawTest, TheSwapOutListsTheChosenSlotsLabelsAlone) {
  Put(0, 0);
  Put(1, 1);
  battle.partyBuff[0][BuffAttack] = -20;
  battle.partyBuff[1][BuffDefense] = 30;
  battle.phase = PhaseCommand;
  battle.commandState = InputSwapOut;
  battle.actorSlot = 0;
  battle.swapOutCursor = 1;
  battle.menuSlide = 1;
  const auto calls = Record(&CBattle::DrawCommand);
  const auto texts = ArgsOf(calls, "DrawTextFormat");
  EXPECT_TRUE(Has(texts, "12,320,10526975,\"防御上昇30％\""));
  EXPECT_FALSE(Has(texts, "12,320,16752800,\"攻撃減少-20％\""));
  EXPECT_TRUE(Has(texts, "300,322,16777215,\"どのキャラを入れ替えますか？\""));
  // The actor's picture fades under 255 - 35 x 2.
  EXPECT_TRUE(Has(ArgsOf(calls, "SetBlend"), "1,185"));
}

TEST_F(BattleDrawTest, NumbersShowOnThePlaysLastFrameAndHealsAreGreen) {
  Put(0, 0);
  TestEnemy& e = PutEnemy(0);
  e.height = 40;
  battle.enemyPos[0] = {300, 200};
  TestSpell& s = Act(0, 0, 0, 5);
  battle.actionFrame = 5;
  battle.targeted[0] = 1;
  kit::test::ScriptRandom({10});
  // The play ends on this frame: its HP change is made and shown at once.
  auto texts = ArgsOf(Record(&CBattle::DrawAction), "DrawTextFormat");
  EXPECT_EQ(battle.actionStage, StageResult);
  EXPECT_EQ(battle.damage[0], 80);
  EXPECT_EQ(e.hp, 920);
  EXPECT_TRUE(Has(texts, "300,203,16755370,\"80\""));
  battle.damage[0] = -45;
  texts = ArgsOf(Record(&CBattle::DrawAction), "DrawTextFormat");
  EXPECT_TRUE(Has(texts, "300,203,11206570,\"45\""));
  EXPECT_EQ(s.played, std::vector<int>{5});
  NextCase();

  // A spell without power changes no HP: no figure, not even a 0.
  PutEnemy(0).height = 40;
  Act(0, 0, 0, 5).power = 0;
  battle.actionFrame = 5;
  battle.targeted[0] = 1;
  texts = ArgsOf(Record(&CBattle::DrawAction), "DrawTextFormat");
  EXPECT_EQ(battle.actionStage, StageResult);
  EXPECT_FALSE(Has(texts, "300,203,16755370,\"0\""));
  NextCase();
}

// Through Run, frame by frame: the figure appears on the very frame the
// play reports its end, not one later.
TEST_F(BattleDrawTest, TheFrameThatEndsThePlayShowsItsFigure) {
  Put(0, 0);
  TestEnemy& e = PutEnemy(0);
  e.height = 40;
  battle.enemyPos[0] = {300, 200};
  Act(0, 0, 0, 5);
  battle.active = 1;
  kit::test::ScriptRandom({10});
  for (int frame = 1; frame <= 6; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    kit::test::StartRecording();
    battle.Run();
    const auto texts = ArgsOf(kit::test::StopRecording(), "DrawTextFormat");
    EXPECT_EQ(battle.actionStage, frame >= 5 ? StageResult : StageAnimate);
    EXPECT_EQ(battle.actionFrame, frame == 6 ? 1 : frame == 5 ? 0 : frame);
    EXPECT_EQ(Has(texts, "300,203,16755370,\"80\""), frame >= 5);
  }
  EXPECT_EQ(e.hp, 920);
  NextCase();
}

// A unit marked for death by the status step carries "即死" in its column
// from that frame on: dark red under a member, darker over an enemy.
TEST_F(BattleDrawTest, TheStatusStageLabelsADeathMark) {
  struct Case {
    int actorSide;
    std::string label;
  };
  for (const Case& c : {Case{1, "208,414,13120050,\"即死\""}, Case{0, "300,200,9830400,\"即死\""}}) {
    SCOPED_TRACE(c.actorSide);
    Put(0, 0);
    battle.enemyPos[0] = {300, 200};
    PutEnemy(0);
    TestSpell& s = Act(c.actorSide, 0, 0);
    s.power = 0;
    s.statusPhase = 1;
    s.death = 100;
    kit::test::ScriptRandom({0});
    RunToResult();
    battle.ResolveAction();
    ASSERT_EQ(battle.actionStage, StageStatus);
    ASSERT_EQ(battle.actionFrame, 2);
    const auto texts = ArgsOf(Record(&CBattle::DrawAction), "DrawTextFormat");
    EXPECT_TRUE(Has(texts, c.label));
    kit::test::StopScriptingRandom();
    NextCase();
  }
}

TEST_F(BattleDrawTest, GameOverTimeline) {
  battle.phase = PhaseDefeat;
  battle.defeatState = 0;
  battle.gameOver = 950;
  system.blackScreen = 951;
  struct Case {
    int frame;
    std::string alpha;
    bool picture;
  };
  for (Case c : {Case{0, "1,15", false}, Case{120, "1,255", false}, Case{180, "1,240", true}, Case{300, "1,0", true}}) {
    battle.defeatFrame = c.frame;
    const auto calls = Record(&CBattle::DrawGameOver);
    const auto blends = ArgsOf(calls, "SetBlend");
    ASSERT_GE(blends.size(), 2u);
    EXPECT_EQ(blends[blends.size() - 2], c.alpha) << c.frame;
    EXPECT_EQ(blends.back(), "0,0");
    EXPECT_EQ(Has(ArgsOf(calls, "DrawImage"), "0,0,950,0"), c.picture) << c.frame;
    EXPECT_TRUE(Has(ArgsOf(calls, "DrawImage"), "0,0,951,0"));
  }
}

}  // namespace

namespace {

// The calls of one trace line's operation, whole ("op\targs\tresult").
std::vector<std::string> LinesOf(const std::vector<std::string>& calls, const std::string& op) {
  std::vector<std::string> found;
  for (const auto& line : calls)
    if (line.rfind(op + "\t", 0) == 0) found.push_back(line);
  return found;
}

bool TouchesSound(const std::string& line) {
  for (const char* op : {"StopSound\t", "ReleaseSound\t", "LoadSoundFile\t", "PlaySoundHandle\t"})
    if (line.rfind(op, 0) == 0) return true;
  return false;
}

// The defeat through Run, frame by frame: the screen darkens to black by
// frame 120, where the battle music stops and the game-over piece takes its
// handle, plays from frame 121, and the picture comes out of the black by 300.
TEST_F(BattleDrawTest, GameOverTimelineChangesTheMusicAt120And121) {
  battle.phase = PhaseDefeat;
  battle.active = 1;
  battle.battleMusic = 970;
  battle.eventMusic = 971;
  battle.gameOver = 950;
  system.blackScreen = 951;
  Press(0);
  std::string loaded;  // the game-over piece's handle
  for (int d = 1; d <= 300; ++d) {
    SCOPED_TRACE(testing::Message() << "defeat frame " << d);
    kit::test::StartRecording();
    battle.Run();
    const auto calls = kit::test::StopRecording();
    ASSERT_EQ(battle.defeatFrame, d);
    std::vector<std::string> sound;
    for (const auto& line : calls)
      if (TouchesSound(line)) sound.push_back(line.substr(0, line.rfind('\t')));
    if (d == 120) {
      ASSERT_EQ(sound.size(), 4u);
      EXPECT_EQ(sound[0], "StopSound\t970");
      EXPECT_EQ(sound[1], "StopSound\t971");
      EXPECT_EQ(sound[2], "ReleaseSound\t970");
      EXPECT_EQ(sound[3], "LoadSoundFile\t\"bgm/GameOver.ogg\",3,-1");
      const std::string load = LinesOf(calls, "LoadSoundFile")[0];
      loaded = load.substr(load.rfind('\t') + 1);
      EXPECT_EQ(std::to_string(battle.battleMusic), loaded);
    } else if (d == 121) {
      EXPECT_EQ(sound, std::vector<std::string>{"PlaySoundHandle\t" + loaded + ",3,1"});
    } else {
      EXPECT_TRUE(sound.empty());
    }
    // The black screen comes last, under 2d + 15 before frame 180 and
    // 600 - 2d from then on; the kit clamps what passes 255.
    const auto blends = ArgsOf(calls, "SetBlend");
    ASSERT_GE(blends.size(), 2u);
    const int alpha = d < 180 ? 2 * d + 15 : 600 - 2 * d;
    EXPECT_EQ(blends[blends.size() - 2], "1," + std::to_string(alpha));
    const auto images = ArgsOf(calls, "DrawImage");
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images.back(), "0,0,951,0");
    EXPECT_EQ(Has(images, "0,0,950,0"), d >= 180);
  }
}

// The victory screen takes no confirm before its frame 80: a decide held from
// the first frame pays out exactly once, on the frame the counter stands at
// 80, and the next decide starts the cover.
TEST_F(BattleDrawTest, VictoryScreenConfirmsOnlyFromFrame80) {
  CChara& m = Put(0, 0);
  m.exp = 500;
  battle.phase = PhaseVictory;
  battle.active = 1;
  battle.gainedExp = 120;
  battle.gainedSkillPts = 7;
  system.decisionSound = 960;
  const std::string decision = "PlaySoundHandle\t960,1,1";
  int confirmedAt = -1;
  for (int frame = 0; frame < 81; ++frame) {
    // Decide is triggered on every frame, as if tapped.
    Press(ButtonDecide);
    const int before = battle.resultFrame;
    kit::test::StartRecording();
    battle.Run();
    const auto calls = kit::test::StopRecording();
    bool played = false;
    for (const auto& line : calls) played = played || line.rfind(decision + "\t", 0) == 0;
    if (played) {
      EXPECT_EQ(confirmedAt, -1) << "a second confirm at result frame " << before;
      confirmedAt = before;
    }
    const auto texts = ArgsOf(calls, "DrawTextFormat");
    if (before == 79) {
      // Frame 80 shows what the battle gained, before it is paid.
      EXPECT_TRUE(Has(texts, "180,310,16777215,\"▼獲得EXP　　　　　120\""));
      EXPECT_TRUE(Has(texts, "180,247,16777215,\"▼獲得SkillPts 　　7\""));
      EXPECT_TRUE(Has(texts, "190,336,16777215,\"EXP 500\""));
    }
    if (before == 80) {
      // The same frame draws the values of the moment: gains paid out.
      EXPECT_TRUE(Has(texts, "180,310,16777215,\"▼獲得EXP　　　　　0\""));
      EXPECT_TRUE(Has(texts, "208,272,16777215,\"▼所持SkillPts 　　7\""));
      EXPECT_TRUE(Has(texts, "190,336,16777215,\"EXP 620\""));
    }
  }
  EXPECT_EQ(confirmedAt, 80);
  EXPECT_EQ(battle.resultFrame, 81);
  EXPECT_EQ(system.transitionMode, TransitionNone);
  Press(ButtonDecide);
  battle.RunVictory();
  EXPECT_EQ(system.transitionMode, TransitionCover);
}

}  // namespace
