// Floor 29's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor29/events.h"

CEvent* CreateFloor29Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor29_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2900: return new CEvent2900(eventList);
    default: return nullptr;
  }
}
