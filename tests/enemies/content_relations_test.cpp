// Relations across the content tables, over every row that exists: the
// spells the kinds choose, what they drop, the kinds the formations place and
// the side the self spells take. New kinds, spells and formations are checked
// by these as they land, without a second copy of any table.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "archive/file_stream.h"
#include "battle/formation.h"
#include "enemies/enemy_factory.h"
#include "enemy_fixture.h"
#include "spells/spell_factory.h"

namespace content_relations_test {

// The spell classes declared in the spell blocks' headers (src/spells/*.h):
// what exists, seen apart from the factory, so that a class the factory does
// not build is told from a spell whose class is still to be written.
std::set<int> DeclaredSpellClasses() {
  const std::regex declaration(R"(^class CSpell(\d+)\b)");
  std::set<int> declared;
  for (const auto& entry : std::filesystem::directory_iterator(VORRENDAL_SOURCE_DIR "/src/spells")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
      if (std::regex_search(line, m, declaration)) declared.insert(std::stoi(m[1]));
    }
  }
  return declared;
}

// Hit points a script is tried at, in percent of the maximum: the kinds
// change their ladders at fractions of it.
constexpr int kHpPercents[] = {100, 50, 30, 10};

class ContentRelations : public EnemyTest {
 protected:
  // The walks build thousands of spells outside the game folder, where every
  // picture and sound they load is missing; with the archives off a missing
  // file costs one failed open instead of a search of the working folder for
  // an archive.
  ContentRelations() { SetUseArchive(0); }
  ~ContentRelations() override { SetUseArchive(1); }

  // The kinds the factory builds.
  std::vector<int> BuiltKinds() {
    std::vector<int> kinds;
    for (int k = 0; k < kEnemyKindCount; ++k) {
      if (NewEnemy(k, &battle) != nullptr) kinds.push_back(k);
    }
    return kinds;
  }

  // Every formation list, fixed and random, once.
  static std::vector<const FormationList*> AllLists() {
    std::vector<const FormationList*> lists;
    for (int id = 1; id <= kFixedFormationCount; ++id) lists.push_back(FixedFormation(id));
    for (const RandomTable* t : AllRandomTables()) {
      for (const FormationList& l : t->entry) lists.push_back(&l);
    }
    return lists;
  }

  // Turns of the enemy in `slot` at each hit-point fraction, the action roll
  // of each turn `step` on from the last one's and the rolls after it
  // counting on from there, so that the rungs and target rolls come up (step
  // 1: every roll 0-99); what it chose goes into `chosen`.
  void Explore(int slot, int step, std::set<int>* chosen) {
    CEnemy& e = *battle.enemy[slot];
    const int maxHp = e.maxHp;
    for (int percent : kHpPercents) {
      for (int first = 0; first < 100; first += step) {
        e.hp = std::max(1, static_cast<int>(static_cast<long long>(maxHp) * percent / 100));
        std::vector<int> rolls(400);
        for (int i = 0; i < 400; ++i) rolls[i] = (first + i) % 100;
        const Choice c = Choose(e, std::move(rolls), slot);
        chosen->insert(c.casts.begin(), c.casts.end());
      }
    }
  }

  void ClearEnemies() {
    for (auto& e : battle.enemy) e.reset();
  }
};

// The kinds are explored in blocks of this many kind numbers, each block a
// test of its own, so that the blocks run side by side.
constexpr int kKindBlock = 80;

class KindChoices : public ContentRelations, public ::testing::WithParamInterface<int> {
 protected:
  bool InBlock(int kind) const { return kind / kKindBlock == GetParam(); }
};

std::string KindBlockName(const ::testing::TestParamInfo<int>& info) {
  const int first = info.param * kKindBlock;
  return "Kinds" + std::to_string(first) + "To" + std::to_string(std::min(first + kKindBlock, kEnemyKindCount) - 1);
}

