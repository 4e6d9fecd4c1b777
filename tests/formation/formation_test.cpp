// The formations: which table a cell uses (seen through the maxima drawn),
// the rare enemies of floors 7 and 8, the gauge presets and the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../battle/battle_fixture.h"
#include "battle/formation.h"

namespace {

// Scripts the random numbers an encounter draws, lets the game choose a formation, and checks two
// traces of the choice: the maxima asked of the generator, which tell the table, and the positions
// and gauges left in the battle. The fixture's tests go through CreateFormation, mostly by way of
// MaximaAt; the plain tests call ChooseFormation or read the tables themselves. A new script
// starts a new record of maxima, so each record has to be read before the next script is set.
class FormationTest : public BattleTest {
 protected:
  FormationTest() {
    battle.formationReady = 0;
    for (int& g : battle.enemyGauge) g = kGaugeStart;
    // No formation places an enemy at -1, so a slot that still reads -1 was not written.
    for (ScreenPos& p : battle.enemyPos) p = {-1, -1};
  }

  // A formation fills its slots without emptying them first, as a battle
  // starts with none; the tests that form again empty them themselves.
  void ClearEnemies() {
    // Only the enemies go: positions and gauges keep what the last formation wrote, so a test that
    // forms twice and checks gauges has to set them back itself.
    for (auto& e : battle.enemy) e.reset();
  }

