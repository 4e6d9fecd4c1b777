// Floor 8's scripts by number.
#include "events/event_factory.h"
#include "events/floor08/events.h"

CEvent* CreateFloor08Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    case 800: return new CEvent800(eventList);
    case 801: return new CEvent801(eventList);
    case 802: return new CEvent802(eventList);
    case 803: return new CEvent803(eventList);
    case 804: return new CEvent804(eventList);
    case 805: return new CEvent805(eventList);
    case 806: return new CEvent806(eventList);
    case 807: return new CEvent807(eventList);
    case 808: return new CEvent808(eventList);
    case 809: return new CEvent809(eventList);
    case 810: return new CEvent810(eventList);
    case 811: return new CEvent811(eventList);
    case 812: return new CEvent812(eventList);
    case 813: return new CEvent813(eventList);
    case 814: return new CEvent814(eventList);
    case 815: return new CEvent815(eventList);
    case 816: return new CEvent816(eventList);
    default: return nullptr;
  }
}
