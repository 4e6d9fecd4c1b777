// The regular enemies of floors 21-29, kinds 217-266: what sets their rows
// apart, and every rung of their ladders at its bounds with scripted rolls.
#include <string>

#include "enemy_fixture.h"

namespace late_floor_kinds_test {

using kit::test::StartRecording;
using kit::test::StopRecording;

// Where each floor's kinds keep their pictures.
struct FloorKinds {
  // Both ends are included, as the loop in the picture test runs through last.
  int first, last;
  // Folder and floor together; the enemy's name and ".png" complete the path.
  const char* prefix;
};
// The ranges must adjoin from 217 to 266. A kind left in a gap would go untested without any
// failure.
constexpr FloorKinds kFloors[] = {
    {217, 222, "img2/Enemy_21F_"}, {223, 228, "img2/Enemy_22F_"}, {229, 233, "img2/Enemy_23F_"},
    {234, 238, "img2/Enemy_24F_"}, {239, 244, "img2/Enemy_25F_"}, {245, 249, "img2/Enemy_26F_"},
    {250, 254, "img2/Enemy_27F_"}, {255, 260, "img2/Enemy_28F_"}, {261, 266, "img2/Enemy_29F_"},
};

// Builds each kind while recording library calls and derives the expected path from the kind's own
// name, so a renamed enemy needs a picture file name that follows it.
TEST_F(EnemyTest, LateFloorKindsLoadTheirOwnPictureNamedAfterThem) {
  std::vector<std::string> seen;
  for (const FloorKinds& f : kFloors) {
    for (int kind = f.first; kind <= f.last; ++kind) {
      SCOPED_TRACE(testing::Message() << "kind " << kind);
      NextCase();
      // Recording covers the build alone, which is why exactly two calls are expected.
      StartRecording();
      CEnemy& e = Build(kind);
      const std::vector<std::string> calls = StopRecording();
      // An assertion that stops the test, because calls[0] is read next.
      ASSERT_EQ(calls.size(), 2u);
      const std::string path = std::string(f.prefix) + e.name + ".png";
      // rfind with position 0 can match only at the start, so this is a prefix test that leaves
      // the call's recorded remainder open.
      EXPECT_EQ(calls[0].rfind("LoadImageFile\t\"" + path + "\",0\t", 0), 0u) << calls[0];
      // Paths are compared with their floor prefix, so the same enemy name on two floors would
      // still count as two pictures.
      EXPECT_EQ(std::count(seen.begin(), seen.end(), path), 0);
      seen.push_back(path);
      EXPECT_EQ(e.hp, e.maxHp);
      EXPECT_EQ(e.maxSp, 100);
      // Only kinds 247 and 248 store their SP.
      EXPECT_EQ(e.sp, kind == 247 || kind == 248 ? 100 : 0);
      EXPECT_EQ(e.silenceResist, 0);
      // The work words must start at 0 because the ladders count passes in them: kind 218 opens
      // with spell 347 only while its counter is fresh.
      for (int w : e.work) ASSERT_EQ(w, 0);
    }
  }
}

// Values that stand apart from their neighbours.
TEST_F(EnemyTest, LateFloorKindsKeepTheirOddValues) {
  struct Odd {
    int kind;
    // A pointer to member lets one table check different int fields. A field of another type, such
    // as an array, cannot go in it, which is why kind 257's resistances are checked separately
    // below.
    int CEnemy::*field;
    int value;
  };
  const Odd odd[] = {
      {225, &CEnemy::level, 11},     {228, &CEnemy::level, 11},       {242, &CEnemy::level, 11},
      {242, &CEnemy::attack, 10},    {242, &CEnemy::spirit, 10},      {229, &CEnemy::defense, 10},
      {234, &CEnemy::evasion, 0},    {238, &CEnemy::evasion, 0},      {239, &CEnemy::evasion, 0},
      {243, &CEnemy::exp, 33330},    {243, &CEnemy::skillPts, 3330},  {235, &CEnemy::skillPts, 8888},
      {259, &CEnemy::level, 11},     {252, &CEnemy::level, 276},      {264, &CEnemy::spirit, 1000000000},
      {266, &CEnemy::evasion, 0},    {220, &CEnemy::magic, 18000},    {248, &CEnemy::magic, 26000},
      {255, &CEnemy::magic, 42000},  {217, &CEnemy::dropChance, 10},  {262, &CEnemy::dropChance, 25},
      {223, &CEnemy::dropItem, 84},  {264, &CEnemy::exp, 54444},      {246, &CEnemy::hp, 448000},
  };
  for (const Odd& o : odd) {
    NextCase();
    // The failure message names only the kind. For one with several rows, such as 242, the
    // expected value tells which field is wrong.
    EXPECT_EQ(Build(o.kind).*o.field, o.value) << o.kind;
  }
  NextCase();
  const CEnemy& e = Build(257);
  const int resist257[6] = {200, 50, 1000, 200, 50, 100};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(e.resist[i], resist257[i]);
}

// One scripted choice: the kind and the party it faces, the rolls fed to it, and the spell and
// target that must come out.
struct Case {
  int kind;
  const char* front;  // 'x' occupied, '.' empty
  // In drawing order: the rung roll, then a target roll if the rung aims by chance, then whatever
  // an empty slot causes to be drawn again.
  std::vector<int> rolls;
  int spell;
  int target;  // Unwritten: left alone
};

// Turns a table of cases into separate single choices. Each case gets a newly built enemy and its
// own party front, so neither work words nor empty slots carry over; behaviour across turns has to
// be tested outside Check.
class LateFloorScripts : public EnemyTest {
 protected:
  // Every roll is a RandomUpTo(99), drawn exactly as scripted; the kind is
  // fresh and alone in slot 0 unless `company` fills slot 1.
  void Check(const std::vector<Case>& cases, bool company = false) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << " front " << c.front << " rolls "
                                      << testing::PrintToString(c.rolls));
      NextCase();
      CEnemy& e = Build(c.kind);
      // The companion is a second enemy of the same kind, enough for kinds that act differently
      // when alone.
      if (company) battle.CreateEnemy(c.kind, 1);
      Front(c.front);
      const Choice got = Choose(e, c.rolls);
      EXPECT_EQ(got.casts, std::vector<int>{c.spell});
      EXPECT_EQ(got.targetSlot, c.target);
      // Compares the number of draws as well as their range: a kind that rolls once too often or
      // too seldom fails here even when its spell is right.
      EXPECT_EQ(got.maxima, std::vector<int>(c.rolls.size(), 99));
      EXPECT_TRUE(got.rollsUsed);
    }
  }
};

