#include "events/soul_thread.h"

#include "dungeon/event_list.h"
#include "events/steps.h"

namespace script {

void ArmSoulThreadSequel(CEventList& list) {
  for (int n : SoulThread) {
    if (StateOf(list, n) != EventDone) return;
  }
  SetState(list, SoulThreadSequel, EventArmed);
}

}  // namespace script
