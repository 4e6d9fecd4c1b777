// Floor 1's scripts by number.
#include "events/event_factory.h"
#include "events/floor01/events.h"

CEvent* CreateFloor01Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    case 110: return new CEvent110(eventList);
    case 111: return new CEvent111(eventList);
    case 112: return new CEvent112(eventList);
    case 113: return new CEvent113(eventList);
    case 114: return new CEvent114(eventList);
    case 115: return new CEvent115(eventList);
    case 129: return new CEvent129(eventList);
    default: return nullptr;
  }
}
