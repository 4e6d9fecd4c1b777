// Floor 10's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor10/events.h"

CEvent* CreateFloor10Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor10_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1000: return new CEvent1000(eventList);
    case 1018: return new CEvent1018(eventList);
    case 1019: return new CEvent1019(eventList);
    case 1021: return new CEvent1021(eventList);
    default: return nullptr;
  }
}
