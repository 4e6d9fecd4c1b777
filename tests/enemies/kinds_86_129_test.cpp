// Enemy kinds 86-129 (but 107-111): the enemies of floors 10-14, the boss
// trio of battle 22 and the bosses of battles 29-34, 37 and 38.
#include "kind_scripts.h"

namespace kinds_86_129_test {

// A target of U means the choice must leave the target slot unwritten, which is a different
// expectation from 0, where the choice has to name slot 0.
constexpr int U = kUnwritten;
// The index is the enemy slot and -1 puts no companion there, so the tested kind fights with no
// allies to react to.
const std::vector<int> kAlone = {-1, -1, -1, -1};

// A row holds the kind, the party's occupied (x) and empty (.) slots, a column that is -1
// throughout, the scripted rolls, and the expected spell and target. The first roll picks the
// rung, and a rung that aims by chance takes another for the slot. If that slot is empty, the kind
// starts over with a new rung roll. Kind 97 on ".xxx" with {33, 0, 99}: 33 picks spell 165, 0 aims
// at empty slot 0, then 99 picks spell 112, which writes no target.
TEST_F(KindScripts, FloorsTenToTwelveKinds) {
  // Rolls on both sides of an edge pin it down. Kind 92 casts 111 on 24, 127 on 25 and on 64, and
  // 160 on 65, so its rungs start at 0, 25 and 65. Its target rolls 44, 45, 94 and 95 likewise
  // land on slots 0, 1, 2 and 3. Moving such an edge by one makes a row fail.
  Check({
      {86, "xxxx", -1, {29, 24}, 133, 0},   {86, "xxxx", -1, {30}, 153, 0},      {86, "xxxx", -1, {69}, 153, 0},
      {86, "xxxx", -1, {70}, 102, 0},       {87, "xxxx", -1, {0, 50}, 0, 1},     {87, "...x", -1, {99, 0, 0, 97}, 0, 3},
      {88, "xxxx", -1, {49, 0}, 0, 0},      {88, "xxxx", -1, {50, 50}, 104, 1},  {88, "x.xx", -1, {50, 50, 0, 0}, 0, 0},
      {89, "xxxx", -1, {99, 85}, 0, 2},     {90, "xxxx", -1, {29, 0}, 169, 0},   {90, "xxxx", -1, {30, 75}, 170, 3},
      {90, "xxxx", -1, {59, 24}, 170, 0},   {90, "...x", -1, {60}, 152, 0},      {91, "xxxx", -1, {24, 0}, 0, 0},
      {91, "xxxx", -1, {25, 50}, 104, 1},   {91, "xxxx", -1, {59, 0}, 104, 0},   {91, "xxxx", -1, {60}, 199, 0},
      {92, "xxxx", -1, {24, 44}, 111, 0},   {92, "xxxx", -1, {25, 45}, 127, 1},  {92, "xxxx", -1, {64, 94}, 127, 2},
      {92, "xxxx", -1, {65, 95}, 160, 3},   {93, "xxxx", -1, {49}, 301, 0},      {93, ".xxx", -1, {50}, 113, 0},
      {94, "xxxx", -1, {29, 50}, 169, 1},   {94, "xxxx", -1, {30, 50}, 170, 2},  {94, "xxxx", -1, {60}, 154, 0},
      {95, "xxxx", -1, {24, 97}, 0, 3},     {95, "xxxx", -1, {60}, 199, 0},      {96, "xxxx", -1, {65, 44}, 0, 0},
      {96, "xxxx", -1, {0, 79}, 0, 1},      {96, "xxxx", -1, {66}, 180, U},      {97, ".xxx", -1, {32}, 179, 1},
      {97, "xxxx", -1, {0}, 179, 0},        {97, "xxxx", -1, {33, 50}, 165, 1},  {97, "xxxx", -1, {65, 0}, 165, 0},
      {97, "xxxx", -1, {66}, 112, U},       {97, ".xxx", -1, {33, 0, 99}, 112, U},
      {98, "xxxx", -1, {49}, 301, U},       {98, "xxxx", -1, {50}, 177, U},      {98, "xxxx", -1, {75}, 150, U},
      {99, "xxxx", -1, {29, 0}, 0, 0},      {99, "xxxx", -1, {30, 50}, 137, 1},  {99, "xxxx", -1, {60}, 132, U},
      {100, "xxxx", -1, {29, 0}, 0, 0},     {100, "xxxx", -1, {30, 50}, 111, 1}, {100, "xxxx", -1, {60, 85}, 161, 2},
      {100, ".xxx", -1, {0, 0, 60, 50}, 161, 1},
      {101, "xxxx", -1, {34, 0}, 0, 0},     {101, "xxxx", -1, {35}, 303, 0},     {101, "xxxx", -1, {69}, 303, 0},
      {101, ".xxx", -1, {70}, 302, 1},      {102, "xxxx", -1, {50, 50}, 0, 1},   {103, "xxxx", -1, {24, 0}, 0, 0},
      {103, "xxxx", -1, {60}, 199, 0},
  });
}

// Some rungs aim without a target roll. Kind 114 on ".xxx" with the single roll 50 casts 128 on
// slot 1, because slot 0 is empty. A second draw there would change how many rolls the kind
// consumes.
TEST_F(KindScripts, FloorsThirteenAndFourteenKinds) {
  // A miss redraws the rung as well as the slot. Kind 120 on ".xxx" with {50, 0, 0, 50} first
  // picks spell 104 and aims at empty slot 0; the new rung roll 0 then picks spell 0, and 50 aims
  // it at slot 1.
  Check({
      {112, "xxxx", -1, {49, 75}, 164, 3},  {112, "xxxx", -1, {50, 75}, 165, 3}, {112, "xxxx", -1, {0, 0}, 164, 0},
      {113, "xxxx", -1, {24, 44}, 111, 0},  {113, "xxxx", -1, {65, 95}, 160, 3}, {114, "xxxx", -1, {49, 0}, 111, 0},
      {114, ".xxx", -1, {50}, 128, 1},      {115, "xxxx", -1, {24, 0}, 0, 0},    {115, "xxxx", -1, {49, 50}, 163, 1},
      {115, "xxxx", -1, {50}, 102, U},      {115, "xxxx", -1, {75}, 167, U},     {116, "xxxx", -1, {34, 0}, 161, 0},
      {116, "xxxx", -1, {35}, 162, U},      {116, "xxxx", -1, {99}, 162, U},     {117, "xxxx", -1, {34}, 102, U},
      {117, "xxxx", -1, {35}, 168, U},      {117, "xxxx", -1, {69}, 168, U},     {117, "xxxx", -1, {70}, 162, U},
      {118, "xxxx", -1, {99, 50}, 0, 1},    {119, "xxxx", -1, {49}, 301, U},     {119, "xxxx", -1, {50}, 177, U},
      {119, "xxxx", -1, {75}, 140, U},      {120, "xxxx", -1, {49, 0}, 0, 0},    {120, "xxxx", -1, {50, 0}, 104, 0},
      {120, ".xxx", -1, {50, 0, 0, 50}, 0, 1},
      {121, "xxxx", -1, {0, 97}, 0, 3},     {122, "xxxx", -1, {39}, 173, 0},     {122, "xxxx", -1, {40}, 166, 0},
      {122, "xxxx", -1, {59}, 166, 0},      {122, "xxxx", -1, {60}, 301, 0},     {123, "xxxx", -1, {30, 0}, 0, 0},
      {123, "xxxx", -1, {31, 50}, 169, 1},  {123, "xxxx", -1, {60, 0}, 169, 0},  {123, "xxxx", -1, {61}, 333, 0},
      {124, "xxxx", -1, {19, 50}, 170, 1},  {124, "xxxx", -1, {20}, 113, 0},     {124, "xxxx", -1, {40}, 301, 0},
      {124, "xxxx", -1, {60}, 173, 0},      {124, "xxxx", -1, {80}, 180, 0},     {127, "xxxx", -1, {29, 0}, 335, 0},
      {127, "xxxx", -1, {30, 50}, 111, 1},  {127, "xxxx", -1, {60}, 333, 0},     {127, "xxxx", -1, {80}, 177, 0},
  });
}

// This kind's choice depends on its allies, its hit points and two work words: work[3] holds the
// count of lowered stats, and work[4] marks a follow-up, spell 312, owed after spell 123. The
// state rows give the front, hit points, work before, rolls, spell, target and, last, work after.
TEST_F(StateScripts, Kind104LeadsTheTrio) {
  // Index 0 is -1 because the tested kind itself stands there; 105 and 106 are its companions.
  const std::vector<int> trio = {-1, 105, 106, -1};
  // Slot 1 is empty here, which opens a branch that the full trio never reaches.
  const std::vector<int> noSlot1 = {-1, -1, 106, -1};
  // Below 40000 hit points a second roll under 10 replaces the rung's spell with 123: {25, 9}
  // casts it and sets work[4], while {25, 10} stays with 308. At exactly 40000 that roll is not
  // drawn at all. With work[4] set, the next choice still draws its rung roll, but casts 312 and
  // clears the word.
  CheckStates(104, 0, trio,
              {
                  {"xxxx", -1, {}, {0, 0}, 133, 0, {}, {{3, 0}}},
                  {"xxxx", 39999, {}, {25, 9}, 123, 0, {}, {{4, 1}}},
                  {"xxxx", 39999, {}, {25, 10}, 308, 0, {}, {{4, 0}}},
                  {"xxxx", 40000, {}, {25}, 308, 0, {}, {}},
                  {"xxxx", -1, {{4, 1}}, {75}, 312, 0, {}, {{4, 0}}},
                  {"xxxx", -1, {}, {50}, 310, 0, {}, {}},
                  {"xxxx", -1, {}, {75}, 311, 0, {}, {}},
              });
  // With slot 1 empty, a second roll under 40 casts 312. On {0, 40, 0} it fails, so the last 0
  // becomes the target roll of spell 133. The row with 100 hit points gives the same result, which
  // shows that the check for spell 123 is not made while slot 1 is empty.
  CheckStates(104, 0, noSlot1,
              {
                  {"xxxx", -1, {}, {0, 39}, 312, 0, {}, {}},
                  {"xxxx", -1, {}, {0, 40, 0}, 133, 0, {}, {}},
                  {"xxxx", -1, {{4, 1}}, {0, 40}, 312, 0, {}, {{4, 0}}},
                  // The slot-1 strike leaves the follow-up pending.
                  {"xxxx", -1, {{4, 1}}, {0, 39}, 312, 0, {}, {{4, 1}}},
                  {"xxxx", 100, {}, {0, 40, 0}, 133, 0, {}, {}},
              });
  // Three lowered stats among slots 0-2 break them whatever the rolls; slot 3
  // and values of 0 do not count.
  struct Case {
    std::vector<std::pair<int, int>> lowered;  // (slot, buff)
    int value;
    int spell;
  };
  // In the third case all the slots lie within 0-2, yet the expected count is 2: one of attack,
  // evasion and heat is not among the counted stats. The second case also gives 2, there because
  // slot 3 is left out.
  const Case cases[] = {
      {{{0, BuffAttack}, {0, BuffDefense}, {2, BuffMagic}}, -1, 309},
      {{{0, BuffAttack}, {0, BuffDefense}, {3, BuffMagic}}, -1, 133},
      {{{0, BuffAttack}, {1, BuffEvasion}, {2, BuffHeat}}, -1, 133},
      {{{0, BuffAttack}, {1, BuffDefense}, {2, BuffMagic}}, 0, 133},
  };
  Front("xxxx");
  for (const Case& c : cases) {
    // Slot 3 is filled with kind 27, so the second case shows that an occupied slot 3 is ignored
    // for its position and not for being empty.
    CEnemy& e = Place(104, 0, {-1, 105, 106, 27});
    for (const auto& [slot, buff] : c.lowered) battle.enemyBuff[slot][buff] = c.value;
    const Choice got = Choose(e, {0, 0});
    EXPECT_EQ(got.casts, std::vector<int>{c.spell});
    // work[3] must hold the exact count even when spell 309 is not cast: 3 when it is, 2 when only
    // two lowered stats count, and 0 when the values are 0.
    EXPECT_EQ(e.work[3], c.spell == 309 ? 3 : (c.value < 0 ? 2 : 0));
  }
}

// Kind 105 stands in slot 1 between 104 and 106. The rung roll comes first; a second roll may then
// replace its spell, depending on who is hurt or gone. If that check fails, the rung already
// picked is cast and no new rung roll is drawn.
TEST_F(StateScripts, Kind105TendsItsAllies) {
  struct Case {
    int hp0, hp1, hp2;  // -1: slot 0 empty
    // Pairs of work index and value, stored just before the choice.
    std::vector<std::pair<int, int>> before;
    std::vector<int> rolls;
    // For spell 316 the target is the slot of the hurt ally: 0 in the second case and 2 in the
    // fourth.
    int spell, target;
    // The value expected in work[3] afterwards. Spell 123 sets it to 1; the last case starts with
    // 1, casts 317 without a second roll and leaves 0.
    int followUp;
  };
  // Each pair of cases straddles a limit. Slot 0 below 80000 gives 316 on a roll under 40, slot 2
  // below 120000 gives 316 on a roll under 25, and kind 105 itself below 60000 gives 123 on a roll
  // under 10. At the exact limit no check is rolled: with slot 0 at 80000, the 24 in {20, 24}
  // already belongs to slot 2.
  const Case cases[] = {
      {120000, 240000, 180000, {}, {0, 0}, 170, 0, 0},
      {79999, 240000, 180000, {}, {0, 39}, 316, 0, 0},
      {79999, 240000, 180000, {}, {0, 40, 0}, 170, 0, 0},
      {80000, 240000, 119999, {}, {20, 24}, 316, 2, 0},
      {80000, 240000, 119999, {}, {20, 25}, 165, 0, 0},
      {80000, 59999, 120000, {}, {40, 9}, 123, 1, 1},
      {80000, 59999, 120000, {}, {40, 10, 50}, 313, 1, 0},
      {-1, 240000, 180000, {}, {60, 39}, 317, 0, 0},
      {-1, 240000, 180000, {}, {60, 40}, 314, 0, 0},
      {-1, 240000, 180000, {}, {80, 40}, 315, 0, 0},
      {-1, 240000, 180000, {{3, 1}}, {0}, 317, 0, 0},
  };
  Front("xxxx");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.rolls));
    CEnemy& e = Place(105, 1, {c.hp0 < 0 ? -1 : 104, -1, 106, -1});
    // An empty slot 0 has no enemy whose hit points could be set, hence the guard.
    if (c.hp0 >= 0) battle.enemy[0]->hp = c.hp0;
    battle.enemy[2]->hp = c.hp2;
    e.hp = c.hp1;
    for (const auto& [w, v] : c.before) e.work[w] = v;
    // The last argument is the slot the kind acts from, and it must match the slot given to Place.
    const Choice got = Choose(e, c.rolls, 1);
    EXPECT_EQ(got.casts, std::vector<int>{c.spell});
    EXPECT_EQ(got.targetSlot, c.target);
    // One maximum of 99 per scripted roll fixes the number of draws too, so an extra check at a
    // limit would show up here even if the spell came out right.
    EXPECT_EQ(got.maxima, std::vector<int>(c.rolls.size(), 99));
    EXPECT_TRUE(got.rollsUsed);
    EXPECT_EQ(e.work[3], c.followUp);
  }
}

