// Floor 6's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor06/events.h"

// A number with a row in the member table never reaches the switch. The caller owns the new
// script, and gets nullptr when neither knows the number.
std::unique_ptr<CEvent> CreateFloor06Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor06_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 600: return std::make_unique<CEvent600>(eventList);
    case 603: return std::make_unique<CEvent603>(eventList);
    case 604: return std::make_unique<CEvent604>(eventList);
    default: return nullptr;
  }
}