// Marks rungs that leave the target slot untouched, as opposed to those that write 0.
constexpr int U = kUnwritten;

// An empty slot is handled in two ways. Kind 217 draws a new rung: on ".xxx", {0, 0, 99} goes from
// 161 to 167. Kinds 222 and 225 pass from the first rung to the second and draw only a new target:
// kind 225 with {14, 0, 45} goes from 127 to 335 on slot 1.
TEST_F(LateFloorScripts, Floors21And22) {
  // Kind 222 with {24, 0, 0, 0, 99} on ".xxx" shows both steps: 364 misses slot 0, 104 misses it
  // too, then a new rung roll 0 picks 364 again and 99 aims it at slot 3. Kind 219 on "x..." with
  // {0, 45, 99} casts 333 on slot 1, the slot of its last target roll, although that slot is
  // empty.
  Check({
      {217, "xxxx", {0, 49}, 161, 0},   {217, "xxxx", {32, 50}, 161, 1}, {217, "xxxx", {33, 85}, 162, 2},
      {217, "xxxx", {65, 97}, 162, 3},  {217, "xxxx", {66}, 167, U},     {217, ".xxx", {0, 0, 99}, 167, U},
      // Kind 218's first pass opens, whatever the roll.
      {218, "xxxx", {99}, 347, 0},      {218, "xxxx", {0}, 347, 0},
      {219, "xxxx", {19, 44}, 127, 0},  {219, "xxxx", {20, 45}, 302, 1}, {219, "xxxx", {59, 94}, 302, 2},
      {219, "xxxx", {60}, 333, 0},      {219, "x...", {0, 45, 99}, 333, 1},
      {220, "xxxx", {24, 74}, 170, 2},  {220, "xxxx", {25, 75}, 133, 3}, {220, "xxxx", {59, 0}, 133, 0},
      {220, "xxxx", {60}, 158, 0},
      {221, "xxxx", {30, 0}, 0, 0},     {221, "xxxx", {31, 0}, 169, 0},  {221, "xxxx", {60, 50}, 169, 1},
      {221, "xxxx", {61}, 333, 0},
      // Kind 222's first rung hands an empty slot on to the second, in the same pass.
      {222, "xxxx", {24, 0}, 364, 0},   {222, "xxxx", {25, 99}, 104, 3}, {222, ".xxx", {0, 0, 50}, 104, 1},
      {222, ".xxx", {24, 0, 0, 0, 99}, 364, 3},
      {223, "xxxx", {24, 0}, 0, 0},     {223, "xxxx", {25, 0}, 172, 0},  {223, "xxxx", {74, 0}, 169, 0},
      {223, "xxxx", {75}, 129, 0},
      {224, "xxxx", {24, 49}, 0, 0},    {224, "xxxx", {25, 49}, 133, 1}, {224, "xxxx", {50}, 348, 0},
      {224, "xxxx", {75}, 355, 0},
      {225, "xxxx", {14, 0}, 127, 0},   {225, ".xxx", {14, 0, 45}, 335, 1}, {225, "xxxx", {15, 95}, 335, 3},
      {225, "xxxx", {30, 80}, 302, 2},  {225, "xxxx", {60}, 303, 0},
      {226, "xxxx", {24, 84}, 137, 1},  {226, "xxxx", {25}, 132, U},     {226, "xxxx", {50}, 356, U},
      {226, "xxxx", {99}, 366, U},
      {227, "xxxx", {32, 0}, 111, 0},   {227, "xxxx", {33, 0}, 0, 0},    {227, "xxxx", {66, 0}, 163, 0},
      {227, "...x", {0, 0, 66, 97}, 163, 3},
  });
}

