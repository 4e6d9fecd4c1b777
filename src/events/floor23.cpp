// Floor 23's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor23/events.h"

std::unique_ptr<CEvent> CreateFloor23Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor23_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2300: return std::make_unique<CEvent2300>(eventList);
    default: return nullptr;
  }
}
