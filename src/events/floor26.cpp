// Floor 26's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"

CEvent* CreateFloor26Script(int eventNo, CEventList* eventList) {
  return script::CreateMemberScript(floor26_members::kMembers, eventNo, eventList);
}
