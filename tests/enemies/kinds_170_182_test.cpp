// Enemy kinds 170-182: the bosses of battles 35, 36 and 39-46, kind 174's six
// forms, and kind 179 with its three companions.
#include "enemies/enemy_actions.h"
#include "kind_scripts.h"

namespace kinds_170_182_test {

// A row with this target expects the script to write no target slot at all. That is not the same
// as 0, which is a recorded target.
constexpr int U = kUnwritten;
// One entry per enemy slot, with -1 for an empty one. The enemy under test is placed through the
// separate slot argument, so it is not listed here.
const std::vector<int> kAlone = {-1, -1, -1, -1};

// A row gives the front line, hit points, state words before, scripted rolls, expected spell,
// target slot, roll maxima and state words after. For {30, 50} on kind 170, 30 picks spell 371 and
// 50 then picks slot 1. The roll pairs sit on the edges of the ladder's steps, so moving a
// threshold by one breaks a row.
TEST_F(StateScripts, BossesWithLaddersAndCounters) {
  CheckStates(170, 0, kAlone,
              {{"xxxx", -1, {}, {29, 0}, 364, 0, {}, {}},
               {"xxxx", -1, {}, {30, 50}, 371, 1, {}, {}},
               {"xxxx", -1, {}, {60}, 356, 0, {}, {}},
               {"xxxx", -1, {}, {80}, 155, 0, {}, {}}});
  // Words 3 and 4 record that spells 388 and 389 have had their first, certain cast. At 100,000
  // hit points 389 comes first, then 388, and after that each needs its own draw below 15: {99,
  // 14} gives 389, {99, 15, 14} gives 388, and {99, 15, 15} falls back to the ladder, where 99
  // means 129. At 359,999 spell 388 is due but 389 is not yet. At 47,999 spell 389 comes without a
  // second draw.
  CheckStates(173, 0, kAlone,
              {
                  {"xxxx", -1, {}, {24, 0}, 128, 0, {}, {}},
                  {"xxxx", -1, {}, {25, 50}, 387, 1, {}, {}},
                  {"xxxx", -1, {}, {50}, 333, U, {}, {}},
                  {"xxxx", -1, {}, {65}, 356, U, {}, {}},
                  {"xxxx", -1, {}, {80}, 144, U, {}, {}},
                  {"xxxx", -1, {}, {90}, 129, U, {}, {}},
                  {"xxxx", 100000, {}, {99}, 389, U, {}, {{4, 1}, {3, 0}}},
                  {"xxxx", 100000, {{4, 1}}, {99}, 388, U, {}, {{3, 1}}},
                  {"xxxx", 100000, {{3, 1}, {4, 1}}, {99, 14}, 389, U, {}, {}},
                  {"xxxx", 100000, {{3, 1}, {4, 1}}, {99, 15, 14}, 388, U, {}, {}},
                  {"xxxx", 100000, {{3, 1}, {4, 1}}, {99, 15, 15}, 129, U, {}, {}},
                  {"xxxx", 359999, {}, {0}, 388, U, {}, {{3, 1}}},
                  {"xxxx", 359999, {{3, 1}}, {0, 15, 0}, 128, 0, {}, {}},
                  {"xxxx", 47999, {{3, 1}, {4, 1}}, {0}, 389, U, {}, {}},
              });
  // Word 3 steps through two opening casts, 349 and then 166, before the ladder opens at 2. The
  // second row rolls 0 and still gets 166, so the opening is decided by the word and not by the
  // roll.
  CheckStates(176, 0, kAlone,
              {{"xxxx", -1, {}, {24}, 349, 0, {}, {{3, 1}}},
               {"xxxx", -1, {{3, 1}}, {0}, 166, 0, {}, {{3, 2}}},
               {"xxxx", -1, {{3, 2}}, {25}, 350, 0, {}, {}},
               {"xxxx", -1, {{3, 2}}, {50}, 353, 0, {}, {}},
               {"xxxx", -1, {{3, 2}}, {75}, 359, 0, {}, {}}});
  // Word 3 is both the opening flag and a counter. While it is 0 a roll of 49 casts 173 and sets
  // it to 1, which opens the ladder; 50 casts 353 instead. In the row {5, 0, 50}, 5 picks spell
  // 133, 0 lands on the empty slot, and the script falls through to spell 320 with a new slot
  // roll, 50, giving slot 1. At count 5 spell 398 comes whatever the ladder roll, and the next
  // turn casts 173 again.
  CheckStates(177, 0, kAlone,
              {
                  {"xxxx", -1, {}, {49}, 173, 0, {}, {{3, 1}}},
                  {"xxxx", -1, {}, {50}, 353, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {19, 50}, 133, 1, {}, {}},
                  {".xxx", -1, {{3, 1}}, {5, 0, 50}, 320, 1, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {20, 0}, 320, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {40}, 171, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {60}, 178, 0, {}, {}},
                  {"xxxx", -1, {{3, 1}}, {80}, 322, 0, {}, {}},
                  {"xxxx", -1, {{3, 4}}, {99}, 398, 0, {}, {{3, 5}}},
                  {"xxxx", -1, {{3, 5}}, {0}, 173, 0, {}, {}},
              });
  CheckStates(177, 2, kAlone, {{"xxxx", -1, {{3, 4}}, {99}, 398, 2, {}, {}}});  // on itself in slot 2
  // Kind 172 answers its own lowered agility.
  Front("xxxx");
  // Both passes use the roll 65, so the buff alone separates spell 346 from 354. The enemy is
  // placed anew for each value, and the buff is set after placing and before choosing.
  for (int buff : {-1, 0}) {
    CEnemy& e = Place(172, 0, kAlone);
    battle.enemyBuff[0][BuffAgility] = buff;
    EXPECT_EQ(Choose(e, {65}).casts, std::vector<int>{buff < 0 ? 346 : 354});
  }
  CheckStates(172, 0, kAlone,
              {{"xxxx", -1, {}, {29, 0}, 0, 0, {}, {}}, {"xxxx", -1, {}, {30, 50}, 364, 1, {}, {}}});
}

TEST_F(StateScripts, Kind171TurnsItsCycleAndHoldsIt) {
  Front("xxxx");
  CEnemy& e = Place(171, 0, kAlone);
  // The cycle is 144, 104, 111, 104. Turn 12 casts 144 in place of the 104 that was due and does
  // not move the cycle: turn 13 then casts that 104. Had the cycle moved on, turn 13 would give
  // 144.
  const int expected[13] = {144, 104, 111, 104, 144, 104, 111, 104, 144, 104, 111, 144, 104};
  for (int turn = 0; turn < 13; ++turn) {
    // Spell 144 takes no roll, while 104 and 111 take one for the slot. Checking rollsUsed as well
    // catches a script that leaves a scripted roll undrawn.
    const bool aimed = expected[turn] != 144;
    const Choice got = Choose(e, aimed ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_EQ(got.casts, std::vector<int>{expected[turn]}) << turn + 1;
    EXPECT_TRUE(got.rollsUsed);
  }
  // Word 4 has counted the thirteen passes. The action roll stays 0 because the cycle picks the
  // spell and no ladder roll is made.
  EXPECT_EQ(e.work[4], 13);
  EXPECT_EQ(e.work[kWorkActionRoll], 0);
  // An empty slot moves the cycle on within the turn and counts the pass.
  CheckStates(171, 0, kAlone, {{"x...", -1, {{3, 1}, {4, 1}}, {50, 0}, 111, 0, {}, {{3, 3}, {4, 3}}}});
}

TEST_F(StateScripts, Kinds175And178) {
  Front("xxxx");
  CEnemy& e = Place(175, 0, kAlone);
  // The same enemy is kept for all seven turns and the roll is the same each time, so the change
  // of spell can come only from what it remembers. The seventh turn is back at 129, which shows a
  // cycle of six.
  for (int spell : {129, 124, 152, 153, 154, 155, 129}) EXPECT_EQ(Choose(e, {99}).casts, std::vector<int>{spell});
  // The hit points choose the ladder: one at 500,000, another at 499,999, and at 249,999 a second
  // draw that turns the top step into spell 367 when it is below 33. So {99, 32} casts 367 and
  // {99, 33} stays with 369.
  CheckStates(178, 0, kAlone,
              {
                  {"xxxx", 500000, {}, {0, 0}, 0, 0, {}, {}},
                  {"xxxx", 500000, {}, {25, 50}, 111, 1, {}, {}},
                  {"xxxx", 500000, {}, {50, 0}, 364, 0, {}, {}},
                  {"xxxx", 500000, {}, {75}, 303, 0, {}, {}},
                  {"xxxx", 499999, {}, {0, 0}, 302, 0, {}, {}},
                  {"xxxx", 499999, {}, {25, 0}, 371, 0, {}, {}},
                  {"xxxx", 499999, {}, {50}, 368, 0, {}, {}},
                  {"xxxx", 499999, {}, {75}, 369, 0, {}, {}},
                  {"xxxx", 249999, {}, {99, 32}, 367, 0, {}, {}},
                  {"xxxx", 249999, {}, {99, 33}, 369, 0, {}, {}},
              });
  struct Case {
    int hp;
    const char* front;
    std::vector<int> rolls;
    int agility;
  };
  // Below 320,000 hit points each pass adds 12 agility, not each turn: 220 becomes 232 after one
  // pass. In the last case roll 0 picks a spell whose slot roll 0 hits the empty slot, so a second
  // pass with 75 follows and the result is 244.
  const Case cases[] = {{320000, "xxxx", {75}, 220}, {319999, "xxxx", {75}, 232}, {319999, ".xxx", {0, 0, 75}, 244}};
  for (const Case& c : cases) {
    Front(c.front);
    CEnemy& k = Place(178, 0, kAlone);
    k.hp = c.hp;
    Choose(k, c.rolls);
    EXPECT_EQ(k.agility, c.agility) << c.hp;
  }
}

// ---- Kind 174's six forms.

constexpr int kCaps[6] = {1260000, 1280000, 1280000, 1240000, 1220000, 1240000};

TEST_F(StateScripts, Kind174StartsInItsInitialForm) {
  CEnemy& e = Place(174, 0, kAlone);
  EXPECT_EQ(e.work[kSixFormCurrent], 0);
  EXPECT_EQ(e.work[kSixFormTurns], 0);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(e.work[SixFormFlagWord(k)], 1);
    EXPECT_EQ(e.work[SixFormStoredWord(k)], kCaps[k - 1]);
  }
  // Word 4 counts the turns since the last change, and a request for a change puts it back to 0.
  // The limit is exact: 1,000,000 still uses the ladder, while 999,999 asks for a change with
  // spell 390 whatever the roll.
  CheckStates(174, 0, kAlone,
              {
                  {"xxxx", -1, {}, {0, 0}, 0, 0, {}, {{4, 1}}},
                  {"xxxx", 1000000, {}, {20, 50}, 392, 1, {}, {}},
                  {"xxxx", 1000000, {}, {40, 85}, 364, 2, {}, {}},
                  {"xxxx", 1000000, {}, {60}, 333, 0, {}, {}},
                  {"xxxx", 1000000, {}, {80}, 393, 0, {}, {}},
                  {"xxxx", 999999, {{4, 5}}, {99}, 390, 0, {}, {{4, 0}}},
                  // No special move in the initial form.
                  {"xxxx", 1000000, {{4, 3}}, {80}, 393, 0, {}, {{4, 4}}},
              });
}

TEST_F(StateScripts, Kind174FormLadders) {
  struct Case {
    int form;
    std::vector<int> rolls;
    int spell, target;
  };
  // The slot roll is read in two ways, depending on the spell: 50 means slot 1 for spell 172 in
  // form 1, but slot 2 for spell 141 in form 4. Rows with a single roll belong to spells that draw
  // no slot.
  const Case cases[] = {
      {1, {14, 0}, 392, 0}, {1, {15}, 393, 0},      {1, {30, 50}, 172, 1}, {1, {55, 75}, 115, 3}, {1, {80}, 140, 0},
      {2, {24, 0}, 392, 0}, {2, {25}, 393, 0},      {2, {40}, 177, 0},     {2, {60}, 368, 0},     {2, {85}, 124, 0},
      {3, {19, 0}, 392, 0}, {3, {20}, 393, 0},      {3, {30, 25}, 351, 1}, {3, {60}, 374, 0},     {3, {85}, 356, 0},
      {4, {19, 0}, 392, 0}, {4, {29}, 393, 0},      {4, {30, 50}, 141, 2}, {4, {60}, 363, 0},     {4, {85}, 349, 0},
      {5, {19, 0}, 392, 0}, {5, {20}, 393, 0},      {5, {30, 75}, 170, 3}, {5, {60}, 348, 0},     {5, {80}, 171, 0},
      {6, {24, 0}, 392, 0}, {6, {25}, 393, 0},      {6, {40}, 368, 0},     {6, {65}, 155, 0},     {6, {95}, 198, 0},
      {7, {49, 0}, 392, 0}, {7, {50}, 393, 0},
  };
  Front("xxxx");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "form " << c.form << " " << testing::PrintToString(c.rolls));
    CEnemy& e = Place(174, 0, kAlone);
    e.work[kSixFormCurrent] = c.form;
    // 1,100,000 is above the 1,000,000 limit, and the turn count is still 0 after placing. Neither
    // a forced change nor a special move can then hide the ladder.
    e.hp = 1100000;
    const Choice got = Choose(e, c.rolls);
    EXPECT_EQ(got.casts, std::vector<int>{c.spell});
    EXPECT_EQ(got.targetSlot, c.target);
    EXPECT_EQ(got.maxima, std::vector<int>(c.rolls.size(), 99));
  }
  // Each form's special move on the fourth turn after a change.
  const int specials[8] = {0, 144, 394, 375, 395, 396, 353, 397};
  for (int form = 1; form <= 7; ++form) {
    CEnemy& e = Place(174, 0, kAlone);
    e.work[kSixFormCurrent] = form;
    e.work[kSixFormTurns] = 3;
    e.hp = 1100000;
    const Choice got = Choose(e, {99});
    EXPECT_EQ(got.casts, std::vector<int>{specials[form]}) << form;
    EXPECT_EQ(got.targetSlot, 0) << form;  // fixed 0, or itself in slot 0 for spell 397
  }
}

