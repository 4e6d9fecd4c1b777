// The second versions of the story bosses (kinds 183-207) and their third
// versions (kinds 284-308): rows that follow their first versions, every
// rung and turn rule with scripted rolls, and the third versions running the
// same cases or their own constants.
#include <algorithm>
#include <string>

#include "script_cases.h"

namespace rematch_kinds_test {

using kit::test::StartRecording;
using kit::test::StopRecording;

// Stands in the target column for a spell whose script leaves the target unwritten. Such a case
// expects the marker itself, so a script that begins to write a target there no longer matches its
// row.
constexpr int U = kUnwritten;

// Builds the kind in slot 3 while calls are being recorded and hands back the first recorded call
// as text. Two kinds can then be compared by picture without knowing any file name.
std::string PictureOf(EnemyTest& t, CBattle& battle, int kind) {
  StartRecording();
  battle.CreateEnemy(kind, 3);
  // The recording ends before the slot is emptied, so nothing the enemy does on its way out can
  // enter the list.
  const std::vector<std::string> calls = StopRecording();
  // Empties the slot again, so that the next kind asked for does not share the battle with this
  // one.
  battle.enemy[3].reset();
  (void)t;
  // An empty string means that nothing was recorded. Two such strings would compare equal, which
  // is why the caller below also checks how the text begins.
  return calls.empty() ? "" : calls[0];
}

TEST_F(EnemyTest, ThirdVersionsWearTheirSecondVersionsPictures) {
  // 183 to 207 are the second versions. Each third version lies 101 higher, so 183 pairs with 284
  // and 207 with 308.
  for (int kind = 183; kind <= 207; ++kind) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    const std::string second = PictureOf(*this, battle, kind);
    // rfind with position 0 can match at the very start alone, so this is a test of the prefix. An
    // empty result gives npos and fails here, before the comparison with the third version could
    // pass on two empty strings.
    EXPECT_EQ(second.rfind("LoadImageFile\t\"img/Enemy_BOSS_", 0), 0u) << second;
    EXPECT_EQ(PictureOf(*this, battle, kind + 101), second);
  }
  // Kinds 196 and 202 are versions of kinds 79 and 106: one picture for all four.
  for (int kind : {106, 196, 202}) EXPECT_EQ(PictureOf(*this, battle, kind), PictureOf(*this, battle, 79)) << kind;
  // The first three wear their first versions' pictures.
  for (const auto& [later, first] : {std::pair{183, 7}, {184, 6}, {185, 9}, {193, 68}}) {
    // The call is cut at ".png" before comparing, so whatever follows the file name in the
    // recorded text may differ between the two kinds. Without the cut, the whole call would have
    // to be the same.
    const std::string mine = PictureOf(*this, battle, later);
    const std::string theirs = PictureOf(*this, battle, first);
    // If ".png" is not found, find gives npos and substr keeps the whole text, so the comparison
    // falls back to the full call.
    EXPECT_EQ(mine.substr(0, mine.find(".png")), theirs.substr(0, theirs.find(".png"))) << later;
  }
}

TEST_F(EnemyTest, RematchRowsKeepTheirNamesAndOddValues) {
  for (int kind = 183; kind <= 308; ++kind) {
    // The loop spans both blocks in one range. Kinds 208 to 283 lie between them and belong to
    // neither, so they are passed over.
    if (kind > 207 && kind < 284) continue;
    NextCase();
    const CEnemy& e = Build(kind);
    const std::string name = e.name;
    // The two soldiers of each block, 197 and 198 with 298 and 299 at 101 higher, are the kinds
    // exempt from the version suffix.
    const bool soldier = kind == 197 || kind == 198 || kind == 298 || kind == 299;
    const std::string suffix = kind < 284 ? " Ver.2" : " Ver.3";
    // For a boss both sides must be true: the name ends with the suffix and has something before
    // it. For a soldier both sides are false whatever the name is, so the line asks nothing of it.
    EXPECT_EQ(!soldier && name.size() > suffix.size() && name.ends_with(suffix), !soldier) << kind << name;
    // The first three kinds of each block start with their spell points full, and the others start
    // at 0 even when their maximum is higher. Kind 188 has a maximum of 100 and still starts at 0,
    // while 286 starts with 1000.
    const bool storesSp = (kind >= 183 && kind <= 185) || (kind >= 284 && kind <= 286);
    EXPECT_EQ(e.sp, storesSp ? e.maxSp : 0) << kind;
    // Full hit points at creation matter to the scripts below: a row that gives no hit points
    // expects the choices made above the marks.
    EXPECT_EQ(e.hp, e.maxHp);
    // The scripts keep their counters, stages and flags in work, and rows with an empty work list
    // count on zeros. Kind 204, for example, opens with spell 344 from there. The assertion ends
    // the whole test at the first value that is not zero.
    for (int w : e.work) ASSERT_EQ(w, 0);
  }
  // The pointer to member lets one table check different int fields, so a new figure needs a new
  // row and no new code.
  struct Odd {
    int kind;
    int CEnemy::*field;
    int value;
  };
  // Expected figures are written out instead of being worked out from the first or second version,
  // because they follow no common factor: magic is 726624 for kind 183 and 7206624 for 284, while
  // level is 15 for both 192 and 293.
  const Odd odd[] = {
      {183, &CEnemy::magic, 726624},  {192, &CEnemy::level, 15},       {284, &CEnemy::magic, 7206624},
      {286, &CEnemy::level, 154},     {293, &CEnemy::level, 15},       {298, &CEnemy::level, 348},
      {305, &CEnemy::hp, 109600000},  {183, &CEnemy::dropItem, 55},    {183, &CEnemy::dropChance, 0},
      {303, &CEnemy::dropItem, 61},   {307, &CEnemy::dropChance, 0},   {296, &CEnemy::dropChance, 60},
      {307, &CEnemy::exp, 1020000},   {207, &CEnemy::exp, 488000},     {185, &CEnemy::maxSp, 1000},
      {286, &CEnemy::sp, 1000},       {188, &CEnemy::maxSp, 100},      {202, &CEnemy::paralysisResist, 0},
  };
  for (const Odd& o : odd) {
    NextCase();
    // The member access o.field binds tighter than the pointer-to-member operator, so the field is
    // picked from the row first and then read from the enemy just built.
    EXPECT_EQ(Build(o.kind).*o.field, o.value) << o.kind;
  }
}

