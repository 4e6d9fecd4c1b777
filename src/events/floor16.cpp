// Floor 16's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor16/events.h"
#include "events/floor_members.h"

std::unique_ptr<CEvent> CreateFloor16Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor16_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1600: return std::make_unique<CEvent1600>(eventList);
    case 1612: return std::make_unique<CEvent1612>(eventList);
    default: return nullptr;
  }
}
