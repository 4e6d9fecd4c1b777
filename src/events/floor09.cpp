// Floor 9's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor09/events.h"

// Builds the script for a floor 9 event number from the member table or, if that has no such row,
// from the switch. The caller owns the result; nullptr means that neither knows the number.
std::unique_ptr<CEvent> CreateFloor09Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor09_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 900: return std::make_unique<CEvent900>(eventList);
    case 906: return std::make_unique<CEvent906>(eventList);
    case 907: return std::make_unique<CEvent907>(eventList);
    case 908: return std::make_unique<CEvent908>(eventList);
    case 918: return std::make_unique<CEvent918>(eventList);
    default: return nullptr;
  }
}