// The list serves two tests: as it stands for the second versions, and with every kind moved up by
// 101 for the third. A row without hit points must therefore hold for both versions. Kind 196 has
// its rows in HitPointMarks instead: it summons with 407 where kind 297 summons with 455, so one
// expectation could not serve both.
const std::vector<Case>& SecondVersionCases() {
  // Columns: kind, slot, companions as kind, slot and hit points, own hit points, work entries as
  // index and value, buffs as slot, buff and value, the party's slots with a dot for an empty one,
  // scripted rolls, expected spell, expected target. Some rows add the upper bounds of the rolls.
  // Hit points of -1 set no mark. Work values are those before the turn: kind 194 with {3, 3}
  // counts to 4 and then casts 184.
  static const std::vector<Case> cases = {
      // Kind 183: its ladder at the bounds, the self-heal below a fifth.
      {183, 0, {}, -1, {}, {}, "xxxx", {9, 0}, 0, 0},
      {183, 0, {}, -1, {}, {}, "xxxx", {10, 50}, 105, 1},
      {183, 0, {}, -1, {}, {}, "xxxx", {50, 40}, 106, 1},
      {183, 0, {}, -1, {}, {}, "xxxx", {51, 90}, 364, 3},
      {183, 0, {}, -1, {}, {}, "xxxx", {71}, 355, 0},
      {183, 0, {}, -1, {}, {}, "xxxx", {91}, 354, 0},
      {183, 0, {}, 399999, {}, {}, "xxxx", {14}, 110, 0},
      {183, 0, {}, 399999, {}, {}, "xxxx", {15, 91}, 354, 0},
      {183, 0, {}, 400000, {}, {}, "xxxx", {91}, 354, 0},
      {183, 0, {}, 1, {{3, 3}}, {}, "xxxx", {91}, 354, 0},
      // Kind 184: the upper loop from six tenths up; below, the attack check first.
      {184, 0, {}, 600000, {}, {}, "xxxx", {14, 50}, 0, 1},
      {184, 0, {}, 600000, {}, {}, "xxxx", {15}, 108, U},
      {184, 0, {}, 600000, {}, {}, ".xxx", {55}, 107, 1},
      {184, 0, {}, 599999, {}, {}, "xxxx", {99}, 109, 0},
      {184, 0, {}, 599999, {}, {{0, BuffAttack, 25}}, "xxxx", {74, 85}, 107, 2},
      {184, 0, {}, 599999, {}, {{0, BuffAttack, 25}}, "xxxx", {75}, 108, U},
      // Kind 185: two loops split at four tenths.
      {185, 0, {}, -1, {}, {}, "xxxx", {14, 0}, 0, 0},
      {185, 0, {}, -1, {}, {}, "xxxx", {35, 25}, 114, 1},
      {185, 0, {}, -1, {}, {}, "xxxx", {36, 50}, 116, 2},
      {185, 0, {}, -1, {}, {}, "xxxx", {76}, 117, U},
      {185, 0, {}, 527999, {}, {}, "xxxx", {19, 75}, 116, 3},
      {185, 0, {}, 527999, {}, {}, "xxxx", {20}, 117, U},
      {185, 0, {}, 527999, {}, {}, "xxxx", {51}, 118, U},
      {185, 0, {}, 527999, {}, {}, "xxxx", {81}, 394, U},
      // Kind 186 beside its companion in slot 0: the first-or-second pick.
      {186, 1, {{187, 0, -1}}, -1, {}, {}, "xxxx", {0, 51}, 0, 0},
      {186, 1, {{187, 0, -1}}, -1, {}, {}, "xxxx", {19, 50}, 0, 1},
      {186, 1, {{187, 0, -1}}, -1, {}, {}, "..x.", {20, 0}, 119, 2},
      {186, 1, {{187, 0, -1}}, -1, {}, {}, ".x.x", {69, 51}, 119, 1},
      {186, 1, {{187, 0, -1}}, -1, {}, {}, ".x.x", {69, 50}, 119, 3},
      {186, 1, {{187, 0, -1}}, -1, {}, {}, "xxxx", {70}, 122, U},
      {186, 1, {{187, 0, -1}}, -1, {}, {}, "xxxx", {90}, 123, 1},
      {186, 1, {{187, 0, -1}}, -1, {{10, 1}}, {}, "xxxx", {90}, 121, U},
      // Alone it neither reads nor clears the flag.
      {186, 1, {}, -1, {{10, 1}}, {}, "xxxx", {24, 25}, 119, 1},
      {186, 1, {}, -1, {}, {}, "..xx", {25}, 120, 2},
      {186, 1, {}, -1, {}, {}, "xxxx", {50}, 121, U},
      {186, 1, {}, -1, {}, {}, "xxxx", {75}, 122, U},
      // Kind 187 watches slot 1.
      {187, 0, {{186, 1, -1}}, -1, {}, {}, "xxxx", {49}, 124, U},
      {187, 0, {{186, 1, -1}}, -1, {}, {}, "xxxx", {50}, 363, U},
      {187, 0, {{186, 1, -1}}, -1, {}, {}, "xxxx", {70, 75}, 125, 3},
      {187, 0, {{186, 1, -1}}, -1, {}, {}, "xxxx", {95}, 126, 1},
      {187, 0, {}, -1, {}, {}, "xxxx", {9}, 124, U},
      {187, 0, {}, -1, {}, {}, "xxxx", {10}, 394, U},
      {187, 0, {}, -1, {}, {}, "xxxx", {60}, 398, 0},
      {187, 0, {}, -1, {}, {}, "xxxx", {80}, 198, U},
      // Kind 188: the branch roll is drawn in every pass.
      {188, 0, {}, -1, {}, {}, "xxxx", {99, 69, 50}, 134, 1},
      {188, 0, {}, -1, {}, {}, "xxxx", {14, 70, 0}, 134, 0},
      {188, 0, {}, -1, {}, {}, "xxxx", {15, 70}, 135, U},
      {188, 0, {}, -1, {}, {}, "xxxx", {60, 70}, 136, U},
      {188, 0, {}, 14999, {}, {}, "xxxx", {60, 0}, 136, U},
      {188, 0, {}, -1, {}, {}, ".xxx", {60, 0, 0}, 136, U},
      // Kind 189 by the companions that stand.
      {189, 0, {{191, 2, -1}}, -1, {}, {}, "xxxx", {29, 0}, 139, 0},
      {189, 0, {{191, 2, -1}}, -1, {}, {}, "xxxx", {30, 25}, 145, 1},
      {189, 0, {{191, 2, -1}}, -1, {}, {}, "xxxx", {60, 50}, 146, 1},
      {189, 0, {{190, 1, -1}}, -1, {}, {}, "xxxx", {29, 0}, 146, 0},
      {189, 0, {{192, 3, -1}}, -1, {}, {}, "xxxx", {30}, 150, U},
      {189, 0, {{192, 3, -1}}, -1, {}, {}, "xxxx", {60}, 147, U},
      {189, 0, {{192, 3, -1}}, -1, {}, {}, "xxxx", {90}, 148, U},
      {189, 0, {}, -1, {}, {}, "xxxx", {24, 0}, 149, 0},
      {189, 0, {}, -1, {}, {}, "xxxx", {25}, 150, U},
      {189, 0, {}, -1, {}, {}, "xxxx", {50}, 147, U},
      {189, 0, {}, -1, {}, {}, "xxxx", {75}, 148, U},
      // Kind 190: a six-way roll, after the mender's spirit.
      {190, 1, {{191, 2, -1}}, -1, {}, {}, "xxxx", {0}, 151, 2, {5}},
      {190, 1, {{191, 2, -1}}, -1, {}, {{2, BuffSpirit, 50}}, "xxxx", {0}, 129, U, {5}},
      {190, 1, {}, -1, {}, {}, "xxxx", {1}, 124, U, {5}},
      {190, 1, {}, -1, {}, {}, "xxxx", {2}, 152, U, {5}},
      {190, 1, {}, -1, {}, {}, "xxxx", {3}, 153, U, {5}},
      {190, 1, {}, -1, {}, {}, "xxxx", {4}, 154, U, {5}},
      {190, 1, {}, -1, {}, {}, "xxxx", {5}, 155, U, {5}},
      // Kind 191 mends slot 0, then 1, then 3, and never looks at its own.
      {191, 2, {{189, 0, 999999}, {190, 1, 1}}, -1, {}, {}, "xxxx", {50}, 156, 0},
      {191, 2, {{189, 0, 1000000}, {190, 1, 239999}}, -1, {}, {}, "xxxx", {50}, 156, 1},
      {191, 2, {{189, 0, -1}, {190, 1, 240000}, {192, 3, 239999}}, -1, {}, {}, "xxxx", {50}, 156, 3},
      {191, 2, {{189, 0, -1}}, 1, {}, {}, "xxxx", {50}, 158, U},
      {191, 2, {}, -1, {}, {}, "xxxx", {49, 75}, 157, 3},
      // Kind 192 guards the mender while its defense is not raised.
      {192, 3, {{191, 2, -1}}, -1, {}, {{2, BuffDefense, 49}}, "xxxx", {99}, 159, 2},
      {192, 3, {{191, 2, -1}}, -1, {}, {{2, BuffDefense, 50}}, "xxxx", {39, 50}, 302, 1},
      {192, 3, {}, -1, {}, {}, "xxxx", {40}, 303, 0},
      {192, 3, {}, -1, {}, {}, "xxxx", {70, 97}, 160, 3},
      // Kind 193: the first rung hands an empty slot on while hale.
      {193, 0, {}, 400000, {}, {}, "xxxx", {19, 0}, 0, 0},
      {193, 0, {}, 400000, {}, {}, ".xxx", {19, 0, 50}, 364, 1},
      {193, 0, {}, 400000, {}, {}, "xxxx", {40, 50}, 175, 1},
      {193, 0, {}, 400000, {}, {}, "..xx", {60}, 174, 2},
      {193, 0, {}, 399999, {}, {}, "xxxx", {9, 0}, 174, 0},
      {193, 0, {}, 399999, {}, {}, "xxxx", {10, 0}, 175, 0},
      {193, 0, {}, 399999, {}, {}, ".x.x", {20}, 176, 1},
      // Kind 194: counter 4 closes phase 0, 5 opens phase 1, 9 closes it.
      {194, 0, {}, -1, {{3, 3}}, {}, ".xxx", {0}, 184, 1},
      {194, 0, {}, -1, {{3, 4}}, {}, "xxxx", {44}, 183, 0},
      {194, 0, {}, -1, {{3, 4}}, {}, "xxxx", {45}, 166, 0},
      {194, 0, {}, -1, {{3, 4}}, {}, "xxxx", {60}, 349, 0},
      {194, 0, {}, -1, {{3, 4}}, {}, "xxxx", {80}, 374, 0},
      {194, 0, {}, -1, {{3, 8}}, {}, "xxxx", {0}, 185, 0},
      {194, 0, {}, -1, {}, {}, "xxxx", {14, 0}, 0, 0},
      {194, 0, {}, -1, {}, {}, "xxxx", {15, 0}, 182, 0},
      {194, 0, {}, -1, {}, {}, "xxxx", {60, 0}, 161, 0},
      {194, 0, {}, -1, {{0, 2}}, {}, "xxxx", {80}, 356, 2},
      // Kind 195 by its pass counter.
      {195, 0, {}, -1, {}, {}, "xxxx", {99}, 189, 0},
      {195, 0, {}, -1, {{3, 5}}, {}, "xxxx", {99}, 189, 0},
      {195, 0, {}, -1, {{3, 1}}, {}, ".x..", {0}, 190, 1},
      {195, 0, {}, -1, {{3, 4}}, {}, "xxxx", {0}, 190, 0},
      {195, 0, {}, -1, {{3, 2}}, {}, "xxxx", {19, 0}, 186, 0},
      {195, 0, {}, -1, {{3, 2}}, {}, "xxxx", {20}, 187, U},
      {195, 0, {}, -1, {{3, 2}}, {}, "xxxx", {50}, 188, U},
      {195, 0, {}, -1, {{3, 2}}, {}, "xxxx", {80}, 355, U},
      // Kind 197 and 198, the soldiers.
      {197, 1, {}, -1, {}, {}, "xxxx", {19, 0}, 0, 0},
      {197, 1, {}, -1, {}, {}, "xxxx", {20, 0}, 127, 0},
      {197, 1, {}, -1, {}, {}, "xxxx", {40, 0}, 160, 0},
      {197, 1, {}, -1, {}, {}, "xxxx", {60}, 303, 0},
      {197, 1, {}, -1, {}, {}, "xxxx", {80}, 368, 0},
      {198, 1, {}, -1, {}, {}, "xxxx", {39, 0}, 170, 0},
      {198, 1, {}, -1, {}, {}, "xxxx", {40, 25}, 133, 1},
      {198, 1, {}, -1, {}, {}, "xxxx", {60, 50}, 320, 2},
      {198, 1, {}, -1, {}, {}, "xxxx", {80}, 322, 0},
      // Kind 199's ladder, the first rung by the first-or-second pick.
      {199, 0, {}, -1, {}, {}, "xxxx", {39, 51}, 304, 0},
      {199, 0, {}, -1, {}, {}, "xxxx", {40, 50}, 302, 1},
      {199, 0, {}, -1, {}, {}, "xxxx", {70, 0}, 0, 0},
      {199, 0, {}, -1, {}, {}, ".xxx", {70, 0, 50}, 306, 1},
      {199, 0, {}, -1, {{6, 1}}, {}, "xxxx", {0}, 305, 0},
      // Kind 200 with its partner in slot 1.
      {200, 0, {{201, 1, -1}, {202, 2, -1}}, -1, {}, {{0, BuffAttack, -1}, {0, BuffDefense, -1}, {1, BuffMagic, -1},
                                       {1, BuffSpirit, -1}, {2, BuffAgility, -1}, {0, BuffEvasion, -1}},
       "xxxx", {50}, 309, 0},
      // Slot 3 is not counted.
      {200, 0, {{201, 1, -1}, {202, 2, -1}, {197, 3, -1}}, -1, {}, {{0, BuffAttack, -1}, {0, BuffDefense, -1},
                                       {1, BuffMagic, -1}, {1, BuffSpirit, -1}, {2, BuffAgility, -1},
                                       {3, BuffEvasion, -1}},
       "xxxx", {50}, 310, 0},
      {200, 0, {{201, 1, -1}}, -1, {{4, 1}}, {}, "xxxx", {50}, 101, 0},
      {200, 0, {{201, 1, -1}}, -1, {}, {}, "xxxx", {24, 0}, 133, 0},
      {200, 0, {{201, 1, -1}}, -1, {}, {}, "xxxx", {25}, 308, 0},
      {200, 0, {{201, 1, -1}}, -1, {}, {}, "xxxx", {50}, 310, 0},
      {200, 0, {{201, 1, -1}}, -1, {}, {}, "xxxx", {75}, 311, 0},
      {200, 0, {}, -1, {}, {}, "xxxx", {75, 39}, 102, 0},
      {200, 0, {}, -1, {}, {}, "xxxx", {75, 40}, 311, 0},
      // Kind 201 beside kind 200.
      {201, 1, {{200, 0, -1}}, -1, {{3, 1}}, {}, "xxxx", {99}, 317, 0},
      {201, 1, {}, -1, {}, {}, "xxxx", {99, 39}, 317, 0},
      {201, 1, {{200, 0, -1}}, -1, {}, {}, "xxxx", {19, 0}, 170, 0},
      {201, 1, {{200, 0, -1}}, -1, {}, {}, ".x..", {20}, 165, 1},
      {201, 1, {{200, 0, -1}}, -1, {}, {}, "xxxx", {40, 50}, 313, 1},
      {201, 1, {{200, 0, -1}}, -1, {}, {}, "xxxx", {60}, 314, 0},
      {201, 1, {{200, 0, -1}}, -1, {}, {}, "xxxx", {80}, 315, 0},
      // Kind 202 in slot 2.
      {202, 2, {{200, 0, -1}, {201, 1, -1}}, -1, {{5, 1}}, {}, "xxxx", {99}, 193, 0},
      {202, 2, {{200, 0, -1}, {201, 1, -1}}, -1, {{3, 7}}, {}, "xxxx", {99}, 196, 2},
      {202, 2, {}, -1, {}, {}, "xxxx", {99, 39}, 193, 0},
      {202, 2, {{201, 1, -1}}, -1, {}, {}, "xxxx", {34, 0}, 194, 0},
      {202, 2, {{201, 1, -1}}, -1, {}, {}, "xxxx", {35}, 192, U},
      {202, 2, {{201, 1, -1}}, -1, {}, {}, "xxxx", {80}, 150, U},
      {202, 2, {{201, 1, -1}}, -1, {}, {}, "xxxx", {85}, 195, U},
      // Kind 203: the opening, the set of every third pass, the holed roll.
      {203, 0, {}, -1, {}, {}, "xxxx", {99}, 332, 0},
      {203, 0, {}, -1, {{3, 2}}, {}, "xxxx", {32, 74}, 329, 2},
      {203, 0, {}, -1, {{3, 2}}, {}, "xxx.", {32, 80}, 329, 0},
      {203, 0, {}, -1, {{3, 2}, {0, 3}}, {}, "xxx.", {32, 80}, 334, 0},
      {203, 0, {}, -1, {{3, 2}}, {}, "xxxx", {33}, 330, 0},
      {203, 0, {}, -1, {{3, 2}}, {}, "xxxx", {66}, 331, 0},
      {203, 0, {}, -1, {{3, 3}}, {}, "xxxx", {19, 0}, 170, 0},
      {203, 0, {}, -1, {{3, 3}}, {}, "xxxx", {20}, 334, 0},
      {203, 0, {}, -1, {{3, 3}}, {}, "xxxx", {40}, 113, 0},
      {203, 0, {}, -1, {{3, 3}}, {}, "xxxx", {60}, 155, 0},
      {203, 0, {}, -1, {{3, 3}}, {}, "xxxx", {80}, 198, 0},
      // Kind 204's opening and ladder.
      {204, 0, {}, -1, {}, {}, "xxxx", {99}, 344, 0},
      {204, 0, {}, -1, {{3, 1}}, {}, "xxxx", {19, 0}, 340, 0},
      {204, 0, {}, -1, {{3, 1}}, {}, "xxxx", {20}, 341, 0},
      {204, 0, {}, -1, {{3, 1}}, {}, "xxxx", {40}, 342, 0},
      {204, 0, {}, -1, {{3, 1}}, {}, "xxxx", {60}, 132, 0},
      {204, 0, {}, -1, {{3, 1}}, {}, "xxxx", {70, 50}, 128, 1},
      {204, 0, {}, -1, {{3, 1}}, {}, "xxxx", {90}, 129, 0},
      {204, 0, {}, -1, {{3, 1}, {4, 1}}, {}, "xxxx", {0}, 343, 0},
      // Kind 205's cycle of nine.
      {205, 0, {}, -1, {}, {}, "xxxx", {50, 0}, 336, 0},
      {205, 0, {}, -1, {{3, 2}}, {}, "xxxx", {29}, 140, 0},
      {205, 0, {}, -1, {{3, 5}}, {}, "xxxx", {30}, 142, 0},
      {205, 0, {}, -1, {{3, 11}}, {}, "xxxx", {60}, 129, 0},
      {205, 0, {}, -1, {{3, 2}}, {}, "xxxx", {90}, 180, 0},
      {205, 0, {}, -1, {{3, 8}}, {}, "xxxx", {49, 0}, 337, 0},
      {205, 0, {}, -1, {{3, 17}}, {}, "xxxx", {50}, 338, 0},
      // Kind 206's ladder.
      {206, 0, {}, -1, {}, {}, "xxxx", {24, 0}, 128, 0},
      {206, 0, {}, -1, {}, {}, "xxxx", {25, 0}, 387, 0},
      {206, 0, {}, -1, {}, {}, "xxxx", {50}, 333, U},
      {206, 0, {}, -1, {}, {}, "xxxx", {65}, 173, U},
      {206, 0, {}, -1, {}, {}, "xxxx", {80}, 144, U},
      {206, 0, {}, -1, {}, {}, "xxxx", {90}, 353, U},
      // Kind 207's three ladders and its lowered-statistics moves.
      {207, 0, {}, -1, {}, {}, "xxxx", {24, 0}, 376, 0},
      {207, 0, {}, -1, {}, {}, "xxxx", {25}, 379, U},
      {207, 0, {}, -1, {}, {}, "xxxx", {50}, 334, U},
      {207, 0, {}, -1, {}, {}, "xxxx", {75}, 178, U},
      {207, 0, {}, -1, {}, {{0, BuffAttack, -60}, {0, BuffMagic, -40}}, "xxxx", {75, 9}, 384, 0},
      {207, 0, {}, -1, {}, {{0, BuffAttack, -60}, {0, BuffMagic, -39}}, "xxxx", {75}, 178, U},
      {207, 0, {}, -1, {{3, 1}, {6, 1}}, {}, "xxxx", {14, 0}, 376, 0},
      {207, 0, {}, -1, {{3, 1}, {6, 1}}, {}, "xxxx", {15}, 334, U},
      {207, 0, {}, -1, {{3, 1}, {6, 1}}, {}, "xxxx", {25}, 363, U},
      {207, 0, {}, -1, {{3, 1}, {6, 1}}, {}, "xxxx", {35}, 322, U},
      {207, 0, {}, -1, {{3, 1}, {6, 1}}, {}, "xxxx", {45}, 379, U},
      {207, 0, {}, -1, {{3, 1}, {6, 1}}, {}, "xxxx", {60}, 377, U},
      {207, 0, {}, -1, {{3, 1}, {6, 1}}, {}, "xxxx", {80}, 378, U},
      {207, 0, {}, -1, {{3, 1}, {6, 0}}, {}, "xxxx", {80}, 385, 0},
      {207, 0, {}, -1, {{3, 2}, {6, 1}}, {}, "xxxx", {80}, 386, 0},
      {207, 0, {}, -1, {{3, 2}, {6, 2}, {4, 3}}, {}, "xxxx", {80}, 382, 0},
      {207, 0, {}, -1, {{3, 2}, {6, 2}}, {{0, BuffAgility, -1}}, "xxxx", {45, 49}, 380, U},
      {207, 0, {}, -1, {{3, 2}, {6, 2}}, {{0, BuffAgility, -1}}, "xxxx", {45, 50}, 377, U},
      {207, 0, {}, -1, {{3, 2}, {6, 2}}, {}, "xxxx", {9, 0}, 376, 0},
      {207, 0, {}, -1, {{3, 2}, {6, 2}}, {}, "xxxx", {10}, 334, U},
      {207, 0, {}, -1, {{3, 2}, {6, 2}}, {}, "xxxx", {20}, 322, U},
      {207, 0, {}, -1, {{3, 2}, {6, 2}}, {}, "xxxx", {30}, 379, U},
      {207, 0, {}, -1, {{3, 2}, {6, 2}}, {}, "xxxx", {60}, 378, U},
      {207, 0, {}, -1, {{3, 2}, {6, 2}}, {}, "xxxx", {75}, 381, U},
  };
  // The list is a static local, built on the first call, so the reference stays valid for both
  // tests and for the loops that walk it.
  return cases;
}

