// Floor 10's scripts by number.
#include "events/event_factory.h"
#include "events/floor_members.h"
#include "events/floor10/events.h"

// Creates the script for an event number, asking the floor's member table first and the switch
// second, so a number found in the table never reaches its case; unknown numbers give null.
std::unique_ptr<CEvent> CreateFloor10Script(int eventNo, CEventList* eventList) {
  if (auto member = script::CreateMemberScript(floor10_members::kMembers, eventNo, eventList)) return member;
  switch (eventNo) {
    case 1000: return std::make_unique<CEvent1000>(eventList);
    case 1018: return std::make_unique<CEvent1018>(eventList);
    case 1019: return std::make_unique<CEvent1019>(eventList);
    case 1021: return std::make_unique<CEvent1021>(eventList);
    default: return nullptr;
  }
}
