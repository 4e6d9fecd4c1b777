// Floor 6's scripts by number.
#include "events/event_factory.h"
#include "events/floor06/events.h"

CEvent* CreateFloor06Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    case 600: return new CEvent600(eventList);
    case 601: return new CEvent601(eventList);
    case 602: return new CEvent602(eventList);
    case 603: return new CEvent603(eventList);
    case 604: return new CEvent604(eventList);
    case 605: return new CEvent605(eventList);
    case 606: return new CEvent606(eventList);
    case 607: return new CEvent607(eventList);
    case 608: return new CEvent608(eventList);
    case 609: return new CEvent609(eventList);
    case 610: return new CEvent610(eventList);
    case 611: return new CEvent611(eventList);
    case 612: return new CEvent612(eventList);
    case 613: return new CEvent613(eventList);
    case 614: return new CEvent614(eventList);
    case 615: return new CEvent615(eventList);
    case 616: return new CEvent616(eventList);
    case 617: return new CEvent617(eventList);
    case 618: return new CEvent618(eventList);
    default: return nullptr;
  }
}
