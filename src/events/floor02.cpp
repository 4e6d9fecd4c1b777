// Floor 2's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor02/events.h"

// The caller owns the script it gets, and must be ready for a null pointer when neither the table
// nor the switch knows the number.
std::unique_ptr<CEvent> CreateFloor02Script(int eventNo, CEventList* eventList) {
  // The table is asked first, so a number with a row there never reaches its case below. Numbers
  // without a case, such as 201, 203 and 204, can get a script only from this table.
  if (auto member = script::CreateMemberScript(floor02_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 200: return std::make_unique<CEvent200>(eventList);
    case 202: return std::make_unique<CEvent202>(eventList);
    case 205: return std::make_unique<CEvent205>(eventList);
    case 206: return std::make_unique<CEvent206>(eventList);
    case 207: return std::make_unique<CEvent207>(eventList);
    case 208: return std::make_unique<CEvent208>(eventList);
    case 209: return std::make_unique<CEvent209>(eventList);
    case 210: return std::make_unique<CEvent210>(eventList);
    case 211: return std::make_unique<CEvent211>(eventList);
    case 212: return std::make_unique<CEvent212>(eventList);
    case 213: return std::make_unique<CEvent213>(eventList);
    case 214: return std::make_unique<CEvent214>(eventList);
    case 221: return std::make_unique<CEvent221>(eventList);
    case 223: return std::make_unique<CEvent223>(eventList);
    case 225: return std::make_unique<CEvent225>(eventList);
    case 226: return std::make_unique<CEvent226>(eventList);
    default: return nullptr;
  }
}
