// The enemies a battle meets: the fixed formations of the scripted battles,
// the random tables of the floors and the choice between them. The tables are
// constant data (formation_tables.cpp); CBattle::CreateFormation applies the
// chosen list to the enemy slots.
#pragma once

#include <array>
#include <span>

inline constexpr int kFixedFormationCount = 83;  // battleId 1-83
inline constexpr int kFloorCount = 30;
inline constexpr int kRareEventFloor7 = 764;
inline constexpr int kRareEventFloor8 = 811;

struct Placement {
  int kind;
  int slot;
  int x;  // centre of the enemy's picture on the 640 x 480 screen
  int y;

  bool operator==(const Placement&) const = default;
};

// Entries of enemyGauge a list overwrites after its enemies are placed.
enum GaugePreset : int {
  PresetNone = 0,
  PresetSlots1And3Full = 1,
  PresetSlots0To2Empty = 2,
};

struct FormationList {
  std::array<Placement, 4> placement;
  int count;
  int preset;  // GaugePreset

  bool operator==(const FormationList&) const = default;
  std::span<const Placement> Placements() const { return {placement.data(), static_cast<size_t>(count)}; }
};

// One entry per roll value 0..n: a roll picks its entry, so a list that two
// roll values name is stored twice.
struct RandomTable {
  const char* name;
  std::span<const FormationList> entry;

  int MaxRoll() const { return static_cast<int>(entry.size()) - 1; }
};

// Null outside battleId 1-83.
const FormationList* FixedFormation(int battleId);
// The table of a floor's cell; null outside floors 1-30.
const RandomTable* FloorTable(int floor, int x, int y);
// Every random table, for the tests of the content.
std::span<const RandomTable* const> AllRandomTables();

// What a battle meets. eventToArm names the rare event the formation arms
// (0 for none); list is null when nothing is placed.
struct FormationChoice {
  const FormationList* list = nullptr;
  int eventToArm = 0;
  bool emptyFirstGauge = false;  // the floor-20 rule
};

// Draws the random numbers of an encounter in their order: on floors 7 and 8
// the rare roll first, then the table's roll. A fixed battle draws nothing.
FormationChoice ChooseFormation(int battleId, int floor, int x, int y, int state764, int state811);
