// The town's scripts by number.
#include "events/event_factory.h"
#include "events/floor00/events.h"

CEvent* CreateFloor00Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    case 0: return new CEvent0(eventList);
    case 1: return new CEvent1(eventList);
    case 2: return new CEvent2(eventList);
    case 3: return new CEvent3(eventList);
    case 5: return new CEvent5(eventList);
    case 6: return new CEvent6(eventList);
    case 7: return new CEvent7(eventList);
    default: return nullptr;
  }
}
