// Enemy kinds 10-47, the enemies and bosses of floors 2-5: every rung of their
// ladders at its bounds, and the bosses' tests of their allies and states.
#include "kind_scripts.h"

namespace kinds_10_47_test {

// In a target column, U means the script must pick its spell and leave the target slot unwritten.
constexpr int U = kUnwritten;

// Rolls stand in draw order: the action roll picks the rung, and a rung that aims then draws a
// target roll. A row with one roll therefore also proves that its rung draws no target, because
// Check compares the number of draws. Kind 10 aims mostly at the front: 49 still gives slot 0,
// while 97 gives slot 3.
TEST_F(KindScripts, FloorTwoKinds) {
  // A target roll that lands on an empty slot discards the pass, and a new action roll follows.
  // Kind 10 facing ".xxx" rolls 50 and 10, meets empty slot 0, then rolls 99 and 50 and hits slot
  // 1. Kind 15 uses two target tables: spell 0 changes slot at 40, spell 114 splits the rolls into
  // quarters, so 24 gives slot 0 and 75 slot 3.
  Check({
      {10, "xxxx", -1, {0, 49}, 0, 0},
      {10, "xxxx", -1, {99, 97}, 0, 3},
      {10, ".xxx", -1, {50, 10, 99, 50}, 0, 1},
      {11, "xxxx", -1, {49, 50}, 0, 1},
      {11, ".x..", -1, {50}, 111, 1},
      {11, ".x..", -1, {0, 49, 99}, 111, 1},
      {12, "xxxx", -1, {49, 85}, 0, 2},
      {12, "xxxx", -1, {50}, 104, 0},
      {13, "xxxx", -1, {49, 0}, 0, 0},
      {13, "x...", -1, {50}, 112, U},
      {13, ".x..", -1, {0, 0, 99}, 112, U},
      {14, "xxxx", -1, {49}, 100, U},
      {14, "xxxx", -1, {50}, 113, U},
      {15, "xxxx", -1, {19, 39}, 0, 0},
      {15, "xxxx", -1, {19, 40}, 0, 1},
      {15, "xxxx", -1, {0, 90}, 0, 3},
      {15, "xxxx", -1, {20, 24}, 114, 0},
      {15, "xxxx", -1, {99, 75}, 114, 3},
      {16, "xxxx", -1, {49, 84}, 0, 1},
      {16, "xxxx", -1, {50, 69}, 104, 1},
      {16, "xxxx", -1, {99, 70}, 104, 2},
      {17, "xxxx", -1, {0, 50}, 114, 2},
      {17, "xxxx", -1, {99, 49}, 114, 1},
  });
}

// Spell 127 of kind 30 draws no target roll and takes the first occupied slot, so ".xxx" gives
// slot 1 and "..x." slot 2. In the kind 34 row with an empty slot 0, rolls 40 and 99 each end a
// pass without a spell; then 0 picks spell 104 and 50 aims it at slot 1.
TEST_F(KindScripts, FloorThreeKinds) {
  Check({
      {30, "xxxx", -1, {34, 0}, 0, 0},
      {30, "xxxx", -1, {35, 50}, 104, 1},
      {30, "xxxx", -1, {64, 97}, 104, 3},
      {30, ".xxx", -1, {65}, 127, 1},
      {30, "..x.", -1, {99}, 127, 2},
      {31, "xxxx", -1, {49, 85}, 111, 2},
      {31, "xx..", -1, {50}, 128, 0},
      {32, "xxxx", -1, {64, 0}, 115, 0},
      {32, "xxxx", -1, {65}, 129, U},
      {33, "xxxx", -1, {39, 50}, 0, 1},
      {33, "xxxx", -1, {40}, 130, 0},
      {33, "xxxx", -1, {69}, 130, 0},
      {33, "xxxx", -1, {70}, 131, U},
      {34, "xxxx", -1, {39, 97}, 104, 3},
      {34, "xxxx", -1, {40}, 132, U},
      // A fresh kind 34 remembers slot 0: while it is empty only spell 104 ends the turn.
      {34, ".xxx", -1, {40, 99, 0, 50}, 104, 1},
      {35, "xxxx", -1, {0, 25}, 133, 1},
      {35, "xxxx", -1, {99, 74}, 133, 2},
  });
}

// Neighbouring rows pin both sides of a rung's bound. For kind 40, 29 gives spell 139 and 30 gives
// 140, 59 and 60 part 140 from 141, 79 and 80 part 141 from 115, and 89 and 90 part 115 from 114.
TEST_F(KindScripts, FloorFourKinds) {
  Check({
      {36, "xxxx", -1, {99, 49}, 0, 0},
      {36, ".x.x", -1, {0, 0, 99, 97}, 0, 3},
      {37, "xxxx", -1, {29, 0}, 0, 0},
      {37, "xxxx", -1, {30, 85}, 137, 2},
      {37, "xxxx", -1, {74, 50}, 137, 1},
      {37, "xxxx", -1, {75}, 132, U},
      {38, "xxxx", -1, {29, 97}, 0, 3},
      {38, "xxxx", -1, {30}, 113, 0},
      {38, "xxxx", -1, {64}, 113, 0},
      {38, "xxxx", -1, {65}, 138, 0},
      {38, "x...", -1, {99}, 138, 0},
      {39, "...x", -1, {34}, 142, U},
      {39, "xxxx", -1, {35, 50}, 143, 1},
      {39, "xxxx", -1, {69, 0}, 143, 0},
      {39, "xxxx", -1, {70, 85}, 0, 2},
      {40, "xxxx", -1, {29, 0}, 139, 0},
      {40, "xxxx", -1, {30}, 140, U},
      {40, "xxxx", -1, {59}, 140, U},
      {40, "xxxx", -1, {60, 50}, 141, 1},
      {40, "xxxx", -1, {79, 49}, 141, 0},
      {40, "xxxx", -1, {80, 97}, 115, 3},
      {40, "xxxx", -1, {89, 0}, 115, 0},
      {40, "xxxx", -1, {90, 0}, 114, 0},
      {41, "xxxx", -1, {0, 50}, 0, 1},
  });
}

// Kind 43 splits its action roll in thirds, 0-33, 34-66 and 67-99, while kind 42 uses quarters. In
// the kind 46 rows the first roll separates spell 164 from 165 at 50, and spell 165 goes back to
// even quarters for its target.
TEST_F(KindScripts, FloorFiveKinds) {
  Check({
      {42, "xxxx", -1, {24, 0}, 0, 0},
      {42, "xxxx", -1, {25, 0}, 111, 0},
      {42, "xxxx", -1, {49, 50}, 111, 1},
      {42, "xxxx", -1, {50, 85}, 127, 2},
      {42, "xxxx", -1, {74, 0}, 127, 0},
      {42, "xxxx", -1, {75, 97}, 160, 3},
      {43, "xxxx", -1, {33, 0}, 161, 0},
      {43, "xxxx", -1, {34, 50}, 137, 1},
      {43, "xxxx", -1, {66, 0}, 137, 0},
      {43, "xxxx", -1, {67}, 162, U},
      {44, "xxxx", -1, {49, 0}, 0, 0},
      {44, "xxxx", -1, {50, 50}, 137, 1},
      {45, "xxxx", -1, {29, 0}, 0, 0},
      {45, "xxxx", -1, {30, 0}, 163, 0},
      {45, "xxxx", -1, {69, 85}, 163, 2},
      {45, "xxxx", -1, {70}, 102, U},
      // Kind 46 aims spell 164 at the back: slots 0-3 on rolls 0-4, 5-19, 20-54, 55-99.
      {46, "xxxx", -1, {49, 4}, 164, 0},
      {46, "xxxx", -1, {49, 5}, 164, 1},
      {46, "xxxx", -1, {0, 19}, 164, 1},
      {46, "xxxx", -1, {0, 20}, 164, 2},
      {46, "xxxx", -1, {0, 54}, 164, 2},
      {46, "xxxx", -1, {0, 55}, 164, 3},
      {46, "xxxx", -1, {50, 24}, 165, 0},
      {46, "xxxx", -1, {99, 75}, 165, 3},
      {47, "xxxx", -1, {49, 50}, 143, 1},
      {47, "xxxx", -1, {50}, 142, U},
  });
}

// The same action roll means different spells by whether slot 1 is held. Roll 95 gives spell 126
// on slot 1 beside the partner, but spell 113 with no target when alone; roll 10 would be spell
// 100 in the pair and is 124 alone.
TEST_F(AllyScripts, Kind18LaddersByItsPartner) {
  const std::vector<int> pair = {-1, 19, -1, -1};
  const std::vector<int> alone = {-1, -1, -1, -1};
  CheckAt(18, 0, "xxxx",
          {
              {pair, {49}, 100, U},
              {pair, {50}, 113, U},
              {pair, {69}, 113, U},
              {pair, {70, 24}, 125, 0},
              {pair, {94, 75}, 125, 3},
              {pair, {95}, 126, 1},
              {pair, {99}, 126, 1},
              {alone, {9}, 100, U},
              {alone, {10}, 124, U},
              {alone, {59}, 124, U},
              {alone, {60, 0}, 125, 0},
              {alone, {79, 99}, 125, 3},
              {alone, {80}, 113, U},
              {alone, {95}, 113, U},
          });
}

// Spells 0 and 119 aim by one roll split between the first and second occupied slot: 51 and above
// take the first, 50 and below the second. Spell 120 draws no target and takes the first occupied
// slot.
TEST_F(AllyScripts, Kind19ChainsWhileItsPartnerStands) {
  const std::vector<int> pair = {18, -1, -1, -1};
  const std::vector<int> alone = {-1, -1, -1, -1};
  CheckAt(19, 1, "xxxx",
          {
              {pair, {0, 51}, 0, 0},
              {pair, {19, 50}, 0, 1},
              {pair, {20, 99}, 119, 0},
              {pair, {69, 0}, 119, 1},
              {pair, {70}, 122, U},
              {pair, {89}, 122, U},
              {pair, {90}, 123, 1},
              {alone, {24, 0}, 119, 0},
              {alone, {25}, 120, 0},
              {alone, {49}, 120, 0},
              {alone, {50}, 121, U},
              {alone, {74}, 121, U},
              {alone, {75}, 122, U},
          });
  // The first-or-second pick walks the occupied slots only.
  CheckAt(19, 1, ".x.x", {{pair, {0, 51}, 0, 1}, {pair, {0, 50}, 0, 3}, {alone, {25}, 120, 1}});
  // With one occupied slot there is no second to take, so roll 0 still ends on slot 2.
  CheckAt(19, 1, "..x.", {{pair, {0, 0}, 0, 2}});

  // Spell 123 and, on the next turn, spell 121 after an unused action roll.
  Front("xxxx");
  // CheckAt builds a new enemy for each row, which would lose the flag in work[10], so these turns
  // share one enemy.
  CEnemy& e = Place(19, 1, pair);
  Choice got = Choose(e, {95}, 1);
  EXPECT_EQ(got.casts, std::vector<int>{123});
  EXPECT_EQ(e.work[10], 1);
  // Without the flag, roll 0 would pick spell 0 and need a target roll. The set flag overrides the
  // ladder and is cleared by the turn that uses it.
  got = Choose(e, {0}, 1);
  EXPECT_EQ(got.casts, std::vector<int>{121});
  EXPECT_EQ(got.targetSlot, U);
  EXPECT_EQ(e.work[10], 0);
  // With the partner gone the flag is never read again.
  Choose(e, {95}, 1);
  // Roll 30 tells the two ladders apart: 119 beside the partner, 120 alone. The flag set by the
  // turn before stays 1 because the lone ladder doesn't consult it.
  battle.enemy[0].reset();
  got = Choose(e, {30}, 1);
  EXPECT_EQ(got.casts, std::vector<int>{120});
  EXPECT_EQ(e.work[10], 1);
}

// A single roll serves as the target roll, with no action roll before it: 0-39, 40-69, 70-89 and
// 90-99 give slots 0 to 3.
TEST_F(AllyScripts, Kinds20To23AttackOnA40_70_90Roll) {
  for (int kind = 20; kind <= 23; ++kind) {
    const std::vector<int> none = {-1, -1, -1, -1};
    CheckAt(kind, 0, "xxxx",
            {{none, {39}, 0, 0}, {none, {40}, 0, 1}, {none, {69}, 0, 1}, {none, {70}, 0, 2},
             {none, {89}, 0, 2}, {none, {90}, 0, 3}});
    // Roll 0 lands on the empty slot 0 and is simply drawn again; 40 then gives slot 1.
    CheckAt(kind, 0, ".xxx", {{none, {0, 40}, 0, 1}});
  }
}

// Which of slots 1 to 3 are held selects the ladder. Roll 60 finds no rung with all three allies,
// and spell 147 once slot 2 is empty.
TEST_F(AllyScripts, Kind24LaddersByWhichAlliesStand) {
  const std::vector<int> all = {-1, 25, 26, 27};
  const std::vector<int> outer = {-1, 25, -1, 27};
  const std::vector<int> last = {-1, -1, -1, 27};
  const std::vector<int> none = {-1, -1, -1, -1};
  CheckAt(24, 0, "xxxx",
          {
              {all, {29, 24}, 139, 0},
              {all, {30, 25}, 145, 1},
              {all, {59, 99}, 145, 3},
              // Ladder A leaves 60-99 to no rung: a new pass.
              {all, {60, 99, 0, 0}, 139, 0},
              {outer, {29, 50}, 146, 1},
              {outer, {30}, 150, U},
              {outer, {59}, 150, U},
              {outer, {60}, 147, U},
              {last, {89}, 147, U},
              {last, {90}, 148, U},
              {none, {24, 0}, 149, 0},
              {none, {25}, 150, U},
              {none, {50}, 147, U},
              {none, {74}, 147, U},
              {none, {75}, 148, U},
              {none, {99}, 148, U},
          });
}

// While slot 2 is held and its spirit is below 50, spell 151 on that slot replaces the table.
// Otherwise one roll from 0 to 5 indexes the six spells, and none of them writes a target.
TEST_F(AllyScripts, Kind25KeepsUpSlotTwoOrRollsSixWays) {
  const std::vector<int> all = {24, -1, 26, 27};
  const std::vector<int> gone = {24, -1, -1, 27};
  Front("xxxx");
  const int spells[6] = {129, 124, 152, 153, 154, 155};
  for (int roll = 0; roll <= 5; ++roll) {
    CheckAt(25, 1, "xxxx", {{gone, {roll}, spells[roll], U}}, 5);
    // Slot 2's spirit at 50 needs no help.
    Place(25, 1, all);
    // Place zeroes all enemy buffs, so the spirit must be set after it.
    battle.enemyBuff[2][BuffSpirit] = 50;
    const Choice got = Choose(*battle.enemy[1], {roll}, 1);
    EXPECT_EQ(got.casts, std::vector<int>{spells[roll]});
    EXPECT_EQ(got.maxima, std::vector<int>{5});
  }
  CEnemy& e = Place(25, 1, all);
  // One point under the bound, roll 3 no longer gives spell 153. The roll is still drawn and
  // stored, so the number of draws does not depend on slot 2.
  battle.enemyBuff[2][BuffSpirit] = 49;
  const Choice got = Choose(e, {3}, 1);
  EXPECT_EQ(got.casts, std::vector<int>{151});
  EXPECT_EQ(got.targetSlot, 2);
  EXPECT_EQ(got.maxima, std::vector<int>{5});
  EXPECT_EQ(e.work[kWorkActionRoll], 3);
}

// Spell 156 goes to the first ally below its own bound: 18000 for slot 0, 6000 for slots 1 and 3.
// When none qualifies, rolls 0-49 give spell 157 with a quartered target and 50-99 give spell 158.
TEST_F(AllyScripts, Kind26TendsSlotsZeroOneThreeInOrder) {
  struct Case {
    int hp0, hp1, hp3;
    std::vector<int> rolls;
    int spell, target;
  };
  // In the first row all three allies are low and slot 0 wins. Each next row lifts the earlier
  // slots exactly to their bounds, which shows that a value equal to the bound does not count as
  // low.
  const Case cases[] = {
      {17999, 1, 1, {99}, 156, 0},   {18000, 5999, 1, {99}, 156, 1}, {18000, 6000, 5999, {0}, 156, 3},
      {18000, 6000, 6000, {49, 24}, 157, 0}, {18000, 6000, 6000, {49, 75}, 157, 3},
      {18000, 6000, 6000, {50}, 158, U},
  };
  Front("xxxx");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.rolls));
    CEnemy& e = Place(26, 2, {24, 25, -1, 27});
    // Place creates the allies afresh, so their hit points must be set after it.
    battle.enemy[0]->hp = c.hp0;
    battle.enemy[1]->hp = c.hp1;
    battle.enemy[3]->hp = c.hp3;
    e.hp = 1;  // never tends itself
    const Choice got = Choose(e, c.rolls, 2);
    EXPECT_EQ(got.casts, std::vector<int>{c.spell});
    EXPECT_EQ(got.targetSlot, c.target);
  }
  // Empty slots are not tended.
  CheckAt(26, 2, "xxxx", {{{-1, -1, -1, -1}, {50}, 158, U}});
}

