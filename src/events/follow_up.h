// The scenes that follow floor 12's boss on its cell (1225, 1231). Each
// chooses on its first frame: while its condition fails, Dremmick lounges in
// her barrier for three pages (steps 1, 10, 20) and nothing is written; once
// it holds, the battle branch from step 300 (a fight and the pages after it)
// ends in a join notice that takes any press, the join with fixed presets,
// the event done and the next armed.
//
//   event  condition                                   battle  joins
//   1225   1400 done                                   34      24
//   1231   1600 done, 18 joined, 1000 battles of       35      27
//          18, 21, 22 and 24 together
#pragma once

#include "events/steps.h"

class CEvent;
class CEventList;

namespace script {

struct Scene;

inline constexpr int kFollowUpShortStep = 1;
inline constexpr int kFollowUpShortRest = 10;
inline constexpr int kFollowUpBattleStep = 300;

struct FollowUp {
  int eventNo;
  bool (*ready)(const CEventList& list);
  const Scene* shortFirst;  // step 1
  const Scene* shortRest;   // steps 10 and 20
  const Scene* battle;      // from step 300, ending in the join notice
  int joinChara;
  JoinPresets presets;
  int arms = -1;
};
int RunFollowUp(CEvent& e, const FollowUp& scene);

}  // namespace script
