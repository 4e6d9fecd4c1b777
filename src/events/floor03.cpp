// Floor 3's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor03/events.h"

// Builds the script object for an event number of this floor. The member table is asked first, so
// a number found there never reaches the switch. A number in neither gives a null pointer.
std::unique_ptr<CEvent> CreateFloor03Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor03_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 300: return std::make_unique<CEvent300>(eventList);
    case 304: return std::make_unique<CEvent304>(eventList);
    case 309: return std::make_unique<CEvent309>(eventList);
    case 313: return std::make_unique<CEvent313>(eventList);
    case 314: return std::make_unique<CEvent314>(eventList);
    default: return nullptr;
  }
}
