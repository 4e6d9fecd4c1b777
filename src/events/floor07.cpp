// Floor 7's scripts by number.
#include "events/event_factory.h"
#include "events/floor07/events.h"

CEvent* CreateFloor07Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    case 700: return new CEvent700(eventList);
    case 701: return new CEvent701(eventList);
    case 702: return new CEvent702(eventList);
    case 703: return new CEvent703(eventList);
    case 704: return new CEvent704(eventList);
    case 705: return new CEvent705(eventList);
    case 706: return new CEvent706(eventList);
    case 707: return new CEvent707(eventList);
    case 708: return new CEvent708(eventList);
    case 709: return new CEvent709(eventList);
    case 710: return new CEvent710(eventList);
    case 711: return new CEvent711(eventList);
    case 712: return new CEvent712(eventList);
    case 713: return new CEvent713(eventList);
    case 714: return new CEvent714(eventList);
    case 715: return new CEvent715(eventList);
    case 716: return new CEvent716(eventList);
    case 717: return new CEvent717(eventList);
    case 718: return new CEvent718(eventList);
    case 719: return new CEvent719(eventList);
    case 720: return new CEvent720(eventList);
    case 721: return new CEvent721(eventList);
    case 722: return new CEvent722(eventList);
    case 723: return new CEvent723(eventList);
    case 724: return new CEvent724(eventList);
    case 725: return new CEvent725(eventList);
    case 726: return new CEvent726(eventList);
    case 727: return new CEvent727(eventList);
    case 728: return new CEvent728(eventList);
    case 729: return new CEvent729(eventList);
    case 730: return new CEvent730(eventList);
    case 731: return new CEvent731(eventList);
    case 732: return new CEvent732(eventList);
    case 733: return new CEvent733(eventList);
    case 734: return new CEvent734(eventList);
    case 735: return new CEvent735(eventList);
    case 736: return new CEvent736(eventList);
    case 737: return new CEvent737(eventList);
    case 738: return new CEvent738(eventList);
    case 739: return new CEvent739(eventList);
    case 740: return new CEvent740(eventList);
    case 741: return new CEvent741(eventList);
    case 742: return new CEvent742(eventList);
    case 743: return new CEvent743(eventList);
    case 744: return new CEvent744(eventList);
    case 745: return new CEvent745(eventList);
    case 746: return new CEvent746(eventList);
    case 747: return new CEvent747(eventList);
    case 748: return new CEvent748(eventList);
    case 749: return new CEvent749(eventList);
    case 750: return new CEvent750(eventList);
    case 751: return new CEvent751(eventList);
    case 752: return new CEvent752(eventList);
    case 753: return new CEvent753(eventList);
    case 754: return new CEvent754(eventList);
    case 755: return new CEvent755(eventList);
    case 756: return new CEvent756(eventList);
    case 757: return new CEvent757(eventList);
    case 758: return new CEvent758(eventList);
    case 759: return new CEvent759(eventList);
    case 760: return new CEvent760(eventList);
    case 761: return new CEvent761(eventList);
    case 762: return new CEvent762(eventList);
    case 763: return new CEvent763(eventList);
    case 764: return new CEvent764(eventList);
    case 765: return new CEvent765(eventList);
    case 766: return new CEvent766(eventList);
    case 767: return new CEvent767(eventList);
    case 768: return new CEvent768(eventList);
    case 769: return new CEvent769(eventList);
    case 770: return new CEvent770(eventList);
    case 771: return new CEvent771(eventList);
    case 772: return new CEvent772(eventList);
    case 773: return new CEvent773(eventList);
    case 774: return new CEvent774(eventList);
    default: return nullptr;
  }
}
