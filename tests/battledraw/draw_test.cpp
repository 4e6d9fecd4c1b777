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

TEST_F(BattleDrawTest, NumbersWaitForTheirValuesAndHealsAreGreen) {
  Put(0, 0);
  TestEnemy& e = PutEnemy(0);
  e.height = 40;
  battle.enemyPos[0] = {300, 200};
  TestSpell& s = Act(0, 0, 0, 5);
  battle.actionFrame = 5;
  battle.targeted[0] = 1;
  battle.damage[0] = 0;
  // The play ends on this frame: no row of zeros before the numbers exist.
  auto texts = ArgsOf(Record(&CBattle::DrawAction), "DrawTextFormat");
  EXPECT_EQ(battle.actionStage, StageResult);
  EXPECT_FALSE(Has(texts, "300,203,16755370,\"0\""));
  battle.damage[0] = 123;
  texts = ArgsOf(Record(&CBattle::DrawAction), "DrawTextFormat");
  EXPECT_TRUE(Has(texts, "300,203,16755370,\"123\""));
  battle.damage[0] = -45;
  texts = ArgsOf(Record(&CBattle::DrawAction), "DrawTextFormat");
  EXPECT_TRUE(Has(texts, "300,203,11206570,\"45\""));
  EXPECT_EQ(s.played, std::vector<int>{5});
  NextCase();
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
