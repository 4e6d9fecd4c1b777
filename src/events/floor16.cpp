// Floor 16's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor16/events.h"
#include "events/floor_members.h"

CEvent* CreateFloor16Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor16_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1600: return new CEvent1600(eventList);
    case 1612: return new CEvent1612(eventList);
    default: return nullptr;
  }
}
