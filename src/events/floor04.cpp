// Floor 4's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor04/events.h"

CEvent* CreateFloor04Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor04_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 400: return new CEvent400(eventList);
    case 413: return new CEvent413(eventList);
    default: return nullptr;
  }
}
