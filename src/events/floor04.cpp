// Floor 4's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor04/events.h"

std::unique_ptr<CEvent> CreateFloor04Script(int eventNo, CEventList* eventList) {
  // The member table is asked first, so a number with a row there never reaches the switch. A
  // number known to neither gives nullptr.
  if (auto member = script::CreateMemberScript(floor04_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 400: return std::make_unique<CEvent400>(eventList);
    case 413: return std::make_unique<CEvent413>(eventList);
    default: return nullptr;
  }
}
