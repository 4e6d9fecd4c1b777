// Floor 14's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor14/events.h"
#include "events/floor_members.h"

// Makes the script object for an event number. The member rows are asked first, so a number found
// there never reaches the switch. The switch then covers the classes 1400, 1403 and 1406 to 1413.
// A number known to neither gives a null pointer, which the caller must expect.
std::unique_ptr<CEvent> CreateFloor14Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor14_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1400: return std::make_unique<CEvent1400>(eventList);
    case 1403: return std::make_unique<CEvent1403>(eventList);
    case 1406: return std::make_unique<CEvent1406>(eventList);
    case 1407: return std::make_unique<CEvent1407>(eventList);
    case 1408: return std::make_unique<CEvent1408>(eventList);
    case 1409: return std::make_unique<CEvent1409>(eventList);
    case 1410: return std::make_unique<CEvent1410>(eventList);
    case 1411: return std::make_unique<CEvent1411>(eventList);
    case 1412: return std::make_unique<CEvent1412>(eventList);
    case 1413: return std::make_unique<CEvent1413>(eventList);
    default: return nullptr;
  }
}
