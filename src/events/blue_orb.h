// A blue orb of floor 16 (1608-1611): characters 1 and 0 find it, someone
// touches it (step 20), the screen flashes white while it vanishes (steps 30
// and 40, counted in the system's work entry 0), the talk goes on, and at
// the end the orb and the block it holds up are done. The flash's count is
// set to 0 when an orb starts and when it ends, so it is 0 whenever no orb
// runs.
//
//   member  block  touched by  pages
//   1608    1604   9           6
//   1609    1605   1           8
//   1610    1606   7           8
//   1611    1607   22          6
#pragma once

#include <span>

#include "events/steps.h"

class CEvent;
class CEventList;

namespace script {

inline constexpr int kOrbFlashStep = 30;  // the flash rises, then falls at 40
inline constexpr int kOrbFlashFrames = 60;
inline constexpr int kOrbFlashWork = 0;
inline constexpr int kOrbFlashFactor = 6;

// Slots: 1 character 0, 2 character 1, 3 the third character (if any).
struct BlueOrb {
  int block;
  int thirdChara = -1;
  // Steps 0, 10, 20, then 50, 60, ...: page i at step 10 × i, from the
  // fourth on 20 later; the touch is the third.
  std::span<const Page> pages;
};
void LoadBlueOrb(CEvent& e, CEventList* list, const BlueOrb& orb);
int RunBlueOrb(CEvent& e, int eventNo, const BlueOrb& orb);

}  // namespace script
