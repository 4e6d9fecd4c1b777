// Floor 8's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor08/events.h"

CEvent* CreateFloor08Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor08_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 800: return new CEvent800(eventList);
    case 803: return new CEvent803(eventList);
    case 804: return new CEvent804(eventList);
    case 805: return new CEvent805(eventList);
    case 806: return new CEvent806(eventList);
    case 810: return new CEvent810(eventList);
    case 811: return new CEvent811(eventList);
    default: return nullptr;
  }
}