TEST_F(StateScripts, Kind174AsksForChanges) {
  // Order matters here. A form below the limit asks at once, with no second draw. Otherwise the
  // change draw comes before the special move: at the eighth turn {99, 0} gives 390, and only {99,
  // 50} lets special move 394 through. Word 3 still holds 2 after spell 391, so choosing asks for
  // the change but does not carry it out.
  CheckStates(174, 0, kAlone,
              {
                  // Below 1,000,000 an element form is defeated: spell 391 on itself.
                  {"xxxx", 999999, {{3, 2}, {4, 7}}, {99}, 391, 0, {}, {{4, 0}, {3, 2}}},
                  // From the sixth turn a voluntary change comes on an even draw.
                  {"xxxx", 1100000, {{3, 2}, {4, 5}}, {99, 49}, 390, 0, {}, {{4, 0}}},
                  {"xxxx", 1100000, {{3, 2}, {4, 5}}, {99, 50}, 124, 0, {}, {{4, 6}}},
                  {"xxxx", 1100000, {{3, 2}, {4, 7}}, {99, 50}, 394, 0, {}, {{4, 8}}},
                  {"xxxx", 1100000, {{3, 2}, {4, 7}}, {99, 0}, 390, 0, {}, {{4, 0}}},
                  // In the final form no change is asked for.
                  {"xxxx", 10, {{3, 7}, {4, 5}}, {99}, 393, 0, {}, {{4, 6}}},
              });
  CheckStates(174, 2, kAlone, {{"xxxx", 999999, {}, {99}, 390, 2, {}, {}}});  // on itself in slot 2
}

