// Floor 20's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor20/events.h"
#include "events/floor_members.h"

std::unique_ptr<CEvent> CreateFloor20Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor20_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2000: return std::make_unique<CEvent2000>(eventList);
    case 2019: return std::make_unique<CEvent2019>(eventList);
    case 2037: return std::make_unique<CEvent2037>(eventList);
    case 2040: return std::make_unique<CEvent2040>(eventList);
    default: return nullptr;
  }
}
