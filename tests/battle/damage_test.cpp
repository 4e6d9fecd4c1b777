// The HP change of an action: the damage formula, modifiers, the random
// spread, element resistances and the spread falloff.
#include "battle_fixture.h"

namespace {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;

struct AttackCase {
  int attackBuff;   // the attacker's BuffAttack
  int defenseBuff;  // the target's BuffDefense
  int roll;         // RandomUpTo(20) of the spread
  int expected;
};

// Attack 100 against defence 40 at the basic attack's rates: raw 100, guard
// trunc(40 x 50 / 100) = 20, so 80 before the spread factor (roll + 90) %.
TEST_F(BattleTest, BasicAttackDamageWithModifiersAndSpread) {
  const AttackCase cases[] = {
      {0, 0, 10, 80},    // factor 100 %
      {0, 0, 0, 72},     // 90 %
      {0, 0, 20, 88},    // 110 %
      {20, 0, 10, 100},  // attack part trunc(100 x 1.2) = 120
      {20, 0, 0, 90},
      {-50, 0, 10, 30},  // attack part 50
      {0, 50, 10, 70},   // guard trunc(20 x 1.5) = 30
      {0, -50, 10, 90},  // guard 10
  };
  for (const AttackCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "buffs " << c.attackBuff << "/" << c.defenseBuff << " roll " << c.roll);
    Put(0, 0);
    TestEnemy& e = PutEnemy(0);
    battle.partyBuff[0][BuffAttack] = c.attackBuff;
    battle.enemyBuff[0][BuffDefense] = c.defenseBuff;
    Act(0, 0, 0);
    ScriptRandom({c.roll});
    RunToResult();
    EXPECT_EQ(battle.damage[0], c.expected);
    EXPECT_EQ(e.hp, 1000 - c.expected);
    EXPECT_EQ(RandomMaxima(), std::vector<int>{20});
    NextCase();
  }
}

TEST_F(BattleTest, TheBasicAttackOfTheFactoryDealsTheSameDamage) {
  Put(0, 0);
  TestEnemy& e = PutEnemy(0);
  battle.actorSide = 0;
  battle.actorSlot = 0;
  battle.targetSlot = 0;
  battle.CreateSpell(0);
  ASSERT_NE(battle.currentSpell, nullptr);
  battle.phase = PhaseAction;
  ScriptRandom({10});
  RunToResult();
  EXPECT_EQ(battle.damage[0], 80);
  EXPECT_EQ(e.hp, 920);
}

TEST_F(BattleTest, AGuardAsLargeAsTheRawDamageGivesZero) {
  Put(0, 0);
  TestEnemy& e = PutEnemy(0);
  e.defense = 200;  // guard 100 = raw 100
  Act(0, 0, 0);
  ScriptRandom({20});
  RunToResult();
  EXPECT_EQ(battle.damage[0], 0);
  EXPECT_EQ(e.hp, 1000);
  EXPECT_EQ(battle.died[0], 0);
}

// A heal is a negative raw power; the target's guard makes it larger.
TEST_F(BattleTest, AHealGrowsByTheGuardAndStopsAtMaxHp) {
  CChara& healer = Put(0, 0);
  CChara& target = Put(1, 1);
  healer.attack = 100;
  target.hp = 500;
  TestSpell& s = Act(0, 0, 1);
  s.targetSide = SideOwn;
  s.attackRate = -100;  // raw -100; guard trunc(40 x 50 / 100) = 20
  ScriptRandom({10});
  RunToResult();
  EXPECT_EQ(battle.damage[1], -120);
  EXPECT_EQ(target.hp, 620);

  target.hp = 950;
  NextCase();
  TestSpell& again = Act(0, 0, 1);
  again.targetSide = SideOwn;
  again.attackRate = -100;
  ScriptRandom({10});
  RunToResult();
  EXPECT_EQ(battle.damage[1], -120);  // the shown number is the whole heal
  EXPECT_EQ(target.hp, 1000);
}

struct ElementCase {
  int resist;
  int expected;  // from 80
};

