// Floor 7's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor07/events.h"

// The result is an owning pointer that may be empty, so it has to be tested before use.
std::unique_ptr<CEvent> CreateFloor07Script(int eventNo, CEventList* eventList) {
  // The shared rows are asked first; a case below for a number that has a row would never run.
  // Only scripts with a class of their own belong in the switch.
  if (auto member = script::CreateMemberScript(floor07_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 700: return std::make_unique<CEvent700>(eventList);
    case 704: return std::make_unique<CEvent704>(eventList);
    case 705: return std::make_unique<CEvent705>(eventList);
    case 706: return std::make_unique<CEvent706>(eventList);
    case 707: return std::make_unique<CEvent707>(eventList);
    case 760: return std::make_unique<CEvent760>(eventList);
    case 761: return std::make_unique<CEvent761>(eventList);
    case 763: return std::make_unique<CEvent763>(eventList);
    case 764: return std::make_unique<CEvent764>(eventList);
    case 773: return std::make_unique<CEvent773>(eventList);
    default: return nullptr;
  }
}