TEST_F(StateScripts, Kind174FormsOffTheFieldRegain) {
  Front("xxxx");
  CEnemy& e = Place(174, 0, kAlone);
  e.work[kSixFormCurrent] = 1;
  e.hp = 1100000;
  e.work[SixFormStoredWord(1)] = 1000000;  // the form on the field regains nothing
  // Each pass gives a waiting form 6,000, cut off at its ceiling. Form 2 goes from 1,270,000 to
  // 1,276,000 and then stops at 1,280,000 instead of 1,282,000. Form 5 would reach 1,225,000 but
  // stops at 1,220,000 on the first turn.
  e.work[SixFormStoredWord(2)] = 1270000;
  e.work[SixFormStoredWord(5)] = 1219000;
  e.work[SixFormFlagWord(3)] = 0;  // a defeated form keeps what it had
  e.work[SixFormStoredWord(3)] = 5;
  Choose(e, {80});
  EXPECT_EQ(e.work[SixFormStoredWord(1)], 1000000);
  EXPECT_EQ(e.work[SixFormStoredWord(2)], 1276000);
  EXPECT_EQ(e.work[SixFormStoredWord(3)], 5);
  EXPECT_EQ(e.work[SixFormStoredWord(4)], 1240000);
  EXPECT_EQ(e.work[SixFormStoredWord(5)], 1220000);
  Choose(e, {80});
  EXPECT_EQ(e.work[SixFormStoredWord(2)], 1280000);
  // Two passes in one turn regain twice.
  e.work[SixFormStoredWord(2)] = 1200000;
  Front(".xxx");
  // The first 0 picks spell 392 and the second hits the empty slot, so the script starts over and
  // 80 picks spell 140. Two passes add 12,000 to 1,200,000.
  const Choice got = Choose(e, {0, 0, 80});
  EXPECT_EQ(got.casts, std::vector<int>{140});
  EXPECT_EQ(e.work[SixFormStoredWord(2)], 1212000);
  // The initial form regenerates nothing.
  CEnemy& fresh = Place(174, 0, kAlone);
  fresh.work[SixFormStoredWord(2)] = 1000;
  Front("xxxx");
  Choose(fresh, {80});
  EXPECT_EQ(fresh.work[SixFormStoredWord(2)], 1000);
}

