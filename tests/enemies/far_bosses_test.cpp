// The bosses after the main story (kinds 267-283) and the floor-30 versions
// of three of them (310-312): their rungs, phases, marks and beats with
// scripted rolls, and the figures they write.
#include <tuple>

#include "script_cases.h"

namespace far_bosses_test {

constexpr int U = kUnwritten;

// The pairs in a row, as {3, 4}, are work index and value set before the turn, so a rung deep in a
// cycle is reached without playing the turns before it. A hit point figure of -1 leaves the enemy
// as built. Rolls sit on the first value of a rung or the last value of the one before, so a bound
// moved by one changes the expected spell.
TEST_F(ScriptCases, FloorBossLadders) {
  // Kind 267 with work[3] at 3 draws 0 for its move and 0 for an empty slot 0; that pass raises
  // the count to 4, so the next one casts 367 although its roll of 99 lies in the rung of 150.
  // Kind 274 does not redraw its move: in the row ".xxx" {70, 0}, spell 358 finds slot 0 empty and
  // the same 70 is read again by the ladder, which gives 413.
  Check({
      {267, 0, {}, -1, {{3, 4}}, {}, "xxxx", {99}, 367, 0},
      {267, 0, {}, -1, {}, {}, "xxxx", {14, 50}, 111, 1},
      {267, 0, {}, -1, {}, {}, "xxxx", {15, 0}, 127, 0},
      {267, 0, {}, -1, {}, {}, "xxxx", {30}, 333, 0},
      {267, 0, {}, -1, {}, {}, "xxxx", {50}, 303, 0},
      {267, 0, {}, -1, {}, {}, "xxxx", {70}, 301, 0},
      {267, 0, {}, -1, {}, {}, "xxxx", {85}, 150, 0},
      // A pass that meets an empty slot counts, and brings 367 forward.
      {267, 0, {}, -1, {{3, 3}}, {}, ".xxx", {0, 0, 99}, 367, 0},
      {268, 0, {}, -1, {}, {}, "xxxx", {99}, 166, 0},
      {268, 0, {}, -1, {{3, 3}}, {}, "xxxx", {99}, 166, 0},
      {268, 0, {}, -1, {{3, 1}}, {}, "xxxx", {14, 0}, 179, 0},
      {268, 0, {}, -1, {{3, 1}}, {}, "xxxx", {15, 0}, 161, 0},
      {268, 0, {}, -1, {{3, 1}}, {}, "xxxx", {30}, 178, 0},
      {268, 0, {}, -1, {{3, 1}}, {}, "xxxx", {45}, 324, 0},
      {268, 0, {}, -1, {{3, 1}}, {}, "xxxx", {60}, 180, 0},
      {268, 0, {}, -1, {{3, 1}}, {}, "xxxx", {70}, 353, 0},
      {268, 0, {}, -1, {{3, 1}}, {}, "xxxx", {85}, 173, 0},
      {269, 0, {}, -1, {}, {}, "xxxx", {9, 97}, 115, 3},
      {269, 0, {}, -1, {}, {}, "xxxx", {10}, 129, 0},
      {269, 0, {}, -1, {}, {}, "xxxx", {30}, 144, 0},
      {269, 0, {}, -1, {}, {}, "xxxx", {60}, 140, 0},
      {269, 0, {}, -1, {}, {}, "xxxx", {80}, 199, 0},
      {270, 0, {}, -1, {}, {}, "xxxx", {0}, 383, 0},
      {270, 0, {}, -1, {{3, 15}}, {}, "xxxx", {0}, 383, 0},
      {270, 0, {}, -1, {{3, 1}}, {}, "xxxx", {19, 0}, 169, 0},
      {270, 0, {}, -1, {{3, 1}}, {}, "xxxx", {20, 0}, 351, 0},
      {270, 0, {}, -1, {{3, 1}}, {}, "xxxx", {40}, 398, 0},
      {270, 0, {}, -1, {{3, 1}}, {}, "xxxx", {55}, 372, 0},
      {270, 0, {}, -1, {{3, 1}}, {}, "xxxx", {65}, 365, 0},
      {270, 0, {}, -1, {{3, 1}}, {}, "xxxx", {75}, 363, 0},
      {270, 0, {}, -1, {{3, 1}}, {}, "xxxx", {80}, 374, 0},
      {270, 0, {}, -1, {{3, 1}}, {}, "xxxx", {90}, 375, 0},
      // Kind 274: spell 358 on three passes of four, else its parts or ladder.
      {274, 0, {}, -1, {}, {}, "xxxx", {50, 25}, 358, 1},
      {274, 0, {}, -1, {}, {}, ".xxx", {70, 0}, 413, 0},
      {274, 0, {}, -1, {{3, 3}}, {}, "xxxx", {14}, 374, 0},
      {274, 0, {}, -1, {{3, 3}}, {}, "xxxx", {15}, 375, 0},
      {274, 0, {}, -1, {{3, 3}}, {}, "xxxx", {30}, 198, 0},
      {274, 0, {}, -1, {{3, 3}}, {}, "xxxx", {40}, 180, 0},
      {274, 0, {}, -1, {{3, 3}}, {}, "xxxx", {50}, 171, 0},
      {274, 0, {}, -1, {{3, 3}}, {}, "xxxx", {55}, 357, 0},
      {274, 0, {}, -1, {{3, 3}}, {}, "xxxx", {65}, 383, 0},
      {274, 0, {}, -1, {{3, 3}}, {}, "xxxx", {70}, 413, 0},
      {274, 0, {}, -1, {{3, 3}, {6, 1}}, {}, "xxxx", {0}, 414, 0},
      {274, 0, {}, -1, {{3, 7}, {6, 2}}, {}, "xxxx", {0}, 415, 0},
      {274, 0, {}, -1, {{3, 11}, {6, 3}}, {}, "xxxx", {0}, 416, 0},
  });
}

// Kinds 271 and 311 share one script, as do 272 and 312.
TEST_F(ScriptCases, ShieldedAndBeatingBosses) {
  // The two ladders meet at 110,000,000 hit points, where the upper one still holds. Below
  // 102,500,000 the shield cut (spell 123) comes before the ladder, but work[4] at 1 marks it as
  // done, so the same hit points with a roll of 90 give 349. With the mark set, the ladder lasts
  // down to 5,000,000; one point less gives 420 at work[3] = 1, even on that same 90.
  const std::vector<Case> shielded = {
      {271, 0, {}, 110000000, {}, {}, "xxxx", {24, 50}, 417, 1},
      {271, 0, {}, 110000000, {}, {}, "xxxx", {25, 0}, 141, 0},
      {271, 0, {}, 110000000, {}, {}, "xxxx", {40, 75}, 170, 3},
      {271, 0, {}, 110000000, {}, {}, "xxxx", {55}, 181, 0},
      {271, 0, {}, 110000000, {}, {}, "xxxx", {70}, 355, 0},
      {271, 0, {}, 110000000, {}, {}, "xxxx", {85}, 349, 0},
      {271, 0, {}, 109999999, {}, {}, "xxxx", {29, 0}, 417, 0},
      {271, 0, {}, 109999999, {}, {}, "xxxx", {30, 50}, 170, 2},
      {271, 0, {}, 109999999, {}, {}, "xxxx", {50}, 418, 0},
      {271, 0, {}, 109999999, {}, {}, "xxxx", {70}, 419, 0},
      {271, 0, {}, 109999999, {}, {}, "xxxx", {90}, 349, 0},
      {271, 0, {}, 102499999, {}, {}, "xxxx", {0}, 123, 0},
      {271, 0, {}, 102499999, {{4, 1}}, {}, "xxxx", {90}, 349, 0},
      {271, 0, {}, 5000000, {{4, 1}}, {}, "xxxx", {90}, 349, 0},
      {271, 0, {}, 4999999, {{4, 1}, {3, 1}}, {}, "xxxx", {90}, 420, 0},
  };
  // Spell 123 needs three things together: hit points below 7,000,000, a roll below 16 and a
  // fitting count in work[3]. The three rows after it change one of these each (roll 16, hit
  // points 7,000,000, count 2) and get 351, which also draws a target. Counts that reach the beat,
  // work[3] at 3 or work[4] at 1, pass over the ladder whatever the roll.
  const std::vector<Case> beating = {
      {272, 0, {}, -1, {{3, 3}}, {}, ".xx.", {99}, 421, 1},
      {272, 0, {}, -1, {{4, 1}}, {}, "xxxx", {0}, 423, 0},
      {272, 0, {}, 6999999, {}, {}, "xxxx", {15}, 123, 0},
      {272, 0, {}, 6999999, {}, {}, "xxxx", {16, 0}, 351, 0},
      {272, 0, {}, 7000000, {}, {}, "xxxx", {15, 0}, 351, 0},
      {272, 0, {}, 6999999, {{3, 2}}, {}, "xxxx", {15, 0}, 351, 0},
      {272, 0, {}, -1, {}, {}, "xxxx", {20}, 394, 0},
      {272, 0, {}, -1, {}, {}, "xxxx", {35}, 144, 0},
      {272, 0, {}, -1, {}, {}, "xxxx", {50}, 374, 0},
      {272, 0, {}, -1, {}, {}, "xxxx", {65}, 372, 0},
      {272, 0, {}, -1, {}, {}, "xxxx", {80, 97}, 197, 3},
  };
  for (const std::vector<Case>* cases : {&shielded, &beating}) {
    Check(*cases);
    // Taken by value because the lists are const and the kind is changed: 271 + 40 is 311 and 272
    // + 40 is 312. The marks and expected spells stay the same, so a change to one version of a
    // script must reach its twin or these runs fail.
    for (Case c : *cases) {
      c.kind += 40;
      Run(c);
    }
  }
}

// Each great spell has its own mark, work[3], work[4] and work[5] for 425, 426 and 424, and they
// come in that order. At 3,000,000 hit points kind 273 still begins with 425 when no mark is set;
// being low does not let it skip ahead.
TEST_F(ScriptCases, GreatSpellsAtTheirMarks) {
  // Once the three marks are set, each great spell gets a draw of its own, cast below 30, in the
  // same order. With {50, 30, 30, 29} the first two fail and 424 is cast; with {50, 30, 30, 30}
  // none is, and the 50 drawn first is used for the ladder, giving 199. Kind 310 follows the same
  // order with higher marks, the first one below 13,000,000.
  Check({
      {273, 0, {}, 9999999, {}, {}, "xxxx", {99}, 425, 0},
      {273, 0, {}, 3000000, {}, {}, "xxxx", {99}, 425, 0},
      {273, 0, {}, 3000000, {{3, 1}}, {}, "xxxx", {99}, 426, 0},
      {273, 0, {}, 3000000, {{3, 1}, {4, 1}}, {}, "xxxx", {99}, 424, 0},
      {273, 0, {}, -1, {{3, 1}, {4, 1}, {5, 1}}, {}, "xxxx", {50, 29}, 425, 0},
      {273, 0, {}, -1, {{3, 1}, {4, 1}, {5, 1}}, {}, "xxxx", {50, 30, 29}, 426, 0},
      {273, 0, {}, -1, {{3, 1}, {4, 1}, {5, 1}}, {}, "xxxx", {50, 30, 30, 29}, 424, 0},
      {273, 0, {}, -1, {{3, 1}, {4, 1}, {5, 1}}, {}, "xxxx", {50, 30, 30, 30}, 199, 0},
      {273, 0, {}, 10000000, {}, {}, "xxxx", {19, 0}, 128, 0},
      {273, 0, {}, -1, {}, {}, "xxxx", {20}, 140, 0},
      {273, 0, {}, -1, {}, {}, "xxxx", {40}, 199, 0},
      {273, 0, {}, -1, {}, {}, "xxxx", {60}, 359, 0},
      {273, 0, {}, -1, {}, {}, "xxxx", {80}, 353, 0},
      {310, 0, {}, 12999999, {}, {}, "xxxx", {99}, 425, 0},
      {310, 0, {}, 8999999, {{3, 1}}, {}, "xxxx", {99}, 426, 0},
      {310, 0, {}, 5999999, {{3, 1}, {4, 1}}, {}, "xxxx", {99}, 424, 0},
      {310, 0, {}, 13000000, {}, {}, "xxxx", {20}, 140, 0},
  });
}

// For kind 279 the count outweighs the roll: with work[4] set and the same roll of 0, work[3] at
// 0, 4 and 5 gives 303, 319 and 322. Kind 281 repeats kind 8's opening 319, its 318 below 150,000
// and the ladder rungs tested here. Kind 283 steps like kind 109, with work[3] as the step and
// work[4] as the charges.
TEST_F(ScriptCases, LaterVersionsOfEarlierBosses) {
  Check({
      {279, 0, {}, -1, {}, {}, "xxxx", {99}, 319, 0},
      {279, 0, {}, -1, {{4, 1}}, {}, "xxxx", {0}, 303, 0},
      {279, 0, {}, 199999, {{4, 1}}, {}, "xxxx", {0, 39}, 409, 0},
      {279, 0, {}, -1, {{4, 1}, {3, 5}}, {}, "xxxx", {0}, 322, 0},
      {279, 0, {}, -1, {{4, 1}, {3, 4}}, {}, "xxxx", {0}, 319, 0},
      {280, 0, {}, -1, {}, {}, "xxxx", {50}, 398, 0},
      {280, 0, {}, 479999, {{3, 1}}, {}, "xxxx", {50}, 408, 0},
      {280, 0, {}, -1, {{3, 1}}, {}, "xxxx", {0, 40}, 349, 0},
      {280, 0, {}, -1, {{3, 2}}, {}, "xxxx", {0, 40}, 383, 0},
      {281, 0, {}, -1, {}, {}, "xxxx", {50}, 319, 0},
      {281, 0, {}, 149999, {{3, 1}}, {}, "xxxx", {50}, 318, 0},
      {281, 0, {}, -1, {{3, 1}}, {}, "xxxx", {24, 0}, 133, 0},
      {281, 0, {}, -1, {{3, 1}}, {}, "xxxx", {75}, 140, 0},
      {282, 0, {}, 99999999, {}, {}, "xxxx", {99}, 454, 0},
      {282, 0, {}, 100000000, {}, {}, "xxxx", {0}, 140, 0},
      {282, 0, {}, 100000000, {}, {}, "xxxx", {25}, 322, 0},
      {283, 0, {}, -1, {}, {}, ".xxx", {50}, 327, 1},
      {283, 0, {}, -1, {{3, 4}, {4, 6}}, {}, "xxxx", {50}, 326, 0},
      {283, 0, {}, -1, {{3, 4}, {4, 1}}, {}, "xxxx", {50}, 325, 0},
      {283, 0, {}, -1, {{3, 1}}, {}, "xxxx", {0}, 319, 0},
      {283, 0, {}, -1, {{3, 1}}, {}, "xxxx", {50}, 324, 0},
  });
  // The closing case again, this time for the state it leaves: the charge count goes back to 0 and
  // the step moves from 4 to 5. Without both, the next charging step would start with old charges
  // or the cycle would stay on this one.
  CEnemy& e = Run({283, 0, {}, -1, {{3, 4}, {4, 6}}, {}, "xxxx", {50}, 326, 0});
  EXPECT_EQ(e.work[4], 0);
  EXPECT_EQ(e.work[3], 5);
}

// The pair of battle 78: the shield, the drop to one hit point while the
// partner stands hale, and one enraging with the hit points recomputed.
TEST_F(ScriptCases, GuardianPairEnragesOnce) {
  // The partner, kind 277 in slot 1, is unhurt, and 99,999,999 is one below the mark, so the hit
  // points are written down to 1. work[5] counts the passes begun below the mark.
  CEnemy* e = &Run({276, 0, {{277, 1, -1}}, 99999999, {}, {}, "xxxx", {50, 0}, 302, 0});
  EXPECT_EQ(e->hp, 1);
  EXPECT_EQ(e->work[5], 1);
  // The same turn with the partner down to 10,000 hit points: no drop.
  e = &Run({276, 0, {{277, 1, 10000}}, 99999999, {}, {}, "xxxx", {50, 0}, 302, 0});
  EXPECT_EQ(e->hp, 99999999);
  // Exactly 100,000,000 is not below the mark, so neither the hit points nor the count moves.
  e = &Run({276, 0, {{277, 1, -1}}, 100000000, {}, {}, "xxxx", {50, 0}, 302, 0});
  EXPECT_EQ(e->hp, 100000000);
  EXPECT_EQ(e->work[5], 0);
  // With no partner the guardian enrages at once. The new hit points fit twice the part above
  // 100,000,000 plus 10,000,000: 130,000,000 gives 60,000,000 + 10,000,000 = 70,000,000, and
  // 100,000,001 gives 10,000,002.
  for (const auto& [before, after] : {std::pair{130000000, 70000000}, {100000001, 10000002}, {100000000, 10000000}}) {
    e = &Run({277, 1, {}, before, {}, {}, "xxxx", {50}, 359, 0});
    EXPECT_EQ(e->hp, after) << before;
    EXPECT_EQ(e->work[6], 1);
    EXPECT_EQ(e->magic, 94000);
    EXPECT_EQ(e->agility, 932);
  }
  // The enraging does not come again.
  e->hp = 120000000;
  // work[6] is already 1, so the hit points stay. A second recomputing would turn 120,000,000 into
  // 50,000,000.
  Choose(*e, {50}, 1);
  EXPECT_EQ(e->hp, 120000000);
  // The two guardians gain different figures: kind 276 gets the 94,000 in attack where kind 277
  // gets it in magic, and their agility differs by 100.
  e = &Run({276, 0, {}, -1, {}, {}, "xxxx", {50}, 368, 0});
  EXPECT_EQ(e->attack, 94000);
  EXPECT_EQ(e->agility, 1032);
  // Six passes below the mark enrage a guardian whose partner still stands.
  e = &Run({277, 1, {{276, 0, 5000}}, 99999999, {{5, 5}}, {}, "xxxx", {50}, 359, 0});
  EXPECT_EQ(e->work[6], 1);
  EXPECT_EQ(e->hp, 10000000);
}

// These figures are written into the enemy's own fields, so they last beyond the turn and can add
// up. Some cases therefore go on with the same enemy through Choose instead of starting a new one.
TEST_F(ScriptCases, BossFiguresWritten) {
  // Kind 267 grows on every turn it begins below its mark.
  CEnemy* e = &Run({267, 0, {}, 2999999, {}, {}, "xxxx", {30}, 333, 0});
  EXPECT_EQ(e->attack, 26200 + 2000);
  EXPECT_EQ(e->agility, 400 + 24);
  Choose(*e, {30}, 0);
  EXPECT_EQ(e->attack, 26200 + 4000);
  e = &Run({267, 0, {}, 3000000, {}, {}, "xxxx", {30}, 333, 0});
  EXPECT_EQ(e->attack, 26200);
  // Kind 271 cuts its shield once.
  e = &Run({271, 0, {}, 102499999, {}, {}, "xxxx", {0}, 123, 0});
  // The cut lowers hp but leaves maxHp, so the enemy now stands below 5,000,000 for good unless
  // healed. The next two turns show 420 and 123 taking turns there, on the same roll of 0.
  EXPECT_EQ(e->hp, 2500000);
  EXPECT_EQ(e->maxHp, 115000000);
  EXPECT_EQ(Choose(*e, {0}, 0).casts, std::vector<int>{420});
  EXPECT_EQ(Choose(*e, {0}, 0).casts, std::vector<int>{123});
  // Kind 274's four parts set its guard and speed.
  e = &Run({274, 0, {}, -1, {{3, 3}}, {}, "xxxx", {70}, 413, 0});
  EXPECT_EQ(e->work[6], 1);
  EXPECT_EQ(e->debuffResist, 0);
  EXPECT_EQ(e->agility, 650);
  // The count is set by hand to 7, 11 and 15, the passes of remainder 3 by four, to skip the turns
  // of spell 358 between the parts. work[6] remembers the part reached and returns to 0 after 416,
  // which also gives back the debuff resistance of 50 and the agility of 450.
  e->work[3] = 7;
  EXPECT_EQ(Choose(*e, {0}, 0).casts, std::vector<int>{414});
  e->work[3] = 11;
  EXPECT_EQ(Choose(*e, {0}, 0).casts, std::vector<int>{415});
  e->work[3] = 15;
  EXPECT_EQ(Choose(*e, {0}, 0).casts, std::vector<int>{416});
  EXPECT_EQ(e->work[6], 0);
  EXPECT_EQ(e->debuffResist, 50);
  EXPECT_EQ(e->agility, 450);
}

// Kind 275 turns two elements weak each turn and acts in bursts of three.
TEST_F(ScriptCases, TurningElements) {
  // Elements count from 1 but resist from 0, so the weak elements 2 and 3 are resist[1] and
  // resist[2]. The next turn moves the pair on by one: resist[1] returns to 500 and resist[3]
  // falls to 100. Agility stands at 10000 within the burst and drops to 360 on the turn that
  // waits.
  CEnemy& e = Run({275, 0, {}, -1, {}, {}, "xxxx", {50}, 114, 1});
  const int firstResist[6] = {500, 100, 100, 500, 500, 500};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(e.resist[i], firstResist[i]) << i;
  EXPECT_EQ(e.agility, 10000);
  // Second turn: elements 3 and 4; the move of element 4.
  Choice c = Choose(e, {0}, 0);
  EXPECT_EQ(c.casts, std::vector<int>{141});
  EXPECT_EQ(e.resist[2], 100);
  EXPECT_EQ(e.resist[3], 100);
  EXPECT_EQ(e.resist[1], 500);
  // Third turn: it waits and rolls its band's ladder.
  c = Choose(e, {19, 0}, 0);
  EXPECT_EQ(c.casts, std::vector<int>{165});
  EXPECT_EQ(e.agility, 360);
  // The bands: at 70 % it is upper, just below middle, below 35 % lower.
  struct Band {
    int hp;
    int spell;
  };
  // Dividing before multiplying keeps the sum within an int: 64,000,000 * 70 would be
  // 4,480,000,000, past its limit, while 640,000 * 70 is 44,800,000.
  const int maxHp = 64000000;
  // Each band is tried at its lowest value and one point below. Hit points one above the maximum
  // belong to none of the upper bands and get 394, the lower band's spell.
  for (const Band& b : {Band{maxHp / 100 * 70, 114}, Band{maxHp / 100 * 70 - 1, 177}, Band{maxHp / 100 * 35, 177},
                        Band{maxHp / 100 * 35 - 1, 394}, Band{maxHp + 1, 394}}) {
    // Of these spells 114 alone draws a target, so the other bands get an empty list of rolls.
    CEnemy& f = Run({275, 0, {}, b.hp, {}, {}, "xxxx", b.spell == 114 ? std::vector<int>{0} : std::vector<int>{},
                     b.spell, 0});
    (void)f;
  }
  // The weak elements run round from 6 to 1.
  CEnemy& g = Run({275, 0, {}, 1, {{4, 6}, {5, 5}}, {}, "xxxx", {}, 359, 0});
  EXPECT_EQ(g.resist[0], 100);
  EXPECT_EQ(g.resist[5], 100);
}

// Kind 278 grows with the wins over it, read from event state 3013.
TEST_F(ScriptCases, GrowingBossFigures) {
  struct Row {
    int wins, hp, attack, guard, magic, agility, drop, mends, restores;
  };
  // Hit points grow by 7,500,000 a win, agility by 16 and the drop chance by 1; 47 wins give
  // 100,000,000 + 352,500,000 and 880 + 752. At 255 wins the hit points reach 2,012,500,000, still
  // inside an int's 2,147,483,647, which a count of 999 would far exceed without the limit.
  const Row rows[] = {
      {0, 100000000, 132000, 200000, 188000, 880, 100, 5, 1},
      {1, 107500000, 139050, 205020, 197245, 896, 101, 5, 1},
      {10, 175000000, 210600, 252000, 289900, 1040, 110, 8, 1},
      {47, 452500000, 657930, 479180, 849525, 1632, 147, 20, 1},
      {100, 850000000, 1728000, 900000, 2152000, 2480, 200, 20, 3},
      {255, 2012500000, 7759049, 2775500, 9346324, 4960, 355, 20, 6},
      // A damaged state outside 0-255 is held to the range.
      {-4, 100000000, 132000, 200000, 188000, 880, 100, 5, 1},
      {999, 2012500000, 7759049, 2775500, 9346324, 4960, 355, 20, 6},
  };
  for (const Row& r : rows) {
    NextCase();
    // The wins must be written before Build, since the figures are checked straight after it with
    // no turn played.
    events.eventState[3013] = r.wins;
    CEnemy& e = Build(278);
    SCOPED_TRACE(testing::Message() << "wins " << r.wins);
    EXPECT_EQ(e.level, 1000);
    EXPECT_EQ(e.hp, r.hp);
    EXPECT_EQ(e.maxHp, r.hp);
    EXPECT_EQ(e.attack, r.attack);
    EXPECT_EQ(e.defense, r.guard);
    EXPECT_EQ(e.spirit, r.guard);
    EXPECT_EQ(e.magic, r.magic);
    EXPECT_EQ(e.agility, r.agility);
    EXPECT_EQ(e.dropChance, r.drop);
    EXPECT_EQ(e.dropItem, 148);
    EXPECT_EQ(e.work[4], r.mends);
    EXPECT_EQ(e.work[5], r.restores);
    EXPECT_EQ(e.work[6], 1);
    EXPECT_EQ(e.exp, 6400000);
  }
  // The last row leaves 999 behind, so the state goes back to no wins.
  events.eventState[3013] = 0;
}

TEST_F(ScriptCases, GrowingBossTurns) {
  events.eventState[3013] = 0;
  // With no wins the maximum is 100,000,000, so 1,000,000 hit points are one percent. work[4]
  // holds the mends left and work[5] the restores; each is drawn for ahead of the move and cast
  // below 10, so {10, 9} fails the mend and then plays 427. Most rows set them to 0 to keep those
  // draws out. The turn is counted before the set is chosen: work[3] = 0 plays turn 1, and 1 plays
  // turn 2.
  Check({
      // Full: move set 0.
      {278, 0, {}, -1, {}, {}, "xxxx", {9}, 427, 0},
      {278, 0, {}, -1, {}, {}, "xxxx", {10, 50}, 433, 1},
      {278, 0, {}, -1, {}, {}, "xxxx", {20, 75}, 428, 3},
      {278, 0, {}, -1, {}, {}, "xxxx", {30}, 429, 0},
      {278, 0, {}, -1, {}, {}, "xxxx", {50}, 430, 0},
      {278, 0, {}, -1, {}, {}, "xxxx", {70}, 431, 0},
      {278, 0, {}, -1, {}, {}, "xxxx", {80}, 432, 0},
      {278, 0, {}, -1, {}, {}, "xxxx", {90}, 434, 0},
      // At exactly 75 % no mend roll, at exactly 70 % still set 0.
      {278, 0, {}, 75000000, {}, {}, "xxxx", {9}, 427, 0},
      {278, 0, {}, 70000000, {{4, 0}}, {}, "xxxx", {9}, 427, 0},
      {278, 0, {}, 74999999, {}, {}, "xxxx", {9}, 451, 0},
      {278, 0, {}, 74999999, {}, {}, "xxxx", {10, 9}, 427, 0},
      {278, 0, {}, 74999999, {{4, 0}}, {}, "xxxx", {9}, 427, 0},
      // Below 70 %: set 1 on odd turns, set 0 on even ones.
      {278, 0, {}, 69999999, {{4, 0}}, {}, "xxxx", {0, 0}, 435, 0},
      {278, 0, {}, 69999999, {{4, 0}, {3, 1}}, {}, "xxxx", {0}, 427, 0},
      {278, 0, {}, 69999999, {{4, 0}}, {}, "xxxx", {10, 0}, 436, 0},
      {278, 0, {}, 69999999, {{4, 0}}, {}, "xxxx", {20, 0}, 437, 0},
      {278, 0, {}, 69999999, {{4, 0}}, {}, "xxxx", {40}, 438, 0},
      {278, 0, {}, 69999999, {{4, 0}}, {}, "xxxx", {50}, 439, 0},
      {278, 0, {}, 69999999, {{4, 0}}, {}, "xxxx", {60}, 440, 0},
      {278, 0, {}, 69999999, {{4, 0}}, {}, "xxxx", {70}, 441, 0},
      {278, 0, {}, 69999999, {{4, 0}}, {}, "xxxx", {80}, 442, 0},
      {278, 0, {}, 69999999, {{4, 0}}, {}, "xxxx", {90}, 443, 0},
      // At exactly 25 %: no restore roll, set by turn % 2.
      {278, 0, {}, 25000000, {{4, 0}}, {}, "xxxx", {90}, 443, 0},
      {278, 0, {}, 24999999, {{4, 0}}, {}, "xxxx", {9}, 452, 0},
      // Below 25 %: set 2 on turns of remainder 2.
      {278, 0, {}, 24999999, {{4, 0}, {5, 0}, {3, 1}}, {}, "xxxx", {0}, 444, 0},
      {278, 0, {}, 24999999, {{4, 0}, {5, 0}, {3, 1}}, {}, "xxxx", {10}, 445, 0},
      {278, 0, {}, 24999999, {{4, 0}, {5, 0}, {3, 1}}, {}, "xxxx", {30}, 446, 0},
      {278, 0, {}, 24999999, {{4, 0}, {5, 0}, {3, 1}}, {}, "xxxx", {40}, 447, 0},
      {278, 0, {}, 24999999, {{4, 0}, {5, 0}, {3, 1}}, {}, "xxxx", {60}, 448, 0},
      {278, 0, {}, 24999999, {{4, 0}, {5, 0}, {3, 1}}, {}, "xxxx", {70}, 449, 0},
      {278, 0, {}, 24999999, {{4, 0}, {5, 0}, {3, 1}}, {}, "xxxx", {80}, 450, 0},
      {278, 0, {}, 24999999, {{4, 0}, {5, 0}, {3, 1}}, {}, "xxxx", {90}, 453, 0},
  });
  // Spell 441 raises the resistances for three turns; 450 arms it for four.
  CEnemy& e = Run({278, 0, {}, 69999999, {{4, 0}}, {}, "xxxx", {70}, 441, 0});
  EXPECT_EQ(e.work[6], 4);
  // work[6] falls by one before the resistances are written, a hundred for each step: 4 becomes 3
  // for 300, then 200, then 100. It rests at 1, the value a new enemy has, so the fourth turn
  // shows 100 again.
  const int expected[] = {300, 200, 100, 100};
  for (int level : expected) {
    Choose(e, {30}, 0);
    EXPECT_EQ(e.resist[0], level);
  }
  CEnemy& f = Run({278, 0, {}, 24999999, {{4, 0}, {5, 0}, {3, 1}}, {}, "xxxx", {80}, 450, 0});
  EXPECT_EQ(f.work[7], 5);
  // Full hit points keep the script on move set 0, where a roll of 30 gives 429 without a target
  // roll, so one roll is enough for each turn below. The raised guard comes from work[7] and does
  // not depend on them.
  f.hp = f.maxHp;
  for (int turn = 0; turn < 4; ++turn) {
    Choose(f, {30}, 0);
    EXPECT_EQ(f.defense, 1000000000);
    EXPECT_EQ(f.spirit, 1000000000);
  }
  Choose(f, {30}, 0);
  EXPECT_EQ(f.defense, 200000);
  EXPECT_EQ(f.spirit, 200000);
}

}  // namespace far_bosses_test