// work[3] counts passes, work[4] records that spell 123 has been used, and work[5] owes spell 193
// to the next choice.
TEST_F(StateScripts, Kind106CountsPassesAndChargesOnce) {
  const std::vector<int> trio = {104, 105, -1, -1};
  // The eighth pass casts 196 on slot 2, its own, whatever the roll, but a pending work[5] goes
  // first: with {3, 7} and {5, 1} the spell is 193, and the count still moves to 8. In the last
  // row, pass seven aims at empty slot 0, so pass eight follows within the same choice.
  CheckStates(106, 2, trio,
              {
                  {"xxxx", -1, {}, {0, 0}, 194, 0, {}, {{3, 1}}},
                  {"xxxx", -1, {{3, 7}}, {50}, 196, 2, {}, {{3, 8}}},
                  {"xxxx", -1, {{3, 7}, {5, 1}}, {50}, 193, 0, {}, {{3, 8}, {5, 0}}},
                  {"xxxx", 39999, {}, {50}, 123, 2, {}, {{4, 1}, {5, 1}}},
                  {"xxxx", 39999, {{4, 1}}, {35}, 192, U, {}, {{4, 1}, {5, 0}}},
                  {"xxxx", -1, {}, {34, 97}, 194, 3, {}, {}},
                  {"xxxx", -1, {}, {79}, 192, U, {}, {}},
                  {"xxxx", -1, {}, {80}, 150, U, {}, {}},
                  {"xxxx", -1, {}, {84}, 150, U, {}, {}},
                  {"xxxx", -1, {}, {85}, 195, U, {}, {}},
                  // A pass that meets an empty slot counts too.
                  {".xxx", -1, {{3, 6}}, {0, 0, 99}, 196, 2, {}, {{3, 8}}},
              });
  // With slot 1 empty, a second roll under 40 turns the rung's 192 into 193.
  CheckStates(106, 2, {104, -1, -1, -1},
              {{"xxxx", -1, {}, {35, 39}, 193, 0, {}, {}}, {"xxxx", -1, {}, {35, 40}, 192, U, {}, {}}});
  // The charge comes once, and spell 193 on the turn after it.
  Front("xxxx");
  CEnemy& e = Place(106, 2, trio);
  e.hp = 100;
  EXPECT_EQ(Choose(e, {0}, 2).casts, std::vector<int>{123});
  EXPECT_EQ(Choose(e, {0}, 2).casts, std::vector<int>{193});
  // The hit points are still 100, but work[4] is set, so 123 does not come back and roll 80 picks
  // 150 from the ladder.
  EXPECT_EQ(Choose(e, {80}, 2).casts, std::vector<int>{150});
}

