// Floor 16's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"

CEvent* CreateFloor16Script(int eventNo, CEventList* eventList) {
  return script::CreateMemberScript(floor16_members::kMembers, eventNo, eventList);
}