// Below a defense of 50 in slot 2, spell 159 goes there whatever the action roll. The first row
// needs no setup because Place leaves that buff at 0.
TEST_F(AllyScripts, Kind27KeepsUpSlotTwosDefense) {
  const std::vector<int> all = {24, 25, 26, -1};
  const std::vector<int> gone = {24, 25, -1, -1};
  CheckAt(27, 3, "xxxx",
          {{all, {50}, 159, 2}, {gone, {39, 0}, 0, 0}, {gone, {40, 50}, 111, 1}, {gone, {69, 85}, 111, 2},
           {gone, {70, 97}, 160, 3}});
  // The same enemy serves both turns, since another Place would wipe the buff. At 50, roll 99
  // reaches the ladder and draws a target for spell 160; at 49 it stops at spell 159 with one
  // roll.
  CEnemy& e = Place(27, 3, all);
  battle.enemyBuff[2][BuffDefense] = 50;
  EXPECT_EQ(Choose(e, {99, 0}, 3).casts, std::vector<int>{160});
  battle.enemyBuff[2][BuffDefense] = 49;
  EXPECT_EQ(Choose(e, {99}, 3).casts, std::vector<int>{159});
}

// No action roll is drawn: the step in work[3] alone names the spell. Step 0 casts 144 without a
// roll, step 1 casts 104 and step 2 casts 115, each with a target roll, and the step then wraps to
// 0.
TEST_F(StatefulScripts, Kind28TurnsItsCycleOfThree) {
  CEnemy& e = Build(28);
  Front("xxxx");
  Turns(e, {
               {{}, 144, U, 1, 0},
               {{50}, 104, 1, 2, 0},
               {{97}, 115, 3, 0, 0},
               {{}, 144, U, 1, 0},
           });
  // Slot 0 empty: a step whose roll lands there hands the turn to the next step.
  Front(".xxx");
  // The previous turns left the step at 1. Roll 0 therefore fails step 1, and 50 serves step 2. In
  // the last turn 10 and 20 fail steps 1 and 2, and step 0 closes the turn without a roll.
  Turns(e, {
               {{0, 50}, 115, 1, 0, 0},
               {{}, 144, U, 1, 0},
               {{10, 20}, 144, U, 1, 0},
           });
}

