// Derived statistics, the EXP curve, join EXP, level-ups and training, worked
// by hand from the growth rules in single precision.
#include <climits>

#include "party_fixture.h"

namespace {

// Pins the numbers by which a character grows: the statistics Recalculate derives from level,
// growth and bonuses, the EXP steps between levels, what a joining character is given, and the
// costs and effects of LevelUp and TrainSkill. The tests set up a record with Plain, change the
// fields a rule depends on, call the rule and read the results back. Several expected values hang
// on float arithmetic and on truncation, so a change of type or of the order of operations shows
// up as an answer one off. Further rows push sums, costs and points against the int range.
struct Derived {
  int maxHp, maxSp, attack, defense, magic, spirit, agility, evasion;
};

// HP is (level + 6) x growth + 12: with growth 12 that is 7 x 12 + 12 = 96 at level 1 and 16 x 12
// + 12 = 204 at level 10. Recalculate(0) also refills hp, sp and tp, which the last three checks
// rely on.
TEST_F(PartyTest, RecalculateCharacterZeroAtLevelsOneAndTen) {
  const struct {
    int level;
    Derived want;
  } cases[] = {
      {1, {96, 102, 43, 31, 47, 46, 100, 2}},
      {10, {204, 125, 115, 85, 128, 127, 102, 3}},
  };
  for (const auto& t : cases) {
    CChara& c = Plain(0, t.level);
    c.Recalculate(0);
    const Derived got{c.maxHp, c.maxSp, c.attack, c.defense,
                      c.magic, c.spirit, c.agility, c.evasion};
    EXPECT_EQ(got.maxHp, t.want.maxHp) << "level " << t.level;
    EXPECT_EQ(got.maxSp, t.want.maxSp) << "level " << t.level;
    EXPECT_EQ(got.attack, t.want.attack) << "level " << t.level;
    EXPECT_EQ(got.defense, t.want.defense) << "level " << t.level;
    EXPECT_EQ(got.magic, t.want.magic) << "level " << t.level;
    EXPECT_EQ(got.spirit, t.want.spirit) << "level " << t.level;
    EXPECT_EQ(got.agility, t.want.agility) << "level " << t.level;
    EXPECT_EQ(got.evasion, t.want.evasion) << "level " << t.level;
    EXPECT_EQ(c.hp, c.maxHp);
    EXPECT_EQ(c.sp, c.maxSp);
    EXPECT_EQ(c.tp, 10);
  }
}

TEST_F(PartyTest, BonusFactorsRoundInSinglePrecision) {
  // Base (5 + 6) x 8 + 12 = 100. 105 / 100 rounds to just below 1.05 in
  // float, so 105 % gives 104 where a double build gives 105.
  const struct {
    int bonus, maxHp;
  } cases[] = {{105, 104}, {113, 113}, {110, 110}, {200, 200}};
  // Proves that the 105 row can tell the precisions apart: in double the same product truncates to
  // 105.
  ASSERT_EQ(static_cast<int>(100 * (105 / 100.0)), 105);
  for (const auto& t : cases) {
    CChara& c = Plain(0, 5);
    c.growHp = 8;
    c.bonusHp = t.bonus;
    c.Recalculate(0);
    EXPECT_EQ(c.maxHp, t.maxHp) << "bonus " << t.bonus;
  }
}

// With argument 1, sp and tp stay where they are unless they exceed their maxima, but hp is
// refilled all the same: 1 becomes 96.
TEST_F(PartyTest, RecalculateKeepHoldsSpAndTpToTheirMaxima) {
  CChara& c = Plain(0, 1);
  c.Recalculate(0);
  c.sp = 50;
  c.tp = 3;
  c.hp = 1;
  c.Recalculate(1);
  EXPECT_EQ(c.sp, 50);
  EXPECT_EQ(c.tp, 3);
  EXPECT_EQ(c.hp, 96);
  c.sp = 500;
  c.tp = 30;
  c.Recalculate(1);
  EXPECT_EQ(c.sp, 102);
  EXPECT_EQ(c.tp, 10);
}

// The rows follow 12 x level x (level + 1), scaled by the rate and truncated: level 2 at 90 % is
// 72 x 0.9 = 64.8, so 64. At level 2887 the unscaled step would be 100,051,872, which is where the
// hold sets in.
TEST_F(PartyTest, LevelExpRows) {
  const struct {
    int rate;
    int level;
    int exp;
  } cases[] = {
      {100, 1, 24},     {100, 2, 72},      {100, 3, 144},     {100, 4, 240},
      {100, 5, 360},    {100, 10, 1320},   {100, 50, 30600},  {100, 99, 118800},
      {90, 1, 21},      {90, 2, 64},       {90, 3, 129},      {90, 4, 216},
      {90, 5, 324},     {90, 99, 106920},
      // From level 2,887 the step is held at rate x 1,000,000.
      {100, 2886, 99982584}, {100, 2887, 100000000}, {70, 20000, 70000000},
  };
  CChara& c = Plain(5, 1);
  for (const auto& t : cases) {
    c.expRate = t.rate;
    EXPECT_EQ(party().LevelExp(5, t.level), t.exp) << t.rate << " % level " << t.level;
  }
}

TEST_F(PartyTest, ExpFunctionsOfACharacterNotJoined) {
  party().joined[7] = 0;
  chara(7).level = 3;
  EXPECT_EQ(party().LevelExp(7, 2), -1);
  EXPECT_EQ(party().NextLevelExp(7), -1);
  EXPECT_EQ(party().SumLevelExp(7, 1, 5), -1);
  // The scratch record always counts as joined.
  party().CopyToScratch(0);
  // The copy brings character 0's rate of 90 % along: 24 x 0.9 = 21.6, cut to 21.
  EXPECT_EQ(party().LevelExp(kScratchChara, 1), 21);
}

// LevelExp(k, n) is the step that reaches level n, so a sum leaves out its start level and counts
// its end level: 1 to 5 adds the steps of 2, 3, 4 and 5. Equal or reversed bounds give 0, which
// stays distinct from the -1 of a character not joined.
TEST_F(PartyTest, SumLevelExp) {
  CChara& c = Plain(0, 4);
  EXPECT_EQ(party().SumLevelExp(0, 4, 4), 0);
  EXPECT_EQ(party().SumLevelExp(0, 5, 4), 0);
  EXPECT_EQ(party().SumLevelExp(0, 4, 5), party().NextLevelExp(0));
  EXPECT_EQ(party().NextLevelExp(0), 324);
  EXPECT_EQ(party().SumLevelExp(0, 1, 5), 64 + 129 + 216 + 324);
  // A sum past the int range is held at its top instead of wrapping.
  c.expRate = 144;
  EXPECT_EQ(party().SumLevelExp(0, 0, 60000), INT_MAX);
}

// The leader is character 0. Earnings are the steps from level 2 up to the current level plus the
// EXP in hand. For level 10 that is 64 + 129 + 216 + 324 + 453 + 604 + 777 + 972 + 1188 = 4727,
// and nine tenths of it, 4254.3, is cut to 4254.
TEST_F(PartyTest, JoinExpIsNineTenthsOfTheLeadersEarnings) {
  const struct {
    int level;
    int exp;
    int given;
  } cases[] = {
      {10, 0, 4254},    // 4,727 earned
      {1, 10, 9},       // 10 x 0.9f rounds up to 9 in float; a double gives 8
      {1, 10000, 9000},
      {1, 0, 0},
      // Earnings past the int range are held at it before the product.
      {3000, kExpCeiling, 1932735232},
  };
  for (const auto& t : cases) {
    CChara& c = Plain(0, t.level);
    c.exp = t.exp;
    EXPECT_EQ(party().JoinExp(), t.given) << "level " << t.level << " exp " << t.exp;
  }
  ASSERT_EQ(static_cast<int>(10 * static_cast<double>(0.9f)), 8);
}

TEST_F(PartyTest, LevelUpSpendsTheNextStepAndRaisesTheBonuses) {
  CChara& c = Plain(0, 4);
  c.exp = 1000;
  party().LevelUp(0);
  EXPECT_EQ(c.level, 5);
  // The price is the step to level 5. Reading NextLevelExp after raising the level would charge
  // 453, the step to level 6.
  EXPECT_EQ(c.exp, 1000 - 324);
  EXPECT_EQ(c.bonusHp, 103);
  EXPECT_EQ(c.bonusSp, 100);
  EXPECT_EQ(c.bonusAttack, 102);
  EXPECT_EQ(c.bonusDefense, 102);
  EXPECT_EQ(c.bonusMagic, 102);
  EXPECT_EQ(c.bonusSpirit, 102);
  EXPECT_EQ(c.bonusAgility, 102);
  EXPECT_EQ(c.bonusEvasion, 102);
  EXPECT_EQ(c.hp, c.maxHp);
  EXPECT_EQ(c.sp, c.maxSp);
  // 144 x 1.03 = 148.32, cut to 148. The bonus has to rise before the recalculation, or maxHp
  // would still be 144.
  EXPECT_EQ(c.maxHp, static_cast<int>(static_cast<float>(11 * 12 + 12) * (103.0f / 100.0f)));
}

// The base, 1.25 x level x (level + 1), is truncated before the factor is applied: at level 1 and
// 5500 %, 2.5 becomes 2 and 2 x 55 = 110. Applying the factor first would give 137.
TEST_F(PartyTest, SkillCostRows) {
  const struct {
    int factor, level, cost;
  } cases[] = {
      {100, 0, 0},    {100, 1, 2},     {100, 2, 7},     {100, 3, 15},   {100, 4, 25},
      {100, 5, 37},   {5500, 0, 0},    {5500, 1, 110},  {5500, 2, 385}, {5500, 3, 825},
      {5500, 4, 1375},
      // 300 x 0.78f and 300 x 1.14f round in float to 233 and 342, where a
      // double build gives 234 and 341.
      {78, 15, 233},  {114, 15, 342},
      // A level far past anything reachable: the cost is held at the int range.
      {9000, 60000, INT_MAX},
  };
  CChara& c = Plain(0, 1);
  for (const auto& t : cases) {
    c.skillCost[4] = t.factor;
    c.skillLevel[4] = t.level;
    EXPECT_EQ(party().SkillCost(0, 4), t.cost) << t.factor << " % level " << t.level;
  }
}

TEST_F(PartyTest, TrainSkillPaysRaisesAndRefills) {
  CChara& c = Plain(0, 1);
  c.skillLevel[2] = 3;
  c.skillCost[2] = 5500;
  party().skillPts = 1000;
  party().TrainSkill(0, 2);
  // Paid at the level before the raise: level 3 costs 15 x 55 = 825, level 4 would cost 1375.
  EXPECT_EQ(party().skillPts, 1000 - 825);
  EXPECT_EQ(c.skillLevel[2], 4);
  EXPECT_EQ(c.maxTp, 11);
  EXPECT_EQ(c.tp, 11);

  // Skill 2 is absent because it raises maxTp, checked above. Skills 9 to 14 raise resist[0] to
  // resist[5] and follow in their own loop.
  const struct {
    int skill;
    int CChara::*field;
    int raise;
  } effects[] = {
      {0, &CChara::bonusHp, 4},      {1, &CChara::bonusSp, 1},
      {3, &CChara::bonusAttack, 4},  {4, &CChara::bonusDefense, 4},
      {5, &CChara::bonusMagic, 4},   {6, &CChara::bonusSpirit, 4},
      {7, &CChara::bonusAgility, 4}, {8, &CChara::bonusEvasion, 4},
  };
  for (const auto& e : effects) {
    const int before = c.*e.field;
    party().TrainSkill(0, e.skill);
    EXPECT_EQ(c.*e.field, before + e.raise) << "skill " << e.skill;
  }
  for (int r = 0; r < 6; ++r) {
    const int before = c.resist[r];
    party().TrainSkill(0, 9 + r);
    EXPECT_EQ(c.resist[r], before + 3) << "skill " << 9 + r;
  }
  // Skill points are held at the int range, never wrapped.
  party().skillPts = INT_MIN + 5;
  // Level 10 makes the cost larger than the 5 points left above INT_MIN. TrainSkill charges even a
  // negative balance, so whether the party can pay is for the caller to settle.
  c.skillLevel[4] = 10;
  party().TrainSkill(0, 4);
  EXPECT_EQ(party().skillPts, INT_MIN);
}

TEST_F(PartyTest, AddExpAndSkillPointsAreHeldAtTheirCeilings) {
  CChara& c = Plain(0, 1);
  c.exp = kExpCeiling - 10;
  EXPECT_EQ(party().AddExp(0, 5), kExpCeiling - 5);
  EXPECT_EQ(party().AddExp(0, 100), kExpCeiling);
  party().skillPts = INT_MAX - 1;
  party().AddSkillPts(10);
  EXPECT_EQ(party().skillPts, INT_MAX);
  // What went over the top is dropped: the 20 come off INT_MAX, not off the unheld sum.
  party().AddSkillPts(-20);
  EXPECT_EQ(party().skillPts, INT_MAX - 20);
}

TEST_F(PartyTest, PresetStatsWriteTheirRowsOnly) {
  // -7 marks a field as untouched, so the checks below can tell a row that writes a value from one
  // that leaves the field alone.
  for (int k = 0; k < kCharaCount; ++k) chara(k).recoveryRate = -7;
  for (int k = 0; k < kCharaCount; ++k) chara(k).maxTp = -7;
  party().ApplyPresetStats();
  const CChara& c25 = chara(25);
  EXPECT_EQ(c25.recoveryRate, 10);
  EXPECT_EQ(c25.resist[0], 342);
  EXPECT_EQ(c25.resist[5], 46);
  EXPECT_EQ(c25.silenceResist, 0);
  EXPECT_EQ(c25.deathResist, 20);
  EXPECT_EQ(c25.maxTp, 7);
  EXPECT_EQ(c25.tp, 7);
  EXPECT_EQ(chara(13).maxTp, 25);
  EXPECT_EQ(chara(13).tp, 25);
  EXPECT_EQ(chara(13).recoveryRate, -7);  // tp-only rows
  EXPECT_EQ(chara(0).maxTp, -7);
  EXPECT_EQ(chara(21).recoveryRate, -7);
  EXPECT_EQ(chara(39).paralysisResist, 12);
}

}  // namespace
