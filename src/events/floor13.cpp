// Floor 13's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor13/events.h"

std::unique_ptr<CEvent> CreateFloor13Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor13_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1300: return std::make_unique<CEvent1300>(eventList);
    case 1333: return std::make_unique<CEvent1333>(eventList);
    default: return nullptr;
  }
}
