// Floor 30's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor30/events.h"

// The caller owns the script it gets. Rows win over the switch, and a number found in neither
// gives nullptr. That includes 3013, which has no script because superbosses.cpp uses that state
// as its win counter.
std::unique_ptr<CEvent> CreateFloor30Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor30_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 3000: return std::make_unique<CEvent3000>(eventList);
    case 3010: return std::make_unique<CEvent3010>(eventList);
    case 3011: return std::make_unique<CEvent3011>(eventList);
    case 3012: return std::make_unique<CEvent3012>(eventList);
    case 3014: return std::make_unique<CEvent3014>(eventList);
    case 3015: return std::make_unique<CEvent3015>(eventList);
    case 3016: return std::make_unique<CEvent3016>(eventList);
    default: return nullptr;
  }
}
