// Floor 24's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor24/events.h"

CEvent* CreateFloor24Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor24_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2400: return new CEvent2400(eventList);
    case 2423: return new CEvent2423(eventList);
    case 2429: return new CEvent2429(eventList);
    case 2430: return new CEvent2430(eventList);
    default: return nullptr;
  }
}
