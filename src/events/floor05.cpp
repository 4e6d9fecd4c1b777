// Floor 5's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor05/events.h"

CEvent* CreateFloor05Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor05_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 500: return new CEvent500(eventList);
    case 509: return new CEvent509(eventList);
    case 510: return new CEvent510(eventList);
    case 511: return new CEvent511(eventList);
    case 512: return new CEvent512(eventList);
    default: return nullptr;
  }
}
