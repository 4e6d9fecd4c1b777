// Floor 28's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor28/events.h"

CEvent* CreateFloor28Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor28_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2800: return new CEvent2800(eventList);
    default: return nullptr;
  }
}
