// Floor 21's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor21/events.h"

std::unique_ptr<CEvent> CreateFloor21Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor21_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2100: return std::make_unique<CEvent2100>(eventList);
    case 2105: return std::make_unique<CEvent2105>(eventList);
    case 2108: return std::make_unique<CEvent2108>(eventList);
    case 2125: return std::make_unique<CEvent2125>(eventList);
    default: return nullptr;
  }
}