// Kinds 237 and 244 look for company. Alone they cast 346 on any roll; the second table puts
// another of their kind in slot 1, and then 237 splits at roll 50 and 244 at roll 80.
TEST_F(LateFloorScripts, Floors23To26) {
  // Rungs need not start on round numbers: kind 238 changes spell at 41 and 81, and kind 241 at
  // 21, 51 and 81, so both sides of these edges have rows. Kind 243 on "x.xx" with {0, 50, 85}
  // misses slot 1 with 364 and hands on to 104, which lands on slot 2.
  Check({
      {229, "xxxx", {29, 0}, 0, 0},     {229, "xxxx", {30, 0}, 111, 0},  {229, "xxxx", {60}, 369, 0},
      {230, "xxxx", {19, 0}, 133, 0},   {230, ".xxx", {19, 0, 97}, 320, 3}, {230, "xxxx", {39, 50}, 320, 1},
      {230, "xxxx", {40}, 171, 0},      {230, "xxxx", {60}, 178, 0},     {230, "xxxx", {80}, 322, 0},
      {231, "xxxx", {24}, 372, 0},      {231, "xxxx", {25}, 140, 0},     {231, "xxxx", {50}, 129, 0},
      {231, "xxxx", {75}, 142, 0},
      {232, "xxxx", {19, 0}, 127, 0},   {232, "xxxx", {20, 0}, 302, 0},  {232, "xxxx", {70}, 368, 0},
      {233, "xxxx", {19, 75}, 179, 3},  {233, "xxxx", {20}, 166, 0},     {233, "xxxx", {40}, 129, 0},
      {233, "xxxx", {50}, 124, 0},      {233, "xxxx", {60}, 152, 0},     {233, "xxxx", {70}, 153, 0},
      {233, "xxxx", {80}, 154, 0},      {233, "xxxx", {99}, 155, 0},
      {234, "xxxx", {24, 0}, 133, 0},   {234, ".xxx", {24, 0, 25}, 320, 1}, {234, "xxxx", {50}, 178, U},
      {234, "xxxx", {75}, 322, U},
      {235, "xxxx", {49}, 354, U},      {235, "xxxx", {50}, 180, U},
      {236, "xxxx", {0}, 129, 0},       {236, "xxxx", {25}, 155, 0},     {236, "xxxx", {50}, 198, 0},
      {236, "xxxx", {75}, 359, 0},
      // Alone, kinds 237 and 244 cast spell 346 whatever the roll.
      {237, "xxxx", {0}, 346, 0},       {244, "xxxx", {99}, 346, 0},
      {238, "xxxx", {40, 0}, 0, 0},     {238, "xxxx", {41}, 374, 0},     {238, "xxxx", {80}, 374, 0},
      {238, "xxxx", {81}, 333, 0},
      {239, "xxxx", {65, 97}, 104, 3},  {239, "xxxx", {66}, 356, 0},
      {240, "xxxx", {24, 0}, 142, 0},   {240, "xxxx", {25}, 348, 0},     {240, "xxxx", {50}, 173, 0},
      {240, "xxxx", {75}, 155, 0},
      {241, "xxxx", {20, 0}, 0, 0},     {241, "xxxx", {21}, 365, 0},     {241, "xxxx", {50}, 365, 0},
      {241, "xxxx", {51}, 374, 0},      {241, "xxxx", {80}, 374, 0},     {241, "xxxx", {81}, 333, 0},
      {242, "xxxx", {19}, 456, 0},      {242, "xxxx", {20}, 457, 0},     {242, "xxxx", {40}, 458, 0},
      {242, "xxxx", {60}, 459, 0},      {242, "xxxx", {80}, 352, 0},
      {243, "xxxx", {24, 0}, 364, 0},   {243, "x.xx", {0, 50, 85}, 104, 2}, {243, "xxxx", {25, 50}, 104, 1},
      {245, "xxxx", {32, 0}, 115, 0},   {245, "xxxx", {33}, 301, 0},     {245, "xxxx", {66}, 199, 0},
      {246, "xxxx", {32, 0}, 163, 0},   {246, "xxxx", {33, 0}, 104, 0},  {246, "xxxx", {66}, 356, 0},
      {247, "xxxx", {39, 0}, 111, 0},   {247, "xxxx", {40}, 132, 0},     {247, "xxxx", {80}, 350, 0},
      {248, "xxxx", {24, 0}, 170, 0},   {248, "xxxx", {25, 0}, 133, 0},  {248, "xxxx", {50}, 158, 0},
      {249, "xxxx", {4, 0}, 161, 0},    {249, "xxxx", {5, 0}, 162, 0},   {249, "xxxx", {50}, 167, U},
      {249, "xxxx", {74}, 167, U},      {249, "xxxx", {75}, 363, U},     {249, "xxxx", {99}, 363, U},
  });
  // In company kind 237 casts 150 or 138 on slot 0, and kind 244 fights on.
  Check({{237, "xxxx", {49}, 150, 0}, {237, "xxxx", {50}, 138, 0}, {244, "xxxx", {79, 50}, 0, 1},
         {244, "xxxx", {80}, 354, 0}},
        true);
}

