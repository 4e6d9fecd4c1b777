// Floor 1's scripts by number.
#include "events/event_factory.h"
#include "events/floor01/events.h"

CEvent* CreateFloor01Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    case 110: return new CEvent110(eventList);
    case 129: return new CEvent129(eventList);
    default: return nullptr;
  }
}
