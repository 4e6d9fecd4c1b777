// Floor 18's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor18/events.h"
#include "events/floor_members.h"

std::unique_ptr<CEvent> CreateFloor18Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor18_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1800: return std::make_unique<CEvent1800>(eventList);
    case 1816: return std::make_unique<CEvent1816>(eventList);
    default: return nullptr;
  }
}