// Kind 253 on "..xx" with {24, 0, 45, 50, 80} uses up five rolls: 127 misses slot 0, 335 misses
// slot 1, the new rung roll 50 picks 302, and 80 aims it at slot 2.
TEST_F(LateFloorScripts, Floors27To29) {
  // Kinds 220, 248 and 255 share spell 158 as their heal; these rows check only that it is chosen,
  // and the magic raised for it is tested separately below.
  Check({
      {250, "xxxx", {32}, 372, 0},      {250, "xxxx", {33, 50}, 104, 1},
      {251, "xxxx", {29, 0}, 169, 0},   {251, "xxxx", {30}, 372, 0},     {251, "xxxx", {50}, 374, 0},
      {251, "xxxx", {70}, 166, 0},      {251, "xxxx", {80}, 154, 0},
      {252, "xxxx", {24, 25}, 157, 1},  {252, "xxxx", {25, 50}, 165, 2}, {252, "xxxx", {50}, 301, 0},
      {252, "xxxx", {75}, 355, 0},      {262, "xxxx", {99}, 355, 0},     {262, "xxxx", {0, 0}, 157, 0},
      {253, "xxxx", {24, 0}, 127, 0},   {253, ".xxx", {24, 0, 45}, 335, 1}, {253, "..xx", {24, 0, 45, 50, 80}, 302, 2},
      {253, "xxxx", {75}, 333, 0},
      {254, "xxxx", {19}, 372, 0},      {254, "xxxx", {20}, 140, 0},     {254, "xxxx", {40}, 129, 0},
      {254, "xxxx", {60}, 198, 0},      {254, "xxxx", {80}, 359, 0},
      {255, "xxxx", {9, 0}, 170, 0},    {255, "xxxx", {10, 0}, 133, 0},  {255, "xxxx", {20}, 353, 0},
      {255, "xxxx", {30}, 166, 0},      {255, "xxxx", {40}, 150, 0},     {255, "xxxx", {50}, 158, 0},
      {256, "xxxx", {49}, 460, 0},      {256, "xxxx", {50}, 461, 0},
      {257, "xxxx", {19, 0}, 128, 0},   {257, "xxxx", {20}, 132, U},     {257, "xxxx", {40}, 181, U},
      {257, "xxxx", {60}, 350, U},      {257, "xxxx", {99}, 350, U},
      {258, "xxxx", {19}, 173, U},      {258, "xxxx", {20}, 177, U},     {258, "xxxx", {40}, 140, U},
      {258, "xxxx", {60}, 349, U},      {258, "xxxx", {80}, 350, U},
      {259, "xxxx", {24, 0}, 364, 0},   {259, "xxxx", {25, 0}, 104, 0},  {259, "xxxx", {75}, 354, 0},
      {260, "xxxx", {34, 0}, 351, 0},   {260, "xxxx", {35}, 374, 0},     {260, "xxxx", {70}, 375, 0},
      {260, "xxxx", {80}, 365, 0},      {260, "xxxx", {90}, 353, 0},
      {261, "xxxx", {29, 0}, 169, 0},   {261, "xxxx", {30}, 372, 0},     {261, "xxxx", {80}, 129, 0},
      {263, "xxxx", {32, 0}, 163, 0},   {263, "xxxx", {33, 0}, 104, 0},  {263, "xxxx", {66}, 356, 0},
      {264, "xxxx", {19}, 348, 0},      {264, "xxxx", {20, 0}, 320, 0},  {264, "xxxx", {40}, 171, 0},
      {264, "xxxx", {60}, 357, 0},      {264, "xxxx", {80}, 322, 0},
      {265, "xxxx", {24, 0}, 127, 0},   {265, "xxxx", {25, 0}, 302, 0},  {265, "xxxx", {50}, 368, 0},
      {265, "xxxx", {70}, 367, 0},      {265, "xxxx", {85}, 369, 0},
      {266, "xxxx", {19}, 375, 0},      {266, "xxxx", {20}, 374, 0},     {266, "xxxx", {40}, 355, 0},
      {266, "xxxx", {60}, 346, 0},      {266, "xxxx", {80}, 301, 0},
  });
}