TEST_F(BattleTest, ElementResistancesDivideTheDamage) {
  const ElementCase cases[] = {
      {100, 80}, {200, 40}, {50, 160},
      {150, 52},  // trunc(80 / 1.5) = 53, and 100 x 0.53 rounds to 52.999996
      {0, 8000},  // a resistance of 0 counts as 1
  };
  for (const ElementCase& c : cases) {
    SCOPED_TRACE(c.resist);
    Put(0, 0);
    TestEnemy& e = PutEnemy(0);
    e.hp = e.maxHp = 100000;
    e.resist[ResistIndex(ElementCold)] = c.resist;
    TestSpell& s = Act(0, 0, 0);
    s.element = ElementCold;
    ScriptRandom({10});
    RunToResult();
    EXPECT_EQ(battle.damage[0], c.expected);
    NextCase();
  }
}

struct SpreadCase {
  SpellScope scope;
  std::vector<int> present;   // enemy slots holding an enemy
  std::vector<int> expected;  // damage by slot 0-3, -1 where none
};

// Raw 1000 without guard. Each earlier slot subtracts a quarter per target
// counted so far: 100 %, 75 %, 37.5 %, 9.375 %; with slots 0 and 2, 56.25 %.
TEST_F(BattleTest, SpreadFallsOffOverOccupiedSlots) {
  const SpreadCase cases[] = {
      {ScopeSpread, {0, 1, 2, 3}, {1000, 750, 375, 94}},
      {ScopeSpread, {0, 2}, {1000, -1, 563, -1}},
      {ScopeSpread, {1, 3}, {-1, 1000, -1, 563}},
      {ScopeAll, {0, 1, 2, 3}, {1000, 1000, 1000, 1000}},
  };
  for (const SpreadCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "scope " << static_cast<int>(c.scope) << ", " << c.present.size() << " targets");
    Put(0, 0);
    for (int slot : c.present) PutEnemy(slot).hp = 5000;
    TestSpell& s = Act(0, 0, 0);
    s.scope = c.scope;
    s.power = 1000;
    s.defenseRate = 0;
    ScriptRandom(std::vector<int>(c.present.size(), 10));
    RunToResult();
    for (int j = 0; j < 4; ++j) {
      if (c.expected[j] == -1) {
        EXPECT_EQ(battle.targeted[j], 0) << j;
      } else {
        EXPECT_EQ(battle.damage[j], c.expected[j]) << j;
      }
    }
    EXPECT_EQ(RandomMaxima(), std::vector<int>(c.present.size(), 20));
    NextCase();
  }
}

TEST_F(BattleTest, AnEnemyAttackOnAnEmptySlotHitsNobody) {
  Put(0, 0);
  PutEnemy(0);
  Act(1, 0, 2);  // front slot 2 is empty
  ScriptRandom({});
  RunToResult();
  EXPECT_EQ(battle.targeted[2], 0);
  EXPECT_TRUE(RandomMaxima().empty());
}

TEST_F(BattleTest, AKillingBlowMarksTheTargetAndHoldsHpAtZero) {
  Put(0, 0);
  TestEnemy& e = PutEnemy(0);
  e.hp = 50;
  Act(0, 0, 0);
  ScriptRandom({10});
  RunToResult();
  EXPECT_EQ(battle.damage[0], 80);
  EXPECT_EQ(e.hp, 0);
  EXPECT_EQ(battle.died[0], 1);
}

}  // namespace

namespace {

TEST_F(BattleTest, ATargetGoneDuringThePlayTakesNothing) {
  Put(0, 0);
  PutEnemy(0);
  PutEnemy(1);
  TestSpell& s = Act(0, 0, 0);
  s.scope = ScopeAll;
  battle.ResolveAction();  // both enemies marked
  battle.enemy[0].reset();
  kit::test::ScriptRandom({10});
  battle.StartResultStage();
  EXPECT_EQ(battle.damage[0], 0);
  EXPECT_EQ(battle.damage[1], 80);
  EXPECT_EQ(kit::test::RandomMaxima(), std::vector<int>{20});
}

}  // namespace
