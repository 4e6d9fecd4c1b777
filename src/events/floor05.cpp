// Floor 5's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor05/events.h"

// The floor's member table is asked first, so a number that has both a row there and a case here
// gets the member. Without either, the result is null: 513, for example, has no case.
std::unique_ptr<CEvent> CreateFloor05Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor05_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 500: return std::make_unique<CEvent500>(eventList);
    case 509: return std::make_unique<CEvent509>(eventList);
    case 510: return std::make_unique<CEvent510>(eventList);
    case 511: return std::make_unique<CEvent511>(eventList);
    case 512: return std::make_unique<CEvent512>(eventList);
    default: return nullptr;
  }
}