// The count in work[3], taken modulo three, selects the ladder, and a pass that meets an empty
// slot advances it. In the last row the count starts at 2: 0 picks spell 111, aimed at empty slot
// 0, the count becomes 3, and roll 99 is read on the first ladder, giving 155.
TEST_F(StateScripts, Kind125CyclesThroughThreeLadders) {
  CheckStates(125, 0, kAlone,
              {
                  {"xxxx", -1, {}, {14}, 129, 0, {}, {{3, 1}}},
                  {"xxxx", -1, {}, {15}, 124, 0, {}, {}},
                  {"xxxx", -1, {}, {30}, 152, 0, {}, {}},
                  {"xxxx", -1, {}, {45}, 153, 0, {}, {}},
                  {"xxxx", -1, {}, {60}, 154, 0, {}, {}},
                  {"xxxx", -1, {}, {80}, 155, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {74, 75}, 157, 3, {}, {{3, 2}}},
                  {"xxxx", -1, {{3, 1}}, {75}, 156, 0, {}, {}},
                  {"xxxx", -1, {{3, 2}}, {49, 0}, 111, 0, {}, {{3, 3}}},
                  {"xxxx", -1, {{3, 2}}, {50, 50}, 160, 1, {}, {}},
                  {".xxx", -1, {{3, 2}}, {0, 0, 99}, 155, 0, {}, {{3, 4}}},
              });
}

