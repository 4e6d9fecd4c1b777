// Floor 15's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor15/events.h"
#include "events/floor_members.h"

std::unique_ptr<CEvent> CreateFloor15Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor15_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1500: return std::make_unique<CEvent1500>(eventList);
    case 1505: return std::make_unique<CEvent1505>(eventList);
    default: return nullptr;
  }
}
