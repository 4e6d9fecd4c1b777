// Floor 4: a switch that says nothing; it opens the teleport tile 524 of
// floor 5.
#include "dungeon/event_list.h"
#include "events/floor04/events.h"
#include "events/floor_steps3.h"

using namespace script;

namespace event427 {

constexpr FloorSwitch kSwitch = {427, 4, 524, EventArmed, kSideEventSwitchPage};

}  // namespace event427

CEvent427::CEvent427(CEventList* list) { LoadFloorSwitch(*this, list); }

int CEvent427::Run() { return RunFloorSwitch(*this, event427::kSwitch); }
