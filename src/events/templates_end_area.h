// The templates of the end area's floors: floor 27's circle switches and
// floor 30's doors.
#pragma once

#include <span>

#include "events/steps.h"

class CEvent;
class CEventList;

namespace script {

// Pattern switch, a circle switch of floor 27: characters 0 and 1 find a pattern on the floor,
// Drubelle passes her magic through it, and the switch is done. The four
// switches 2707-2710 together open the sealed circles 2713 and 2714.
struct PatternSwitch {};
void LoadPatternSwitch(CEvent& e, CEventList* list);
int RunPatternSwitch(CEvent& e, int eventNo);

// Door (floor 30): the star gate's steps under the door's own rule and
// inscription; the party comes out on the other cell of the pair, or goes
// back one cell against its facing. Doors load nothing and stay armed.
//
//   members    rule
//   3004 3005  all forty characters joined
//   3006 3007  2126-2129 all done
//   3008 3009  3010 and 3011 both done
struct Door {
  int x;  // the other cell of the pair
  int y;
  int everyone = 0;            // 1: every character must have joined
  std::span<const int> done = {};  // and these events must all be done
  Lines inscription = {};
};
int RunDoor(CEvent& e, int eventNo, const Door& door);
// Whether the door's rule holds.
bool DoorOpens(const CEventList& list, const Door& door);

}  // namespace script
