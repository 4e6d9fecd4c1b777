/*
 * Plays one of two branches, chosen on the first frame by a condition that is not asked again.
 * Only the battle branch joins a character and sets event states.
 */
#include "events/follow_up.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/scene.h"

namespace script {

int RunFollowUp(CEvent& e, const FollowUp& f) {
  CEventList& list = *e.eventList;
  if (e.step == 0) {
    // No scene step plays on this frame, so the view that PlaySceneStep would draw is drawn here.
    DrawDungeonView(e);
    e.step = f.ready(list) ? kFollowUpBattleStep : kFollowUpShortStep;
  } else if (e.step == kFollowUpShortStep) {
    if (PlaySceneStep(e, *f.shortFirst) == kSceneFinished) GoTo(e, kFollowUpShortRest, 0);
  } else if (e.step < kFollowUpBattleStep) {
    // Dremmick's lounging changes nothing and plays again on the next visit.
    if (PlaySceneStep(e, *f.shortRest) == kSceneFinished) return EndDungeonScript(e, kNoTpCheck);
  } else if (PlaySceneStep(e, *f.battle) == kSceneFinished) {
    JoinCharaWithPresets(list, f.joinChara, f.presets);
    SetState(list, f.eventNo, EventDone);
    // A negative value arms nothing.
    if (f.arms >= 0) SetState(list, f.arms, EventArmed);
    return EndDungeonScript(e, kTpCheck);
  }
  return FinishDungeonFrame(e, FloorOfEvent(f.eventNo));
}

}  // namespace script