// The counters and switches that live across turns.
TEST_F(LateFloorScripts, OpeningMovesAndCounters) {
  // The same enemy is kept for both choices because its counter in work[3] is what is being
  // tested.
  CEnemy& k218 = Build(218);
  EXPECT_EQ(Choose(k218, {50}).casts, std::vector<int>{347});
  // An empty slot on the second pass advances the counter once more.
  Front(".xxx");
  Choice c = Choose(k218, {0, 0, 60});
  EXPECT_EQ(c.casts, std::vector<int>{354});
  // Three passes in two choices: the opening one, the one that aimed at empty slot 0, and the one
  // that cast 354 on roll 60.
  EXPECT_EQ(k218.work[3], 3);

  NextCase();
  // Fills the front again after the ".xxx" used for kind 218.
  Front("xxxx");
  CEnemy& k228 = Build(228);
  // An empty script, because kind 228 draws nothing: its counter alone decides between 347 and
  // 158.
  c = Choose(k228, {});
  EXPECT_EQ(c.casts, std::vector<int>{347});
  EXPECT_EQ(c.targetSlot, 0);
  for (int turn = 0; turn < 3; ++turn) {
    c = Choose(k228, {});
    EXPECT_EQ(c.casts, std::vector<int>{158});
    EXPECT_TRUE(c.maxima.empty());
  }
  // One opening choice and three more make 4. This kind counts in work[2], unlike kind 218, which
  // counts in work[3].
  EXPECT_EQ(k228.work[2], 4);
}