// The pass starting at count 2 is the heavy one. Above 250000 hit points its three rungs give 329,
// 330 and 331; at 250000 or below the same rolls give 330, 331 and 332. In the row with {10, 0,
// 24, 20}, 329 and then 170 both aim at empty slot 0, and only then is a new rung roll, 20, drawn
// for 334.
TEST_F(StateScripts, Kind126HeavyPassesByHitPoints) {
  CheckStates(126, 0, kAlone,
              {
                  {"xxxx", -1, {}, {99}, 332, 0, {}, {{3, 1}}},
                  {"xxxx", 250001, {{3, 2}}, {0, 50}, 329, 2, {}, {{3, 3}}},
                  {"xxxx", 250001, {{3, 2}}, {32, 75}, 329, 3, {}, {}},
                  {"xxxx", 250001, {{3, 2}}, {33}, 330, 0, {}, {}},
                  {"xxxx", 250001, {{3, 2}}, {66}, 331, 0, {}, {}},
                  {"xxxx", 250000, {{3, 2}}, {0}, 330, 0, {}, {}},
                  {"xxxx", 250000, {{3, 2}}, {33}, 331, 0, {}, {}},
                  {"xxxx", 250000, {{3, 2}}, {66}, 332, 0, {}, {}},
                  // Spell 329's empty slot goes on to the ladder with the same roll.
                  {".xxx", 300000, {{3, 2}}, {10, 0, 25}, 170, 1, {}, {{3, 3}}},
                  {".xxx", 300000, {{3, 2}}, {10, 0, 24, 20}, 334, 0, {}, {{3, 4}}},
                  {"xxxx", -1, {{3, 3}}, {19, 50}, 170, 2, {}, {}},
                  {"xxxx", -1, {{3, 3}}, {20}, 334, 0, {}, {}},
                  {"xxxx", -1, {{3, 3}}, {40}, 113, 0, {}, {}},
                  {"xxxx", -1, {{3, 3}}, {60}, 155, 0, {}, {}},
                  {"xxxx", -1, {{3, 3}}, {80}, 198, 0, {}, {}},
              });
}