// ---- Kind 179 and its companions.

TEST_F(StateScripts, Kind179RisesThroughItsPhases) {
  Front("xxxx");
  // Word 3 holds the phase. One hit point below 103,000,000 ends phase 0 with spell 404, whatever
  // the roll.
  CheckStates(179, 0, kAlone,
              {{"xxxx", 103000000, {}, {0}, 403, 0, {}, {{3, 0}, {4, 0}}},
               {"xxxx", 102999999, {}, {0}, 404, 0, {}, {{3, 1}}}});
  CEnemy& e = Place(179, 0, kAlone);
  e.hp = 102999999;
  Choose(e, {0});
  EXPECT_EQ(e.agility, 200);

  // Phase 1 beside kind 180: the ladder, until the companion is worn.
  const std::vector<int> one = {-1, 180, -1, -1};
  // Phase 1 can end in two ways. This table tests the leader's own hit points, where 102,499,999
  // brings spell 405; the block after it tests the companion's. The same roll, 95, casts 352 while
  // neither limit is passed.
  CheckStates(179, 0, one,
              {
                  {"xxxx", 103000000, {{3, 1}}, {0, 50}, 402, 1, {}, {{4, 1}}},
                  {"xxxx", 103000000, {{3, 1}}, {20, 25}, 170, 1, {}, {}},
                  {"xxxx", 103000000, {{3, 1}}, {40, 75}, 133, 3, {}, {}},
                  {"xxxx", 103000000, {{3, 1}}, {55}, 334, 0, {}, {}},
                  {"xxxx", 103000000, {{3, 1}}, {75}, 403, 0, {}, {}},
                  {"xxxx", 103000000, {{3, 1}}, {90}, 198, 0, {}, {}},
                  {"xxxx", 103000000, {{3, 1}}, {95}, 352, 0, {}, {}},
                  {"xxxx", 102499999, {{3, 1}}, {95}, 405, 0, {}, {{3, 2}}},
              });
  CEnemy& leader = Place(179, 0, one);
  leader.work[3] = 1;
  // One hit point below 100,000,000 counts as worn. The leader's turn then also writes the
  // companion's hit points, raising them to 100,600,000, so a phase change reaches beyond the
  // caster.
  battle.enemy[1]->hp = 99999999;
  EXPECT_EQ(Choose(leader, {95}).casts, std::vector<int>{405});
  EXPECT_EQ(battle.enemy[1]->hp, 100600000);

  // Phase 2 beside kinds 180 and 181: kind 181 worn brings phase 3.
  const std::vector<int> two = {-1, 180, 181, -1};
  CEnemy& l2 = Place(179, 0, two);
  l2.work[3] = 2;
  // Set high so that the first choice stays on the ladder and the change that follows can come
  // only from kind 181's hit points.
  l2.hp = 103000000;
  EXPECT_EQ(Choose(l2, {95}).casts, std::vector<int>{352});
  battle.enemy[2]->hp = 99999999;
  const Choice got = Choose(l2, {95});
  EXPECT_EQ(got.casts, std::vector<int>{406});
  EXPECT_EQ(got.targetSlot, 0);
  EXPECT_EQ(l2.work[3], 3);
  // The change to phase 3 rewrites the hit points of all three enemies, and the leader drops from
  // 103,000,000 to 2,000,000.
  EXPECT_EQ(l2.hp, 2000000);
  EXPECT_EQ(battle.enemy[1]->hp, 600000);
  EXPECT_EQ(battle.enemy[2]->hp, 500000);

  // Phase 3: a floor of 500,000 per enemy standing, itself included.
  l2.hp = 900000;
  EXPECT_EQ(Choose(l2, {55}).casts, std::vector<int>{334});
  // Three enemies stand, so the floor is 3 x 500,000 and 900,000 is lifted to 1,500,000. The
  // ladder still runs in the same turn.
  EXPECT_EQ(l2.hp, 1500000);
  EXPECT_EQ(l2.work[4], 2);
}

