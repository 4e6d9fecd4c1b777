// Enemy kinds 55-85 (but 68, 82 and 84): the enemies of floors 7-9, the rare
// foe's versions and the bosses of battles 18, 20, 21, 23 and 25.
#include "kind_scripts.h"

namespace kinds_55_85_test {

constexpr int U = kUnwritten;
const std::vector<int> kAlone = {-1, -1, -1, -1};

TEST_F(KindScripts, FloorSevenKinds) {
  // A row gives the kind, front line, hit points, rolls, spell and target. Some spells draw no
  // slot and take the first occupied one, as spell 152 does with slot 2 for "..xx". Spell 173 of
  // kind 60 records slot 0 even when that slot is empty.
  Check({
      {55, "xxxx", -1, {49, 50}, 111, 1},
      {55, ".xxx", -1, {50}, 128, 1},
      {56, "xxxx", -1, {49, 85}, 169, 2},
      {56, "..xx", -1, {50}, 152, 2},
      {56, "xxxx", -1, {99}, 152, 0},
      {57, "xxxx", -1, {49, 0}, 170, 0},
      {57, "xxxx", -1, {50, 75}, 171, 3},
      // Spell 171 takes the whole front but its roll on an empty slot draws again.
      {57, "xxx.", -1, {60, 75, 60, 74}, 171, 2},
      {58, "xxxx", -1, {24, 0}, 172, 0},
      {58, "xxxx", -1, {25, 50}, 111, 1},
      {58, "xxxx", -1, {50, 85}, 127, 2},
      {58, "xxxx", -1, {74, 97}, 127, 3},
      {58, "xxxx", -1, {75, 0}, 160, 0},
      {59, "xxxx", -1, {24, 0}, 104, 0},
      {59, "xxxx", -1, {25, 50}, 160, 1},
      {60, ".xxx", -1, {49}, 173, 0},
      {60, "xxxx", -1, {50}, 166, 0},
      {76, "xxxx", -1, {24, 0}, 0, 0},
      {76, "xxxx", -1, {25, 50}, 186, 1},
      {76, "xxxx", -1, {74, 0}, 186, 0},
      {76, "xxxx", -1, {75}, 187, U},
  });
}

TEST_F(KindScripts, FloorEightKinds) {
  // Rows come in pairs around each step of a ladder: 24 and 25, or 59 and 60. Spells with target U
  // must not touch the target slot, and they take no slot roll, so their rows have a single roll.
  Check({
      {61, "xxxx", -1, {24, 25}, 114, 1},
      {61, "xxxx", -1, {25}, 177, U},
      {61, "xxxx", -1, {74}, 177, U},
      {61, "xxxx", -1, {75}, 150, U},
      {62, "xxxx", -1, {49}, 113, U},
      {62, "...x", -1, {50}, 138, U},
      {63, "xxxx", -1, {69, 0}, 0, 0},
      {63, "xxxx", -1, {70, 50}, 111, 1},
      {64, "xxxx", -1, {29, 0}, 0, 0},
      {64, "xxxx", -1, {30, 97}, 161, 3},
      {64, "xxxx", -1, {59, 85}, 161, 2},
      {64, "xxxx", -1, {60}, 150, U},
      {65, "xxxx", -1, {49, 75}, 133, 3},
      {65, "xxxx", -1, {50}, 178, U},
      {66, "xxxx", -1, {49, 0}, 143, 0},
      {66, "xxxx", -1, {50, 50}, 179, 2},
      {67, "xxxx", -1, {65, 0}, 0, 0},
      {67, "xxxx", -1, {66}, 180, U},
      {77, "xxxx", -1, {29, 0}, 186, 0},
      {77, "xxxx", -1, {30}, 187, U},
      {77, "xxxx", -1, {59}, 187, U},
      {77, "xxxx", -1, {60}, 188, U},
      {77, "xxxx", -1, {89}, 188, U},
      {77, "xxxx", -1, {90}, 189, 0},
  });
}

TEST_F(KindScripts, FloorNineKinds) {
  // The slot rolls 0, 50, 85 and 97 land in slots 0, 1, 2 and 3 here. In the row {33, 99, 0, 50}
  // the rolls 33 and 99 pick spells 132 and 181, which are both refused; 0 then picks 104 and 50
  // gives slot 1.
  Check({
      {69, "xxxx", -1, {65, 0}, 0, 0},
      {69, "xxxx", -1, {66, 50}, 104, 1},
      {70, "xxxx", -1, {74, 0}, 0, 0},
      {70, "xxxx", -1, {75, 85}, 302, 2},
      {71, "xxxx", -1, {9, 0}, 0, 0},
      {71, "xxxx", -1, {10, 0}, 111, 0},
      {71, "xxxx", -1, {29, 50}, 111, 1},
      {71, "xxxx", -1, {30, 85}, 127, 2},
      {71, "xxxx", -1, {64, 97}, 127, 3},
      {71, "xxxx", -1, {65, 0}, 160, 0},
      {72, "xxxx", -1, {99, 97}, 0, 3},
      {73, "xxxx", -1, {32, 85}, 104, 2},
      {73, "xxxx", -1, {33}, 132, U},
      {73, "xxxx", -1, {65}, 132, U},
      {73, "xxxx", -1, {66}, 181, U},
      {73, "xxxx", -1, {99}, 181, U},
      // Its first turn remembers slot 0: only spell 104 can end it while that is empty.
      {73, ".xxx", -1, {33, 99, 0, 50}, 104, 1},
      {74, "xxxx", -1, {29, 0}, 0, 0},
      {74, "xxxx", -1, {30}, 130, 0},
      {74, "xxxx", -1, {59}, 130, 0},
      {74, "xxxx", -1, {60}, 131, U},
  });
}

TEST_F(StateScripts, SelfSpellsAimAtTheCastersOwnSlot) {
  // The casters stand away from slot 0, because in slot 0 a target fixed at 0 would look the same
  // as the caster's own slot.
  CheckAt(74, 3, "xxxx", {{kAlone, {30}, 130, 3}});
  CheckAt(77, 2, "xxxx", {{kAlone, {90}, 189, 2}});
  // Kind 73 keeps a remembered slot that still holds a member.
  CheckStates(73, 0, kAlone, {{"xx.x", -1, {{kWorkTarget, 3}}, {40}, 132, U, {}, {{kWorkTarget, 3}}}});
}

TEST_F(StateScripts, Kind75AlternatesItsStances) {
  Front("xxxx");
  CEnemy& e = Place(75, 0, kAlone);
  EXPECT_EQ(e.defense, 1600);
  EXPECT_EQ(e.spirit, 1600);
  struct T {
    std::vector<int> rolls;
    int spell, target, defense, spirit;
  };
  // Turn 1 doubles defense from 1600 to 3200, and turns 5 and 10 swap which of the two stats is
  // doubled. The turns before a swap, 4 and 9, cast 184 and 185 whatever the roll. The same enemy
  // is used throughout, so the order of the rows is part of the test.
  const T turns[] = {
      {{0, 0}, 0, 0, 3200, 1600},   {{15, 50}, 182, 1, 3200, 1600}, {{60, 85}, 161, 2, 3200, 1600},
      {{99}, 184, 0, 3200, 1600},   {{44}, 183, 0, 1600, 3200},     {{45, 75}, 170, 3, 1600, 3200},
      {{60}, 168, 0, 1600, 3200},   {{80}, 138, 0, 1600, 3200},     {{0}, 185, 0, 1600, 3200},
      {{80, 0}, 165, 0, 3200, 1600}, {{14, 97}, 0, 3, 3200, 1600},
  };
  int c = 0;
  for (const T& t : turns) {
    SCOPED_TRACE(++c);
    const Choice got = Choose(e, t.rolls);
    EXPECT_EQ(got.casts, std::vector<int>{t.spell});
    EXPECT_EQ(got.targetSlot, t.target);
    EXPECT_EQ(got.maxima, std::vector<int>(t.rolls.size(), 99));
    EXPECT_EQ(e.work[3], c);
    EXPECT_EQ(e.defense, t.defense);
    EXPECT_EQ(e.spirit, t.spirit);
  }
  // An empty slot starts a pass that counts again: from c = 2 to c = 4.
  CheckStates(75, 0, kAlone,
              {{".xxx", -1, {{3, 2}}, {10, 0, 5}, 184, 1, {}, {{3, 4}}},
               {"xxxx", -1, {{3, 3}}, {0}, 184, 0, {}, {{3, 4}}},
               {".x.x", -1, {{3, 8}}, {0}, 185, 0, {}, {{3, 9}}}});
}

TEST_F(StateScripts, Kind78CastsOnSixthsAndFifths) {
  Front("xxxx");
  CEnemy& e = Place(78, 0, kAlone);
  struct T {
    std::vector<int> rolls;
    int spell, target;
  };
  // Spell 189 comes on turns 1, 6 and 12, and spell 190 on turns 2, 5 and 10. On the other turns
  // the roll decides: below 40 gives 186, below 70 gives 187, and the rest 188.
  const T turns[] = {{{50}, 189, 0}, {{50}, 190, 0}, {{0, 50}, 186, 1}, {{40}, 187, U}, {{99}, 190, 0},
                     {{99}, 189, 0}, {{70}, 188, U}, {{69}, 187, U},    {{39, 97}, 186, 3}, {{0}, 190, 0},
                     {{0, 0}, 186, 0}, {{0}, 189, 0}};
  for (const T& t : turns) {
    const Choice got = Choose(e, t.rolls);
    EXPECT_EQ(got.casts, std::vector<int>{t.spell}) << e.work[3];
    EXPECT_EQ(got.targetSlot, t.target) << e.work[3];
  }
  // Count 30 is a multiple of both 5 and 6, and spell 189 wins. In the second row the empty slot
  // ends pass 4, and pass 5 casts 190 on the first occupied slot.
  CheckStates(78, 0, kAlone,
              {{"xxxx", -1, {{3, 29}}, {0}, 189, 0, {}, {{3, 30}}},
               {".xxx", -1, {{3, 3}}, {0, 0, 99}, 190, 1, {}, {{3, 5}}}});
}

TEST_F(StateScripts, Kind79SummonsItsSoldiers) {
  const std::vector<int> one = {-1, 80, -1, -1};
  const std::vector<int> three = {-1, 80, 81, 80};
  // The first turn summons whatever the rolls, without the follow-up flag.
  CheckStates(79, 0, kAlone, {{"xxxx", -1, {}, {99}, 191, 0, {}, {{3, 1}, {4, 0}}}});
  // The first roll is for the ladder and the second for summoning, so a refused summons goes back
  // to the roll already made: {35, 99} casts 192. Word 4 is the follow-up flag; when it is set and
  // no summons comes, spell 193 replaces the ladder and clears it.
  CheckStates(79, 0, kAlone,
              {
                  // Alone: a draw below 80 summons and arms the follow-up.
                  {"xxxx", -1, {{3, 1}}, {50, 79}, 191, 0, {}, {{3, 2}, {4, 1}}},
                  {"xxxx", -1, {{3, 1}}, {0, 80, 50}, 194, 1, {}, {{4, 0}}},
                  {"xxxx", -1, {{3, 1}, {4, 1}}, {50, 80}, 193, 0, {}, {{4, 0}}},
                  // Every sixth pass casts spell 196, even with the follow-up armed.
                  {"xxxx", -1, {{3, 5}, {4, 1}}, {50}, 196, 0, {}, {{3, 6}, {4, 1}}},
                  {"xxxx", -1, {{3, 2}}, {35, 99}, 192, U, {}, {}},
                  {"xxxx", -1, {{3, 2}}, {84, 99}, 150, U, {}, {}},
                  {"xxxx", -1, {{3, 2}}, {85, 99}, 195, U, {}, {}},
                  // An empty slot raises the count again: the pass at c = 6 casts spell 196.
                  {".xxx", -1, {{3, 4}}, {0, 99, 0, 7}, 196, 0, {}, {{3, 6}}},
              });
  // With one soldier standing, the summons needs a draw below 30. If that fails, a third draw
  // gives another chance: 0 summons and 1 does not.
  CheckStates(79, 0, one,
              {
                  {"xxxx", -1, {{3, 1}}, {50, 29}, 191, 0, {}, {{4, 1}}},
                  {"xxxx", -1, {{3, 1}}, {50, 30, 0}, 191, 0, {}, {{4, 1}}},
                  {"xxxx", -1, {{3, 1}}, {50, 30, 1}, 192, U, {}, {{4, 0}}},
                  {"xxxx", -1, {{3, 1}, {4, 1}}, {50, 99, 1}, 193, 0, {}, {{4, 0}}},
              });
  // With three soldiers there is no free slot, so no summons draw is made and a single roll is
  // enough.
  CheckStates(79, 0, three,
              {{"xxxx", -1, {{3, 1}}, {70}, 150, U, {}, {}},
               {"xxxx", -1, {{3, 1}, {4, 1}}, {70}, 193, 0, {}, {{4, 0}}}});
}

TEST_F(KindScripts, Kind79sSoldiers) {
  // A roll of 50 settles on no spell for kind 81. The script keeps drawing until a 0 picks spell
  // 170, and the last 0 gives slot 0.
  Check({
      {80, "xxxx", -1, {39, 0}, 0, 0},
      {80, "xxxx", -1, {40, 50}, 127, 1},
      {80, "xxxx", -1, {79, 0}, 127, 0},
      {80, "xxxx", -1, {80, 97}, 160, 3},
      {81, "xxxx", -1, {34, 24}, 170, 0},
      {81, "xxxx", -1, {35, 25}, 133, 1},
      {81, "xxxx", -1, {49, 75}, 133, 3},
      {81, "xxxx", -1, {50, 99, 0, 0}, 170, 0},
  });
}

TEST_F(StateScripts, Kind83ChargesOncePerBand) {
  const std::vector<int> g = {99, 100};  // the guard draw's maximum is 100
  // Word 5 holds the last band charged for, and word 6 says that the strike, spell 305, is due.
  // Falling straight to 14,999 sets word 5 to 3 with a single charge. For spell 304, word 3
  // matches the number of members standing and word 4 the place among them: for ".x.x", place 1 of
  // two is slot 3.
  CheckStates(83, 0, kAlone,
              {
                  {"xxxx", 90000, {}, {0, 51}, 304, 0, {}, {{5, 0}, {6, 0}}},
                  {"xxxx", 89999, {}, {0}, 123, 0, {}, {{5, 1}, {6, 1}}},
                  {"xxxx", 89999, {{5, 1}, {6, 1}}, {99}, 305, 0, {}, {{5, 1}, {6, 0}}},
                  {"xxxx", 60000, {}, {0}, 123, 0, {}, {{5, 1}}},
                  {"xxxx", 59999, {{5, 1}}, {0}, 123, 0, {}, {{5, 2}, {6, 1}}},
                  {"xxxx", 59999, {{5, 2}}, {0, 51}, 304, 0, {}, {}},
                  {"xxxx", 14999, {}, {0}, 123, 0, {}, {{5, 3}}},
                  {"xxxx", 14999, {{5, 3}}, {0, 24}, 307, 0, g, {}},
                  // A charge due before the strike puts the strike off.
                  {"xxxx", 14999, {{5, 2}, {6, 1}}, {0}, 123, 0, {}, {{5, 3}, {6, 1}}},
                  {"xxxx", 39999, {{5, 2}}, {0, 24}, 307, 0, g, {}},
                  {"xxxx", 39999, {{5, 2}}, {0, 25, 51}, 304, 0, {99, 100, 99}, {}},
                  {"xxxx", 40000, {{5, 2}}, {0, 50}, 304, 1, {}, {{3, 4}, {4, 1}}},
                  {".x.x", -1, {}, {39, 51}, 304, 1, {}, {{3, 2}, {4, 0}}},
                  {".x.x", -1, {}, {0, 50}, 304, 3, {}, {{3, 2}, {4, 1}}},
                  {"xxxx", -1, {}, {40, 51}, 302, 0, {}, {}},
                  {"xxxx", -1, {}, {69, 50}, 302, 1, {}, {}},
                  {"xxxx", -1, {}, {70, 0}, 0, 0, {}, {}},
                  {"xxxx", -1, {}, {79, 97}, 0, 3, {}, {}},
                  {"xxxx", -1, {}, {80, 50}, 306, 1, {}, {}},
                  // The attack's empty slot falls to spell 306 with a new roll.
                  {".xxx", -1, {}, {75, 0, 50}, 306, 1, {}, {}},
                  {".xxx", -1, {}, {75, 0, 0, 99, 85}, 306, 2, {}, {}},
              });
}

TEST_F(StateScripts, Kind85ThreePhasesAndForms) {
  const std::vector<int> none = {};
  // Word 3 is the phase, word 6 the form and word 4 the count of passes. A phase change takes two
  // turns: spell 383 raises word 3, then 385 or 386 brings word 6 level with it. Each of these
  // spells comes only when word 6 is exactly one step behind, so a form left at 0 in phase 2 stays
  // there.
  CheckStates(85, 0, kAlone,
              {
                  {"xxxx", 400000, {}, {0, 24}, 376, 0, none, {{3, 0}, {4, 1}}},
                  {"xxxx", 399999, {}, {50}, 383, U, none, {{3, 1}, {6, 0}}},
                  {"xxxx", 399999, {{3, 1}}, {50}, 385, 0, none, {{6, 1}}},
                  {"xxxx", 199999, {{3, 1}, {6, 1}}, {50}, 383, U, none, {{3, 2}}},
                  {"xxxx", 199999, {{3, 2}, {6, 1}}, {50}, 386, 0, none, {{6, 2}}},
                  {"xxxx", 199999, {{3, 2}, {6, 2}, {4, 3}}, {50}, 382, 0, none, {{4, 4}}},
                  // A fall straight to phase 2 before spell 385 skips both changes.
                  {"xxxx", 150000, {{3, 1}}, {50}, 383, U, none, {{3, 2}, {6, 0}}},
                  {"xxxx", 150000, {{3, 2}}, {99}, 381, U, none, {{6, 0}}},
                  // Phase 1's ladder.
                  {"xxxx", 300000, {{3, 1}, {6, 1}}, {14, 50}, 376, 2, none, {}},
                  {"xxxx", 300000, {{3, 1}, {6, 1}}, {15}, 334, U, none, {}},
                  {"xxxx", 300000, {{3, 1}, {6, 1}}, {25}, 363, U, none, {}},
                  {"xxxx", 300000, {{3, 1}, {6, 1}}, {44}, 322, U, none, {}},
                  {"xxxx", 300000, {{3, 1}, {6, 1}}, {45}, 379, U, none, {}},
                  {"xxxx", 300000, {{3, 1}, {6, 1}}, {60}, 377, U, none, {}},
                  {"xxxx", 300000, {{3, 1}, {6, 1}}, {80}, 378, U, none, {}},
                  // Phase 0's and phase 2's.
                  {"xxxx", -1, {}, {25}, 379, U, none, {}},
                  {"xxxx", -1, {}, {50}, 334, U, none, {}},
                  {"xxxx", -1, {}, {75}, 178, U, none, {}},
                  {"xxxx", 100, {{3, 2}, {6, 2}}, {9, 75}, 376, 3, none, {}},
                  {"xxxx", 100, {{3, 2}, {6, 2}}, {10}, 334, U, none, {}},
                  {"xxxx", 100, {{3, 2}, {6, 2}}, {20}, 322, U, none, {}},
                  {"xxxx", 100, {{3, 2}, {6, 2}}, {30}, 379, U, none, {}},
                  {"xxxx", 100, {{3, 2}, {6, 2}}, {45}, 377, U, none, {}},
                  {"xxxx", 100, {{3, 2}, {6, 2}}, {60}, 378, U, none, {}},
                  {"xxxx", 100, {{3, 2}, {6, 2}}, {75}, 381, U, none, {}},
                  // An empty slot for spell 376 counts another pass: t = 4 brings spell 382.
                  {".xxx", 100, {{3, 2}, {6, 2}, {4, 2}}, {0, 0, 50}, 382, 0, none, {{4, 4}}},
              });
}

TEST_F(StateScripts, Kind85AnswersLoweredStats) {
  struct Case {
    int phase;
    int buffs[kBuffCount];
    std::vector<int> rolls;
    int spell, target;
  };
  // In phase 2 a single point off the stat at index 4 opens an even draw for spell 380. In phase 0
  // the lowered stats must add up to -100: {-50, -50} allows a draw below 10 for spell 384, while
  // -99 makes no second draw. Buffs not written in a row are 0.
  const Case cases[] = {
      {2, {0, 0, 0, 0, -1}, {50, 49}, 380, U},
      {2, {0, 0, 0, 0, -1}, {99, 50}, 381, U},
      {0, {-50, -50}, {99, 9}, 384, 0},
      {0, {-50, -50}, {99, 10}, 178, U},
      {0, {-50, -49}, {99}, 178, U},
      {0, {0, 0, 0, 0, 0, 0, -150}, {99}, 178, U},
  };
  Front("xxxx");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.rolls));
    CEnemy& e = Place(85, 0, kAlone);
    e.work[3] = c.phase;
    // The form is set level with the phase so that no form change is waiting, and the count of 1
    // keeps this turn away from the fourth pass, which casts spell 382. Either would hide the
    // answer being tested.
    e.work[6] = c.phase;
    e.work[4] = 1;
    if (c.phase == 2) e.hp = 100;
    for (int b = 0; b < kBuffCount; ++b) battle.enemyBuff[0][b] = c.buffs[b];
    const Choice got = Choose(e, c.rolls);
    EXPECT_EQ(got.casts, std::vector<int>{c.spell});
    EXPECT_EQ(got.targetSlot, c.target);
    EXPECT_EQ(got.maxima, std::vector<int>(c.rolls.size(), 99));
    int sum = 0;
    // Only the first six buffs count towards the sum in word 5. That is why the row with -150 at
    // index 6 gives 0 and leaves the ladder alone.
    for (int b = 0; b < 6; ++b) sum += c.buffs[b];
    EXPECT_EQ(e.work[5], sum);
  }
}

}  // namespace kinds_55_85_test
