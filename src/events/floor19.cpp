// Floor 19's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor19/events.h"
#include "events/floor_members.h"

std::unique_ptr<CEvent> CreateFloor19Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor19_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1900: return std::make_unique<CEvent1900>(eventList);
    default: return nullptr;
  }
}
