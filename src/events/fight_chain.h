// Several scripted fights in one scene: a table of lines and a table of
// fights, where every fight is one row instead of three steps written out.
//
// A fight takes three steps of the script: the step that arms it (the
// hand-off: the fight's music in place of the floor's, its battle number, the
// swirl), the swirl's wait (the battle takes over at counter 60) and the wait
// after the victory (40 frames while the wipe uncovers). A fight is armed
// either by the decide of a line, with the counter the line left, or by the
// wait after the fight before it, which then starts its own swirl at 0: a
// rush of fights with no talk between them.
//
// The lines are numbered as a scene's steps are (talk.first, then
// talk.stride apart), except that the swirl and the wait of each fight come
// in between: after the line at step s that arms a fight, s + stride is its
// swirl, s + 2 × stride its wait after the victory, and the next line stands
// at s + 3 × stride, or at the fight's own resume step.
//
//   constexpr SceneStep kLines[] = {
//       Say(L, 1, 0, {...}),             // 0
//       Say(R, 1, 2, {...}),             // 10: arms fight 1 (swirl 20, wait 30)
//       Say(L, 2, 1, {...}),             // 40: arms fight 2 (swirl 50, wait 60)
//                                        //     fight 3 at 60 (swirl 70, wait 80)
//       Say(L, 1, 0, {...}),             // 100, fight 3's resume step
//   };
//   constexpr ChainFight kFights[] = {
//       {.armStep = 10, .battle = {2, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle}},
//       {.armStep = 40, .battle = {1, ...}},
//       {.armStep = 60, .battle = {4, ...}, .resumeStep = 100},
//   };
//   constexpr FightChain kChain = MakeFightChain(MakeScene(2037, kLines, 10), kFights);
//   const bool kChecked = RegisterScene(kChain.talk);
//
//   int CEvent2037::Run() {
//     if (PlayFightChainStep(*this, kChain) == kSceneFinished) { ...states...; return End...; }
//     return FinishDungeonFrame(*this, 20);
//   }
//
// A lost fight never comes back to the script: the battle deletes it, so
// whatever the scene writes at its end stays unwritten and the event armed.
#pragma once

#include "events/scene.h"

class CEvent;

namespace script {

struct ChainFight {
  int armStep = 0;  // a line's step, or the wait after the fight before
  ScriptBattle battle{};
  int resumeStep = -1;  // the line after the fight's wait; -1: armStep + 3 × stride
};

struct FightChain {
  // The lines, with steps of kind Own where the script draws its own (its
  // own function is called with a scene that starts at the current step).
  // A line that arms a fight is a plain Say: the chain hands off the row's
  // battle, not the scene's, and plays the swirl and the wait itself, so the
  // table has no BattleWait or Pause steps for its fights.
  Scene talk{};
  const ChainFight* fights = nullptr;
  int count = 0;
};

template <int N>
constexpr FightChain MakeFightChain(const Scene& talk, const ChainFight (&fights)[N]) {
  return {talk, fights, N};
}

// The view, then the step `step` names: a line (whose decide may arm its
// fight), a swirl's wait or a wait after a victory. kSceneFinished on the
// frame the last line ends (or the wait after a last fight with no line
// after it); the caller ends the script then.
int PlayFightChainStep(CEvent& e, const FightChain& chain);

// The step of line `index` in the chain's numbering, -1 outside the table.
int ChainLineStep(const FightChain& chain, int index);
// How the chain is wired: every fight armed by a line or by the wait of the
// fight before it, no two fights on one step, no line on a fight's waits.
// The count of faults, 0 for a sound chain (for the content's tests).
int FightChainFaults(const FightChain& chain);

}  // namespace script
