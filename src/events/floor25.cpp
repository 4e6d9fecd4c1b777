// Floor 25's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor25/events.h"

CEvent* CreateFloor25Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor25_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2500: return new CEvent2500(eventList);
    default: return nullptr;
  }
}