TEST_F(StateScripts, Kind179FightsAloneAgainInPhase4) {
  Front("xxxx");
  CEnemy& e = Place(179, 0, kAlone);
  e.work[3] = 3;
  e.hp = 100;
  // With no companion left, phase 3 passes to phase 4 in this one choice. The floor for a single
  // enemy lifts 100 hit points to 500,000, and the new stats are written at the same time as spell
  // 401 is chosen.
  Choice got = Choose(e, {0});
  EXPECT_EQ(got.casts, std::vector<int>{401});
  EXPECT_EQ(got.targetSlot, 0);
  EXPECT_EQ(e.work[3], 4);
  EXPECT_EQ(e.hp, 500000);
  EXPECT_EQ(e.agility, 350);
  EXPECT_EQ(e.defense, 20000);
  EXPECT_EQ(e.spirit, 20000);
  EXPECT_EQ(e.poisonResist, 50);
  EXPECT_EQ(e.paralysisResist, 50);
  EXPECT_EQ(e.deathResist, 50);
  EXPECT_EQ(e.debuffResist, 50);
  CheckStates(179, 0, kAlone,
              {
                  {"xxxx", -1, {{3, 4}}, {14, 50}, 402, 1, {}, {}}, {"xxxx", -1, {{3, 4}}, {15, 0}, 170, 0, {}, {}},
                  {"xxxx", -1, {{3, 4}}, {25}, 400, 0, {}, {}},     {"xxxx", -1, {{3, 4}}, {32}, 403, 0, {}, {}},
                  {"xxxx", -1, {{3, 4}}, {47}, 198, 0, {}, {}},     {"xxxx", -1, {{3, 4}}, {52}, 399, 0, {}, {}},
                  {"xxxx", -1, {{3, 4}}, {60}, 383, 0, {}, {}},     {"xxxx", -1, {{3, 4}}, {66}, 363, 0, {}, {}},
                  {"xxxx", -1, {{3, 4}}, {70}, 334, 0, {}, {}},     {"xxxx", -1, {{3, 4}}, {75}, 374, 0, {}, {}},
                  {"xxxx", -1, {{3, 4}}, {80}, 144, 0, {}, {}},     {"xxxx", -1, {{3, 4}}, {85}, 394, 0, {}, {}},
                  {"xxxx", -1, {{3, 4}}, {90}, 401, 0, {}, {}},
              });
}