// The healers store their raised magic just before the heal and lower it at
// the start of their next choice.
TEST_F(LateFloorScripts, HealersRaiseTheirMagicForTheHealOnly) {
  struct Healer {
    // base and raised are the magic outside and during the heal; healRoll picks spell 158, and
    // otherRoll picks a different rung.
    int kind, base, raised, healRoll, otherRoll;
  };
  // Kind 255 uses 20 as its other roll, which picks 353. That rung aims without a target roll, so
  // the second scripted value, 0, is left over; nothing here requires all rolls to be used.
  for (const Healer& h : {Healer{220, 18000, 50000, 60, 0}, Healer{248, 26000, 100000, 50, 0},
                          Healer{255, 42000, 150000, 50, 20}}) {
    NextCase();
    CEnemy& e = Build(h.kind);
    Choose(e, {h.healRoll});
    // The raised value must outlast the choice, since the spell takes effect after it is chosen.
    EXPECT_EQ(e.magic, h.raised) << h.kind;
    Choose(e, {h.otherRoll, 0});
    // Magic has to drop even though this choice is no heal. Otherwise the next attack would be
    // cast with the healing value, 50000 instead of 18000 for kind 220.
    EXPECT_EQ(e.magic, h.base) << h.kind;
  }
}

// Remembered rungs aim at the slot of the last target roll, even an empty one.
TEST_F(LateFloorScripts, RememberedSlotsFollowTheLastTargetRoll) {
  for (int kind : {219, 225, 232, 239, 253}) {
    NextCase();
    CEnemy& e = Build(kind);
    // Only slot 0 is occupied, so a target of 3 can come from nothing but the remembered roll.
    Front("x...");
    // The first roll that reaches each kind's remembered rung, for example 66 for kind 239, which
    // casts 356.
    const int remembered = kind == 239 ? 66 : kind == 232 ? 70 : kind == 219 || kind == 225 ? 60 : 75;
    // An empty slot 3 at the first roll, then the remembered rung.
    const int rolled = kind == 239 ? 0 : kind == 225 || kind == 253 ? 30 : 20;
    // For kind 225, 30 picks 302, 99 aims at empty slot 3, and the new rung roll 60 picks 303,
    // which takes over slot 3. A first roll below 15 would not do: its miss goes on to 335, which
    // would use the 60 as a target roll.
    const Choice c = Choose(e, {rolled, 99, remembered});
    EXPECT_EQ(c.targetSlot, 3) << kind;
  }
}

}  // namespace late_floor_kinds_test
