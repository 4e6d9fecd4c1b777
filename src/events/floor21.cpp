// Floor 21's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor21/events.h"

CEvent* CreateFloor21Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor21_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2100: return new CEvent2100(eventList);
    case 2105: return new CEvent2105(eventList);
    case 2108: return new CEvent2108(eventList);
    case 2125: return new CEvent2125(eventList);
    default: return nullptr;
  }
}