class CompanionScripts : public StateScripts {
 protected:
  // The companion in `slot` beside a leader in slot 0 in phase `phase` (-1:
  // no leader) and the other companions the list names.
  CEnemy& Companion(int kind, int slot, int phase, std::vector<int> others) {
    // The list is taken by value, so writing the leader into it does not change the caller's copy.
    // Slot 0 is always overwritten, so whatever the caller puts there has no effect.
    others[0] = phase >= 0 ? 179 : -1;
    CEnemy& e = Place(kind, slot, others);
    // Set after placing, on the leader. The leader's word 3 is the phase, while a companion's own
    // word 3 counts passes, so the two must not be mixed up.
    if (phase >= 0) battle.enemy[0]->work[3] = phase;
    return e;
  }
};

TEST_F(CompanionScripts, Kind180Ladder) {
  Front("xxxx");
  struct Case {
    const char* front;
    std::vector<int> rolls;
    int spell, target;
  };
  // Spell 335 draws no slot and takes the first occupied one, hence slot 1 for ".xxx". In {15, 0,
  // 0, 50}, 15 picks 302 but its slot roll hits the empty slot; the script falls to 127, whose
  // slot roll 0 fails too, and then to 111, where 50 gives slot 1.
  const Case cases[] = {
      {"xxxx", {0}, 335, 0},          {".xxx", {9}, 335, 1},         {"xxxx", {10, 50}, 302, 1},
      {".xxx", {15, 0, 0, 50}, 111, 1}, {"xxxx", {20, 0}, 127, 0},   {"xxxx", {40, 0}, 111, 0},
      {"xxxx", {60}, 356, 0},         {"xxxx", {70}, 369, 0},        {"xxxx", {80}, 367, 0},
      {"xxxx", {90}, 368, 0},
  };
  for (const Case& c : cases) {
    Front(c.front);
    CEnemy& e = Companion(180, 1, 1, {-1, -1, -1, -1});
    const Choice got = Choose(e, c.rolls, 1);
    EXPECT_EQ(got.casts, std::vector<int>{c.spell}) << testing::PrintToString(c.rolls);
    EXPECT_EQ(got.targetSlot, c.target) << testing::PrintToString(c.rolls);
    EXPECT_TRUE(got.rollsUsed);
    // The companion has copied the leader's phase into its word 5.
    EXPECT_EQ(e.work[5], 1);
    EXPECT_EQ(e.work[3], 0);  // passes outside phase 3 are not counted
  }
}

