// The level-up facility: the levels offered for the EXP held, their costs,
// the celebration and the bonus points.
#include <iterator>
#include <sstream>
#include <vector>

#include "../raise_party.h"
#include "facility_fixture.h"

namespace {

// Character 0 grows at 90 %: levels 2, 3, 4 and 5 cost 64, 129, 216 and 324
// (trunc(trunc(24a × ((a − 1) / 2 + 1)) × 90 / 100) for level a).
constexpr int kCost[] = {0, 64, 193, 409, 733};

class LevelUpTest : public FacilityTest {
 protected:
  // Character 0 on the grid, chosen.
  void Choose(int exp) {
    Join(0, 1, exp);
    Enter(FacilityLevelUp);
    Frame({ButtonDecide});
    ASSERT_EQ(town.levelUpState, 1);
  }
};

TEST_F(LevelUpTest, ChoosingSetsOneLevelAndItsCostWithAPreview) {
  Choose(100);
  EXPECT_EQ(town.levelCount, 1);
  EXPECT_EQ(town.expNeeded, kCost[1]);
  EXPECT_EQ(party.chara[kScratchChara]->level, 2);
  EXPECT_EQ(party.chara[0]->level, 1);
}

TEST_F(LevelUpTest, RightOffersOneLevelMoreThanTheExpPays) {
  const struct {
    int exp;
    int levels;
    int needed;
  } kCases[] = {
      {0, 1, kCost[1]},   {63, 1, kCost[1]},  {64, 2, kCost[2]},
      {192, 2, kCost[2]}, {193, 3, kCost[3]}, {409, 4, kCost[4]},
  };
  for (const auto& t : kCases) {
    Join(0, 1, t.exp);
    town.facility = FacilityLevelUp;
    town.levelUpState = 1;
    Frame({ButtonRight});
    EXPECT_EQ(town.levelCount, t.levels) << t.exp;
    EXPECT_EQ(town.expNeeded, t.needed) << t.exp;
    EXPECT_EQ(party.chara[kScratchChara]->level, 1 + t.levels) << t.exp;
  }
}

TEST_F(LevelUpTest, UpStopsWhereRightDoesAndLeftGoesBackToOne) {
  Choose(409);
  for (int i = 0; i < 6; ++i) Frame({ButtonUp});
  EXPECT_EQ(town.levelCount, 4);
  EXPECT_EQ(town.expNeeded, kCost[4]);
  Frame({ButtonDown});
  EXPECT_EQ(town.levelCount, 3);
  EXPECT_EQ(town.expNeeded, kCost[3]);
  EXPECT_EQ(party.chara[kScratchChara]->level, 4);
  Frame({ButtonLeft});
  EXPECT_EQ(town.levelCount, 1);
  EXPECT_EQ(town.expNeeded, kCost[1]);
  EXPECT_EQ(party.chara[kScratchChara]->level, 2);
}

TEST_F(LevelUpTest, TheUnaffordableRowsAreDimmedAndDecideRefused) {
  Choose(409);
  Frame({ButtonRight});
  const auto calls = Frame();
  EXPECT_TRUE(Drew(calls, "8,232,レベル上昇…4"));
  EXPECT_TRUE(Drew(calls, "8,254,必要経験値　733"));
  EXPECT_TRUE(Drew(calls, "8,276,保持経験値　409"));
  const auto dims = ArgsOf(calls, "SetBrightness");
  EXPECT_NE(std::find(dims.begin(), dims.end(), "100,100,100"), dims.end());
  Frame({ButtonDecide});
  EXPECT_EQ(town.levelUpState, 1);
  EXPECT_EQ(party.chara[0]->level, 1);
}

TEST_F(LevelUpTest, TooLittleExpShowsWhatIsMissingWithoutTheChoices) {
  Choose(50);
  const auto calls = Frame();
  EXPECT_TRUE(Drew(calls, "88,367,Calvessa様のレベルアップには"));
  EXPECT_TRUE(Drew(calls, "88,384,あと14の経験値が必要なんです…"));
  EXPECT_FALSE(Drew(calls, "340,372,OK!…Ｚｷｰ"));
  EXPECT_TRUE(Sounds(Frame({ButtonDecide})).empty());
  EXPECT_EQ(town.levelUpState, 1);
  EXPECT_EQ(Sounds(Frame({ButtonCancel})), std::vector<int>{kCancel});
  EXPECT_EQ(town.levelUpState, 0);
  EXPECT_EQ(town.expNeeded, 0);
}

TEST_F(LevelUpTest, BuyingThreeLevelsPaysTheirSumAndGivesThreePoints) {
  Choose(500);
  Frame({ButtonUp});
  Frame({ButtonUp});
  const auto bought = Frame({ButtonDecide});
  EXPECT_TRUE(Sounds(bought).empty());
  EXPECT_EQ(town.levelUpState, 2);
  // The celebration's pictures: the banner cut into its nine letters, a star, the wave.
  EXPECT_EQ(CountOp(bought, "LoadImageFile"), 3);
  EXPECT_EQ(CountOp(bought, "SubImage"), 9);
  EXPECT_EQ(party.chara[0]->level, 4);
  EXPECT_EQ(party.chara[0]->exp, 500 - kCost[3]);
  // The scratch record holds the character before the last level.
  EXPECT_EQ(party.chara[kScratchChara]->level, 3);

  for (int f = 1; f < 150; ++f) Frame();
  EXPECT_EQ(town.levelUpState, 2);
  Frame();
  EXPECT_EQ(town.levelUpState, 3);
  EXPECT_EQ(system.work[100], 3);
  EXPECT_EQ(system.work[11], 0);
}

TEST_F(LevelUpTest, TheBurstDrawsSixtyStarsFromTheirRolls) {
  Choose(64);
  Frame({ButtonDecide});
  for (int f = 1; f < 78; ++f) Frame();
  kit::test::ScriptRandom({1, 80, 5, 0, 40, 5, 30, 5, 1, 10, 5});
  Frame();
  const std::vector<int>& maxima = kit::test::RandomMaxima();
  ASSERT_EQ(maxima.size(), 60u * 11u);
  const std::vector<int> first(maxima.begin(), maxima.begin() + 11);
  EXPECT_EQ(first, (std::vector<int>{1, 80, 5, 1, 40, 5, 30, 5, 1, 10, 5}));
  kit::test::StopScriptingRandom();
  // age, x, y, dx, dy, size, growth, spin, fade after the first move.
  const std::vector<int> star(system.work + 100, system.work + 109);
  EXPECT_EQ(star, (std::vector<int>{2, 405, 115, 5, -5, 40, 5, 12, 8}));
}

TEST_F(LevelUpTest, TheLettersGrowAndTurnFromTheirStartFrames) {
  Choose(64);
  Frame({ButtonDecide});
  for (int f = 1; f < 10; ++f) Frame();
  // Frame 10: letter 0 began at 0, letter 1 at 6; letter 2 waits for 12.
  const auto at10 = ArgsOf(Frame(), "DrawImageRotated");
  ASSERT_EQ(at10.size(), 2u);
  const struct {
    int x;
    float scale, angle;  // 0.1 + 0.03 t and 24 t degrees of 0.0174444 rad
  } kLetters[] = {{160, 0.4f, 4.18666667f}, {200, 0.22f, 1.67466667f}};
  for (int k = 0; k < 2; ++k) {
    std::vector<double> v;
    std::stringstream in(at10[k]);
    for (std::string field; std::getline(in, field, ',');) v.push_back(std::stod(field));
    EXPECT_EQ(v[0], kLetters[k].x) << k;
    EXPECT_EQ(v[1], 160) << k;
    EXPECT_FLOAT_EQ(static_cast<float>(v[2]), kLetters[k].scale) << k;
    EXPECT_FLOAT_EQ(static_cast<float>(v[3]), kLetters[k].angle) << k;
  }
  // From frame 78 on all nine stand at scale 1, unturned, beside the burst.
  for (int f = 11; f < 78; ++f) Frame();
  const auto at78 = ArgsOf(Frame(), "DrawImageRotated");
  for (int k = 0; k < 9; ++k) {
    const std::string standing = std::to_string(160 + 40 * k) + ",160,1,0,";
    EXPECT_EQ(at78[k].rfind(standing, 0), 0u) << at78[k];
  }
}

TEST_F(LevelUpTest, DecideEndsTheCelebrationAtOnce) {
  Choose(64);
  Frame({ButtonDecide});
  Frame({ButtonDecide});
  EXPECT_EQ(town.levelUpState, 3);
  EXPECT_EQ(system.work[100], 1);
}

// The play-throughs' parties grow as a player's does at the shrine: four
// levels bought one at a time with the buttons, each point on attack, defence
// and HP in turn, leave character 0 as RaiseChara leaves it; the EXP it
// earned for them is spent, the growth of each level and the points are kept.
TEST_F(LevelUpTest, RaiseCharaLeavesACharacterAsTheShrineDoes) {
  using raise_party::RowAttack;
  using raise_party::RowDefense;
  using raise_party::RowHp;
  CChara& c = *party.chara[0];
  int* const bonuses[] = {&c.bonusHp, &c.bonusSp, &c.bonusAttack, &c.bonusDefense,
                          &c.bonusMagic, &c.bonusSpirit, &c.bonusAgility, &c.bonusEvasion};
  int before[std::size(bonuses)];
  for (size_t i = 0; i < std::size(bonuses); ++i) before[i] = *bonuses[i];
  Choose(kCost[4]);
  for (int level = 2; level <= 5; ++level) {
    if (level > 2) Frame({ButtonDecide});  // chosen again
    ASSERT_EQ(town.levelUpState, 1);
    Frame({ButtonDecide});  // one level
    Frame({ButtonDecide});  // the celebration cut short
    ASSERT_EQ(town.levelUpState, 3);
    const int row = (level - 2) % 3 == 0 ? RowAttack : (level - 2) % 3 == 1 ? RowDefense : RowHp;
    while (town.bonusCursor != row) Frame({ButtonDown});
    Frame({ButtonDecide});  // the point
    Frame({ButtonDecide});  // the end row
    Frame({ButtonDecide});  // confirmed
    ASSERT_EQ(town.levelUpState, 0);
  }
  // level, EXP, bonuses of HP, attack, defence and magic, and what they make.
  auto figures = [&] {
    return std::vector<int>{c.level,        c.exp,        c.bonusHp, c.bonusAttack, c.bonusDefense,
                            c.bonusMagic,   c.maxHp,      c.attack,  c.defense};
  };
  const std::vector<int> shrine = figures();
  EXPECT_EQ(shrine[0], 5);
  EXPECT_EQ(shrine[1], 0);
  // Each level's growth, and two points on attack, one on defence, one on HP.
  EXPECT_EQ(shrine[2], before[0] + 4 * 3 + 2);
  EXPECT_EQ(shrine[3], before[2] + 4 * 2 + 2 * 2);
  EXPECT_EQ(shrine[4], before[3] + 4 * 2 + 2);

  // The same character as it stood before the shrine.
  for (size_t i = 0; i < std::size(bonuses); ++i) *bonuses[i] = before[i];
  Join(0, 1, 0);
  raise_party::RaiseChara(town, 0, 5);
  EXPECT_EQ(figures(), shrine);
  EXPECT_EQ(town.levelUpState, 0);
}

class BonusTest : public LevelUpTest {
 protected:
  // Twenty-five points to give for character 0.
  void SetUpPoints() {
    Join(0, 1, 0);
    town.facility = FacilityLevelUp;
    town.levelUpState = 3;
    system.work[100] = 25;
  }
};

// A and S on the keyboard, or the controller's buttons 4 and 5, held down
// as the frame's input is read.
struct HeldWay {
  const char* name;
  int tenBits, allBits;  // the controller's
  int tenKey, allKey;    // scan codes; 0: none
};
constexpr HeldWay kHeldWays[] = {
    {"keyboard", 0, 0, 30, 31},
    {"controller", kPadButton4, kPadButton5, 0, 0},
};

TEST_F(BonusTest, PointsMoveOneTenOrAllWithTheHeldKeys) {
  for (const HeldWay& way : kHeldWays) {
    SCOPED_TRACE(way.name);
    SetUpPoints();
    std::fill(system.work, system.work + 14, 0);
    town.bonusCursor = 2;
    auto hold = [&](bool ten, bool all) {
      if (way.tenKey == 0) {
        kit::test::SetInput((ten ? way.tenBits : 0) | (all ? way.allBits : 0));
      } else if (all) {
        kit::test::SetInput(0, {way.tenKey, way.allKey});
      } else if (ten) {
        kit::test::SetInput(0, {way.tenKey});
      } else {
        kit::test::SetInput(0);
      }
      keys.Update();
    };
    hold(false, false);
    Frame({ButtonDecide});
    EXPECT_EQ(system.work[2], 1);
    hold(true, false);  // A held
    Frame({ButtonRight});
    Frame({ButtonRight});
    EXPECT_EQ(system.work[2], 21);
    EXPECT_EQ(system.work[100], 4);
    Frame({ButtonLeft});
    EXPECT_EQ(system.work[2], 11);
    hold(true, true);  // S wins over A
    Frame({ButtonDecide});
    EXPECT_EQ(system.work[2], 25);
    EXPECT_EQ(system.work[100], 0);
    EXPECT_EQ(town.bonusCursor, 14);  // every point given: the cursor waits on the end row
    kit::test::ClearInput();
    keys.Update();
  }
}

TEST_F(BonusTest, TheEndRowAppliesThePointsAndCancelTakesThemBack) {
  SetUpPoints();
  CChara& c = *party.chara[0];
  const int hp = c.bonusHp, sp = c.bonusSp, heat = c.resist[0];
  system.work[0] = 10;  // HP, 2 a point
  system.work[1] = 5;   // SP, 1 a point
  system.work[8] = 10;  // heat, 2 a point
  system.work[100] = 0;
  town.bonusCursor = 14;
  c.hp = 1;
  Frame({ButtonDecide});
  EXPECT_EQ(town.levelUpState, 4);
  EXPECT_EQ(c.bonusHp, hp + 20);
  EXPECT_EQ(c.bonusSp, sp + 5);
  EXPECT_EQ(c.resist[0], heat + 20);
  EXPECT_EQ(c.hp, c.maxHp);
  Frame({ButtonCancel});
  EXPECT_EQ(town.levelUpState, 3);
  EXPECT_EQ(c.bonusHp, hp);
  EXPECT_EQ(c.bonusSp, sp);
  EXPECT_EQ(c.resist[0], heat);
  EXPECT_EQ(system.work[0], 10);
  Frame({ButtonDecide});
  Frame({ButtonDecide});
  EXPECT_EQ(town.levelUpState, 0);
  EXPECT_EQ(c.bonusHp, hp + 20);
  EXPECT_EQ(system.work[0], 0);
  EXPECT_EQ(town.bonusCursor, 0);
}

TEST_F(BonusTest, TheEndRowWaitsForEveryPoint) {
  SetUpPoints();
  town.bonusCursor = 14;
  Frame({ButtonDecide});
  EXPECT_EQ(town.levelUpState, 3);
}

}  // namespace
