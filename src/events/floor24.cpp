// Floor 24's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"

CEvent* CreateFloor24Script(int eventNo, CEventList* eventList) {
  return script::CreateMemberScript(floor24_members::kMembers, eventNo, eventList);
}