TEST_F(CompanionScripts, Kinds181And182Ladders) {
  Front("xxxx");
  struct Case {
    int kind;
    std::vector<int> rolls;
    int spell, target;
  };
  const Case cases[] = {
      {181, {9, 0}, 141, 0}, {181, {10, 25}, 114, 1}, {181, {20, 75}, 115, 3}, {181, {30}, 301, 0},
      {181, {40}, 199, 0},   {181, {50}, 348, 0},     {181, {60}, 177, 0},     {181, {70}, 359, 0},
      {181, {76}, 353, 0},   {181, {82}, 173, 0},     {181, {88}, 349, 0},     {181, {94}, 350, 0},
      {182, {9, 0}, 170, 0}, {182, {10, 50}, 351, 2}, {182, {20}, 374, 0},     {182, {30}, 198, 0},
      {182, {40}, 363, 0},   {182, {50}, 150, 0},     {182, {60}, 138, 0},     {182, {70}, 366, 0},
      {182, {77}, 180, 0},   {182, {84}, 347, 0},     {182, {91}, 171, 0},
  };
  for (const Case& c : cases) {
    // Kinds 180, 181 and 182 stand in slots 1, 2 and 3, so kind - 179 gives both the place and the
    // slot to choose for.
    CEnemy& e = Companion(c.kind, c.kind - 179, 2, {-1, 180, 181, 182});
    const Choice got = Choose(e, c.rolls, c.kind - 179);
    EXPECT_EQ(got.casts, std::vector<int>{c.spell}) << c.kind << " " << testing::PrintToString(c.rolls);
    EXPECT_EQ(got.targetSlot, c.target) << c.kind << " " << testing::PrintToString(c.rolls);
  }
}