// Rows come in pairs around a bound. Kind 183 at 399999 heals itself on a roll of 14; on 15 it
// passes on and needs a second roll, 91, for spell 354. At 400000 the heal roll is not drawn at
// all, so 91 alone is enough. The same first or second roll may mean different things by kind: a
// target roll of 50 gives target 1 for kind 183 and target 2 for kind 185.
TEST_F(ScriptCases, SecondVersions) { Check(SecondVersionCases()); }

// The third versions choose as their second versions wherever the case does
// not lean on a hit-point mark.
TEST_F(ScriptCases, ThirdVersionsRunTheSameScripts) {
  // Rows are reused with their expected spell and target unchanged. A change to a second version's
  // script that the third does not share shows up here, and its row then has to move to a list
  // that is not replayed.
  for (const Case& c : SecondVersionCases()) {
    // A row leans on a mark if the enemy itself or any companion is given hit points, that is, a
    // value of 0 or more. The second part is needed for kind 191, whose mending depends on the hit
    // points of others: its row with 189 at 999999 has -1 for itself.
    const bool marks = c.hp >= 0 || std::any_of(c.others.begin(), c.others.end(), [](const Other& o) { return o.hp >= 0; });
    // 101 is the distance from a second version to its third. Skipped rows still run in
    // SecondVersions; the third versions' own marks are spelled out in HitPointMarks.
    if (!marks) Run(c, 101);
  }
}

