// The script blocks on their own: target tables, rungs, the first occupied
// slot and the first-or-second pick.
#include "enemies/enemy_actions.h"

#include "enemy_fixture.h"

namespace enemy_actions_test {

// The blocks are called directly on one enemy in slot 0, not through ChooseAction. The base
// fixture has already filled every front slot, so a test starts with a full front until it calls
// Front.
class ActionBlocks : public EnemyTest {
 protected:
  ActionBlocks() { e_ = &PutEnemy(0); e_->party = &party; }
  CEnemy& e() { return *e_; }
  // Borrowed from the PutEnemy call in the constructor; the fixture never deletes it.
  TestEnemy* e_;
};

TEST_F(ActionBlocks, TargetTablesGiveTheirSlots) {
  struct Case {
    const TargetTable* table;
    int roll, slot;
  };
  // Rolls sit on both sides of a boundary where a slot changes: in kFrontWeighted 49 still gives
  // slot 0 and 50 gives slot 1, 84 gives 1 and 85 gives 2.
  const Case cases[] = {
      {&kFrontWeighted, 0, 0},    {&kFrontWeighted, 49, 0},   {&kFrontWeighted, 50, 1},
      {&kFrontWeighted, 84, 1},   {&kFrontWeighted, 85, 2},   {&kFrontWeighted, 96, 2},
      {&kFrontWeighted, 97, 3},   {&kFrontWeighted, 99, 3},   {&kEvenTargets, 24, 0},
      {&kEvenTargets, 25, 1},     {&kEvenTargets, 50, 2},     {&kEvenTargets, 75, 3},
      {&kTargets40_70_90, 39, 0}, {&kTargets40_70_90, 40, 1}, {&kTargets40_70_90, 70, 2},
      {&kTargets40_70_90, 90, 3}, {&kTargets45_80_95, 44, 0}, {&kTargets45_80_95, 45, 1},
      {&kTargets45_80_95, 80, 2}, {&kTargets45_80_95, 95, 3}, {&kTargets5_20_55, 4, 0},
      {&kTargets5_20_55, 5, 1},   {&kTargets5_20_55, 20, 2},  {&kTargets5_20_55, 55, 3},
      {&kReversedFront, 0, 3},    {&kReversedFront, 49, 3},   {&kReversedFront, 50, 2},
      {&kReversedFront, 85, 1},   {&kReversedFront, 97, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    kit::test::ScriptRandom({c.roll});
    EXPECT_TRUE(TargetRoll(e(), *c.table));
    EXPECT_EQ(e().work[kWorkTarget], c.slot);
    EXPECT_EQ(e().work[kWorkTargetRoll], c.roll);
    // A single maximum of 99 shows that one target roll costs exactly one draw from 0-99.
    EXPECT_EQ(kit::test::RandomMaxima(), std::vector<int>{99});
  }
}

// A table with a hole leaves work[0] at the previous roll's slot, and the
// empty test is made on that slot.
TEST_F(ActionBlocks, AHoledTableKeepsThePreviousSlot) {
  // The first row holds each slot's lowest roll and the second its highest, so 50-84 belongs to no
  // slot; 60 and 70 below both land there.
  constexpr TargetTable holed = {{0, 25, 85, 97}, {24, 49, 96, 99}};
  e().work[kWorkTarget] = 3;
  kit::test::ScriptRandom({60});
  EXPECT_TRUE(TargetRoll(e(), holed));
  EXPECT_EQ(e().work[kWorkTarget], 3);
  // Empties slot 3, which work still holds, so the next roll in the hole fails.
  Front("xxx.");
  kit::test::ScriptRandom({70});
  EXPECT_FALSE(TargetRoll(e(), holed));
}

TEST_F(ActionBlocks, RungsTakeTheirRanges) {
  // Numbers without a spell class: the battle creates nothing for them.
  constexpr Rung ladder[] = {{19, Untargeted(13)}, {39, Untargeted(14)}, {89, Untargeted(15)}};
  // Each rung's number is its last roll, inclusive, and it starts just after the rung before: 19
  // is still spell 13, 20 is already 14.
  EXPECT_EQ(FindRung(0, ladder)->move.spell, 13);
  EXPECT_EQ(FindRung(19, ladder)->move.spell, 13);
  EXPECT_EQ(FindRung(20, ladder)->move.spell, 14);
  EXPECT_EQ(FindRung(89, ladder)->move.spell, 15);
  EXPECT_EQ(FindRung(90, ladder), nullptr);
  // An uncovered roll starts the pass over.
  Casts().clear();
  // 95 and 90 lie past the last rung's 89 and are each thrown away; 30 falls in 20-39 and casts
  // 14, after three draws.
  kit::test::ScriptRandom({95, 90, 30});
  RunLadder(e(), ladder);
  EXPECT_EQ(Casts(), std::vector<int>{14});
  EXPECT_EQ(kit::test::RandomMaxima(), (std::vector<int>{99, 99, 99}));
}

TEST_F(ActionBlocks, MovesWriteTheirTargets) {
  battle.actorSlot = 2;
  e().work[kWorkTarget] = 1;
  struct Case {
    Move move;
    const char* front;
    int target;
  };
  // Fixed and Remembered succeed though slots 3 and 1 are empty here: neither looks at who stands
  // there.
  const Case cases[] = {
      {Fixed(13, 3), "x...", 3},  {OnSelf(13), "x...", 2},   {Remembered(13), "x...", 1},
      {Found(13), "..xx", 2},     {Untargeted(13), "x...", 9},
  };
  for (const Case& c : cases) {
    Front(c.front);
    // Put back before each move, so that Untargeted is seen to leave it alone.
    battle.targetSlot = 9;
    kit::test::ScriptRandom({});
    EXPECT_TRUE(Perform(e(), c.move));
    EXPECT_EQ(battle.targetSlot, c.target);
    EXPECT_TRUE(kit::test::RandomMaxima().empty());
  }
  Front("....");
  EXPECT_FALSE(Perform(e(), Found(13)));
}

TEST_F(ActionBlocks, FirstOrSecondPick) {
  struct Case {
    const char* front;
    int roll, slot, count, second;
  };
  // With two or more members a roll up to 50 takes the second and 51 or more the first: ".x.x"
  // gives 3 at 50, 1 at 51. A lone member is taken at either extreme, and an empty front gives -1,
  // yet the roll is still recorded.
  const Case cases[] = {
      {"..x.", 0, 2, 1, 0},  {"..x.", 99, 2, 1, 0}, {".x.x", 51, 1, 2, 0},
      {".x.x", 50, 3, 2, 1}, {"xxxx", 0, 1, 4, 1},  {"xxxx", 99, 0, 4, 0},
      {"....", 10, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.front << " " << c.roll);
    Front(c.front);
    kit::test::ScriptRandom({c.roll});
    EXPECT_EQ(FirstOrSecond(e()), c.slot);
    EXPECT_EQ(e().work[kWorkTargetRoll], c.roll);
    EXPECT_EQ(e().work[kWorkOccupiedCount], c.count);
    EXPECT_EQ(e().work[kWorkSecondPick], c.second);
  }
}

TEST_F(ActionBlocks, HitPointFractionsDivideFirst) {
  e().maxHp = 4000;
  EXPECT_EQ(HpFraction(e(), 10, 6), 2400);
  EXPECT_EQ(HpFraction(e(), 3, 1), 1333);
  // At 4000 either order of arithmetic gives the same results; this maximum tells them apart:
  // 13209 / 10 truncates to 1320, times 4 is 5280.
  e().maxHp = 13209;
  EXPECT_EQ(HpFraction(e(), 10, 4), 5280);  // not 13209 * 4 / 10 = 5283
}

}  // namespace enemy_actions_test
