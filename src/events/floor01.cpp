// Floor 1's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor01/events.h"

// Turns an event number of floor 1 into a newly made script object that the caller owns. The
// floor's member table is asked first, and the switch covers the scripts that have a class of
// their own. A new class needs a case here, or its number yields null.
std::unique_ptr<CEvent> CreateFloor01Script(int eventNo, CEventList* eventList) {
  // A hit in the member table returns at once, so a number present in both places never reaches
  // the switch.
  if (auto member = script::CreateMemberScript(floor01_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 110: return std::make_unique<CEvent110>(eventList);
    case 111: return std::make_unique<CEvent111>(eventList);
    case 112: return std::make_unique<CEvent112>(eventList);
    case 113: return std::make_unique<CEvent113>(eventList);
    case 114: return std::make_unique<CEvent114>(eventList);
    case 115: return std::make_unique<CEvent115>(eventList);
    case 116: return std::make_unique<CEvent116>(eventList);
    case 117: return std::make_unique<CEvent117>(eventList);
    case 123: return std::make_unique<CEvent123>(eventList);
    case 124: return std::make_unique<CEvent124>(eventList);
    case 125: return std::make_unique<CEvent125>(eventList);
    case 126: return std::make_unique<CEvent126>(eventList);
    case 127: return std::make_unique<CEvent127>(eventList);
    case 128: return std::make_unique<CEvent128>(eventList);
    case 129: return std::make_unique<CEvent129>(eventList);
    case 131: return std::make_unique<CEvent131>(eventList);
    case 134: return std::make_unique<CEvent134>(eventList);
    case 135: return std::make_unique<CEvent135>(eventList);
    case 136: return std::make_unique<CEvent136>(eventList);
    // Numbers in the gaps, such as 118 or 130, end here unless the member table supplied them, so
    // callers must be ready for null.
    default: return nullptr;
  }
}