// These rows are not replayed with the offset, since hit-point marks and a few spells differ
// between versions. A changed mark in a third version must be followed here by hand, under its own
// kind number.
TEST_F(ScriptCases, HitPointMarks) {
  // The rows tell whether a mark counts as below. Kind 304 at exactly 8000000 already uses the
  // second set, spell 330, and at 8000001 still the first, 329. Kind 289 is the other way: 3499999
  // is below its mark and 3500000 is not. For kind 199's last resort the second roll runs from 0
  // to 100, so 24 casts 307 and 25 goes on to a third roll.
  Check({
      // Kind 196 summons first, then by the enemies standing.
      {196, 0, {}, -1, {}, {}, "xxxx", {99}, 407, 0},
      {196, 0, {}, -1, {{3, 5}}, {}, "xxxx", {99}, 196, 0},
      {196, 0, {}, -1, {{3, 1}}, {}, "xxxx", {99, 79}, 407, 0},
      {196, 0, {}, -1, {{3, 1}}, {}, "xxxx", {0, 80, 0}, 194, 0},
      {196, 0, {{197, 1, -1}}, -1, {{3, 1}}, {}, "xxxx", {99, 29}, 407, 0},
      {196, 0, {{197, 1, -1}}, -1, {{3, 1}}, {}, "xxxx", {99, 30}, 195, U},
      {196, 0, {{197, 1, -1}, {198, 2, -1}}, -1, {{3, 1}}, {}, "xxxx", {35, 0}, 407, 0},
      {196, 0, {{197, 1, -1}, {198, 2, -1}}, -1, {{3, 1}}, {}, "xxxx", {70, 1}, 348, U},
      {196, 0, {{197, 1, -1}, {198, 2, -1}, {197, 3, -1}}, -1, {{3, 1}}, {}, "xxxx", {35}, 192, U},
      {196, 0, {{197, 1, -1}, {198, 2, -1}, {197, 3, -1}}, -1, {{3, 1}, {4, 1}}, {}, "xxxx", {35}, 193, 0},
      // Kind 199's stage spells by band, and its last resort on 25 of 101.
      {199, 0, {}, 999999, {}, {}, "xxxx", {50}, 123, 0},
      {199, 0, {}, 399999, {{5, 1}}, {}, "xxxx", {50}, 123, 0},
      {199, 0, {}, 149999, {}, {}, "xxxx", {50}, 123, 0},
      {199, 0, {}, 279999, {{5, 2}}, {}, "xxxx", {50, 24}, 307, 0, {99, 100}},
      {199, 0, {}, 279999, {{5, 2}}, {}, "xxxx", {50, 25, 51}, 302, 0, {99, 100, 99}},
      // Kind 200 retreats only with its partner standing.
      {200, 0, {{201, 1, -1}}, 199999, {}, {}, "xxxx", {50, 9}, 123, 0},
      {200, 0, {{201, 1, -1}}, 199999, {}, {}, "xxxx", {50, 10}, 310, 0},
      // Kind 201's mending and retreat.
      {201, 1, {{200, 0, 499999}}, -1, {}, {}, "xxxx", {99, 39}, 316, 0},
      {201, 1, {{200, 0, 499999}}, -1, {}, {}, "xxxx", {99, 40}, 315, 0},
      {201, 1, {{200, 0, -1}, {202, 2, 359999}}, -1, {}, {}, "xxxx", {99, 14}, 316, 2},
      {201, 1, {{200, 0, -1}}, 239999, {}, {}, "xxxx", {99, 9}, 123, 1},
      // Kind 202's low move, once.
      {202, 2, {{201, 1, -1}}, 119999, {}, {}, "xxxx", {99}, 123, 2},
      {202, 2, {{201, 1, -1}}, 119999, {{4, 1}}, {}, "xxxx", {99}, 195, U},
      // Kind 203 at exactly its mark uses the second set.
      {203, 0, {}, 750000, {{3, 2}}, {}, "xxxx", {0}, 330, 0},
      {203, 0, {}, 750000, {{3, 2}}, {}, "xxxx", {33}, 331, 0},
      {203, 0, {}, 750000, {{3, 2}}, {}, "xxxx", {66}, 332, 0},
      // Kind 205 from its mark down.
      {205, 0, {}, 600000, {{3, 2}}, {}, "xxxx", {29}, 199, 0},
      {205, 0, {}, 600000, {{3, 2}}, {}, "xxxx", {30}, 198, 0},
      {205, 0, {}, 600000, {{3, 2}}, {}, "xxxx", {60}, 144, 0},
      {205, 0, {}, 600000, {{3, 8}}, {}, "xxxx", {24, 0}, 337, 0},
      {205, 0, {}, 600000, {{3, 8}}, {}, "xxxx", {25}, 338, 0},
      {205, 0, {}, 600000, {{3, 8}}, {}, "xxxx", {50}, 339, 0},
      // Kind 206's great spells.
      {206, 0, {}, 119999, {{3, 1}, {4, 1}}, {}, "xxxx", {99}, 389, U},
      {206, 0, {}, 359999, {}, {}, "xxxx", {99}, 389, U},
      {206, 0, {}, 999999, {}, {}, "xxxx", {99}, 388, U},
      {206, 0, {}, 359999, {{3, 1}, {4, 1}}, {}, "xxxx", {99, 14}, 389, U},
      {206, 0, {}, 359999, {{3, 1}, {4, 1}}, {}, "xxxx", {99, 15, 14}, 388, U},
      {206, 0, {}, 359999, {{3, 1}, {4, 1}}, {}, "xxxx", {99, 15, 15}, 353, U},
      // Kind 207's stages: one blow past both marks begins stage 2 at once.
      {207, 0, {}, 1119999, {}, {}, "xxxx", {99}, 383, U},
      {207, 0, {}, 479999, {{3, 1}}, {}, "xxxx", {99}, 383, U},
      // The third versions' own constants.
      {289, 0, {}, 3499999, {}, {}, "xxxx", {60, 0}, 136, U},
      {289, 0, {}, 3500000, {}, {}, "xxxx", {60, 0, 0}, 134, 0},
      {292, 2, {{290, 0, 7999999}}, -1, {}, {}, "xxxx", {50}, 156, 0},
      {292, 2, {{290, 0, 8000000}, {291, 1, 4999999}}, -1, {}, {}, "xxxx", {50}, 156, 1},
      {294, 0, {}, 9000000, {}, {}, "..xx", {60}, 174, 2},
      {294, 0, {}, 8999999, {}, {}, "..xx", {20}, 176, 2},
      {297, 0, {}, -1, {}, {}, "xxxx", {99}, 455, 0},
      {297, 0, {{298, 1, -1}}, -1, {{3, 1}}, {}, "xxxx", {99, 29}, 455, 0},
      {300, 0, {}, 3599999, {}, {}, "xxxx", {50}, 123, 0},
      {300, 0, {}, 1799999, {{5, 2}}, {}, "xxxx", {50, 24}, 307, 0, {99, 100}},
      {301, 0, {{302, 1, -1}}, 1499999, {}, {}, "xxxx", {50, 9}, 123, 0},
      {302, 1, {{301, 0, 2999999}}, -1, {}, {}, "xxxx", {99, 39}, 316, 0},
      {302, 1, {{301, 0, -1}, {303, 2, 1999999}}, -1, {}, {}, "xxxx", {99, 14}, 316, 2},
      {302, 1, {{301, 0, -1}}, 1999999, {}, {}, "xxxx", {99, 9}, 123, 1},
      {303, 2, {{302, 1, -1}}, 1999999, {}, {}, "xxxx", {99}, 123, 2},
      {304, 0, {}, 8000000, {{3, 2}}, {}, "xxxx", {0}, 330, 0},
      {304, 0, {}, 8000001, {{3, 2}}, {}, "xxxx", {0, 0}, 329, 0},
      {306, 0, {}, 4000000, {{3, 2}}, {}, "xxxx", {29}, 199, 0},
      {306, 0, {}, 4000001, {{3, 2}}, {}, "xxxx", {29}, 140, 0},
      {307, 0, {}, 999999, {{3, 1}, {4, 1}}, {}, "xxxx", {99}, 389, U},
      {307, 0, {}, 3999999, {{3, 1}}, {}, "xxxx", {99}, 389, U},
      {307, 0, {}, 7999999, {}, {}, "xxxx", {99}, 388, U},
      {308, 0, {}, 7999999, {}, {}, "xxxx", {99}, 383, U},
      {308, 0, {}, 3999999, {{3, 1}}, {}, "xxxx", {99}, 383, U},
  });
}

