// Floor 27's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"

CEvent* CreateFloor27Script(int eventNo, CEventList* eventList) {
  return script::CreateMemberScript(floor27_members::kMembers, eventNo, eventList);
}
