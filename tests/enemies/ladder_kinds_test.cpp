// The ladder kinds: the shells the kind headers declare against the entries
// of the ladder tables, and what the shared class builds and runs from an
// entry.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "enemies/enemy_factory.h"
#include "enemies/ladder_kinds.h"
#include "enemy_fixture.h"

namespace ladder_kinds_test {

// The kinds whose headers declare them as shells over the shared class, with
// the template's kind checked against the class's own number.
std::set<int> DeclaredShells() {
  namespace fs = std::filesystem;
  const std::regex shell(R"(\nclass CEnemy(\d+) final : public LadderEnemy<(\d+)> \{)");
  std::set<int> kinds;
  for (const auto& entry : fs::directory_iterator(fs::path(VORRENDAL_SOURCE_DIR) / "src/enemies")) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("enemy_kinds_") || entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto it = std::sregex_iterator(source.begin(), source.end(), shell); it != std::sregex_iterator(); ++it) {
      EXPECT_EQ((*it)[1], (*it)[2]) << name << ": CEnemy" << (*it)[1] << " runs another kind's ladder";
      kinds.insert(std::stoi((*it)[1]));
    }
  }
  return kinds;
}

// A file whose table ladder_kinds.cpp does not list leaves its shells without
// an entry; an entry without a shell cannot compile (it names the class).
TEST(LadderKinds, EveryDeclaredShellHasItsEntryAndNoOtherKindHasOne) {
  const std::set<int> shells = DeclaredShells();
  EXPECT_GT(shells.size(), 100u);
  for (int kind = -1; kind <= kEnemyKindCount; ++kind) {
    SCOPED_TRACE(kind);
    const LadderKind* entry = FindLadderKind(kind);
    EXPECT_EQ(entry != nullptr, shells.contains(kind));
    if (entry == nullptr) continue;
    EXPECT_EQ(entry->kind, kind);
    EXPECT_EQ(entry->row->kind, kind);
    EXPECT_FALSE(entry->ladder.empty());
  }
}

// The factory builds a ladder kind as its own class, CEnemyN, from its row,
// and each turn runs the entry's ladder: a roll on the ladder's rungs, 0-99
// or the six-way 0-5.
TEST_F(EnemyTest, ALadderKindIsItsOwnClassBuiltFromItsRow) {
  for (int kind = 0; kind < kEnemyKindCount; ++kind) {
    const LadderKind* entry = FindLadderKind(kind);
    if (entry == nullptr) continue;
    SCOPED_TRACE(kind);
    NextCase();
    CEnemy& e = Build(kind);
    const std::string name = "CEnemy" + std::to_string(kind);
    EXPECT_EQ(typeid(e).name(), std::to_string(name.size()) + name);  // as mangled
    EXPECT_STREQ(e.name, entry->row->name);
    EXPECT_STREQ(e.picture, entry->row->picture);
    EXPECT_EQ(e.maxHp, entry->row->hp);
    const Choice c = Choose(e, {0, 0, 0, 0});
    ASSERT_FALSE(c.maxima.empty());
    EXPECT_EQ(c.maxima[0], entry->rollMax);
    EXPECT_EQ(c.casts.size(), 1u);
  }
}

// A kind that no table lists (one with a class of its own) gets nothing from
// the shared class: the base's values stay and no spell is asked for.
TEST_F(EnemyTest, AKindWithoutAnEntryKeepsTheBaseAndChoosesNothing) {
  TestEnemy& e = PutEnemy(1);
  const int hp = e.hp;
  BuildLadderKind(e, &battle, 0);
  EXPECT_EQ(e.hp, hp);
  Casts().clear();
  kit::test::ScriptRandom({});
  RunLadderKind(e, 0);
  EXPECT_TRUE(Casts().empty());
  EXPECT_TRUE(kit::test::RandomMaxima().empty());
  kit::test::StopScriptingRandom();
}

}  // namespace ladder_kinds_test