// Two rolls come first, the action roll and a favour roll. At 15000 hit points or more, a favour
// roll below 70 goes straight to spell 134. Below that the favour roll is still drawn but has no
// effect, so {99, 0} ends on the ladder's spell 136.
TEST_F(KindScripts, Kind29FavoursSpell134WhileItKeepsHalf) {
  // In the last row action 5 and favour 0 aim at empty slot 0. The ladder then reads the same 5,
  // picks spell 134 again and draws another 0, which ends the pass. The new pass draws 60 and 99,
  // so the favour fails and the ladder gives 136.
  Check({
      {29, "xxxx", 15000, {99, 69, 0}, 134, 0},
      {29, "xxxx", 15000, {14, 70, 50}, 134, 1},
      {29, "xxxx", 15000, {15, 70}, 135, U},
      {29, "xxxx", 15000, {59, 99}, 135, U},
      {29, "xxxx", 15000, {60, 99}, 136, U},
      {29, "xxxx", 14999, {99, 0}, 136, U},
      {29, "xxxx", 14999, {0, 0, 97}, 134, 3},
      // The favour's empty slot falls to the ladder with the same action roll.
      {29, ".xxx", -1, {20, 0, 0}, 135, U},
      {29, ".xxx", -1, {5, 0, 0, 0, 60, 99}, 136, U},
  });
}

}  // namespace kinds_10_47_test
