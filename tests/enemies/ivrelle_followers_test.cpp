// Kind 213 and its followers 214-216: the boss's five phases with their
// hit-point writes, the followers reading the boss's phase from slot 0, their
// specials in the last stand, kind 214's fall-through ladder and kind 216's
// guard cycle.
#include "enemy_fixture.h"

namespace ivrelle_followers_test {

constexpr int kBossHp = 106000000;

class IvrelleFight : public EnemyTest {
 protected:
  void SetUp() override { Build(213); }
  ~IvrelleFight() override {
    for (int s = 1; s < kEnemySlots; ++s) Remove(s);
  }

  CEnemy& Boss() { return *battle.enemy[0]; }
  // A follower in its own slot, as spells 410-412 put them.
  CEnemy& Summon(int kind) {
    const int slot = kind - 213;
    Remove(slot);
    battle.CreateEnemy(kind, slot);
    EXPECT_NE(battle.enemy[slot], nullptr) << kind;
    return *battle.enemy[slot];
  }
  void Remove(int slot) {
    battle.enemy[slot].reset();
  }

  // Choose, with the enemy acting from its own slot.
  Choice ChooseAs(int slot, std::vector<int> rolls) { return Choose(*battle.enemy[slot], std::move(rolls), slot); }

  struct Case {
    const char* front;
    std::vector<int> rolls;
    int spell;
    int target;
  };
  // Cases of one enemy whose state the setup puts back before each.
  template <class Setup>
  void Check(int slot, Setup&& setup, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << " front " << c.front << " rolls "
                                      << testing::PrintToString(c.rolls));
      setup();
      Front(c.front);
      const Choice got = ChooseAs(slot, c.rolls);
      EXPECT_EQ(got.casts, std::vector<int>{c.spell});
      EXPECT_EQ(got.targetSlot, c.target);
      EXPECT_EQ(got.maxima, std::vector<int>(c.rolls.size(), 99));
      EXPECT_TRUE(got.rollsUsed);
    }
  }
};

TEST_F(IvrelleFight, PhaseZeroHoldsUntilBelow105Million) {
  CEnemy& b = Boss();
  Choice got = ChooseAs(0, {99});
  EXPECT_EQ(got.casts, std::vector<int>{403});
  EXPECT_EQ(got.targetSlot, 0);
  b.hp = 105000000;
  got = ChooseAs(0, {0});
  EXPECT_EQ(got.casts, std::vector<int>{403});
  EXPECT_EQ(b.work[3], 0);
  EXPECT_EQ(b.agility, 200);

  b.hp = 104500000;
  got = ChooseAs(0, {50});
  EXPECT_EQ(got.casts, std::vector<int>{410});
  EXPECT_EQ(got.targetSlot, 0);  // itself
  EXPECT_EQ(got.maxima, std::vector<int>{99});
  EXPECT_EQ(b.work[3], 1);
  EXPECT_EQ(b.agility, 266);
  EXPECT_EQ(b.work[4], 0);
}

// The phases move one per turn even when the boss falls far at once.
TEST_F(IvrelleFight, APhaseAtATurn) {
  CEnemy& b = Boss();
  b.hp = 50000000;
  Choice got = ChooseAs(0, {0});
  EXPECT_EQ(got.casts, std::vector<int>{410});
  EXPECT_EQ(b.work[3], 1);
  CEnemy& first = Summon(214);
  first.hp = 60000000;
  got = ChooseAs(0, {0});
  EXPECT_EQ(got.casts, std::vector<int>{411});
  EXPECT_EQ(got.targetSlot, 0);
  EXPECT_EQ(b.work[3], 2);
  EXPECT_EQ(first.hp, 101600000);  // restored
  EXPECT_EQ(b.work[4], 1);
  CEnemy& second = Summon(215);
  got = ChooseAs(0, {0});
  EXPECT_EQ(got.casts, std::vector<int>{412});
  EXPECT_EQ(b.work[3], 3);
  EXPECT_EQ(first.hp, 1600000);
  EXPECT_EQ(second.hp, 1500000);
  EXPECT_EQ(b.hp, 3000000);
  EXPECT_EQ(b.work[4], 2);
  Summon(216);
  // Phase 3 with all three followers: its floor is 3,000,000.
  b.hp = 2999999;
  got = ChooseAs(0, {60});
  EXPECT_EQ(got.casts, std::vector<int>{334});
  EXPECT_EQ(b.hp, 3000000);
  EXPECT_EQ(b.work[4], 3);
  EXPECT_EQ(b.work[3], 3);
}

