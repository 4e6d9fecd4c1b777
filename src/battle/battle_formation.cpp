// The enemies a battle meets, put on the field on the battle's first frame.
#include "battle/battle.h"
#include "battle/formation.h"
#include "enemies/enemy_factory.h"
#include "kit/kit.h"

namespace {

// The rare enemies' gates are event states: once met, the event that follows
// the encounter is armed, and the rare enemy stops appearing.
int RareEventState(const BattleScripts* events, int eventNo) {
  return events ? events->EventState(eventNo) : 0;  // off
}
void ArmRareEvent(BattleScripts* events, int eventNo) {
  if (events) events->ArmEvent(eventNo);
}

}  // namespace

void CBattle::CreateFormation() {
  int floor = 0, x = 0, y = 0;
  if (battleId == 0) {
    floor = dungeon->GetFloor();
    x = dungeon->GetX();
    y = dungeon->GetY();
  }
  const FormationChoice choice = ChooseFormation(battleId, floor, x, y, RareEventState(eventList, kRareEventFloor7),
                                                 RareEventState(eventList, kRareEventFloor8));
  if (choice.list == nullptr) return;
  for (const Placement& p : choice.list->Placements()) {
    CreateEnemy(p.kind, p.slot);
    enemyPos[p.slot] = {p.x, p.y};
  }
  switch (choice.list->preset) {
    case PresetSlots1And3Full:
      enemyGauge[1] = enemyGauge[3] = kGaugeFull;
      break;
    case PresetSlots0To2Empty:
      enemyGauge[0] = enemyGauge[1] = enemyGauge[2] = 0;
      break;
    default:
      break;
  }
  if (choice.emptyFirstGauge) enemyGauge[0] = 0;
  if (choice.eventToArm != 0) ArmRareEvent(eventList, choice.eventToArm);
}

void CBattle::PrepareRandomBattle(int floor, int x, int y) const {
  const RandomTable* table = FloorTable(floor, x, y);
  if (table == nullptr) return;
  bool prepared[kEnemyKindCount] = {};
  for (const FormationList& list : table->entry) {
    for (const Placement& p : list.Placements()) {
      if (p.kind < 0 || p.kind >= kEnemyKindCount || prepared[p.kind]) continue;
      prepared[p.kind] = true;
      PrepareImageFile(EnemyPicture(p.kind));
    }
  }
}
