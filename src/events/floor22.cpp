// Floor 22's scripts by number: its members' rows, then its own classes.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor22/events.h"

std::unique_ptr<CEvent> CreateFloor22Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor22_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 2200: return std::make_unique<CEvent2200>(eventList);
    default: return nullptr;
  }
}