TEST_F(IvrelleFight, PhaseOneAndTwoWatchTheFollowers) {
  CEnemy& b = Boss();
  CEnemy& first = Summon(214);
  b.work[3] = 1;
  // Phase 1 holds while the boss is at 104,000,000 and the follower hale.
  b.hp = 104000000;
  Choice got = ChooseAs(0, {75});
  EXPECT_EQ(got.casts, std::vector<int>{403});
  EXPECT_EQ(b.work[3], 1);
  first.hp = 99999999;
  got = ChooseAs(0, {75});
  EXPECT_EQ(got.casts, std::vector<int>{411});
  EXPECT_EQ(b.work[3], 2);
  EXPECT_EQ(first.hp, 101600000);
  EXPECT_EQ(b.hp, 104000000);

  CEnemy& second = Summon(215);
  b.hp = 103000000;
  got = ChooseAs(0, {90});
  EXPECT_EQ(got.casts, std::vector<int>{198});
  EXPECT_EQ(b.work[3], 2);
  second.hp = 99999999;
  got = ChooseAs(0, {90});
  EXPECT_EQ(got.casts, std::vector<int>{412});
  EXPECT_EQ(b.work[3], 3);
  EXPECT_EQ(first.hp, 1600000);
  EXPECT_EQ(second.hp, 1500000);
  EXPECT_EQ(b.hp, 3000000);
}

// A follower fallen in phase 1 or 2 leaves an empty slot: the boss counts it
// as worn and moves on, and its hit-point writes skip the slot.
TEST_F(IvrelleFight, AnEmptyFollowerSlotMovesThePhaseOn) {
  CEnemy& b = Boss();
  b.work[3] = 1;
  Choice got = ChooseAs(0, {0});
  EXPECT_EQ(got.casts, std::vector<int>{411});
  EXPECT_EQ(b.work[3], 2);
  EXPECT_EQ(battle.enemy[1], nullptr);
  CEnemy& second = Summon(215);
  got = ChooseAs(0, {0});
  EXPECT_EQ(got.casts, std::vector<int>{412});
  EXPECT_EQ(b.work[3], 3);
  EXPECT_EQ(battle.enemy[1], nullptr);
  EXPECT_EQ(second.hp, 1500000);
  EXPECT_EQ(b.hp, 3000000);
}

TEST_F(IvrelleFight, TheLastStandAndPhaseFour) {
  CEnemy& b = Boss();
  b.work[3] = 3;
  Summon(214);
  Summon(216);
  b.hp = 500000;
  Choice got = ChooseAs(0, {55});
  EXPECT_EQ(got.casts, std::vector<int>{334});
  EXPECT_EQ(b.hp, 2000000);
  EXPECT_EQ(b.work[4], 2);
  // With every follower gone the next pass enters phase 4.
  Remove(1);
  Remove(3);
  b.hp = 500000;
  got = ChooseAs(0, {0});
  EXPECT_EQ(got.casts, std::vector<int>{401});
  EXPECT_EQ(got.targetSlot, 0);
  EXPECT_EQ(got.maxima, std::vector<int>{99});
  EXPECT_EQ(b.work[3], 4);
  EXPECT_EQ(b.hp, 500000);
  EXPECT_EQ(b.agility, 520);
  EXPECT_EQ(b.defense, 32000);
  EXPECT_EQ(b.spirit, 20000);
  EXPECT_EQ(b.poisonResist, 50);
  EXPECT_EQ(b.paralysisResist, 50);
  EXPECT_EQ(b.deathResist, 50);
  EXPECT_EQ(b.debuffResist, 50);
  EXPECT_EQ(b.attack, 22000);
  EXPECT_EQ(b.magic, 22000);
}

TEST_F(IvrelleFight, TheMiddleLadder) {
  CEnemy& b = Boss();
  Summon(214);  // phase 1 holds while it is hale
  Check(0, [&] { b.work[3] = 1; b.hp = 104000000; }, {
      {"xxxx", {0, 49}, 402, 0},
      {"xxxx", {19, 50}, 402, 1},
      {"xxxx", {20, 24}, 170, 0},
      {"xxxx", {39, 25}, 170, 1},
      {"xxxx", {40, 74}, 133, 2},
      {"xxxx", {54, 75}, 133, 3},
      {"xxxx", {55}, 334, 0},
      {"xxxx", {74}, 334, 0},
      {"xxxx", {75}, 403, 0},
      {"xxxx", {89}, 403, 0},
      {"xxxx", {90}, 198, 0},
      {"xxxx", {99}, 198, 0},
      // An empty rolled slot draws the whole pass anew.
      {".xxx", {0, 0, 20, 0, 40, 99}, 133, 3},
  });
}

