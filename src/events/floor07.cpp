// Floor 7's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor07/events.h"

CEvent* CreateFloor07Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor07_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 700: return new CEvent700(eventList);
    case 704: return new CEvent704(eventList);
    case 705: return new CEvent705(eventList);
    case 706: return new CEvent706(eventList);
    case 707: return new CEvent707(eventList);
    case 760: return new CEvent760(eventList);
    case 761: return new CEvent761(eventList);
    case 763: return new CEvent763(eventList);
    case 764: return new CEvent764(eventList);
    case 773: return new CEvent773(eventList);
    default: return nullptr;
  }
}
