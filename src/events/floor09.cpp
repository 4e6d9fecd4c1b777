// Floor 9's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor09/events.h"

CEvent* CreateFloor09Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor09_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 900: return new CEvent900(eventList);
    case 906: return new CEvent906(eventList);
    case 907: return new CEvent907(eventList);
    case 908: return new CEvent908(eventList);
    case 918: return new CEvent918(eventList);
    default: return nullptr;
  }
}
