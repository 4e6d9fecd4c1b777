// The kinds as built, checked by relations rather than copies of their rows:
// every kind the factory knows loads exactly one picture and starts whole;
// kinds 10-182 carry their floor's or the bosses' prefix, and a name of their
// own but where one foe comes back as several kinds.
#include <map>
#include <set>
#include <string>

#include "enemies/enemy_actions.h"
#include "enemies/enemy_factory.h"
#include "enemy_fixture.h"

namespace kinds_rows_test {

using kit::test::StartRecording;
using kit::test::StopRecording;

// The floor whose prefix a regular kind's picture carries; 0 for the bosses.
int FloorOf(int kind) {
  const struct {
    int first, last, floor;
  } ranges[] = {{10, 17, 2},   {30, 35, 3},   {36, 41, 4},   {42, 47, 5},   {49, 54, 6},   {55, 60, 7},
                {61, 67, 8},   {69, 74, 9},   {86, 91, 10},  {92, 97, 11},  {98, 103, 12}, {112, 117, 13},
                {118, 123, 14}, {130, 135, 15}, {136, 142, 16}, {143, 149, 17}, {150, 155, 18}, {156, 159, 19},
                {160, 160, 20}, {161, 163, 19}, {164, 169, 20}};
  for (const auto& r : ranges) {
    if (kind >= r.first && kind <= r.last) return r.floor;
  }
  return 0;
}

TEST_F(EnemyTest, KindsTenTo182AreBuiltWhole) {
  std::map<std::string, std::set<int>> byName;
  std::map<std::string, std::set<int>> byPicture;
  // What every kind owes when built is checked by EveryKindIsBuiltWhole; here
  // the floors' pictures and names.
  for (int kind = 10; kind <= 182; ++kind) {
    SCOPED_TRACE(kind);
    NextCase();
    CEnemy& e = Build(kind);
    const std::string picture = e.picture;
    const int floor = FloorOf(kind);
    const std::string expected = floor > 0 ? "img/Enemy_" + std::to_string(floor) + "F_" : "img/Enemy_BOSS_";
    EXPECT_EQ(picture.rfind(expected, 0), 0u) << picture;
    EXPECT_EQ(e.sp, 0);  // no kind of these floors stores sp
    byName[e.name].insert(kind);
    byPicture[picture].insert(kind);
  }
  // One foe met three times shares its name and picture, and so does kind
  // 106, a version of kind 79 (the picture's name is the kind's); kinds
  // 20-23 share a row but not a name.
  for (const auto& [name, kinds] : byName) {
    if (kinds.size() > 1) {
      EXPECT_TRUE(kinds == (std::set<int>{76, 77, 78}) || kinds == (std::set<int>{79, 106})) << name;
    }
  }
  for (const auto& [picture, kinds] : byPicture) {
    if (kinds.size() > 1) {
      EXPECT_TRUE(kinds == (std::set<int>{76, 77, 78}) || kinds == (std::set<int>{107, 110}) ||
                  kinds == (std::set<int>{79, 106}))
          << picture;
    }
  }
}

// Every kind the factory knows, as built: one picture among the enemies',
// a name, whole hit points, no silence resistance (no row has the word), a
// drop that is an item or none (none never falls), and a clean work but for
// the six-form bosses' presets and the words kinds 275 and 278 start with.
TEST_F(EnemyTest, EveryKindIsBuiltWhole) {
  for (int kind = 0; kind < kEnemyKindCount; ++kind) {
    SCOPED_TRACE(kind);
    NextCase();
    StartRecording();
    CEnemy& e = Build(kind);
    const std::vector<std::string> calls = StopRecording();
    ASSERT_EQ(calls.size(), 2u);
    const std::string picture = std::string("LoadImageFile\t\"") + e.picture + "\",0\t";
    EXPECT_EQ(calls[0].rfind(picture, 0), 0u) << calls[0];
    EXPECT_TRUE(std::string(e.picture).starts_with("img/Enemy_") || std::string(e.picture).starts_with("img2/Enemy_"))
        << e.picture;
    EXPECT_EQ(calls[1].rfind("GetImageSize\t", 0), 0u);
    EXPECT_STRNE(e.name, "");
    EXPECT_EQ(e.battle, &battle);
    EXPECT_EQ(e.party, &party);
    EXPECT_EQ(e.hp, e.maxHp);
    EXPECT_GT(e.hp, 0);
    EXPECT_GT(e.level, 0);
    EXPECT_EQ(e.silenceResist, 0);
    EXPECT_TRUE(e.dropItem == kNoItem || (e.dropItem >= 0 && e.dropItem < kItemCount)) << e.dropItem;
    if (e.dropItem == kNoItem) {
      EXPECT_EQ(e.dropChance, 0);
    }
    // Kind 275 starts with its two weak elements marked, kind 278 with the
    // wins it was built for and what they grant (far_bosses_test.cpp).
    if (kind == 275 || kind == 278) continue;
    const bool sixForms = kind == 174 || kind == 208 || kind == 309;
    const int presets = sixForms ? SixFormStoredWord(kSixFormElements) + 1 : 0;
    for (int w = presets; w < kEnemyWorkSize; ++w) ASSERT_EQ(e.work[w], 0) << w;
  }
}

// Rows spot-checked where a table holds something out of the ordinary.
TEST_F(EnemyTest, RowsOutOfTheOrdinary) {
  EXPECT_EQ(Build(115).level, 16);  // among floor-mates of level 58
  EXPECT_EQ(Build(10).dropItem, kNoItem);
  EXPECT_EQ(Build(165).debuffResist, 15);
  EXPECT_EQ(Build(173).agility, 234);
  CEnemy& k179 = Build(179);
  EXPECT_EQ(k179.hp, 103500000);
  EXPECT_EQ(k179.exp, 160000);
  CEnemy& k135 = Build(135);
  EXPECT_EQ(k135.defense, 100000);
  EXPECT_EQ(k135.resist[0], 200);
  CEnemy& k152 = Build(152);
  EXPECT_EQ(k152.resist[4], 1000);
  EXPECT_EQ(k152.resist[5], 1000);
  CEnemy& k85 = Build(85);
  EXPECT_EQ(k85.maxHp, 660000);
  EXPECT_EQ(k85.dropItem, 91);
}

}  // namespace kinds_rows_test
