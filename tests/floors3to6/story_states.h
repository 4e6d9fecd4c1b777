// Floors 3-6 as their story begins, and the events their walks treat apart:
// shared by the play-through in the test and the one the program replays.
#pragma once

#include "dungeon/event_list.h"
#include "dungeon/event_states.h"

namespace floors3to6_story {

// The stairs of floors 3-6: declined on the way.
inline bool IsStairs(int n) {
  for (int s : {301, 305, 306, 307, 401, 402, 403, 414, 501, 513, 514, 526, 601, 602, 606, 616}) {
    if (s == n) return true;
  }
  return false;
}

// The events that move the party: never walked through on the way.
inline bool IsMove(int n) {
  return (n >= 310 && n <= 311) || (n >= 411 && n <= 413) || (n >= 504 && n <= 507) || (n >= 523 && n <= 525) ||
         n == 603 || n == 617;
}

// Floors 1 and 2 done: every state off but the opening's, and the standard
// set of floors 3-6 armed, with what floor 2's dark scene and floor 1's seal
// scene arm.
inline void ArmFloorsThreeToSix(CEventList& events) {
  for (int n = 0; n < kEventCount; ++n) events.eventState[n] = EventOff;
  const int standard[][2] = {{300, 302}, {304, 307}, {309, 311}, {315, 321}, {323, 324}, {400, 404},
                             {406, 406}, {414, 414}, {417, 425}, {427, 427}, {500, 502}, {504, 510},
                             {512, 521}, {526, 526}, {600, 613}, {615, 616}, {618, 618}};
  for (const auto& r : standard) {
    for (int n = r[0]; n <= r[1]; ++n) events.eventState[n] = EventArmed;
  }
  events.eventState[313] = EventArmed;
  events.eventState[617] = EventArmed;
  events.eventState[0] = events.eventState[6] = EventDone;
}

}  // namespace floors3to6_story
