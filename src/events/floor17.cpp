// Floor 17's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor17/events.h"
#include "events/floor_members.h"

std::unique_ptr<CEvent> CreateFloor17Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor17_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1700: return std::make_unique<CEvent1700>(eventList);
    default: return nullptr;
  }
}
