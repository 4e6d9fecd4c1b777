// Kinds 211 and 212, the pair of battle 67: their ladders at every rung's
// bounds, the turn counters that pick the finisher, and how each watches the
// other (the drop to one hit point, the enrage when alone or worn down).
#include "enemy_fixture.h"

namespace seal_guardians_test {

class SealGuardians : public EnemyTest {
 protected:
  // The formation of battle 67: 211 in slot 0, 212 in slot 1.
  void SetUp() override { Reset(); }
  void Reset() {
    Remove(1);
    Build(211);
    battle.CreateEnemy(212, 1);
    ASSERT_NE(battle.enemy[1], nullptr);
  }
  CEnemy& k211() { return *battle.enemy[0]; }
  CEnemy& k212() { return *battle.enemy[1]; }
  CEnemy& Kind(int kind) { return kind == 211 ? k211() : k212(); }
  void Remove(int slot) {
    battle.enemy[slot].reset();
  }

  struct Case {
    int kind;
    const char* front;
    int passes;  // work[3] before the turn
    int enraged;  // work[6] before the turn
    std::vector<int> rolls;
    int spell;
    int target;
  };

  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << " passes " << c.passes << " enraged "
                                      << c.enraged << " rolls " << testing::PrintToString(c.rolls));
      CEnemy& e = Kind(c.kind);
      Front(c.front);
      e.work[3] = c.passes;
      e.work[6] = c.enraged;
      const Choice got = Choose(e, c.rolls);
      EXPECT_EQ(got.casts, std::vector<int>{c.spell});
      EXPECT_EQ(got.targetSlot, c.target);
      EXPECT_EQ(got.maxima, std::vector<int>(c.rolls.size(), 99));
      EXPECT_TRUE(got.rollsUsed);
      EXPECT_EQ(e.work[kWorkActionRoll], c.rolls.front());
    }
  }
};

TEST_F(SealGuardians, CalmLadders) {
  Check({
      {211, "xxxx", 0, 0, {0}, 354, 0},
      {211, "xxxx", 0, 0, {9}, 354, 0},
      {211, "xxxx", 0, 0, {10}, 333, 0},
      {211, "xxxx", 0, 0, {19}, 333, 0},
      {211, "xxxx", 0, 0, {20}, 303, 0},
      {211, "xxxx", 0, 0, {39}, 303, 0},
      {211, "xxxx", 0, 0, {40}, 356, 0},
      {211, "xxxx", 0, 0, {49}, 356, 0},
      {211, "xxxx", 0, 0, {50, 49}, 302, 0},
      {211, "xxxx", 0, 0, {69, 50}, 302, 1},
      {211, "xxxx", 0, 0, {70, 84}, 364, 1},
      {211, "xxxx", 0, 0, {79, 85}, 364, 2},
      {211, "xxxx", 0, 0, {80, 96}, 111, 2},
      {211, "xxxx", 0, 0, {99, 97}, 111, 3},
      {212, "xxxx", 0, 0, {0}, 365, 0},
      {212, "xxxx", 0, 0, {9}, 365, 0},
      {212, "xxxx", 0, 0, {10}, 374, 0},
      {212, "xxxx", 0, 0, {19}, 374, 0},
      {212, "xxxx", 0, 0, {20}, 322, 0},
      {212, "xxxx", 0, 0, {39}, 322, 0},
      {212, "xxxx", 0, 0, {40}, 178, 0},
      {212, "xxxx", 0, 0, {49}, 178, 0},
      {212, "xxxx", 0, 0, {50}, 199, 0},
      {212, "xxxx", 0, 0, {69}, 199, 0},
      {212, "xxxx", 0, 0, {70}, 140, 0},
      {212, "xxxx", 0, 0, {79}, 140, 0},
      {212, "xxxx", 0, 0, {80}, 324, 0},
      {212, "xxxx", 0, 0, {99}, 324, 0},
      // Every seventh pass of a calm guardian is spell 319.
      {211, "xxxx", 6, 0, {80}, 319, 0},
      {211, "xxxx", 13, 0, {0}, 319, 0},
      {212, "xxxx", 20, 0, {99}, 319, 0},
      {212, "xxxx", 4, 0, {0}, 365, 0},  // a calm guardian ignores the fifth
  });
}

