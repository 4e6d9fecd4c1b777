// Floor 14's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor14/events.h"
#include "events/floor_members.h"

CEvent* CreateFloor14Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor14_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1400: return new CEvent1400(eventList);
    case 1403: return new CEvent1403(eventList);
    case 1406: return new CEvent1406(eventList);
    case 1407: return new CEvent1407(eventList);
    case 1408: return new CEvent1408(eventList);
    case 1409: return new CEvent1409(eventList);
    case 1410: return new CEvent1410(eventList);
    case 1411: return new CEvent1411(eventList);
    case 1412: return new CEvent1412(eventList);
    case 1413: return new CEvent1413(eventList);
    default: return nullptr;
  }
}
