// Floor 23's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor23/events.h"

CEvent* CreateFloor23Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor23_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2300: return new CEvent2300(eventList);
    default: return nullptr;
  }
}
