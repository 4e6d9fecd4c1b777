#include "events/soul_thread.h"

#include "dungeon/event_list.h"
#include "events/steps.h"

namespace script {

void ArmSoulThreadSequel(CEventList& list) {
  for (int n : kSoulThread) {
    if (StateOf(list, n) != EventDone) return;
  }
  SetState(list, kSoulThreadSequel, EventArmed);
}

}  // namespace script
