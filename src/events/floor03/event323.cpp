// Floor 3: a switch that says nothing; it opens the teleport tile 523 of
// floor 5.
#include "dungeon/event_list.h"
#include "events/floor03/events.h"
#include "events/floor_steps3.h"

using namespace script;

namespace event323 {

constexpr FloorSwitch kSwitch = {323, 3, 523, EventArmed, kSideEventSwitchPage};

}  // namespace event323

CEvent323::CEvent323(CEventList* list) { LoadFloorSwitch(*this, list); }

int CEvent323::Run() { return RunFloorSwitch(*this, event323::kSwitch); }
