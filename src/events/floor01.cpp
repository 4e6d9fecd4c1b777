// Floor 1's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor01/events.h"

CEvent* CreateFloor01Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor01_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 110: return new CEvent110(eventList);
    case 111: return new CEvent111(eventList);
    case 112: return new CEvent112(eventList);
    case 113: return new CEvent113(eventList);
    case 114: return new CEvent114(eventList);
    case 115: return new CEvent115(eventList);
    case 116: return new CEvent116(eventList);
    case 117: return new CEvent117(eventList);
    case 123: return new CEvent123(eventList);
    case 124: return new CEvent124(eventList);
    case 125: return new CEvent125(eventList);
    case 126: return new CEvent126(eventList);
    case 127: return new CEvent127(eventList);
    case 128: return new CEvent128(eventList);
    case 129: return new CEvent129(eventList);
    case 131: return new CEvent131(eventList);
    case 134: return new CEvent134(eventList);
    case 135: return new CEvent135(eventList);
    case 136: return new CEvent136(eventList);
    default: return nullptr;
  }
}
