// Floor 28's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor28/events.h"

std::unique_ptr<CEvent> CreateFloor28Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor28_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2800: return std::make_unique<CEvent2800>(eventList);
    default: return nullptr;
  }
}
