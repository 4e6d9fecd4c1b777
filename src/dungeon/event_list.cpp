#include "dungeon/event_list.h"

CEventList::CEventList() {
  for (int n = 0; n < EventCount; ++n) {
    eventLocation[n] = -1;
    eventState[n] = EventOff;
    eventSymbol[n] = 1;
  }
  for (int& image : symbolImage) image = 0;
}

void CEventList::CreateEventScript(int eventNo) { currentEvent = nullptr; }

void CEventList::LoadStates(int slot) {}

void CEventList::SaveStates(int slot) {}
