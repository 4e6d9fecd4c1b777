// Charging: gauge points, paralysis and poison running down; the pick of the
// actor with its ties, the decay of modifiers and the reserve's regeneration.
#include "battle_fixture.h"

namespace {

struct AgilityCase {
  int agility;
  int modifier;  // BuffAgility
  int points;
};

// The first 100 agility count in full; the j-th further hundred costs
// j x 100, and a rest gives rest / j.
TEST_F(BattleTest, MemberGaugePointsPerChargeStep) {
  const AgilityCase cases[] = {
      {0, 0, 0},      {99, 0, 99},     {100, 0, 100},  {200, 0, 200},   {250, 0, 225},
      {400, 0, 300},  {700, 0, 400},   {1100, 0, 500}, {200, 50, 250},  // n = 300
      {200, -50, 100}, {150, 10, 165},  // n = 165
  };
  for (const AgilityCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "agility " << c.agility << " modifier " << c.modifier);
    Put(5, 3).agility = c.agility;  // a reserve slot charges too
    battle.partyGauge[5] = 0;
    battle.partyBuff[5][BuffAgility] = c.modifier;
    battle.ChargeGauges();
    EXPECT_EQ(battle.partyGauge[5], c.points);
    EXPECT_EQ(battle.phase, PhasePickActor);
  }
}

TEST_F(BattleTest, EnemiesGainTheirAgilityInFull) {
  TestEnemy& e = PutEnemy(2);
  e.agility = 700;
  battle.enemyGauge[2] = 0;
  battle.ChargeGauges();
  EXPECT_EQ(battle.enemyGauge[2], 700);
  battle.enemyBuff[2][BuffAgility] = -20;  // 700 - 140
  battle.ChargeGauges();
  EXPECT_EQ(battle.enemyGauge[2], 1260);
}

TEST_F(BattleTest, ParalysisHoldsTheGaugeAndRunsDown) {
  Put(0, 0);
  TestEnemy& e = PutEnemy(0);
  battle.partyAilment[0][AilmentParalysis] = 2;
  battle.enemyAilment[0][AilmentParalysis] = 1;
  battle.ChargeGauges();
  EXPECT_EQ(battle.partyGauge[0], 5000);
  EXPECT_EQ(battle.enemyGauge[0], 5000);
  EXPECT_EQ(battle.partyAilment[0][AilmentParalysis], 1);
  EXPECT_EQ(battle.enemyAilment[0][AilmentParalysis], 0);
  battle.ChargeGauges();
  EXPECT_EQ(battle.partyGauge[0], 5000);
  EXPECT_EQ(battle.enemyGauge[0], 5000 + e.agility);
  battle.ChargeGauges();
  EXPECT_EQ(battle.partyGauge[0], 5100);
}

TEST_F(BattleTest, SilenceRunsDownInFrontOnlyAndOnNoEnemy) {
  Put(0, 0);
  Put(4, 1);
  PutEnemy(0);
  battle.partyAilment[0][AilmentSilence] = 3;
  battle.partyAilment[4][AilmentSilence] = 3;
  battle.enemyAilment[0][AilmentSilence] = 3;
  battle.ChargeGauges();
  EXPECT_EQ(battle.partyAilment[0][AilmentSilence], 2);
  EXPECT_EQ(battle.partyAilment[4][AilmentSilence], 3);
  EXPECT_EQ(battle.enemyAilment[0][AilmentSilence], 3);
}

struct PoisonCase {
  bool enemy;
  int strength;
  int hp;
  int hpAfter;
  int strengthAfter;
};

// A member loses p / 50 + 1 and the strength falls by 1; an enemy's strength
// falls to trunc(p x 0.9925) from 1000 up, else by 10. Never below 1 HP.
TEST_F(BattleTest, PoisonRunsDown) {
  const PoisonCase cases[] = {
      {false, 100, 50, 47, 99}, {false, 100, 2, 1, 99}, {false, 1, 10, 9, 0},
      {true, 2000, 1000, 959, 1985}, {true, 500, 1000, 989, 490}, {true, 1000, 1000, 979, 992},
      {true, 5, 1000, 999, 0},  {true, 2000, 30, 1, 1985},
  };
  for (const PoisonCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.enemy ? "enemy" : "member") << " poison " << c.strength);
    int* hp;
    int* strength;
    if (c.enemy) {
      hp = &PutEnemy(1).hp;
      strength = &battle.enemyAilment[1][AilmentPoison];
    } else {
      hp = &Put(7, 2).hp;
      strength = &battle.partyAilment[7][AilmentPoison];
    }
    *hp = c.hp;
    *strength = c.strength;
    battle.ChargeGauges();
    EXPECT_EQ(*hp, c.hpAfter);
    EXPECT_EQ(*strength, c.strengthAfter);
    NextCase();
    party.formation[7] = kEmptySlot;
  }
}