TEST_F(IvrelleFight, ThePhaseFourLadder) {
  CEnemy& b = Boss();
  Check(0, [&] { b.work[3] = 4; }, {
      {"xxxx", {0, 49}, 402, 0},
      {"xxxx", {14, 97}, 402, 3},
      {"xxxx", {15, 50}, 170, 2},
      {"xxxx", {24, 75}, 170, 3},
      {"xxxx", {25}, 400, 0},
      {"xxxx", {31}, 400, 0},
      {"xxxx", {32}, 403, 0},
      {"xxxx", {46}, 403, 0},
      {"xxxx", {47}, 198, 0},
      {"xxxx", {51}, 198, 0},
      {"xxxx", {52}, 399, 0},
      {"xxxx", {59}, 399, 0},
      {"xxxx", {60}, 383, 0},
      {"xxxx", {65}, 383, 0},
      {"xxxx", {66}, 363, 0},
      {"xxxx", {69}, 363, 0},
      {"xxxx", {70}, 334, 0},
      {"xxxx", {74}, 334, 0},
      {"xxxx", {75}, 374, 0},
      {"xxxx", {79}, 374, 0},
      {"xxxx", {80}, 144, 0},
      {"xxxx", {84}, 144, 0},
      {"xxxx", {85}, 394, 0},
      {"xxxx", {89}, 394, 0},
      {"xxxx", {90}, 401, 0},
      {"xxxx", {99}, 401, 0},
  });
}

// ---- The followers ----------------------------------------------------------

TEST_F(IvrelleFight, FollowersCountPassesOnlyInTheLastStand) {
  CEnemy& b = Boss();
  CEnemy& f = Summon(214);
  b.work[3] = 2;
  ChooseAs(1, {40});
  EXPECT_EQ(f.work[5], 2);
  EXPECT_EQ(f.work[3], 0);
  EXPECT_EQ(f.work[4], 1);
  EXPECT_EQ(f.agility, 250);  // the speed-ups wait for the last stand
  b.work[3] = 3;
  Summon(215);
  Summon(216);
  ChooseAs(1, {40});
  EXPECT_EQ(f.work[5], 3);
  EXPECT_EQ(f.work[3], 1);
  EXPECT_EQ(f.work[4], 3);
  EXPECT_EQ(f.agility, 250);
  // With the boss gone the follower keeps the phase it last saw.
  Remove(0);
  ChooseAs(1, {40});
  EXPECT_EQ(f.work[5], 3);
  EXPECT_EQ(f.work[3], 2);
}

TEST_F(IvrelleFight, FollowersSpeedUpAsTheOthersFall) {
  const struct {
    int kind;
    int twoLeft;
    int oneLeft;
  } kCases[] = {{214, 400, 550}, {215, 450, 600}, {216, 400, 600}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    Boss().work[3] = 3;
    for (int kind : {214, 215, 216}) Summon(kind);
    const int slot = c.kind - 213;
    CEnemy& f = *battle.enemy[slot];
    Remove(slot == 1 ? 2 : 1);
    ChooseAs(slot, {45, 99, 99});
    EXPECT_EQ(f.work[4], 2);
    EXPECT_EQ(f.agility, c.twoLeft);
    for (int s = 1; s < kEnemySlots; ++s) {
      if (s != slot) Remove(s);
    }
    ChooseAs(slot, {45, 99, 99});
    EXPECT_EQ(f.work[4], 1);
    EXPECT_EQ(f.agility, c.oneLeft);
  }
}

