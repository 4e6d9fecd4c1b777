// Floor 27's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor27/events.h"

std::unique_ptr<CEvent> CreateFloor27Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor27_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2700: return std::make_unique<CEvent2700>(eventList);
    case 2729: return std::make_unique<CEvent2729>(eventList);
    default: return nullptr;
  }
}
