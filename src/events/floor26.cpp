// Floor 26's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor26/events.h"

CEvent* CreateFloor26Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor26_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2600: return new CEvent2600(eventList);
    case 2625: return new CEvent2625(eventList);
    default: return nullptr;
  }
}