TEST_F(BattleTest, APartySlotWinsATieAndTheLowerSlotWithinASide) {
  Put(0, 0);
  Put(2, 1);
  Put(5, 2);
  PutEnemy(0);
  battle.partyGauge[2] = 10000;
  battle.enemyGauge[0] = 10000;
  battle.PickActor();
  EXPECT_EQ(battle.actorSide, 0);
  EXPECT_EQ(battle.actorSlot, 2);
  EXPECT_EQ(battle.phase, PhaseCommand);

  battle.partyGauge[5] = 12000;
  battle.PickActor();
  EXPECT_EQ(battle.actorSlot, 5);  // the largest gauge first, reserve included

  battle.partyGauge[5] = 5000;
  battle.partyGauge[2] = 5000;
  battle.enemyGauge[0] = 9999;
  battle.phase = PhasePickActor;
  battle.PickActor();
  EXPECT_EQ(battle.phase, PhaseCharge);  // nobody at 10000

  battle.enemyGauge[0] = 10000;
  battle.PickActor();
  EXPECT_EQ(battle.actorSide, 1);
  EXPECT_EQ(battle.phase, PhaseEnemyTurn);
}

TEST_F(BattleTest, AnEmptySlotsGaugeDoesNotCount) {
  Put(1, 0);
  battle.partyGauge[0] = 20000;  // slot 0 is empty
  battle.partyGauge[1] = 10000;
  battle.PickActor();
  EXPECT_EQ(battle.actorSlot, 1);
}

struct DecayCase {
  int before;
  int after;
};

TEST_F(BattleTest, ModifiersDecayOneStepWhenTheUnitIsPicked) {
  const DecayCase cases[] = {{0, 0},   {1, 0},   {5, 4},     {6, 4},   {7, 5},    {10, 8},
                             {100, 80}, {-1, 0}, {-5, -4},   {-6, -4}, {-50, -40}};
  for (const DecayCase& c : cases) {
    SCOPED_TRACE(c.before);
    Put(0, 0);
    PutEnemy(3);
    battle.partyGauge[0] = 10000;
    battle.enemyGauge[3] = 5000;
    battle.partyBuff[0][BuffEvasion] = c.before;
    battle.PickActor();
    EXPECT_EQ(battle.partyBuff[0][BuffEvasion], c.after);
    battle.partyGauge[0] = 5000;
    battle.enemyGauge[3] = 10000;
    battle.enemyBuff[3][BuffHeat] = c.before;
    battle.PickActor();
    EXPECT_EQ(battle.enemyBuff[3][BuffHeat], c.after);
    NextCase();
  }
}

struct RegenCase {
  int maxHp, hp, maxSp, sp, recovery;
  int hpAfter, spAfter;
};

// HP += trunc(maxHp / 100 x rate / 2); SP += trunc(maxSp / 100 x rate), at
// most 2 x rate; both held at their maxima. Every reserve slot, the first
// beside the front as much as the last.
TEST_F(BattleTest, APickedReserveMemberRegeneratesInsteadOfActing) {
  const RegenCase cases[] = {
      {1000, 500, 200, 50, 10, 550, 70},
      {1000, 990, 1000, 50, 10, 1000, 70},  // the SP gain of 100 is held at 20
      {333, 100, 50, 49, 15, 124, 50},      // 333 / 100 x 15 / 2 = 24.97
  };
  for (int slot = kFrontSlots; slot < kPartySlots; ++slot) {
    for (const RegenCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << " max HP " << c.maxHp);
      CChara& m = Put(slot, 4);
      m.maxHp = c.maxHp;
      m.hp = c.hp;
      m.maxSp = c.maxSp;
      m.sp = c.sp;
      m.recoveryRate = c.recovery;
      battle.partyGauge[slot] = 10000;
      battle.partyBuff[slot][BuffAttack] = 10;
      battle.phase = PhasePickActor;
      battle.PickActor();
      EXPECT_EQ(battle.actorSide, 0);
      EXPECT_EQ(battle.actorSlot, slot);
      EXPECT_EQ(m.hp, c.hpAfter);
      EXPECT_EQ(m.sp, c.spAfter);
      EXPECT_EQ(battle.partyGauge[slot], 5000);
      EXPECT_EQ(battle.phase, PhasePickActor);
      EXPECT_EQ(battle.partyBuff[slot][BuffAttack], 10);  // no decay
      NextCase();
      party.formation[slot] = kEmptySlot;
    }
  }
}

}  // namespace
