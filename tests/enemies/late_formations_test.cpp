// Every enemy the formations of floors 21-30 and of the fixed battles 47-83
// place is created by the factory.
#include <string>

#include "battle/formation.h"
#include "enemy_fixture.h"

namespace late_formations_test {

class LateFormations : public EnemyTest {
 protected:
  // Creates the list's enemies in their slots; returns how many it placed.
  int Place(const FormationList& list) {
    NextCase();
    int placed = 0;
    for (const Placement& p : list.Placements()) {
      battle.CreateEnemy(p.kind, p.slot);
      EXPECT_NE(battle.enemy[p.slot], nullptr) << "kind " << p.kind << " slot " << p.slot;
      ++placed;
    }
    return placed;
  }
};

TEST_F(LateFormations, FixedBattlesOfTheRematchesAndTheFarFloors) {
  int placed = 0;
  for (int id = 47; id <= kFixedFormationCount; ++id) {
    SCOPED_TRACE(testing::Message() << "battle " << id);
    const FormationList* list = FixedFormation(id);
    ASSERT_NE(list, nullptr);
    placed += Place(*list);
  }
  EXPECT_GT(placed, 37);
}

TEST_F(LateFormations, RandomTablesOfFloors21To30) {
  int tables = 0;
  const std::set<std::string> late = {"21", "22", "23", "24", "25", "26", "27", "28", "29", "30"};
  for (const RandomTable* t : AllRandomTables()) {
    if (late.count(t->name) == 0) continue;
    ++tables;
    for (const FormationList& list : t->entry) {
      SCOPED_TRACE(testing::Message() << "table " << t->name);
      Place(list);
    }
  }
  EXPECT_EQ(tables, 10);
}

}  // namespace late_formations_test
