// Enemy kinds 130-169, the enemies of floors 15-20: every rung at its bounds,
// the fall-throughs and continuations, the counters, and the drop chances
// that follow the party's seen items.
#include "kind_scripts.h"

namespace kinds_130_169_test {

// U in a target column means that the script must leave the target slot unwritten.
constexpr int U = kUnwritten;
// Several kinds below open differently when no other enemy stands, so the rows name the company
// explicitly. Entry 0 is ignored when the kind under test stands in slot 0.
const std::vector<int> kAlone = {-1, -1, -1, -1};
const std::vector<int> kPaired = {-1, 1, -1, -1};  // another enemy in slot 1

// The target column belongs to the kind and not to the spell: spell 154 records slot 0 for kind
// 131 and nothing for kind 136. Target tables differ as well. Kind 130 changes slot at 45, 80 and
// 95, while kind 145 uses quarters, so its 24 gives slot 0 and its 75 slot 3.
TEST_F(KindScripts, FloorFifteenToSeventeenLadders) {
  // An empty slot has two outcomes here. Kind 134 starts over: 33 and 66 each end a pass without a
  // spell, then 0 and 50 give spell 128 on slot 1. Kind 149 stays in its pass: spell 133 meets
  // empty slot 0, and spell 320 draws only a new target roll, 25, for slot 1.
  Check({
      {130, "xxxx", -1, {19, 44}, 111, 0}, {130, "xxxx", -1, {20, 45}, 127, 1}, {130, "xxxx", -1, {40, 80}, 160, 2},
      {130, "xxxx", -1, {60, 95}, 302, 3}, {130, "xxxx", -1, {80}, 333, 0},
      {131, "xxxx", -1, {39}, 154, 0},     {131, "xxxx", -1, {40}, 112, U},     {131, "xxxx", -1, {80}, 113, U},
      {132, "xxxx", -1, {39, 50}, 0, 1},   {132, "xxxx", -1, {40, 0}, 302, 0},  {132, "xxxx", -1, {75}, 303, 0},
      {134, "xxxx", -1, {32, 50}, 128, 1}, {134, "xxxx", -1, {33}, 132, U},     {134, "xxxx", -1, {66}, 181, U},
      {134, ".xxx", -1, {33, 66, 0, 50}, 128, 1},
      {136, "xxxx", -1, {39}, 154, U},     {136, "xxxx", -1, {40}, 348, U},     {136, "xxxx", -1, {80}, 150, U},
      {136, "xxxx", -1, {90}, 166, U},     {137, "xxxx", -1, {24}, 113, U},     {137, "xxxx", -1, {25}, 138, U},
      {137, "xxxx", -1, {50}, 199, U},     {138, "xxxx", -1, {19}, 173, U},     {138, "xxxx", -1, {20}, 177, U},
      {138, "xxxx", -1, {40}, 140, U},     {138, "xxxx", -1, {60}, 349, U},     {138, "xxxx", -1, {80}, 350, U},
      // Kind 139 aims at the back: slot 3 on rolls 0-49, slot 0 only on 97-99.
      {139, "xxxx", -1, {29, 0}, 0, 3},    {139, "xxxx", -1, {30, 97}, 161, 0}, {139, "xxxx", -1, {59, 85}, 161, 1},
      {139, "xxxx", -1, {0, 50}, 0, 2},    {139, "xxxx", -1, {60}, 150, U},
      {142, "xxxx", -1, {49, 44}, 0, 0},   {142, "xxxx", -1, {50}, 180, U},     {143, "xxxx", -1, {32, 0}, 169, 0},
      {143, "xxxx", -1, {33}, 152, 0},     {143, "xxxx", -1, {66}, 155, 0},     {144, "xxxx", -1, {24, 45}, 127, 1},
      // Spell 127's empty slot falls through to spell 335 with a new roll.
      {144, ".xxx", -1, {0, 0, 45}, 335, 1},
      {144, "xxxx", -1, {25, 80}, 335, 2}, {144, "xxxx", -1, {50, 95}, 302, 3}, {144, "xxxx", -1, {75}, 333, 0},
      {145, "xxxx", -1, {39, 24}, 170, 0}, {145, "xxxx", -1, {40, 75}, 171, 3}, {147, "xxxx", -1, {24, 0}, 0, 0},
      {147, "xxxx", -1, {25, 50}, 302, 1}, {147, "xxxx", -1, {50}, 303, 0},     {147, "xxxx", -1, {75}, 132, 0},
      {149, "xxxx", -1, {24, 25}, 133, 1}, {149, ".xxx", -1, {0, 0, 25}, 320, 1}, {149, "xxxx", -1, {25, 50}, 320, 2},
      {149, "xxxx", -1, {50}, 178, U},     {149, "xxxx", -1, {75}, 322, U},
  });
}

// Each row builds a new enemy and then writes its `before` words, so a row shows one turn from a
// chosen state and no row depends on the one above it.
TEST_F(StateScripts, FloorFifteenToSeventeenStates) {
  // Alone, kind 133 casts 354 even on roll 99 and work[3] ends as 1. With a second enemy the word
  // ends as 2 and the roll decides between 150 and 138 at 50.
  CheckStates(133, 0, kAlone, {{"xxxx", -1, {}, {99}, 354, 0, {}, {{3, 1}}}});
  CheckStates(133, 0, kPaired,
              {{"xxxx", -1, {}, {49}, 150, 0, {}, {{3, 2}}}, {"xxxx", -1, {}, {50}, 138, 0, {}, {}}});
  // work[3] counts passes, not turns. Rolls {0, 0, 85} stay in one pass, where spell 104 takes
  // over from spell 0, so 1 becomes 2. Rolls {50, 0, 49, 50} lose a pass to empty slot 0 and need
  // a second one, so 1 becomes 3.
  CheckStates(135, 0, kAlone,
              {
                  {"xxxx", -1, {}, {99}, 347, 0, {}, {{3, 1}}},
                  {"xxxx", -1, {{3, 1}}, {49, 50}, 0, 1, {}, {{3, 2}}},
                  {".xxx", -1, {{3, 1}}, {0, 0, 85}, 104, 2, {}, {{3, 2}}},
                  {"xxxx", -1, {{3, 1}}, {50, 97}, 104, 3, {}, {}},
                  {".xxx", -1, {{3, 1}}, {50, 0, 49, 50}, 0, 1, {}, {{3, 3}}},
              });
  // Alone, kind 146 draws an extra roll after the action roll, and 32 or less gives spell 350.
  // From 33 on the ladder uses the action roll already drawn: 50 gives 352, and 0 gives 157 with a
  // target roll.
  CheckStates(146, 0, kAlone,
              {
                  {"xxxx", -1, {}, {50, 32}, 350, 0, {}, {{3, 1}, {4, 1}}},
                  {"xxxx", -1, {}, {50, 33}, 352, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {0, 33, 24}, 157, 0, {}, {}},
              });
  // With company the extra roll is not drawn, so one roll is enough for spells 352 and 158. The
  // rungs meet at 33 and 34, and 67 starts spell 158.
  CheckStates(146, 0, kPaired,
              {
                  {"xxxx", -1, {}, {50}, 352, 0, {}, {{4, 2}}},
                  {"xxxx", -1, {{3, 1}}, {33, 75}, 157, 3, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {34}, 352, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {67}, 158, 0, {}, {}},
              });
  // Kind 141: its counter alone decides, one pass per turn.
  Front("xxxx");
  // One enemy must live through all five turns, because the counter is kept in it.
  CEnemy& e141 = Place(141, 0, kAlone);
  // The same roll of 0 each turn shows that it has no say; after the third spell the cycle begins
  // again with 162.
  for (int spell : {162, 167, 349, 162, 167}) EXPECT_EQ(Choose(e141, {0}).casts, std::vector<int>{spell});
  // Kind 148's six-way roll.
  const int spells148[6] = {129, 124, 152, 153, 154, 155};
  for (int roll = 0; roll <= 5; ++roll) {
    // The explicit {5} is needed because an empty maxima list would expect a draw up to 99. The
    // roll must also remain in its work word.
    CheckStates(148, 0, kAlone, {{"xxxx", -1, {}, {roll}, spells148[roll], 0, {5}, {{kWorkActionRoll, roll}}}});
  }
}

// Alone the kind opens with spell 346 at its usual magic of 3000. With a second enemy, rolls up to
// 59 give spell 158, and magic reads 16234 after that pick.
TEST_F(StateScripts, Kind140ResolvesSpell158WithGreaterMagic) {
  Front("xxxx");
  CEnemy& alone = Place(140, 0, kAlone);
  EXPECT_EQ(Choose(alone, {0}).casts, std::vector<int>{346});
  EXPECT_EQ(alone.magic, 3000);
  // Place replaces the enemy in slot 0, so `alone` must not be used from here on.
  CEnemy& e = Place(140, 0, kPaired);
  Choice got = Choose(e, {59});
  EXPECT_EQ(got.casts, std::vector<int>{158});
  EXPECT_EQ(got.targetSlot, 0);
  EXPECT_EQ(e.magic, 16234);
  // The turn runs on the same enemy, which still holds 16234. Picking another spell must bring
  // magic back to 3000, or the increase would leak into spell 150.
  got = Choose(e, {60});
  EXPECT_EQ(got.casts, std::vector<int>{150});
  EXPECT_EQ(e.magic, 3000);
  EXPECT_EQ(Choose(e, {80}).casts, std::vector<int>{138});
}

// Kind 155 aims at the back, so target roll 0 gives slot 3 and 97 slot 0. Kind 160 changes ladder
// strictly below 80000 hit points: at 80000 it picks 361 or 360, at 79999 spell 362.
TEST_F(KindScripts, FloorEighteenToTwentyLadders) {
  // The ".xxx" row of kind 150 shows both outcomes of an empty slot. Action 14 picks spell 133,
  // whose target roll 0 fails; spell 320 then draws 24, which is slot 0 again. That ends the pass,
  // and the new action roll 30 gives spell 173.
  Check({
      {150, "xxxx", -1, {14, 25}, 133, 1}, {150, ".xxx", -1, {14, 0, 24, 30}, 173, U},
      {150, "xxxx", -1, {15, 50}, 320, 2}, {150, "xxxx", -1, {30}, 173, U},     {150, "xxxx", -1, {45}, 353, U},
      {150, "xxxx", -1, {60}, 154, U},     {150, "xxxx", -1, {80}, 155, U},     {151, "xxxx", -1, {99, 50}, 0, 1},
      {152, "xxxx", -1, {19, 85}, 170, 2}, {152, "xxxx", -1, {20}, 166, 0},     {152, "xxxx", -1, {40}, 348, 0},
      {153, "xxxx", -1, {14}, 154, 0},     {153, "xxxx", -1, {15}, 112, U},     {153, "xxxx", -1, {55}, 113, U},
      {153, "xxxx", -1, {70}, 301, U},     {154, "xxxx", -1, {49, 0}, 0, 0},    {154, "xxxx", -1, {50}, 354, 0},
      {155, "xxxx", -1, {32, 0}, 164, 3},  {155, "x...", -1, {0, 97}, 164, 0},  {155, "xxxx", -1, {33}, 355, 0},
      {156, "xxxx", -1, {65, 50}, 0, 1},   {156, "xxxx", -1, {66}, 356, 0},     {158, "xxxx", -1, {79, 0}, 0, 0},
      {158, "xxxx", -1, {80}, 354, 0},     {160, "xxxx", 80000, {49, 50}, 361, 1}, {160, "xxxx", 80000, {50}, 360, 0},
      {160, "xxxx", 79999, {0}, 362, 0},   {161, "xxxx", -1, {39}, 168, U},     {161, "xxxx", -1, {40}, 363, U},
      {161, "xxxx", -1, {75}, 349, U},     {163, "xxxx", -1, {24, 0}, 137, 0},  {163, "xxxx", -1, {25}, 132, U},
      {163, "xxxx", -1, {50}, 356, U},     {163, "xxxx", -1, {75}, 366, U},
  });
}

TEST_F(StateScripts, FloorEighteenToTwentyStates) {
  // Spell 356 draws no target and reports what the target word already holds, here 2. A newly
  // built enemy reports slot 0.
  CheckStates(156, 0, kAlone, {{"xxxx", -1, {{kWorkTarget, 2}}, {66}, 356, 2, {}, {}}});
  // The first turn is spell 112 even on roll 99. Once work[3] is 1 the ladder splits in thirds at
  // 33 and 66.
  CheckStates(157, 0, kAlone,
              {{"xxxx", -1, {}, {99}, 112, U, {}, {{3, 1}}}, {"xxxx", -1, {{3, 1}}, {32}, 112, U, {}, {}},
               {"xxxx", -1, {{3, 1}}, {33}, 352, U, {}, {}}, {"xxxx", -1, {{3, 1}}, {66}, 357, U, {}, {}}});
  // While work[3] is 0 or 1 the kind casts 358 whatever the action roll; from 2 on that roll picks
  // from five rungs of 20. In the last row the opening spell meets empty slot 0, so the same 70
  // goes to the ladder and gives 349, and the count still advances to 1.
  CheckStates(159, 0, kAlone,
              {
                  {"xxxx", -1, {}, {99, 50}, 358, 2, {}, {{3, 1}}},
                  {"xxxx", -1, {{3, 1}}, {0, 0}, 358, 0, {}, {{3, 2}}},
                  {"xxxx", -1, {{3, 2}}, {19}, 173, U, {}, {{3, 3}}},
                  {"xxxx", -1, {{3, 2}}, {20}, 177, U, {}, {}},
                  {"xxxx", -1, {{3, 2}}, {40}, 359, U, {}, {}},
                  {"xxxx", -1, {{3, 2}}, {60}, 349, U, {}, {}},
                  {"xxxx", -1, {{3, 2}}, {80}, 350, U, {}, {}},
                  {".xxx", -1, {}, {70, 0}, 349, U, {}, {{3, 1}}},
              });
  // work[3] is the stage of a chain: spell 358 sets it to 1, a second 358 to 2, and spell 351
  // closes it at 0. During the chain the action roll is drawn but matters only if the link meets
  // an empty slot. Action 99 would otherwise have given spell 365.
  CheckStates(162, 0, kAlone,
              {
                  {"xxxx", -1, {}, {39, 50}, 364, 1, {}, {{3, 0}}},
                  {"xxxx", -1, {}, {40, 25}, 358, 1, {}, {{3, 1}}},
                  {"xxxx", -1, {}, {60}, 354, U, {}, {{3, 0}}},
                  {"xxxx", -1, {}, {80}, 365, U, {}, {}},
                  {".xxx", -1, {}, {0, 0, 30}, 358, 1, {}, {{3, 1}}},
                  {"xxxx", -1, {{3, 1}}, {99, 90}, 358, 2, {}, {{3, 2}}},
                  {"xxxx", -1, {{3, 2}}, {99, 97}, 351, 3, {}, {{3, 0}}},
                  // An empty link keeps the stage and goes on to the ladder.
                  {".xxx", -1, {{3, 1}}, {60, 0}, 354, U, {}, {{3, 1}}},
                  // Holed rolls 50-84 keep the slot of the roll before.
                  {"xxxx", -1, {{kWorkTarget, 2}}, {40, 60}, 358, 2, {}, {{3, 1}, {kWorkTarget, 2}}},
              });
  // Counts 0 and 6 both force spell 346 over roll 99, and at count 1 the ladder decides. When
  // spell 0 meets an empty slot, spell 364 follows in the same pass with a new target roll.
  CheckStates(164, 0, kAlone,
              {
                  {"xxxx", -1, {}, {99}, 346, U, {}, {{3, 1}}},
                  {"xxxx", -1, {{3, 6}}, {99}, 346, U, {}, {{3, 7}}},
                  {"xxxx", -1, {{3, 1}}, {14, 0}, 0, 0, {}, {}},
                  {".xxx", -1, {{3, 1}}, {0, 0, 50}, 364, 1, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {15, 50}, 364, 1, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {60}, 356, U, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {80}, 354, U, {}, {}},
              });
  // At 120000 hit points the ladder splits in thirds; one point less puts spell 370 in front of
  // it. If that spell's target roll meets an empty slot, the ladder goes on with the first roll:
  // 33 gives spell 302, and 45 aims it at slot 1.
  CheckStates(166, 0, kAlone,
              {
                  {"xxxx", 120000, {}, {0, 0}, 335, 0, {}, {}},
                  {"xxxx", 120000, {}, {33, 79}, 302, 1, {}, {}},
                  {"xxxx", 120000, {}, {66}, 333, 0, {}, {}},
                  {"xxxx", 119999, {}, {99, 44}, 370, 0, {}, {}},
                  {".xxx", 119999, {}, {33, 0, 45}, 302, 1, {}, {}},
              });
  // work[3] selects one of three ladders and grows with each pass, failed ones included. In the
  // last row count 2 picks spell 302, which meets empty slot 0. The next pass runs at count 3 on
  // the opening ladder, where 30 gives 152, and the word ends at 4.
  CheckStates(167, 0, kAlone,
              {
                  {"xxxx", -1, {}, {14}, 129, 0, {}, {{3, 1}}},
                  {"xxxx", -1, {}, {80}, 155, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {24}, 363, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {25}, 138, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {50}, 150, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {75}, 156, 0, {}, {}},
                  {"xxxx", -1, {{3, 2}}, {32, 50}, 302, 1, {}, {}},
                  {"xxxx", -1, {{3, 2}}, {33, 0}, 127, 0, {}, {}},
                  {"xxxx", -1, {{3, 2}}, {66}, 356, 0, {}, {}},
                  {".xxx", -1, {{3, 2}}, {0, 0, 30}, 152, 0, {}, {{3, 4}}},
              });
}

// At 100000 hit points the kind still uses its first ladder; at 99999 roll 20 changes from spell
// 127 to 367 and roll 60 from 333 to 369.
TEST_F(StateScripts, Kind165TurnsTougherBelow100000) {
  Front("xxxx");
  CheckStates(165, 0, kAlone,
              {
                  {"xxxx", 100000, {}, {19, 0}, 302, 0, {}, {}},
                  {"xxxx", 100000, {}, {20, 50}, 127, 1, {}, {}},
                  {"xxxx", 100000, {}, {40, 0}, 335, 0, {}, {}},
                  {"xxxx", 100000, {}, {60}, 333, 0, {}, {}},
                  {"xxxx", 100000, {}, {80}, 368, 0, {}, {}},
                  {"xxxx", 99999, {}, {20}, 367, 0, {}, {}},
                  {"xxxx", 99999, {}, {60}, 369, 0, {}, {}},
              });
  // The resistance has to be followed across turns, so this part keeps one enemy instead of a new
  // one per row.
  CEnemy& e = Place(165, 0, kAlone);
  e.hp = 100000;
  Choose(e, {80});
  EXPECT_EQ(e.debuffResist, 15);
  e.hp = 99999;
  Front(".xxx");
  Choose(e, {0, 0, 80});  // the pass that meets the empty slot stores it too
  EXPECT_EQ(e.debuffResist, 24);
  // Healing to full must not undo the change: the resistance stays at 24 and does not return to
  // 15.
  e.hp = e.maxHp;
  Choose(e, {80});
  EXPECT_EQ(e.debuffResist, 24);
}

// From 188000 hit points up, one action roll decides unless a chain is running. Below that, extra
// draws come after it: 19 or less gives spell 372, then 14 or less gives spell 373, and after both
// fail the chain or the ladder follows.
TEST_F(StateScripts, Kind168SummonsAndChains) {
  // The row with {99, 20, 15, 90} fails both extra draws, so stage 2 continues with spell 358 on
  // slot 2 and becomes 3. At stage 5 the chain closes with spell 351 and returns to 0. In the row
  // after this table, 20 is already the draw for spell 373, and 99 then gives 198.
  CheckStates(168, 0, kAlone,
              {
                  {"xxxx", -1, {}, {19, 50}, 364, 1, {}, {{4, 1}}},
                  {"xxxx", -1, {}, {20, 0}, 371, 0, {}, {}},
                  {"xxxx", -1, {}, {40, 25}, 358, 1, {}, {{3, 1}}},
                  {"xxxx", -1, {}, {60}, 144, U, {}, {}},
                  {"xxxx", -1, {}, {80}, 198, U, {}, {}},
                  {"xxxx", -1, {{3, 4}}, {99, 0}, 358, 0, {}, {{3, 5}}},
                  {"xxxx", -1, {{3, 5}}, {99, 97}, 351, 3, {}, {{3, 0}}},
                  {"xxxx", 188000, {}, {99}, 198, U, {}, {}},
                  {"xxxx", 187999, {}, {99, 19}, 372, U, {}, {}},
                  {"xxxx", 187999, {}, {99, 20, 14}, 373, 0, {}, {}},
                  {"xxxx", 187999, {{3, 2}}, {99, 20, 15, 90}, 358, 2, {}, {{3, 3}}},
              });
  // With three enemies present there is no summoning draw.
  CheckStates(168, 0, {-1, 1, 1, -1}, {{"xxxx", 187999, {}, {99, 20}, 198, U, {}, {{4, 3}}}});
}

// Hit points choose the band and work[3] the place within it. At count 0 each band opens with
// spell 358, and later counts read the ladder. At count 3 below 100000, spells 374, 369 and 375
// meet at 33 and 66.
TEST_F(StateScripts, Kind169BandsAndContinuations) {
  // A spell that meets an empty slot hands the turn on within the pass. Action 40 picks spell 351,
  // target roll 0 fails, and spell 302 draws 45 for slot 1. In the last row the opening 358 fails,
  // and the ladder reads the same 66 for spell 375.
  CheckStates(169, 0, kAlone,
              {
                  {"xxxx", 200000, {}, {50, 25}, 358, 1, {}, {{3, 1}}},
                  {"xxxx", 200000, {{3, 1}}, {50}, 374, 0, {}, {}},
                  {"xxxx", 200000, {{3, 1}}, {0, 45}, 302, 1, {}, {}},
                  {"xxxx", 200000, {{3, 1}}, {25, 50}, 351, 2, {}, {}},
                  {"xxxx", 200000, {{3, 1}}, {75}, 333, 0, {}, {}},
                  {".xxx", 200000, {{3, 1}}, {0, 0, 45}, 335, 1, {}, {}},
                  {".xxx", 200000, {{3, 1}}, {40, 0, 45}, 302, 1, {}, {}},
                  {"xxxx", 199999, {}, {50, 75}, 358, 3, {}, {}},
                  {"xxxx", 199999, {{3, 2}}, {50}, 374, 0, {}, {{3, 3}}},
                  {"xxxx", 99999, {{3, 3}}, {32}, 374, 0, {}, {}},
                  {"xxxx", 99999, {{3, 3}}, {33}, 369, 0, {}, {}},
                  {"xxxx", 99999, {{3, 3}}, {66}, 375, 0, {}, {}},
                  {"xxxx", 99999, {}, {0, 25}, 358, 1, {}, {}},
                  {".xxx", 99999, {}, {66, 0}, 375, 0, {}, {}},
              });
}

// An item the party has not seen drops at 50, a seen one at 15.
TEST_F(StateScripts, DropChancesFollowTheSeenItems) {
  struct Case {
    int kind, item, chance;
  };
  // Each kind is paired with the index of its own item in the party's seen list.
  const Case cases[] = {{165, 96, 0}, {166, 92, 0}, {168, 98, 0}, {169, 97, 0}};
  for (const Case& c : cases) {
    // The flag is set before Place because the chance is read from the newly built enemy.
    party.itemSeen[c.item] = 0;
    EXPECT_EQ(Place(c.kind, 0, kAlone).dropChance, 50) << c.kind;
    party.itemSeen[c.item] = 1;
    // A second build is needed for the changed flag to show. The loop clears the flag afterwards
    // so that it does not carry over to the next kind.
    CEnemy& e = Place(c.kind, 0, kAlone);
    EXPECT_EQ(e.dropChance, 15) << c.kind;
    EXPECT_EQ(e.dropItem, c.item);
    party.itemSeen[c.item] = 0;
  }
}

}  // namespace kinds_130_169_test