// Figures the scripts write besides their choice.
TEST_F(ScriptCases, WrittenFigures) {
  // Kind 183 counts its self-heals.
  CEnemy* e = &Run({183, 0, {}, 1, {{3, 2}}, {}, "xxxx", {0}, 110, 0});
  // The heal raises the counter from 2 to 3. The table's row for kind 183 with 3 already there
  // goes straight to its ladder even at 1 hit point, so this count is what ends the healing.
  EXPECT_EQ(e->work[3], 3);
  // Kind 186 sets its flag with spell 123 and clears it with 121.
  e = &Run({186, 1, {{187, 0, -1}}, -1, {}, {}, "xxxx", {90}, 123, 1});
  // While the flag stands, the next turn beside the companion is spell 121 whatever the ladder
  // would give; the table shows this with a roll of 90.
  EXPECT_EQ(e->work[10], 1);
  // The last argument is the slot of the enemy that chooses, here 1 because kind 186 was placed
  // there. The same enemy goes on from the state the turn before left in work.
  Choose(*e, {0}, 1);
  EXPECT_EQ(e->work[10], 0);
  // Kind 193 below its mark and kind 294 below its own.
  e = &Run({193, 0, {}, 399999, {}, {}, "xxxx", {20}, 176, 0});
  // Choosing below the mark also rewrites the enemy's own statistics, which the table's rows for
  // spell and target cannot show.
  EXPECT_EQ(e->agility, 400);
  EXPECT_EQ(e->attack, 51200);
  e = &Run({294, 0, {}, 8999999, {}, {}, "xxxx", {20}, 176, 0});
  // Kind 294 has both its own mark, 9000000, and its own figures, and the replay skips rows with
  // hit points, so it needs this separate check.
  EXPECT_EQ(e->agility, 1000);
  EXPECT_EQ(e->attack, 200000);
  // Kinds 194 and 295 by phase.
  for (const auto& [kind, d0, s0, d1, s1] :
       {std::tuple{194, 80000, 16000, 16000, 80000}, std::tuple{295, 280000, 70000, 70000, 280000}}) {
    // Work 3 starts at 3 and is raised to 4, the turn that closes phase 0 with spell 184. The
    // statistics of phase 0 must still be in force then.
    e = &Run({kind, 0, {}, -1, {{3, 3}}, {}, "xxxx", {0}, 184, 0});
    EXPECT_EQ(e->defense, d0);
    EXPECT_EQ(e->spirit, s0);
    // The counter goes to 5 and opens phase 1, where defense and spirit trade places: for kind
    // 194, 80000 and 16000 become 16000 and 80000.
    Choose(*e, {44}, 0);
    EXPECT_EQ(e->defense, d1);
    EXPECT_EQ(e->spirit, s1);
  }
  // Kind 199's stages and follow-up flag; a blow past two bands skips them.
  e = &Run({199, 0, {}, 149999, {}, {}, "xxxx", {50}, 123, 0});
  // One turn takes the stage from 0 straight to 3 with a single spell 123, so the stages in
  // between cast nothing of their own.
  EXPECT_EQ(e->work[5], 3);
  // The flag calls for spell 305 on the following turn, as the table's row for kind 199 with work
  // 6 at 1 shows.
  EXPECT_EQ(e->work[6], 1);
  // Kind 204 gains its hit points before anything, capped, and revives once.
  e = &Run({204, 0, {}, 1270000, {}, {}, "xxxx", {99}, 344, 0});
  // The turn starts 10000 below the cap, so this pins the cap and not the full size of the gain.
  EXPECT_EQ(e->hp, 1280000);
  NextCase();
  battle.CreateEnemy(204, 0);
  // The slot owns its enemy, so the pointer is fetched again after the creation. The earlier one
  // belongs to the enemy of the case before.
  e = battle.enemy[0].get();
  // The gain comes before the mark is read, so the figure set here is compared only after it has
  // grown. 444999 still revives, and 445000 further down does not.
  e->hp = 444999;
  // Puts the opening behind it; with 0 here the turn would belong to spell 344.
  e->work[3] = 1;
  // A lowered attack, a lowered heat and an ailment are planted so that the revival's clearing can
  // be seen: attack and the ailment go back to 0, while heat keeps its -20.
  battle.enemyBuff[0][BuffAttack] = -20;
  battle.enemyBuff[0][BuffHeat] = -20;
  battle.enemyAilment[0][2] = 3;
  Choice c = Choose(*e, {99}, 0);
  EXPECT_EQ(c.casts, std::vector<int>{345});
  EXPECT_EQ(e->hp, 240000);
  EXPECT_EQ(e->agility, 240);
  EXPECT_EQ(e->paralysisResist, 50);
  EXPECT_EQ(e->debuffResist, 50);
  EXPECT_EQ(battle.enemyBuff[0][BuffAttack], 0);
  EXPECT_EQ(battle.enemyBuff[0][BuffHeat], -20);
  EXPECT_EQ(battle.enemyAilment[0][2], 0);
  // The turn after the revival is spell 343 despite the low hit points, and it raises agility from
  // 240 to 264.
  c = Choose(*e, {0}, 0);
  EXPECT_EQ(c.casts, std::vector<int>{343});
  EXPECT_EQ(e->agility, 264);
  e->hp = 445000;
  // The revival left this flag set, and the flag alone would prevent another one. Clearing it
  // makes the next choice depend on the hit points: at 445000 the ladder answers, and a roll of 90
  // gives 129.
  e->work[4] = 0;
  c = Choose(*e, {90}, 0);
  EXPECT_EQ(c.casts, std::vector<int>{129});
  // Kind 305 revives to its own figures.
  NextCase();
  battle.CreateEnemy(305, 0);
  e = battle.enemy[0].get();
  // Kind 305's mark lies just under its full 109600000, and it comes back with 2400000, so neither
  // figure can be taken from kind 204.
  e->hp = 99199999;
  e->work[3] = 1;
  c = Choose(*e, {99}, 0);
  EXPECT_EQ(c.casts, std::vector<int>{345});
  EXPECT_EQ(e->hp, 2400000);
  EXPECT_EQ(e->agility, 1100);
  // Kind 207's stages and step counts.
  e = &Run({207, 0, {}, 1119999, {}, {}, "xxxx", {99}, 383, U});
  EXPECT_EQ(e->work[3], 1);
  // Stage 1 with work 6 at 0 would cast 385 next. The hit points drop below the second mark before
  // that turn, so stage 2 opens first, with the same spell 383.
  e->hp = 479999;
  EXPECT_EQ(Choose(*e, {99}, 0).casts, std::vector<int>{383});
  EXPECT_EQ(e->work[3], 2);
  // Stage 2 began before spell 385, so neither 385 nor 386 comes.
  EXPECT_EQ(Choose(*e, {99}, 0).casts, std::vector<int>{381});
  // The step count never moved, because 385 is the first step and was passed over. Stage 2 casts
  // 386 when it finds a count of 1; with 0 it goes to its ladder, where 99 gives 381.
  EXPECT_EQ(e->work[6], 0);
}

// A counter inside the loop advances once more for each new pass.
TEST_F(ScriptCases, PassCountersCountNewPasses) {
  // The counter starts at 2 and this turn makes it 3. The reference is kept, since the next choice
  // must go on with the same enemy.
  CEnemy& e = Run({195, 0, {}, -1, {{3, 2}}, {}, "xxxx", {19, 0}, 186, 0});
  EXPECT_EQ(e.work[3], 3);
  // Empties the first party slot, so that the target roll of 0 in the next turn finds nobody and
  // forces another pass.
  Front(".xxx");
  // Pass 4 meets an empty slot; pass 5 takes spell 190 on the first member.
  const Choice c = Choose(e, {19, 0, 99}, 0);
  // The first two rolls, 19 and 0, are spent on pass 4, which picks the empty slot. The third, 99,
  // belongs to pass 5, where the counter and not the roll decides the spell.
  EXPECT_EQ(c.casts, std::vector<int>{190});
  EXPECT_EQ(c.targetSlot, 1);
  // From 3 the count reaches 5 in one turn. A counter raised once a turn would stop at 4, and
  // spell 190 would not come.
  EXPECT_EQ(e.work[3], 5);
}

}  // namespace rematch_kinds_test