TEST_F(SealGuardians, EnragedLadders) {
  Check({
      {211, "xxxx", 0, 1, {0}, 372, 0},
      {211, "xxxx", 0, 1, {9}, 372, 0},
      {211, "xxxx", 0, 1, {10}, 367, 0},
      {211, "xxxx", 0, 1, {19}, 367, 0},
      {211, "xxxx", 0, 1, {20}, 346, 0},
      {211, "xxxx", 0, 1, {29}, 346, 0},
      {211, "xxxx", 0, 1, {30}, 355, 0},
      {211, "xxxx", 0, 1, {39}, 355, 0},
      {211, "xxxx", 0, 1, {40}, 369, 0},
      {211, "xxxx", 0, 1, {49}, 369, 0},
      {211, "xxxx", 0, 1, {50}, 368, 0},
      {211, "xxxx", 0, 1, {69}, 368, 0},
      {211, "xxxx", 0, 1, {70, 49}, 371, 0},
      {211, "xxxx", 0, 1, {99, 50}, 371, 1},
      {212, "xxxx", 0, 1, {0}, 372, 0},
      {212, "xxxx", 0, 1, {13}, 372, 0},
      {212, "xxxx", 0, 1, {14}, 383, 0},
      {212, "xxxx", 0, 1, {19}, 383, 0},
      {212, "xxxx", 0, 1, {20}, 375, 0},
      {212, "xxxx", 0, 1, {34}, 375, 0},
      {212, "xxxx", 0, 1, {35}, 171, 0},
      {212, "xxxx", 0, 1, {49}, 171, 0},
      {212, "xxxx", 0, 1, {50}, 359, 0},
      {212, "xxxx", 0, 1, {59}, 359, 0},
      {212, "xxxx", 0, 1, {60}, 350, 0},
      {212, "xxxx", 0, 1, {69}, 350, 0},
      {212, "xxxx", 0, 1, {70}, 349, 0},
      {212, "xxxx", 0, 1, {79}, 349, 0},
      {212, "xxxx", 0, 1, {80}, 173, 0},
      {212, "xxxx", 0, 1, {89}, 173, 0},
      {212, "xxxx", 0, 1, {90}, 353, 0},
      {212, "xxxx", 0, 1, {99}, 353, 0},
      // The seventh passes take spell 409, the fifth passes spell 319; pass
      // 35 is a seventh first.
      {211, "xxxx", 6, 1, {0}, 409, 0},
      {211, "xxxx", 34, 1, {0}, 409, 0},
      {211, "xxxx", 4, 1, {0}, 319, 0},
      {212, "xxxx", 9, 1, {99}, 319, 0},
      {212, "xxxx", 13, 1, {99}, 409, 0},
  });
}

TEST_F(SealGuardians, AnEmptyTargetSlotStartsANewPassThatCountsAgain) {
  CEnemy& e = k211();
  Front(".x.x");
  // 111 on slot 0 (empty), 302 on slot 2 (empty), then 356 on the whole front.
  const Choice got = Choose(e, {80, 0, 50, 90, 45});
  EXPECT_EQ(got.casts, std::vector<int>{356});
  EXPECT_EQ(got.targetSlot, 0);
  EXPECT_EQ(got.maxima, std::vector<int>(5, 99));
  EXPECT_TRUE(got.rollsUsed);
  EXPECT_EQ(e.work[3], 3);
  EXPECT_EQ(e.work[kWorkTarget], 2);
  EXPECT_EQ(e.work[kWorkTargetRoll], 90);
  EXPECT_EQ(e.work[4], 2);
  EXPECT_EQ(e.work[5], 0);
}