// Counts 0, 1 and 3 cast 336 after a rung roll that decides nothing, counts 2 and 5 use a ladder,
// and count 8 uses the strongest one. Both ladders change at 200000 hit points or below. The row
// starting at 17 stands for 8 + 9 and shows the cycle repeating while work[3] itself keeps growing
// to 18.
TEST_F(StateScripts, Kind128RunsItsNinePassCycle) {
  CheckStates(128, 0, kAlone,
              {
                  {"xxxx", -1, {}, {99, 50}, 336, 1, {}, {{3, 1}}},
                  {"xxxx", -1, {{3, 3}}, {0, 97}, 336, 3, {}, {}},
                  {"xxxx", 200001, {{3, 2}}, {29}, 140, 0, {}, {}},
                  {"xxxx", 200001, {{3, 5}}, {30}, 142, 0, {}, {}},
                  {"xxxx", 200001, {{3, 2}}, {60}, 129, 0, {}, {}},
                  {"xxxx", 200001, {{3, 2}}, {90}, 150, 0, {}, {}},
                  {"xxxx", 200000, {{3, 2}}, {29}, 199, 0, {}, {}},
                  {"xxxx", 200000, {{3, 5}}, {30}, 198, 0, {}, {}},
                  {"xxxx", 200000, {{3, 2}}, {60}, 144, 0, {}, {}},
                  {"xxxx", 200000, {{3, 2}}, {99}, 150, 0, {}, {}},
                  {"xxxx", 200001, {{3, 8}}, {49, 0}, 337, 0, {}, {}},
                  {"xxxx", 200001, {{3, 8}}, {50}, 338, 0, {}, {}},
                  {"xxxx", 200000, {{3, 17}}, {24, 0}, 337, 0, {}, {{3, 18}}},
                  {"xxxx", 200000, {{3, 8}}, {25}, 338, 0, {}, {}},
                  {"xxxx", 200000, {{3, 8}}, {50}, 339, 0, {}, {}},
                  {".xxx", -1, {}, {0, 0, 0, 50}, 336, 1, {}, {{3, 2}}},
              });
}

