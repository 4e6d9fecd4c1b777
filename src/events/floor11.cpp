// Floor 11's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor11/events.h"

std::unique_ptr<CEvent> CreateFloor11Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor11_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1123: return std::make_unique<CEvent1123>(eventList);
    case 1124: return std::make_unique<CEvent1124>(eventList);
    case 1125: return std::make_unique<CEvent1125>(eventList);
    default: return nullptr;
  }
}
