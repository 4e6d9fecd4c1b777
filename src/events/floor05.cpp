// Floor 5's scripts by number.
#include "events/event_factory.h"
#include "events/floor05/events.h"

CEvent* CreateFloor05Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    case 500: return new CEvent500(eventList);
    case 501: return new CEvent501(eventList);
    case 502: return new CEvent502(eventList);
    case 503: return new CEvent503(eventList);
    case 504: return new CEvent504(eventList);
    case 505: return new CEvent505(eventList);
    case 506: return new CEvent506(eventList);
    case 507: return new CEvent507(eventList);
    case 508: return new CEvent508(eventList);
    case 509: return new CEvent509(eventList);
    case 510: return new CEvent510(eventList);
    case 511: return new CEvent511(eventList);
    case 512: return new CEvent512(eventList);
    case 513: return new CEvent513(eventList);
    case 514: return new CEvent514(eventList);
    case 515: return new CEvent515(eventList);
    case 516: return new CEvent516(eventList);
    case 517: return new CEvent517(eventList);
    case 518: return new CEvent518(eventList);
    case 519: return new CEvent519(eventList);
    case 520: return new CEvent520(eventList);
    case 521: return new CEvent521(eventList);
    case 522: return new CEvent522(eventList);
    case 523: return new CEvent523(eventList);
    case 524: return new CEvent524(eventList);
    case 525: return new CEvent525(eventList);
    case 526: return new CEvent526(eventList);
    case 527: return new CEvent527(eventList);
    case 528: return new CEvent528(eventList);
    case 529: return new CEvent529(eventList);
    default: return nullptr;
  }
}
