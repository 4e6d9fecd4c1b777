// Floor 28's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"

CEvent* CreateFloor28Script(int eventNo, CEventList* eventList) {
  return script::CreateMemberScript(floor28_members::kMembers, eventNo, eventList);
}