TEST_F(CompanionScripts, PhaseThreeSpecialsAndAgility) {
  Front("xxxx");
  struct Case {
    int kind;
    std::vector<int> others;  // slots 1-3 besides itself
    int passesBefore;
    std::vector<int> rolls;
    int spell, target, agility;
  };
  // The first row's 13 passes become 14, which is 15 - 1, so the special 370 replaces the ladder.
  // Agility depends on how many companions still stand: kind 181 has 200 with three, 250 with two
  // and 300 alone.
  const Case cases[] = {
      // The special on the pass that leaves m - 1: m = 15, 8, 15.
      {180, {-1, 180, 181, 182}, 13, {90}, 370, 0, 180},
      {180, {-1, 180, 181, -1}, 12, {90}, 368, 0, 240},
      {181, {-1, 180, 181, 182}, 6, {30}, 398, 2, 200},
      {182, {-1, 180, 181, 182}, 13, {30}, 383, 0, 166},
      // Two left, and one left with its 15 % draw.
      {181, {-1, -1, 181, 182}, 0, {50}, 348, 0, 250},
      {181, {-1, -1, 181, -1}, 0, {50, 14}, 398, 2, 300},
      {181, {-1, -1, 181, -1}, 0, {50, 15}, 348, 0, 300},
      {182, {-1, -1, -1, 182}, 0, {50, 15}, 150, 0, 244},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << testing::PrintToString(c.rolls));
    const int slot = c.kind - 179;
    CEnemy& e = Companion(c.kind, slot, 3, c.others);
    // Set after placing, since this row starts in the middle of a count; the check below expects
    // exactly one pass more.
    e.work[3] = c.passesBefore;
    const Choice got = Choose(e, c.rolls, slot);
    EXPECT_EQ(got.casts, std::vector<int>{c.spell});
    EXPECT_EQ(got.targetSlot, c.target);
    EXPECT_EQ(got.maxima, std::vector<int>(c.rolls.size(), 99));
    EXPECT_EQ(e.agility, c.agility);
    EXPECT_EQ(e.work[3], c.passesBefore + 1);
    EXPECT_EQ(e.work[5], 3);
  }
  // A companion whose leader is gone keeps the phase it copied last.
  CEnemy& e = Companion(182, 3, 3, {-1, -1, -1, 182});
  // The first choice raises 12 to 13, and the draw of 99 misses the 15 % special. The second
  // reaches 14 and casts 383 on the count alone, with no extra draw. It does so after the leader
  // is removed, which shows that the phase is read from the companion's word 5.
  e.work[3] = 12;
  EXPECT_EQ(Choose(e, {50, 99}, 3).casts, std::vector<int>{150});
  battle.enemy[0].reset();
  EXPECT_EQ(Choose(e, {50}, 3).casts, std::vector<int>{383});
  EXPECT_EQ(e.work[5], 3);
}

}  // namespace kinds_170_182_test
