// Floor 24's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor24/events.h"

std::unique_ptr<CEvent> CreateFloor24Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor24_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2400: return std::make_unique<CEvent2400>(eventList);
    case 2423: return std::make_unique<CEvent2423>(eventList);
    case 2429: return std::make_unique<CEvent2429>(eventList);
    case 2430: return std::make_unique<CEvent2430>(eventList);
    default: return nullptr;
  }
}
