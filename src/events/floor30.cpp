// Floor 30's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"

CEvent* CreateFloor30Script(int eventNo, CEventList* eventList) {
  return script::CreateMemberScript(floor30_members::kMembers, eventNo, eventList);
}