TEST_F(SealGuardians, AWornGuardianSinksToOneHitPointWhileItsPartnerIsHale) {
  const struct {
    int kind;
    int hp;
    int partnerHp;
    int hpAfter;
    int worn;  // work[5] after the turn
  } kCases[] = {
      {211, 400000, 20000, 1, 1},
      {211, 400000, 10001, 1, 1},
      {211, 400000, 10000, 400000, 1},
      {211, 499999, 1500000, 1, 1},
      {211, 500000, 1500000, 500000, 0},
      {212, 400000, 20000, 1, 1},
      {212, 400000, 10000, 400000, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " hp " << c.hp << " partner " << c.partnerHp);
    Reset();
    CEnemy& e = Kind(c.kind);
    CEnemy& partner = Kind(c.kind == 211 ? 212 : 211);
    e.hp = c.hp;
    partner.hp = c.partnerHp;
    const Choice got = Choose(e, {0});
    EXPECT_EQ(got.casts, std::vector<int>{c.kind == 211 ? 354 : 365});
    EXPECT_EQ(e.hp, c.hpAfter);
    EXPECT_EQ(partner.hp, c.partnerHp);
    EXPECT_EQ(e.work[5], c.worn);
    EXPECT_EQ(e.work[6], 0);
  }
}

TEST_F(SealGuardians, AGuardianLeftAloneTurnsEnragedForGood) {
  for (int kind : {211, 212}) {
    SCOPED_TRACE(kind);
    Reset();
    Remove(kind == 211 ? 1 : 0);
    CEnemy& e = *battle.enemy[kind == 211 ? 0 : 1];
    Choice got = Choose(e, {0});
    EXPECT_EQ(got.casts, std::vector<int>{372});
    EXPECT_EQ(got.targetSlot, 0);
    EXPECT_EQ(e.work[4], 1);
    EXPECT_EQ(e.work[6], 1);
    EXPECT_EQ(e.agility, 640);
    EXPECT_EQ(e.attack, kind == 211 ? 15800 : 8000);
    EXPECT_EQ(e.magic, kind == 211 ? 8000 : 18800);
    EXPECT_EQ(e.hp, 1500000);
    // The partner's return does not calm it: nothing sets the flag back.
    battle.CreateEnemy(kind == 211 ? 212 : 211, kind == 211 ? 1 : 0);
    e.work[3] = 4;
    got = Choose(e, {0});
    EXPECT_EQ(got.casts, std::vector<int>{319});
    EXPECT_EQ(e.work[4], 2);
    EXPECT_EQ(e.work[6], 1);
  }
}

// With its partner at 10,000 hp the worn guardian keeps its hit points and
// counts its passes below 500,000; the fourth enrages it, and new passes
// after empty target slots count towards the four.
TEST_F(SealGuardians, TheFourthWornPassEnrages) {
  CEnemy& e = k211();
  k212().hp = 10000;
  e.hp = 450000;
  Front(".xxx");
  const Choice got = Choose(e, {80, 0, 80, 10, 80, 30, 0});
  EXPECT_EQ(got.casts, std::vector<int>{372});
  EXPECT_EQ(got.targetSlot, 0);
  EXPECT_EQ(got.maxima, std::vector<int>(7, 99));
  EXPECT_TRUE(got.rollsUsed);
  EXPECT_EQ(e.work[3], 4);
  EXPECT_EQ(e.work[5], 4);
  EXPECT_EQ(e.work[6], 1);
  EXPECT_EQ(e.agility, 640);
  EXPECT_EQ(e.attack, 15800);
  EXPECT_EQ(e.hp, 450000);

  // Kind 212 never rolls a target: one pass per turn, the fourth turn enrages.
  CEnemy& m = k212();
  m.hp = 300000;
  k211().hp = 5000;
  Front("xxxx");
  for (int turn = 1; turn <= 3; ++turn) {
    const Choice calm = Choose(m, {20});
    EXPECT_EQ(calm.casts, std::vector<int>{322}) << turn;
    EXPECT_EQ(m.work[5], turn);
    EXPECT_EQ(m.work[6], 0);
  }
  const Choice enraged = Choose(m, {20});
  EXPECT_EQ(enraged.casts, std::vector<int>{375});
  EXPECT_EQ(m.work[6], 1);
  EXPECT_EQ(m.magic, 18800);
  EXPECT_EQ(m.attack, 8000);
  EXPECT_EQ(m.agility, 640);
}

}  // namespace seal_guardians_test
