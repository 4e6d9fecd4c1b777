// The template of floor 20's barrier talks: Kwellith's old barrier on one of
// four cells, which the party takes down (a flag to 1) or, told by the
// member of the cell that it is already down, puts back (the flag to 0). The
// talk never changes its own state. With all four flags at 1 the final
// battle and its rewards are the strengthened ones.
//
//   member  flag  member's character
//   2042    2046  9
//   2043    2047  10
//   2044    2048  20
//   2045    2049  4
#pragma once

#include "events/steps.h"

class CEvent;
class CEventList;

namespace script {

inline constexpr int kBarrierMemberSlot = 4;
struct BarrierTalk {
  int flag;         // an event number used as a variable
  int memberChara;  // the portrait of slot 4
  Page removes;     // step 70: the member, on the right, as the barrier falls
  Page knows;       // step 200: the member, on the left, says it is down already
};
inline constexpr int kBarrierTalkPages = 9;  // the shared pages, steps 0-60, 210, 220
// Characters 0, 1, 30 and the member into slots 1-4.
void LoadBarrierTalk(CEvent& e, CEventList* list, int memberChara);
int RunBarrierTalk(CEvent& e, int eventNo, const BarrierTalk& talk);
// Adds the member's two pages to the checked ones; true, for a constant.
bool RegisterBarrierTalk(int eventNo, const BarrierTalk& talk);

}  // namespace script
