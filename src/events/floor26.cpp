// Floor 26's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor26/events.h"

std::unique_ptr<CEvent> CreateFloor26Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor26_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2600: return std::make_unique<CEvent2600>(eventList);
    case 2625: return std::make_unique<CEvent2625>(eventList);
    default: return nullptr;
  }
}