// Each choice after the opening spell 344 first heals 12000, then tests for less than 700000 hit
// points. The row at 690000 reaches 702000, so it stays on the ladder with work[4] at 0.
TEST_F(StateScripts, Kind129HealsAndFallsBackOnce) {
  CheckStates(129, 0, kAlone,
              {
                  {"xxxx", -1, {}, {99}, 344, 0, {}, {{3, 1}, {4, 0}}},
                  {"xxxx", 690000, {{3, 1}}, {0, 0}, 340, 0, {}, {{4, 0}}},
                  {"xxxx", -1, {{3, 1}}, {19, 50}, 340, 1, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {20}, 341, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {30}, 342, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {50}, 132, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {70, 0}, 128, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {90}, 129, 0, {}, {}},
              });
  Front("xxxx");
  CEnemy& e = Place(129, 0, kAlone);
  // This first choice uses up the opening spell; without it the next one would cast 344 instead of
  // reaching the ladder.
  Choose(e, {99});
  e.hp = 690000;
  Choose(e, {99});
  EXPECT_EQ(e.hp, 702000);
  EXPECT_EQ(e.work[4], 0);
  // The heal comes before the test: 687,999 heals to 699,999 and changes.
  e.hp = 687999;
  // Attack is lowered and evasion raised, so the checks below show that the change wipes stat
  // buffs of either sign, while the lowered heat is kept.
  battle.enemyBuff[0][BuffAttack] = -30;
  battle.enemyBuff[0][BuffEvasion] = 20;
  battle.enemyBuff[0][BuffHeat] = -40;
  battle.enemyAilment[0][AilmentPoison] = 5;
  battle.enemyAilment[0][AilmentParalysis] = 2;
  Choice got = Choose(e, {99});
  EXPECT_EQ(got.casts, std::vector<int>{345});
  EXPECT_EQ(got.targetSlot, 0);
  EXPECT_EQ(e.hp, 80000);
  EXPECT_EQ(e.work[4], 1);
  EXPECT_EQ(e.paralysisResist, 50);
  EXPECT_EQ(e.debuffResist, 50);
  EXPECT_EQ(e.agility, 240);
  EXPECT_EQ(battle.enemyBuff[0][BuffAttack], 0);
  EXPECT_EQ(battle.enemyBuff[0][BuffEvasion], 0);
  EXPECT_EQ(battle.enemyBuff[0][BuffHeat], -40);
  for (int a : battle.enemyAilment[0]) EXPECT_EQ(a, 0);
  // From then on spell 343 every turn, 24 more agility each, and the heal.
  got = Choose(e, {0});
  EXPECT_EQ(got.casts, std::vector<int>{343});
  // 240 + 24 = 264. The hit points also go from 80000 to 92000, still under the limit, yet the
  // change does not repeat because work[4] is set.
  EXPECT_EQ(e.agility, 264);
  EXPECT_EQ(e.hp, 92000);
  Choose(e, {50});
  EXPECT_EQ(e.agility, 288);
}

