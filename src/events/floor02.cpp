// Floor 2's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor02/events.h"

CEvent* CreateFloor02Script(int eventNo, CEventList* eventList) {
  if (CEvent* member = script::CreateMemberScript(floor02_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 200: return new CEvent200(eventList);
    case 202: return new CEvent202(eventList);
    case 205: return new CEvent205(eventList);
    case 206: return new CEvent206(eventList);
    case 207: return new CEvent207(eventList);
    case 208: return new CEvent208(eventList);
    case 209: return new CEvent209(eventList);
    case 210: return new CEvent210(eventList);
    case 211: return new CEvent211(eventList);
    case 212: return new CEvent212(eventList);
    case 213: return new CEvent213(eventList);
    case 214: return new CEvent214(eventList);
    case 221: return new CEvent221(eventList);
    case 223: return new CEvent223(eventList);
    case 225: return new CEvent225(eventList);
    case 226: return new CEvent226(eventList);
    default: return nullptr;
  }
}
