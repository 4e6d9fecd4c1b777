// Floor 3's scripts by number.
#include "events/event_factory.h"
#include "events/floor03/events.h"

CEvent* CreateFloor03Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    case 300: return new CEvent300(eventList);
    case 301: return new CEvent301(eventList);
    case 302: return new CEvent302(eventList);
    case 303: return new CEvent303(eventList);
    case 304: return new CEvent304(eventList);
    case 305: return new CEvent305(eventList);
    case 306: return new CEvent306(eventList);
    case 307: return new CEvent307(eventList);
    case 308: return new CEvent308(eventList);
    case 309: return new CEvent309(eventList);
    case 310: return new CEvent310(eventList);
    case 311: return new CEvent311(eventList);
    case 312: return new CEvent312(eventList);
    case 313: return new CEvent313(eventList);
    case 314: return new CEvent314(eventList);
    case 315: return new CEvent315(eventList);
    case 316: return new CEvent316(eventList);
    case 317: return new CEvent317(eventList);
    case 318: return new CEvent318(eventList);
    case 319: return new CEvent319(eventList);
    case 320: return new CEvent320(eventList);
    case 321: return new CEvent321(eventList);
    case 322: return new CEvent322(eventList);
    case 323: return new CEvent323(eventList);
    case 324: return new CEvent324(eventList);
    default: return nullptr;
  }
}
