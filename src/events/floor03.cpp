// Floor 3's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor03/events.h"

CEvent* CreateFloor03Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor03_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 300: return new CEvent300(eventList);
    case 304: return new CEvent304(eventList);
    case 309: return new CEvent309(eventList);
    case 313: return new CEvent313(eventList);
    case 314: return new CEvent314(eventList);
    default: return nullptr;
  }
}
