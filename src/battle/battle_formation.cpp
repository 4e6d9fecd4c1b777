// The enemies a battle meets, put on the field on the battle's first frame.
#include "battle/battle.h"
#include "battle/formation.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"

namespace {

// The rare enemies' gates are event states: once met, the event that follows
// the encounter is armed, and the rare enemy stops appearing.
int RareEventState(const CEventList* events, int eventNo) {
  return events ? events->eventState[eventNo] : EventOff;
}
void ArmRareEvent(CEventList* events, int eventNo) {
  if (events) events->eventState[eventNo] = EventArmed;
}

}  // namespace

void CBattle::CreateFormation() {
  int floor = 0, x = 0, y = 0;
  if (battleId == 0) {
    floor = dungeon->GetFloor();
    x = dungeon->x;
    y = dungeon->y;
  }
  const FormationChoice choice = ChooseFormation(battleId, floor, x, y, RareEventState(eventList, RareEventFloor7),
                                                 RareEventState(eventList, RareEventFloor8));
  if (choice.list == nullptr) return;
  for (const Placement& p : choice.list->Placements()) {
    CreateEnemy(p.kind, p.slot);
    enemyPos[p.slot] = {p.x, p.y};
  }
  switch (choice.list->preset) {
    case PresetSlots1And3Full:
      enemyGauge[1] = enemyGauge[3] = GaugeFull;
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
