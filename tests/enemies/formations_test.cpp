// Every enemy that the formations of floors 2-20 name has a class: each
// fixed battle of those floors (battles 1-46) and each entry of their random
// tables fills every slot it lists.
#include <set>
#include <string>

#include "battle/formation.h"
#include "enemy_fixture.h"

namespace formations_test {

const std::set<std::string> kFloorTwoToTwentyTables = {"2a", "2b", "3",  "4",  "5",  "6",  "7",  "8",  "9",  "A",
                                                       "B",  "C",  "13", "14", "15", "16", "17", "18", "19", "20"};
constexpr int kLastFixedBattleOfFloor20 = 46;

class FormationKinds : public EnemyTest {
 protected:
  // Builds the list's enemies into their slots and checks each arrived.
  void ExpectAllCreated(const FormationList& list, const std::string& where) {
    for (const Placement& p : list.Placements()) {
      battle.enemy[p.slot].reset();
      battle.CreateEnemy(p.kind, p.slot);
      EXPECT_NE(battle.enemy[p.slot], nullptr) << where << " kind " << p.kind << " slot " << p.slot;
    }
    for (auto& e : battle.enemy) e.reset();
  }
};

TEST_F(FormationKinds, FixedBattlesUpToFloor20CreateEveryEnemy) {
  for (int id = 1; id <= kLastFixedBattleOfFloor20; ++id) {
    ExpectAllCreated(*FixedFormation(id), "battle " + std::to_string(id));
  }
}

TEST_F(FormationKinds, RandomTablesOfFloors2To20CreateEveryEnemy) {
  std::set<std::string> seen;
  for (const RandomTable* table : AllRandomTables()) {
    if (kFloorTwoToTwentyTables.count(table->name) == 0) continue;
    seen.insert(table->name);
    for (size_t i = 0; i < table->entry.size(); ++i) {
      ExpectAllCreated(table->entry[i], std::string("table ") + table->name + " entry " + std::to_string(i));
    }
  }
  EXPECT_EQ(seen, kFloorTwoToTwentyTables);
}

// The kinds that only spells bring into a battle: kind 79's soldiers, kind
// 162 that kind 168 summons, and kind 179's companions.
TEST_F(FormationKinds, SummonedKindsExist) {
  FormationList summoned{};
  summoned.count = 0;
  for (int kind : {80, 81, 162, 180, 181, 182}) {
    summoned.placement[0] = {kind, 1, 0, 0};
    summoned.count = 1;
    ExpectAllCreated(summoned, "summoned");
  }
}

}  // namespace formations_test
