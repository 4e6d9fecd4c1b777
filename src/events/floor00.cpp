// The town's scripts by number.
#include "events/event_factory.h"
#include "events/floor00/events.h"

CEvent* CreateFloor00Script(int eventNo, CEventList* eventList) {
  switch (eventNo) {
    default: return nullptr;
  }
}