  // The maxima an encounter at this cell draws.
  std::vector<int> MaximaAt(int floor, int x, int y, std::vector<int> rolls = {}) {
    ClearEnemies();
    dungeon.floor = floor;
    dungeon.x = x;
    dungeon.y = y;
    // Battle id 0 leaves the choice to the floor and cell; an id from 1 up names a fixed
    // formation, which draws nothing.
    battle.battleId = 0;
    // Rolls are used up in the order drawn: on floors 7 and 8 the first answers the rare enemy's
    // draw and the second picks the list. Tests that look at the maxima alone can leave them out.
    kit::test::ScriptRandom(std::move(rolls));
    battle.CreateFormation();
    return kit::test::RandomMaxima();
  }
};

// Keeps the placements' order and repeats, so a comparison also catches two enemies that changed
// places.
std::vector<int> Kinds(const FormationList& list) {
  std::vector<int> kinds;
  for (const Placement& p : list.Placements()) kinds.push_back(p.kind);
  return kinds;
}

const RandomTable& TableNamed(const std::string& name) {
  for (const RandomTable* t : AllRandomTables())
    if (name == t->name) return *t;
  // The failure is not fatal and the function must return a reference, so the caller goes on with
  // the first table, in a test that has already failed.
  ADD_FAILURE() << "no table " << name;
  return *AllRandomTables()[0];
}

TEST_F(FormationTest, CellsChooseTheirFloorsTables) {
  struct Case {
    int floor, x, y, max;
  };
  // Cells come in neighbours on both sides of a border: on floor 1, x 16 draws up to 6 and x 15 up
  // to 10, both at y 10. A border that moves by one cell fails here.
  const Case cases[] = {
      {1, 16, 10, 6},  {1, 23, 21, 6},  {1, 9, 2, 6},    {1, 29, 9, 6},   {1, 15, 10, 10}, {1, 24, 21, 10},
      {1, 23, 22, 10}, {1, 8, 2, 10},   {1, 30, 9, 10},  {1, 9, 1, 10},   {2, 22, 0, 8},   {2, 22, 49, 8},
      {2, 23, 0, 7},   {2, 23, 49, 7},  {10, 9, 16, 8},  {10, 38, 40, 8}, {10, 8, 16, 10}, {10, 38, 41, 10},
      {11, 21, 22, 8}, {11, 7, 26, 8},  {11, 32, 49, 8}, {11, 20, 22, 9}, {11, 6, 26, 9},  {11, 33, 49, 9},
      {11, 29, 25, 9}, {12, 21, 22, 8}, {12, 39, 0, 9},  {12, 39, 28, 9}, {12, 39, 29, 10}, {12, 38, 0, 10},
      {12, 20, 26, 10},
  };
  for (const Case& c : cases) {
    // Comparing the whole vector also proves that a single number was drawn.
    EXPECT_EQ(MaximaAt(c.floor, c.x, c.y), std::vector<int>{c.max}) << c.floor << " (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(FormationTest, EveryFloorDrawsItsTablesMaximum) {
  // The maximum is itself a possible roll, so 10 means eleven rolls. Floors whose table depends on
  // the cell are tested above, and 7 and 8 stand apart below because they draw twice.
  const std::map<int, int> maxima = {{3, 10},  {4, 10},  {5, 11},  {6, 10},  {9, 10},  {13, 7},  {14, 9},
                                     {15, 10}, {16, 11}, {17, 11}, {18, 13}, {19, 28}, {20, 6},  {21, 9},
                                     {22, 10}, {23, 9},  {24, 9},  {25, 9},  {26, 9},  {27, 10}, {28, 20},
                                     {29, 10}, {30, 20}};
  for (auto [floor, max] : maxima) EXPECT_EQ(MaximaAt(floor, 0, 0), std::vector<int>{max}) << floor;
  // A first roll of 50 misses the rare enemy, which takes 0 to 2, so the floor's own table is
  // drawn from as well.
  EXPECT_EQ(MaximaAt(7, 0, 0, {50}), (std::vector<int>{99, 10}));
  EXPECT_EQ(MaximaAt(8, 0, 0, {50}), (std::vector<int>{99, 12}));
}

TEST_F(FormationTest, PlacesTheRolledListAtItsPositions) {
  MaximaAt(1, 0, 0, {3});  // table 1b, roll 3
  const ScreenPos want[] = {{155, 250}, {250, 280}, {360, 200}, {470, 260}};
  // The expected array holds four places, so this loop relies on kEnemySlots being no larger.
  for (int s = 0; s < kEnemySlots; ++s) {
    EXPECT_EQ(battle.enemyPos[s].x, want[s].x);
    EXPECT_EQ(battle.enemyPos[s].y, want[s].y);
  }
  EXPECT_EQ(Kinds(TableNamed("1b").entry[3]), (std::vector<int>{2, 2, 4, 0}));
}

TEST_F(FormationTest, RareEnemyArmsItsEventAndThenStaysAway) {
  // The gate has to be open for the rare enemy to come; the event's state then carries over to the
  // second encounter below.
  events.eventState[kRareEventFloor7] = EventOff;
  // A roll of 2 is the highest that hits, and a hit ends the choice: no second number is drawn.
  EXPECT_EQ(MaximaAt(7, 10, 10, {2}), std::vector<int>{99});
  EXPECT_EQ(events.eventState[kRareEventFloor7], EventArmed);
  EXPECT_EQ(battle.enemyPos[0].x, 320);  // the rare enemy alone, in the middle
  EXPECT_EQ(battle.enemyPos[0].y, 200);
  EXPECT_EQ(battle.enemyPos[1].x, -1);
  // Armed, the gate is closed: the same first roll now goes on to the floor's table.
  EXPECT_EQ(MaximaAt(7, 10, 10, {2, 4}), (std::vector<int>{99, 10}));
  kit::test::StopScriptingRandom();
}

TEST(Formation, RareEnemyOfFloor7) {
  HeadlessKit kit;
  for (int r0 : {0, 1, 2}) {
    kit::test::ScriptRandom({r0});
    FormationChoice c = ChooseFormation(0, 7, 10, 10, 0, 0);
    EXPECT_EQ(kit::test::RandomMaxima(), std::vector<int>{99});
    ASSERT_NE(c.list, nullptr);
    EXPECT_EQ(c.list->Placements().size(), 1u);
    // A placement reads kind, slot, x, y.
    EXPECT_EQ(c.list->placement[0], (Placement{76, 0, 320, 200}));
    // ChooseFormation gets the states as plain numbers and only names the event to arm;
    // CreateFormation does the arming.
    EXPECT_EQ(c.eventToArm, kRareEventFloor7);
  }
  struct Case {
    int r0, state764;
  };
  // The first case misses by one with the gate open; the other two would hit, but a state of 1 or
  // 2 closes the gate.
  for (Case k : {Case{3, 0}, Case{0, 1}, Case{2, 2}}) {
    kit::test::ScriptRandom({k.r0, 4});
    FormationChoice c = ChooseFormation(0, 7, 10, 10, k.state764, 0);
    // The draw up to 99 is made even with the gate closed, so the count of numbers drawn does not
    // tell the gate's state from a missed roll.
    EXPECT_EQ(kit::test::RandomMaxima(), (std::vector<int>{99, 10})) << k.r0 << " " << k.state764;
    EXPECT_EQ(c.eventToArm, 0);
    // Compares addresses: the choice points into the table rather than at a copy.
    EXPECT_EQ(c.list, &TableNamed("7").entry[4]);
  }
  kit::test::StopScriptingRandom();
}

TEST(Formation, RareEnemyOfFloor8) {
  HeadlessKit kit;
  kit::test::ScriptRandom({2});
  FormationChoice c = ChooseFormation(0, 8, 2, 41, 2, 0);
  EXPECT_EQ(kit::test::RandomMaxima(), std::vector<int>{99});
  ASSERT_NE(c.list, nullptr);
  EXPECT_EQ(c.list->placement[0], (Placement{77, 0, 320, 200}));
  EXPECT_EQ(c.list->count, 1);
  EXPECT_EQ(c.eventToArm, kRareEventFloor8);
  struct Case {
    int r0, state764, state811;
  };
  // Floor 8 needs state764 at 2, state811 at 0 and a roll below 3; each case breaks just one of
  // these.
  for (Case k : {Case{0, 1, 0}, Case{0, 0, 0}, Case{0, 2, 1}, Case{0, 2, 2}, Case{3, 2, 0}}) {
    kit::test::ScriptRandom({k.r0, 7});
    FormationChoice other = ChooseFormation(0, 8, 2, 41, k.state764, k.state811);
    EXPECT_EQ(kit::test::RandomMaxima(), (std::vector<int>{99, 12})) << k.r0 << k.state764 << k.state811;
    EXPECT_EQ(other.eventToArm, 0);
    EXPECT_EQ(other.list, &TableNamed("8").entry[7]);
  }
  kit::test::StopScriptingRandom();
}

TEST_F(FormationTest, FixedFormationsAndTheirGauges) {
  kit::test::ScriptRandom({});
  battle.battleId = 62;
  battle.CreateFormation();
  EXPECT_TRUE(kit::test::RandomMaxima().empty());
  EXPECT_EQ(std::vector<int>(battle.enemyGauge, battle.enemyGauge + 4), (std::vector<int>{5000, 10000, 5000, 10000}));
  EXPECT_EQ(Kinds(*FixedFormation(62)), (std::vector<int>{189, 190, 191, 192}));
  const ScreenPos want62[] = {{320, 220}, {120, 160}, {300, 100}, {500, 140}};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(battle.enemyPos[s].x, want62[s].x);
    EXPECT_EQ(battle.enemyPos[s].y, want62[s].y);
  }

  // Formation 62 left 10000 in slot 3, where 5000 is expected after formation 22.
  for (int& g : battle.enemyGauge) g = kGaugeStart;
  ClearEnemies();
  battle.battleId = 22;
  battle.CreateFormation();
  EXPECT_EQ(std::vector<int>(battle.enemyGauge, battle.enemyGauge + 4), (std::vector<int>{0, 0, 0, 5000}));
  EXPECT_EQ(Kinds(*FixedFormation(22)), (std::vector<int>{104, 105, 106}));
  // No new script was set since the start of the test, so this covers both formations.
  EXPECT_TRUE(kit::test::RandomMaxima().empty());
}

TEST_F(FormationTest, NoFormationPlacesNothingAndDrawsNothing) {
  struct Case {
    int battleId, floor;
  };
  // Just past the last fixed formation, a negative id, and the floors on either side of 1 to 30.
  for (Case c : {Case{84, 1}, Case{-1, 1}, Case{0, 0}, Case{0, 31}}) {
    dungeon.floor = c.floor;
    battle.battleId = c.battleId;
    kit::test::ScriptRandom({});
    battle.CreateFormation();
    EXPECT_TRUE(kit::test::RandomMaxima().empty()) << c.battleId << " " << c.floor;
    // The values compared are those the fixture set, which hold through all the cases only if none
    // of them writes anything.
    for (int s = 0; s < kEnemySlots; ++s) {
      EXPECT_EQ(battle.enemy[s], nullptr);
      EXPECT_EQ(battle.enemyPos[s].x, -1);
      EXPECT_EQ(battle.enemyGauge[s], kGaugeStart);
    }
  }
}

TEST_F(FormationTest, Floor20StartsSlot0Empty) {
  for (int roll = 0; roll <= 6; ++roll) {
    // Without this, slot 0 would still be 0 from the roll before, and the later rolls would prove
    // nothing.
    for (int& g : battle.enemyGauge) g = kGaugeStart;
    MaximaAt(20, 5, 5, {roll});
    EXPECT_EQ(battle.enemyGauge[0], 0) << roll;
    EXPECT_EQ(battle.enemyGauge[1], kGaugeStart) << roll;
  }
}

TEST(Formation, ListsOfNoteOnFloors17To30) {
  HeadlessKit kit;
  const RandomTable& t17 = TableNamed("17");
  EXPECT_EQ(t17.entry[11].placement[0], (Placement{143, 1, 220, 280}));
  EXPECT_EQ(t17.entry[11].placement[2], (Placement{143, 3, 420, 280}));
  const RandomTable& t19 = TableNamed("19");
  EXPECT_EQ(Kinds(t19.entry[0]), std::vector<int>{162});
  EXPECT_EQ(t19.entry[1].placement[0], (Placement{162, 0, 320, 160}));
  EXPECT_EQ(t19.entry[1].placement[1], (Placement{162, 1, 320, 160}));
  // One list may fill neighbouring rolls, which makes it likelier to come up.
  EXPECT_EQ(t19.entry[3], t19.entry[4]);
  const FormationList& last28 = TableNamed("28").entry[20];
  for (int s = 0; s < 4; ++s) EXPECT_EQ(last28.placement[s], (Placement{259, s, 320, 180}));
  EXPECT_EQ(TableNamed("30").entry[5].preset, PresetSlots1And3Full);
  EXPECT_EQ(TableNamed("30").entry[11].preset, PresetSlots0To2Empty);
}

TEST(Formation, ThirtyTwoTablesOf344Lists) {
  auto tables = AllRandomTables();
  EXPECT_EQ(tables.size(), 32u);
  // Equal neighbours count once, so rolls 3 and 4 of table 19 add one list, not two. Equal lists
  // with another between them would count twice.
  int lists = 0;
  for (const RandomTable* t : tables)
    for (size_t r = 0; r < t->entry.size(); ++r) lists += r == 0 || !(t->entry[r] == t->entry[r - 1]);
  EXPECT_EQ(lists, 344);
}

// The kinds each table's lists may use.
std::set<int> Range(std::initializer_list<std::pair<int, int>> ranges) {
  // Both ends belong to a range: {17, 17} and {30, 35} give seven kinds.
  std::set<int> s;
  for (auto [a, b] : ranges)
    for (int k = a; k <= b; ++k) s.insert(k);
  return s;
}

TEST(Formation, TablesUseTheirFloorsKinds) {
  const std::map<std::string, std::set<int>> kinds = {
      {"1", Range({{0, 5}})},
      {"2", Range({{10, 17}})},
      {"3", Range({{17, 17}, {30, 35}})},
      {"4", Range({{30, 30}, {36, 41}})},
      {"5", Range({{40, 40}, {42, 47}})},
      {"6", Range({{42, 42}, {49, 54}})},
      {"7", Range({{52, 52}, {55, 60}})},
      {"8", Range({{58, 58}, {61, 67}})},
      {"9", Range({{61, 61}, {69, 74}})},
      {"A", Range({{71, 71}, {86, 91}})},
      {"B", Range({{86, 86}, {90, 90}, {92, 97}})},
      {"C", Range({{95, 96}, {98, 103}})},
      {"13", Range({{98, 98}, {112, 117}})},
      {"14", Range({{113, 113}, {118, 123}})},
      {"15", Range({{119, 119}, {130, 135}})},
      {"16", Range({{130, 130}, {136, 142}})},
      {"17", Range({{138, 138}, {143, 149}})},
      {"18", Range({{144, 144}, {150, 155}})},
      {"19", Range({{154, 154}, {156, 159}, {161, 163}})},
      {"20", Range({{154, 154}, {159, 160}, {164, 169}})},
      {"21", Range({{217, 222}, {229, 229}})},
      {"22", Range({{223, 228}})},
      {"23", Range({{228, 233}})},
      {"24", Range({{228, 228}, {234, 238}})},
      {"25", Range({{239, 244}})},
      {"26", Range({{242, 242}, {245, 249}})},
      {"27", Range({{242, 242}, {250, 254}})},
      {"28", Range({{255, 260}})},
      {"29", Range({{256, 256}, {261, 266}})},
      {"30", Range({{284, 297}, {300, 312}})},
  };
  // Floors 1 and 2 share their kinds between their two tables.
  std::map<std::string, std::set<int>> used;
  for (const RandomTable* t : AllRandomTables()) {
    std::string group = t->name;
    if (group == "1a" || group == "1b" || group == "2a" || group == "2b") group.pop_back();
    // Throws for a table name missing from the map, so a new table needs its entry there.
    const std::set<int>& allowed = kinds.at(group);
    for (const FormationList& list : t->entry)
      for (const Placement& p : list.Placements()) {
        EXPECT_TRUE(allowed.count(p.kind)) << t->name << " kind " << p.kind;
        used[group].insert(p.kind);
      }
  }
  // Works the other way round from the check in the loop: a kind allowed above but used by no list
  // fails here.
  EXPECT_EQ(used, kinds);
}

// Every list stands on the screen's battle area; the lists placed here rather
// than by hand from the tables' own positions run left to right in slot order,
// each enemy clear of the next.
TEST(Formation, PositionsStayOnTheFieldAndApart) {
  const std::set<std::string> handPlaced = {"1a", "1b", "20", "30"};
  auto check = [](const FormationList& list, bool ownRow, const std::string& where) {
    // Starting at -1 lets slot 0 pass, while the strict comparison below rejects a slot used twice
    // or out of order.
    int prevSlot = -1;
    for (const Placement& p : list.Placements()) {
      EXPECT_GE(p.x, 90) << where;
      EXPECT_LE(p.x, 560) << where;
      EXPECT_GE(p.y, 50) << where;
      EXPECT_LE(p.y, 290) << where;
      EXPECT_GT(p.slot, prevSlot) << where;
      EXPECT_LT(p.slot, kEnemySlots) << where;
      prevSlot = p.slot;
    }
    if (!ownRow) return;
    // Only neighbours are compared, which is enough as each must stand at least 130 to the right
    // of the one before.
    for (int i = 1; i < list.count; ++i) EXPECT_GE(list.placement[i].x - list.placement[i - 1].x, 130) << where;
  };
  for (int id = 1; id <= kFixedFormationCount; ++id) check(*FixedFormation(id), false, "fixed " + std::to_string(id));
  for (const RandomTable* t : AllRandomTables())
    for (size_t r = 0; r < t->entry.size(); ++r) {
      const FormationList& list = t->entry[r];
      bool sharedPoint = list.count > 1 && list.placement[0].x == list.placement[1].x;
      // The spacing rule is for rows that start in slot 0. Roll 11 of table 17 starts in slot 1 at
      // x 220 and has its third enemy at 420: two gaps in 200 pixels cannot both reach 130. Roll 1
      // of table 19 puts two enemies on one point and is exempt through sharedPoint.
      bool ownRow = !handPlaced.count(t->name) && !sharedPoint && list.placement[0].slot == 0;
      check(list, ownRow, std::string(t->name) + " roll " + std::to_string(r));
    }
}

}  // namespace
