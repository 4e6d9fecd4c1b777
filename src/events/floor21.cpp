// Floor 21's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"

CEvent* CreateFloor21Script(int eventNo, CEventList* eventList) {
  return script::CreateMemberScript(floor21_members::kMembers, eventNo, eventList);
}