// With agility lowered by 15 or more, the kind casts 341 as long as some occupied slot has neither
// attack nor magic lowered; otherwise the roll goes to the ladder.
TEST_F(StateScripts, Kind129AnswersItsLoweredAgility) {
  struct Case {
    int agility;
    std::vector<int> rolls;
    int spell;
  };
  const Case cases[] = {{-15, {99}, 341}, {-14, {99}, 129}, {-100, {0, 0}, 340}};
  Front("xxxx");
  for (const Case& c : cases) {
    CEnemy& e = Place(129, 0, kAlone);
    // Starting past count 0 skips the opening spell 344.
    e.work[3] = 1;
    battle.enemyBuff[0][BuffAgility] = c.agility;
    for (int s = 0; s < 4; ++s) battle.partyBuff[s][BuffAttack] = battle.partyBuff[s][BuffMagic] = 0;
    battle.partyBuff[0][BuffAttack] = -1;
    battle.partyBuff[1][BuffMagic] = -1;
    // Slots 0, 1 and 3 are now weakened, by attack or by magic alone, which leaves slot 2 as the
    // one that calls for 341.
    battle.partyBuff[3][BuffAttack] = -5;
    if (c.spell == 340) battle.partyBuff[2][BuffMagic] = -1;  // nobody left unweakened
    const Choice got = Choose(e, c.rolls);
    EXPECT_EQ(got.casts, std::vector<int>{c.spell}) << c.agility;
  }
  // Only an occupied slot counts.
  CEnemy& e = Place(129, 0, kAlone);
  e.work[3] = 1;
  battle.enemyBuff[0][BuffAgility] = -15;
  Front("xx.x");
  for (int s = 0; s < 4; ++s) battle.partyBuff[s][BuffAttack] = s == 2 ? 0 : -1;
  // The occupied slots 0, 1 and 3 all have their attack lowered, so roll 99 falls to the ladder's
  // last rung, 129.
  EXPECT_EQ(Choose(e, {99}).casts, std::vector<int>{129});
}

}  // namespace kinds_86_129_test
