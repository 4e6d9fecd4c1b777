// A memo of floor 13: Calvessa finds it, Drubelle reads it out while its
// text fades in over the scene (the panel counts in the system's work entry
// 0 up to 8 and back to 0 at the end), Calvessa sums it up, and some memos
// close with a few pages of their own. No memo writes a state: each plays
// again on every arrival.
//
//   members: 1320-1331, each with its text; 1320-1324 with closing pages
#pragma once

#include <span>

#include "events/steps.h"

class CEvent;
class CEventList;

namespace script {

inline constexpr int kMemoPanelWork = 0;
inline constexpr int kMemoPanelFrames = 8;
inline constexpr int kMemoPanelPerCount = 32;

struct Memo {
  Lines text;                  // the panel's lines
  std::span<const Page> closing{};  // steps 40, 50, ...
};
// Characters 0 and 1 into slots 1 and 2.
void LoadMemo(CEvent& e, CEventList* list);
int RunMemo(CEvent& e, int eventNo, const Memo& memo);

}  // namespace script
