// Floor 25's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor25/events.h"

std::unique_ptr<CEvent> CreateFloor25Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor25_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2500: return std::make_unique<CEvent2500>(eventList);
    default: return nullptr;
  }
}
