// Floor 13's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor13/events.h"

CEvent* CreateFloor13Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor13_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1300: return new CEvent1300(eventList);
    case 1333: return new CEvent1333(eventList);
    default: return nullptr;
  }
}
