// Floor 9's scripts by number.
#include "events/event_factory.h"
#include "events/floor09/events.h"

CEvent* CreateFloor09Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    case 900: return new CEvent900(eventList);
    case 901: return new CEvent901(eventList);
    case 902: return new CEvent902(eventList);
    case 903: return new CEvent903(eventList);
    case 904: return new CEvent904(eventList);
    case 905: return new CEvent905(eventList);
    case 906: return new CEvent906(eventList);
    case 907: return new CEvent907(eventList);
    case 908: return new CEvent908(eventList);
    case 909: return new CEvent909(eventList);
    case 910: return new CEvent910(eventList);
    case 911: return new CEvent911(eventList);
    case 912: return new CEvent912(eventList);
    case 913: return new CEvent913(eventList);
    case 914: return new CEvent914(eventList);
    case 915: return new CEvent915(eventList);
    case 916: return new CEvent916(eventList);
    case 917: return new CEvent917(eventList);
    case 918: return new CEvent918(eventList);
    case 919: return new CEvent919(eventList);
    case 920: return new CEvent920(eventList);
    case 921: return new CEvent921(eventList);
    case 922: return new CEvent922(eventList);
    case 923: return new CEvent923(eventList);
    default: return nullptr;
  }
}