TEST_F(IvrelleFight, Kind214Ladder) {
  CEnemy& f = Summon(214);
  Check(1, [] {}, {
      {"xxxx", {0}, 335, 0},
      {"..xx", {9}, 335, 2},
      {"xxxx", {10, 49}, 302, 0},
      {"xxxx", {19, 50}, 302, 1},
      {"xxxx", {20, 84}, 127, 1},
      {"xxxx", {29, 85}, 127, 2},
      {"xxxx", {30, 96}, 111, 2},
      {"xxxx", {39, 97}, 111, 3},
      {"xxxx", {40}, 356, 0},
      {"xxxx", {49}, 356, 0},
      {"xxxx", {50}, 369, 0},
      {"xxxx", {59}, 369, 0},
      {"xxxx", {60}, 367, 0},
      {"xxxx", {69}, 367, 0},
      {"xxxx", {70}, 368, 0},
      {"xxxx", {79}, 368, 0},
      {"xxxx", {80}, 365, 0},
      {"xxxx", {93}, 365, 0},
      {"xxxx", {94}, 366, 0},
      {"xxxx", {99}, 366, 0},
      // Rolls 10-19 try 302, then 127, then 111, each on its own target roll.
      {".xxx", {10, 0, 50}, 127, 1},
      {".xxx", {19, 0, 49, 85}, 111, 2},
      {".xxx", {20, 0, 97}, 111, 3},
      // A third empty slot, or an empty slot of 111's own, starts a new pass.
      {".xxx", {10, 0, 0, 0, 40}, 356, 0},
      {".xxx", {30, 0, 0}, 335, 1},
  });
  EXPECT_EQ(f.work[3], 0);  // no last stand, no count
}

TEST_F(IvrelleFight, Kind214SpecialInTheLastStand) {
  CEnemy& b = Boss();
  b.work[3] = 3;
  CEnemy& f = Summon(214);
  Summon(215);
  // Its 14th pass of the last stand, at the first member.
  f.work[3] = 13;
  Front(".x.x");
  Choice got = ChooseAs(1, {99});
  EXPECT_EQ(got.casts, std::vector<int>{370});
  EXPECT_EQ(got.targetSlot, 1);
  EXPECT_EQ(got.maxima, std::vector<int>{99});
  EXPECT_EQ(f.work[3], 14);
  got = ChooseAs(1, {99});
  EXPECT_EQ(got.casts, std::vector<int>{366});
  f.work[3] = 28;
  got = ChooseAs(1, {99});
  EXPECT_EQ(got.casts, std::vector<int>{370});
  // A new pass counts again: pass 14 comes on the second pass of this turn.
  f.work[3] = 12;
  got = ChooseAs(1, {10, 0, 0, 0, 99});
  EXPECT_EQ(got.casts, std::vector<int>{370});
  EXPECT_EQ(got.targetSlot, 1);
  EXPECT_EQ(f.work[3], 14);
  // Alone, a chance roll below 15 takes it too.
  Remove(2);
  f.work[3] = 0;
  got = ChooseAs(1, {99, 14});
  EXPECT_EQ(got.casts, std::vector<int>{370});
  EXPECT_EQ(got.targetSlot, 1);
  got = ChooseAs(1, {99, 15});
  EXPECT_EQ(got.casts, std::vector<int>{366});
  EXPECT_EQ(got.maxima, (std::vector<int>{99, 99}));
}

TEST_F(IvrelleFight, Kind215LadderAndSpecial) {
  CEnemy& f = Summon(215);
  Check(2, [] {}, {
      {"xxxx", {0, 24}, 141, 0},
      {"xxxx", {9, 25}, 141, 1},
      {"xxxx", {10, 50}, 114, 2},
      {"xxxx", {19, 74}, 114, 2},
      {"xxxx", {20, 75}, 115, 3},
      {"xxxx", {29, 99}, 115, 3},
      {"xxxx", {30}, 372, 0},
      {"xxxx", {39}, 372, 0},
      {"xxxx", {40}, 199, 0},
      {"xxxx", {49}, 199, 0},
      {"xxxx", {50}, 348, 0},
      {"xxxx", {59}, 348, 0},
      {"xxxx", {60}, 177, 0},
      {"xxxx", {69}, 177, 0},
      {"xxxx", {70}, 359, 0},
      {"xxxx", {75}, 359, 0},
      {"xxxx", {76}, 353, 0},
      {"xxxx", {81}, 353, 0},
      {"xxxx", {82}, 173, 0},
      {"xxxx", {87}, 173, 0},
      {"xxxx", {88}, 349, 0},
      {"xxxx", {93}, 349, 0},
      {"xxxx", {94}, 350, 0},
      {"xxxx", {99}, 350, 0},
      {"x.xx", {0, 30, 30}, 372, 0},
  });
  CEnemy& b = Boss();
  b.work[3] = 3;
  Summon(214);
  f.work[3] = 9;
  Choice got = ChooseAs(2, {99});
  EXPECT_EQ(got.casts, std::vector<int>{398});
  EXPECT_EQ(got.targetSlot, 2);  // itself
  EXPECT_EQ(f.work[3], 10);
  f.work[3] = 20;
  got = ChooseAs(2, {99});
  EXPECT_EQ(got.casts, std::vector<int>{398});
  got = ChooseAs(2, {99});
  EXPECT_EQ(got.casts, std::vector<int>{350});
  Remove(1);
  got = ChooseAs(2, {99, 14});
  EXPECT_EQ(got.casts, std::vector<int>{398});
  EXPECT_EQ(got.targetSlot, 2);
  got = ChooseAs(2, {40, 15});
  EXPECT_EQ(got.casts, std::vector<int>{199});
}

