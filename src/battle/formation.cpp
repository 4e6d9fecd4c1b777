// Which list of enemies a battle meets.
#include "battle/formation.h"

#include "kit/kit.h"

namespace {

constexpr int kRareRollMax = 99;
constexpr int kRareBelow = 3;  // 3 in 100 while the gate is open
constexpr int kStateOff = 0;
constexpr int kStateDone = 2;

constexpr FormationList kRare7 = {{{{76, 0, 320, 200}}}, 1, PresetNone};
constexpr FormationList kRare8 = {{{{77, 0, 320, 200}}}, 1, PresetNone};

}  // namespace

FormationChoice ChooseFormation(int battleId, int floor, int x, int y, int state764, int state811) {
  FormationChoice choice;
  if (battleId != 0) {
    choice.list = FixedFormation(battleId);
    return choice;
  }
  const RandomTable* table = FloorTable(floor, x, y);
  if (table == nullptr) return choice;
  // The rare roll comes on every encounter of these floors, before the
  // event states are looked at.
  if (floor == 7) {
    int r0 = RandomUpTo(kRareRollMax);
    if (state764 == kStateOff && r0 < kRareBelow) return {&kRare7, kRareEventFloor7, false};
  } else if (floor == 8) {
    int r0 = RandomUpTo(kRareRollMax);
    if (state764 == kStateDone && state811 == kStateOff && r0 < kRareBelow) return {&kRare8, kRareEventFloor8, false};
  }
  int roll = RandomUpTo(table->MaxRoll());
  choice.list = &table->entry[roll];
  choice.emptyFirstGauge = floor == 20;
  return choice;
}
