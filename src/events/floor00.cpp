// The town's scripts by number.
#include "events/event_factory.h"
#include "events/floor00/events.h"

// Makes the town script for an event number and hands its ownership to the caller. Number 4 has no
// case, so it gives null like a number outside 0 to 7.
std::unique_ptr<CEvent> CreateFloor00Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    case 0: return std::make_unique<CEvent0>(eventList);
    case 1: return std::make_unique<CEvent1>(eventList);
    case 2: return std::make_unique<CEvent2>(eventList);
    case 3: return std::make_unique<CEvent3>(eventList);
    case 5: return std::make_unique<CEvent5>(eventList);
    case 6: return std::make_unique<CEvent6>(eventList);
    case 7: return std::make_unique<CEvent7>(eventList);
    default: return nullptr;
  }
}
