// Floor 12's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor12/events.h"

// Builds the script object for a floor 12 event number, trying the shared-template rows first and
// the floor's own classes second, so a row wins over a class; an unknown number gives a null
// pointer.
std::unique_ptr<CEvent> CreateFloor12Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor12_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1221: return std::make_unique<CEvent1221>(eventList);
    case 1224: return std::make_unique<CEvent1224>(eventList);
    case 1225: return std::make_unique<CEvent1225>(eventList);
    case 1231: return std::make_unique<CEvent1231>(eventList);
    case 1232: return std::make_unique<CEvent1232>(eventList);
    default: return nullptr;
  }
}