TEST_P(KindChoices, EveryKindChoosesSpellsTheFactoryBuilds) {
  // What each kind of the block chooses, alone in slot 0 and in every
  // formation whose kinds all exist, as each of its enemies.
  std::map<int, std::set<int>> chosen;
  const std::vector<int> kinds = BuiltKinds();
  ASSERT_FALSE(kinds.empty());
  for (int k : kinds) {
    if (!InBlock(k)) continue;
    ClearEnemies();
    battle.CreateEnemy(k, 0);
    Explore(0, 1, &chosen[k]);
  }
  const std::set<int> built(kinds.begin(), kinds.end());
  std::set<std::vector<int>> seen;
  for (const FormationList* list : AllLists()) {
    std::vector<int> layout(kEnemySlots, -1);
    bool complete = list->count > 0;
    for (const Placement& p : list->Placements()) {
      complete = complete && built.count(p.kind);
      layout[p.slot] = p.kind;
    }
    if (!complete || !seen.insert(layout).second) continue;
    for (const Placement& acting : list->Placements()) {
      if (!InBlock(acting.kind)) continue;
      ClearEnemies();
      for (const Placement& p : list->Placements()) battle.CreateEnemy(p.kind, p.slot);
      Explore(acting.slot, 3, &chosen[acting.kind]);
    }
  }
  ClearEnemies();

  // Every spell a kind chooses comes out of the factory.
  for (const auto& [kind, spells] : chosen) {
    EXPECT_FALSE(spells.empty()) << "kind " << kind << " never chose";
    for (int n : spells) {
      EXPECT_TRUE(IsSpellNumber(n)) << "kind " << kind << " chooses " << n << ", which is no spell";
      if (!IsSpellNumber(n)) continue;
      EXPECT_NE(NewSpell(n, &battle), nullptr) << "kind " << kind << " chooses spell " << n << ", which has no class";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(KindBlocks, KindChoices,
                         ::testing::Range(0, (kEnemyKindCount + kKindBlock - 1) / kKindBlock), KindBlockName);

// A class whose number is no spell number (323, drawn but never cast) stays
// out of the factory.
TEST_F(ContentRelations, TheFactoryBuildsEveryDeclaredClassOfASpellNumber) {
  for (int slot = 0; slot < kEnemySlots; ++slot) PutEnemy(slot);
  for (int n : DeclaredSpellClasses()) {
    battle.actorSide = PartySpell(n) ? 0 : 1;
    battle.actorSlot = 0;
    EXPECT_EQ(NewSpell(n, &battle) != nullptr, IsSpellNumber(n)) << "CSpell" << n;
  }
  ClearEnemies();
}

TEST_F(ContentRelations, EveryDropIsAnItemOrNone) {
  for (int k : BuiltKinds()) {
    ClearEnemies();
    battle.CreateEnemy(k, 0);
    const int drop = battle.enemy[0]->dropItem;
    EXPECT_TRUE((drop >= 0 && drop < kItemCount) || drop == kNoItem) << "kind " << k << " drops " << drop;
  }
  ClearEnemies();
}

// A kind's picture asked without making it (read ahead during the swirl
// before a random battle) is the one its constructor loads, and every kind a
// floor's random tables place has one.
TEST_F(ContentRelations, AKindsPictureIsTheOneItsEnemyLoads) {
  std::set<int> built;
  for (int k : BuiltKinds()) {
    built.insert(k);
    ClearEnemies();
    battle.CreateEnemy(k, 0);
    if (const char* picture = EnemyPicture(k)) {
      EXPECT_STREQ(picture, battle.enemy[0]->picture) << "kind " << k;
    } else {
      ADD_FAILURE() << "kind " << k << " has no picture without making it";
    }
  }
  ClearEnemies();
  for (int k = 0; k < kEnemyKindCount; ++k) {
    if (!built.contains(k)) {
      EXPECT_EQ(EnemyPicture(k), nullptr) << "kind " << k;
    }
  }
  EXPECT_EQ(EnemyPicture(-1), nullptr);
  EXPECT_EQ(EnemyPicture(kEnemyKindCount), nullptr);
  for (const RandomTable* table : AllRandomTables()) {
    for (const FormationList& list : table->entry) {
      for (const Placement& p : list.Placements()) EXPECT_NE(EnemyPicture(p.kind), nullptr) << table->name;
    }
  }
}

// An enemy carries the number it was made as, whichever door made it (a
// ladder kind's entry or a block's class): the tests name a summoned or
// replacing enemy by it.
TEST_F(ContentRelations, AnEnemyCarriesTheKindItWasMadeAs) {
  const std::vector<int> built = BuiltKinds();
  EXPECT_EQ(built.size(), static_cast<size_t>(kEnemyKindCount));
  for (int k : built) EXPECT_EQ(NewEnemy(k, &battle)->kind, k);
}

TEST_F(ContentRelations, EveryFormationPlacesValidKindsInDistinctSlots) {
  for (const FormationList* list : AllLists()) {
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->count, 0);
    EXPECT_LE(list->count, kEnemySlots);
    std::set<int> slots;
    for (const Placement& p : list->Placements()) {
      EXPECT_GE(p.kind, 0);
      EXPECT_LT(p.kind, kEnemyKindCount);
      EXPECT_GE(p.slot, 0);
      EXPECT_LT(p.slot, kEnemySlots);
      EXPECT_TRUE(slots.insert(p.slot).second) << "slot " << p.slot << " twice";
    }
  }
}

TEST_F(ContentRelations, SelfScopeSpellsTakeTheirOwnSide) {
  // Party spells (1-99, 201-298) are made with front slot 0 acting, the
  // others with enemy slot 0, an enemy standing in every slot.
  for (int slot = 0; slot < kEnemySlots; ++slot) PutEnemy(slot);
  for (int n = 0; n <= 461; ++n) {
    if (!IsSpellNumber(n)) continue;
    battle.actorSide = PartySpell(n) ? 0 : 1;
    battle.actorSlot = 0;
    const auto s = NewSpell(n, &battle);
    if (s == nullptr) continue;
    if (s->scope == ScopeSelf) {
      EXPECT_EQ(s->targetSide, SideOwn) << "spell " << n;
    }
  }
  ClearEnemies();
}

}  // namespace content_relations_test
