// Floor 6: a switch that says nothing; it opens the teleport tile 525 of
// floor 5.
#include "dungeon/event_list.h"
#include "events/floor06/events.h"
#include "events/floor_steps3.h"

using namespace script;

namespace event615 {

constexpr FloorSwitch kSwitch = {615, 6, 525, EventArmed, kSideEventSwitchPage};

}  // namespace event615

CEvent615::CEvent615(CEventList* list) { LoadFloorSwitch(*this, list); }

int CEvent615::Run() { return RunFloorSwitch(*this, event615::kSwitch); }
