// Every fixed formation as the battle builds it, and every list of the random
// tables, written into tests/formation/golden/formations.txt and compared with
// the committed copy (scripts/update-golden rewrites it). The other tests of
// this folder read a few lists and the bounds of all; this file pins every
// enemy's kind and place, so a position one pixel off shows up as a line
// naming the formation, the slot and the figure.
//
// A line a fixed formation, led by "fixed" and its number: what
// CBattle::CreateFormation left in each enemy slot it filled, as sN.kind,
// sN.name, sN.x and sN.y (the centre of the picture), then the four gauges
// the enemies start with. A line a roll of each random table, led by
// "table", its name and the roll: the list's placements as sN.kind, sN.x,
// sN.y, and the gauge preset where it has one. The rare lists of floors 7
// and 8 close the file.
#include <string>

#include "../battle/battle_fixture.h"
#include "../golden_file.h"
#include "battle/formation.h"

namespace formation_golden_test {

class FormationGolden : public BattleTest {};

std::string Figure(int slot, const char* name, const std::string& value) {
  return " s" + std::to_string(slot) + "." + name + "=" + value;
}

std::string Placements(const FormationList& list) {
  std::string out;
  for (const Placement& p : list.Placements()) {
    out += Figure(p.slot, "kind", std::to_string(p.kind)) + Figure(p.slot, "x", std::to_string(p.x)) +
           Figure(p.slot, "y", std::to_string(p.y));
  }
  if (list.preset != PresetNone) out += " preset=" + std::to_string(list.preset);
  return out;
}

TEST_F(FormationGolden, EveryFormationsEnemiesAndPlacesMatchTheCommittedFile) {
  std::string text = golden::Heading(
      "fixed N|table T R|rare F: the enemies and places of the fixed formations 1-83, of every roll of the random "
      "tables and of the rare lists",
      "tests/formation/formation_golden_test.cpp",
      "all 83 fixed formations (kinds, places, starting gauges), every roll's kinds in all 32 tables, the "
      "places of the lists that give their own (tables 1a, 1b, 20 and 30, and some of 17, 19 and 28) and the "
      "two rare lists; the other lists, which give no places of their own, stand in the game's own row");
  for (int id = 1; id <= kFixedFormationCount; ++id) {
    for (auto& e : battle.enemy) e.reset();
    for (ScreenPos& p : battle.enemyPos) p = {-1, -1};
    for (int& g : battle.enemyGauge) g = kGaugeStart;
    battle.battleId = id;
    kit::test::ScriptRandom({});
    battle.CreateFormation();
    EXPECT_TRUE(kit::test::RandomMaxima().empty()) << "fixed formation " << id << " drew a number";
    std::string line = "fixed " + std::to_string(id);
    for (int s = 0; s < kEnemySlots; ++s) {
      if (battle.enemy[s] == nullptr) continue;
      const CEnemy& e = *battle.enemy[s];
      line += Figure(s, "kind", std::to_string(e.kind)) + Figure(s, "name", e.name) +
              Figure(s, "x", std::to_string(battle.enemyPos[s].x)) +
              Figure(s, "y", std::to_string(battle.enemyPos[s].y));
    }
    line += " gauges=";
    for (int s = 0; s < kEnemySlots; ++s) line += (s == 0 ? "" : ",") + std::to_string(battle.enemyGauge[s]);
    text += line + "\n";
  }
  for (const RandomTable* t : AllRandomTables()) {
    for (int roll = 0; roll <= t->MaxRoll(); ++roll) {
      text += "table " + std::string(t->name) + " " + std::to_string(roll) + Placements(t->entry[roll]) + "\n";
    }
  }
  // The rare lists, each met by the first roll of its floor while its gate is open.
  struct Rare {
    int floor, state764;
  };
  for (const Rare r : {Rare{7, 0}, Rare{8, 2}}) {
    kit::test::ScriptRandom({0});
    const FormationChoice c = ChooseFormation(0, r.floor, 0, 0, r.state764, 0);
    ASSERT_NE(c.list, nullptr) << r.floor;
    text += "rare " + std::to_string(r.floor) + Placements(*c.list) + " arms=" + std::to_string(c.eventToArm) + "\n";
  }
  kit::test::StopScriptingRandom();
  EXPECT_TRUE(golden::Matches("tests/formation/golden/formations.txt", text));
}

}  // namespace formation_golden_test
