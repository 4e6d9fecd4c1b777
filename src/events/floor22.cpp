// Floor 22's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"

CEvent* CreateFloor22Script(int eventNo, CEventList* eventList) {
  return script::CreateMemberScript(floor22_members::kMembers, eventNo, eventList);
}
