// Floor 29's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor29/events.h"

std::unique_ptr<CEvent> CreateFloor29Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor29_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2900: return std::make_unique<CEvent2900>(eventList);
    default: return nullptr;
  }
}