TEST_F(IvrelleFight, Kind216StrikesThreePassesInFour) {
  CEnemy& b = Boss();
  b.work[3] = 3;
  CEnemy& f = Summon(216);
  for (int pass = 1; pass <= 3; ++pass) {
    const Choice got = ChooseAs(3, {85, 25 * pass - 1});
    EXPECT_EQ(got.casts, std::vector<int>{358}) << pass;
    EXPECT_EQ(got.targetSlot, pass - 1);
    EXPECT_EQ(f.work[3], pass);
  }
  // The fourth goes to the ladder.
  Choice got = ChooseAs(3, {0});
  EXPECT_EQ(got.casts, std::vector<int>{374});
  EXPECT_EQ(got.maxima, std::vector<int>{99});
  // An empty slot for 358 hands on to the ladder in the same pass.
  Front(".xxx");
  got = ChooseAs(3, {45, 0});
  EXPECT_EQ(got.casts, std::vector<int>{180});
  EXPECT_EQ(got.targetSlot, 0);
  EXPECT_EQ(got.maxima, (std::vector<int>{99, 99}));
  EXPECT_EQ(f.work[3], 5);
  EXPECT_EQ(f.work[kWorkTarget], 0);
}

TEST_F(IvrelleFight, Kind216Ladder) {
  CEnemy& f = Summon(216);  // the boss in phase 0: no count, the ladder every pass
  Check(3, [&] { f.work[6] = 0; }, {
      {"xxxx", {0}, 374, 0},
      {"xxxx", {14}, 374, 0},
      {"xxxx", {15}, 375, 0},
      {"xxxx", {29}, 375, 0},
      {"xxxx", {30}, 198, 0},
      {"xxxx", {39}, 198, 0},
      {"xxxx", {40}, 352, 0},
      {"xxxx", {44}, 352, 0},
      {"xxxx", {45}, 180, 0},
      {"xxxx", {54}, 180, 0},
      {"xxxx", {55}, 347, 0},
      {"xxxx", {59}, 347, 0},
      {"xxxx", {60}, 171, 0},
      {"xxxx", {64}, 171, 0},
      {"xxxx", {65}, 357, 0},
      {"xxxx", {74}, 357, 0},
      {"xxxx", {75}, 383, 0},
      {"xxxx", {79}, 383, 0},
      {"xxxx", {80}, 413, 0},
      {"xxxx", {99}, 413, 0},
  });
  EXPECT_EQ(f.work[3], 0);
}

TEST_F(IvrelleFight, Kind216GuardCycle) {
  CEnemy& f = Summon(216);
  const struct {
    std::vector<int> rolls;
    int spell;
    int target;
    int spirit, defense, debuff, stage;
  } kSteps[] = {
      {{80}, 413, 0, 20000, 20000, 20, 1},
      {{0}, 414, 3, 10000, 10000, 10, 2},
      {{50}, 415, 3, 0, 0, 0, 3},
      {{99}, 416, 0, 1000000, 1000000, 50, 0},
      {{79}, 383, 0, 1000000, 1000000, 50, 0},
  };
  for (const auto& s : kSteps) {
    SCOPED_TRACE(s.spell);
    const Choice got = ChooseAs(3, s.rolls);
    EXPECT_EQ(got.casts, std::vector<int>{s.spell});
    EXPECT_EQ(got.targetSlot, s.target);
    EXPECT_EQ(got.maxima, std::vector<int>{99});
    EXPECT_EQ(f.spirit, s.spirit);
    EXPECT_EQ(f.defense, s.defense);
    EXPECT_EQ(f.debuffResist, s.debuff);
    EXPECT_EQ(f.work[6], s.stage);
    EXPECT_EQ(f.attack, 26800);
  }
}

}  // namespace ivrelle_followers_test
