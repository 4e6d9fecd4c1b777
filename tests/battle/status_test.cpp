// The status stage: ailments, instant death and modifiers, each with its
// resistance roll and, only when it lands, its strength roll.
#include "battle_fixture.h"

namespace {

using kit::test::RandomMaxima;
using kit::test::ScriptRandom;

class StatusTest : public BattleTest {
 protected:
  // A status-only spell (power 0) from the party on enemy slot 0, run to the
  // status step on frame 2 of the status stage.
  TestSpell& StatusSpell() {
    Put(0, 0);
    if (battle.enemy[0] == nullptr) PutEnemy(0);
    TestSpell& s = Act(0, 0, 0);
    s.power = 0;
    s.statusPhase = 1;
    return s;
  }
  void RunStatus() {
    RunToResult();  // power 0: straight on to the status stage, frame 1
    ASSERT_EQ(battle.actionStage, StageStatus);
    battle.ResolveAction();  // frame 2: the status step
  }
};

struct AilmentCase {
  int given;     // the spell's poison
  int resist;    // the target's poisonResist
  int current;   // poison strength before
  std::vector<int> rolls;
  std::vector<int> maxima;
  int after;
  int changed;
};

// Resisted when trunc(r x 3) >= RandomUpTo(100); otherwise the strength is
// v - trunc(v x f), f = ((RandomUpTo(50) + 50) / 100) x (r x 0.02), in single
// precision: 10 x 0.02 is a hair below 0.2, so 100 x f is 19.99... and the
// strength 81.
TEST_F(StatusTest, AilmentRollsDrawTheStrengthOnlyOnAHit) {
  const AilmentCase cases[] = {
      {100, 0, 0, {0}, {100}, 0, 0},           // resistance 0 resists a roll of 0
      {100, 0, 0, {1, 0}, {100, 50}, 100, 1},  // f = 0
      {100, 10, 0, {30}, {100}, 0, 0},
      {100, 10, 0, {31, 50}, {100, 50}, 81, 1},
      {100, 10, 0, {31, 0}, {100, 50}, 91, 1},
      {100, 34, 0, {100}, {100}, 0, 0},          // 34 always resists
      {100, 33, 0, {100, 50}, {100, 50}, 34, 1}, // 33 lets a roll of 100 through
      {100, 0, 200, {1, 0}, {100, 50}, 200, 1},  // the stronger poison stays
      {-1, 0, 50, {}, {}, 0, -1},                // a cure draws nothing
  };
  for (const AilmentCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "v " << c.given << " r " << c.resist << " rolls " << c.rolls.size());
    TestSpell& s = StatusSpell();
    s.poison = c.given;
    battle.enemy[0]->poisonResist = c.resist;
    battle.enemyAilment[0][AilmentPoison] = c.current;
    ScriptRandom(c.rolls);
    RunStatus();
    EXPECT_EQ(battle.enemyAilment[0][AilmentPoison], c.after);
    EXPECT_EQ(battle.ailmentChanged[0][AilmentPoison], c.changed);
    EXPECT_EQ(RandomMaxima(), c.maxima);
    NextCase();
  }
}

struct DebuffCase {
  bool onParty;
  int resist;  // debuffResist
  int current;
  int given;
  std::vector<int> rolls;
  std::vector<int> maxima;
  int after;
  int changed;
};

// A lowering is resisted when trunc(d x 3) (a member) or trunc(d x 3.33) (an
// enemy) reaches RandomUpTo(100); a raise always lands, capped at 100.
TEST_F(StatusTest, ModifierRollsAndBounds) {
  const DebuffCase cases[] = {
      {false, 31, 0, -20, {100}, {100}, 0, 0},           // 103 always resists
      {false, 30, 0, -20, {100, 50}, {100, 50}, -9, -1}, // 99; -20 x 0.59999 = -11.99
      {true, 33, 0, -20, {100, 50}, {100, 50}, -7, -1},  // 99; f = 0.66 exactly
      {true, 34, 0, -20, {100}, {100}, 0, 0},
      {false, 0, -45, -20, {1, 0}, {100, 50}, -50, -1},  // floored at -50
      {false, 0, 80, 30, {}, {}, 100, 1},                // capped at 100
  };
  for (const DebuffCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.onParty ? "member" : "enemy") << " resist " << c.resist);
    TestSpell& s = StatusSpell();
    s.buff[BuffAttack] = c.given;
    int* modifier;
    if (c.onParty) {
      s.targetSide = SideOwn;
      battle.targetSlot = 1;
      Put(1, 1).debuffResist = c.resist;
      modifier = &battle.partyBuff[1][BuffAttack];
    } else {
      battle.enemy[0]->debuffResist = c.resist;
      modifier = &battle.enemyBuff[0][BuffAttack];
    }
    *modifier = c.current;
    ScriptRandom(c.rolls);
    RunStatus();
    EXPECT_EQ(*modifier, c.after);
    EXPECT_EQ(battle.buffChanged[c.onParty ? 1 : 0][BuffAttack], c.changed);
    EXPECT_EQ(RandomMaxima(), c.maxima);
    NextCase();
    party.formation[1] = kEmptySlot;
  }
}

