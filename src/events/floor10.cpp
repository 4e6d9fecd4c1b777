// Floor 10's scripts by number.
#include "events/event_factory.h"
#include "events/floor10/events.h"

CEvent* CreateFloor10Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    case 1000: return new CEvent1000(eventList);
    case 1001: return new CEvent1001(eventList);
    case 1002: return new CEvent1002(eventList);
    case 1003: return new CEvent1003(eventList);
    case 1004: return new CEvent1004(eventList);
    case 1005: return new CEvent1005(eventList);
    case 1006: return new CEvent1006(eventList);
    case 1007: return new CEvent1007(eventList);
    case 1008: return new CEvent1008(eventList);
    case 1009: return new CEvent1009(eventList);
    case 1010: return new CEvent1010(eventList);
    case 1011: return new CEvent1011(eventList);
    case 1012: return new CEvent1012(eventList);
    case 1013: return new CEvent1013(eventList);
    case 1014: return new CEvent1014(eventList);
    case 1015: return new CEvent1015(eventList);
    case 1016: return new CEvent1016(eventList);
    case 1017: return new CEvent1017(eventList);
    case 1018: return new CEvent1018(eventList);
    case 1019: return new CEvent1019(eventList);
    case 1020: return new CEvent1020(eventList);
    case 1021: return new CEvent1021(eventList);
    case 1022: return new CEvent1022(eventList);
    case 1023: return new CEvent1023(eventList);
    case 1024: return new CEvent1024(eventList);
    case 1025: return new CEvent1025(eventList);
    case 1026: return new CEvent1026(eventList);
    case 1027: return new CEvent1027(eventList);
    case 1028: return new CEvent1028(eventList);
    case 1029: return new CEvent1029(eventList);
    case 1030: return new CEvent1030(eventList);
    case 1031: return new CEvent1031(eventList);
    case 1032: return new CEvent1032(eventList);
    case 1033: return new CEvent1033(eventList);
    case 1034: return new CEvent1034(eventList);
    case 1035: return new CEvent1035(eventList);
    case 1036: return new CEvent1036(eventList);
    default: return nullptr;
  }
}
