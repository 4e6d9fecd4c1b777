/*
 * Sets each event number in kStandardSet to EventArmed, both range ends included.
 */
#include "events/floor01/standard_set.h"

#include "dungeon/event_list.h"
#include "events/steps.h"

void ArmStandardSet(CEventList& list) {
  for (const EventRange& r : kStandardSet) {
    for (int n = r.first; n <= r.last; ++n) script::SetState(list, n, EventArmed);
  }
}
