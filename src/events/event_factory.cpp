#include "events/event_factory.h"

#include <utility>

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/event_factory_test.h"

namespace {

// A floor's entry is filled in with its file of scripts.
ScriptCreator g_floorScripts[kScriptFloorCount] = {
    CreateFloor00Script,
    CreateFloor01Script,
    CreateFloor02Script,
    CreateFloor03Script,
    CreateFloor04Script,
    CreateFloor05Script,
    CreateFloor06Script,
    CreateFloor07Script,
    CreateFloor08Script,
    CreateFloor09Script,
    CreateFloor10Script,
    CreateFloor11Script,
    CreateFloor12Script,
    CreateFloor13Script,
    CreateFloor14Script,
    CreateFloor15Script,
    CreateFloor16Script,
    CreateFloor17Script,
    CreateFloor18Script,
    CreateFloor19Script,
    CreateFloor20Script,
    CreateFloor21Script,
    CreateFloor22Script,
    CreateFloor23Script,
    CreateFloor24Script,
    CreateFloor25Script,
    CreateFloor26Script,
    CreateFloor27Script,
    CreateFloor28Script,
    CreateFloor29Script,
    CreateFloor30Script,
};

bool IsDungeonFloor(int floor) { return floor >= 1 && floor < kScriptFloorCount; }

}  // namespace

ScriptCreator FloorScripts(int floor) {
  return floor >= 0 && floor < kScriptFloorCount ? g_floorScripts[floor] : nullptr;
}

ScriptCreator ReplaceFloorScripts(int floor, ScriptCreator creator) {
  const ScriptCreator old = FloorScripts(floor);
  if (floor >= 0 && floor < kScriptFloorCount) g_floorScripts[floor] = creator;
  return old;
}

void CEventList::CreateEventScript(int eventNo) {
  // The floor alone chooses the list: the town's only while the party is
  // outside the dungeon.
  int listFloor = dungeon->floor;
  if (!IsDungeonFloor(listFloor)) {
    if (dungeon->active != 0) return;
    listFloor = 0;
  }
  if (eventNo < 0 || eventNo >= kEventCount || eventNo / kEventsPerFloor != listFloor) return;
  // Only placed numbers have classes; the others are game variables.
  if (eventLocation[eventNo] == -1) return;
  const ScriptCreator create = FloorScripts(listFloor);
  if (create == nullptr) return;
  if (auto script = create(eventNo, this)) currentEvent = std::move(script);
}
