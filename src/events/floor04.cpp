// Floor 4's scripts by number.
#include "events/event_factory.h"
#include "events/floor04/events.h"

CEvent* CreateFloor04Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    case 400: return new CEvent400(eventList);
    case 401: return new CEvent401(eventList);
    case 402: return new CEvent402(eventList);
    case 403: return new CEvent403(eventList);
    case 404: return new CEvent404(eventList);
    case 405: return new CEvent405(eventList);
    case 406: return new CEvent406(eventList);
    case 407: return new CEvent407(eventList);
    case 408: return new CEvent408(eventList);
    case 409: return new CEvent409(eventList);
    case 410: return new CEvent410(eventList);
    case 411: return new CEvent411(eventList);
    case 412: return new CEvent412(eventList);
    case 413: return new CEvent413(eventList);
    case 414: return new CEvent414(eventList);
    case 415: return new CEvent415(eventList);
    case 416: return new CEvent416(eventList);
    case 417: return new CEvent417(eventList);
    case 418: return new CEvent418(eventList);
    case 419: return new CEvent419(eventList);
    case 420: return new CEvent420(eventList);
    case 421: return new CEvent421(eventList);
    case 422: return new CEvent422(eventList);
    case 423: return new CEvent423(eventList);
    case 424: return new CEvent424(eventList);
    case 425: return new CEvent425(eventList);
    case 426: return new CEvent426(eventList);
    case 427: return new CEvent427(eventList);
    case 428: return new CEvent428(eventList);
    default: return nullptr;
  }
}
