// Floor 8's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor08/events.h"

// Builds the script for a floor 8 event number. The table in floor08/members.cpp is asked first,
// so a number listed there wins over a case of the switch; a number found in neither, such as 817,
// gives nullptr.
std::unique_ptr<CEvent> CreateFloor08Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor08_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 800: return std::make_unique<CEvent800>(eventList);
    case 803: return std::make_unique<CEvent803>(eventList);
    case 804: return std::make_unique<CEvent804>(eventList);
    case 805: return std::make_unique<CEvent805>(eventList);
    case 806: return std::make_unique<CEvent806>(eventList);
    case 810: return std::make_unique<CEvent810>(eventList);
    case 811: return std::make_unique<CEvent811>(eventList);
    default: return nullptr;
  }
}