struct DeathCase {
  int chance;
  int resist;
  std::vector<int> rolls;
  std::vector<int> maxima;
  int marked;
};

// Threshold trunc(d - d x r x 0.03); marked when RandomUpTo(99) + 1 is below.
TEST_F(StatusTest, InstantDeathThresholds) {
  const DeathCase cases[] = {
      {50, 0, {48}, {99}, 1},   // 49 < 50
      {50, 0, {49}, {99}, 0},
      {50, 10, {33}, {99}, 1},  // threshold 35
      {50, 10, {34}, {99}, 0},
      {50, 33, {0}, {99}, 0},   // threshold trunc(0.5) = 0
      {50, 34, {}, {}, 0},      // immune: no roll
      {100, 35, {}, {}, 0},
  };
  for (const DeathCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "chance " << c.chance << " resist " << c.resist);
    TestSpell& s = StatusSpell();
    s.death = c.chance;
    battle.enemy[0]->deathResist = c.resist;
    ScriptRandom(c.rolls);
    RunStatus();
    EXPECT_EQ(battle.enemyAilment[0][AilmentDeath], c.marked);
    EXPECT_EQ(RandomMaxima(), c.maxima);
    NextCase();
  }
}

TEST_F(StatusTest, RollsFollowTheOrderAilmentsDeathModifiers) {
  TestSpell& s = StatusSpell();
  s.poison = 100;
  s.silence = 5;
  s.death = 50;
  s.buff[BuffAttack] = -20;
  s.buff[BuffSpirit] = 10;
  // poison lands, silence is resisted, no mark, the lowering lands.
  ScriptRandom({1, 0, 0, 60, 1, 0});
  RunStatus();
  EXPECT_EQ(RandomMaxima(), (std::vector<int>{100, 50, 100, 99, 100, 50}));
  EXPECT_EQ(battle.enemyAilment[0][AilmentPoison], 100);
  EXPECT_EQ(battle.enemyAilment[0][AilmentSilence], 0);
  EXPECT_EQ(battle.enemyAilment[0][AilmentDeath], 0);
  EXPECT_EQ(battle.enemyBuff[0][BuffAttack], -20);
  EXPECT_EQ(battle.enemyBuff[0][BuffSpirit], 10);
}

TEST_F(StatusTest, TheDeathMarkRemovesTheEnemyWithItsRewardsAtTheStageEnd) {
  TestSpell& s = StatusSpell();
  s.death = 50;
  TestEnemy& e = *static_cast<TestEnemy*>(battle.enemy[0].get());
  e.exp = 30;
  e.skillPts = 4;
  PutEnemy(1);
  ScriptRandom({0});
  RunStatus();
  ASSERT_EQ(battle.enemyAilment[0][AilmentDeath], 1);
  for (int f = 3; f <= 75; ++f) battle.ResolveAction();
  EXPECT_EQ(battle.enemy[0], nullptr);
  EXPECT_EQ(battle.enemyAilment[0][AilmentDeath], 0);
  EXPECT_EQ(battle.enemyGauge[0], 0);
  EXPECT_EQ(battle.gainedExp, 30);
  EXPECT_EQ(battle.gainedSkillPts, 4);
  EXPECT_EQ(battle.phase, PhasePickActor);
  EXPECT_EQ(battle.currentSpell, nullptr);
  EXPECT_EQ(battle.partyGauge[0], 5000);  // the spell's gaugeAfter
}

TEST_F(StatusTest, AMemberMarkedForDeathLeavesKeepingItsHp) {
  Put(0, 0);
  CChara& target = Put(1, 1);
  target.hp = 321;
  PutEnemy(0);
  TestSpell& s = Act(1, 0, 1);  // the enemy in slot 0 on front slot 1
  s.power = 0;
  s.statusPhase = 1;
  s.death = 100;
  ScriptRandom({0});
  RunToResult();
  battle.ResolveAction();
  ASSERT_EQ(battle.partyAilment[1][AilmentDeath], 1);
  for (int f = 3; f <= 75; ++f) battle.ResolveAction();
  EXPECT_EQ(party.formation[1], kEmptySlot);
  EXPECT_EQ(target.hp, 321);
  EXPECT_EQ(battle.partyAilment[1][AilmentDeath], 0);
  EXPECT_EQ(battle.partyGauge[1], 0);
  EXPECT_EQ(battle.phase, PhasePickActor);
}

}  // namespace
