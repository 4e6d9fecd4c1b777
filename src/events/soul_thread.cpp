/*
 * Chooses a short or a full scene by a character's battle count, then plays it one frame per call.
 * The full scene can stop for a white flash whose counter lives in the system's work area. Its end
 * marks the event done and arms the sequel once the whole group is done.
 */
#include "events/soul_thread.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/scene.h"
#include "events/steps.h"
#include "party/party.h"
#include "shell/system.h"

namespace script {

void ArmSoulThreadSequel(CEventList& list) {
  if (AllDone(list, kSoulThread)) SetState(list, kSoulThreadSequel, EventArmed);
}

int RunSoulSighting(CEvent& e, const SoulSighting& s) {
  CEventList& list = *e.eventList;
  const Scene& full = *s.fullScene;
  const bool flashes = s.flashStep >= 0;
  int unused = 0;
  // Without a flash this refers to a local, so the work entry stays untouched.
  int& flash = flashes ? list.system->work[s.flashWork] : unused;
  // The page the flash holds on screen: the one before the flash step.
  const Page& sighting = full.steps[flashes ? (s.flashStep - full.first) / full.stride - 1 : 0].page;
  if (e.step == 0) {
    DrawDungeonView(e);
    e.step = list.party->Chara(s.keyChara).battleCount > kSightingBattles ? full.first : s.shortScene->first;
  } else if (e.step < full.first) {
    // Step numbers alone tell the scenes apart, so the short one's must lie below full.first.
    if (PlaySceneStep(e, *s.shortScene) == kSceneFinished) return EndDungeonScript(e, kNoTpCheck);
  } else if (flashes && e.step == s.flashStep - full.stride) {
    DrawDungeonView(e);
    if (DialogueStep(e, sighting)) {
      e.step = s.flashStep;  // the counter stays
      flash = s.flashFrames;
    }
  } else if (flashes && e.step == s.flashStep) {
    DrawDungeonView(e);
    DrawHeldPage(e, sighting);
    if (flash > 0) --flash;
    if (flash == 0) GoTo(e, s.flashStep + full.stride, 0);
  } else if (PlaySceneStep(e, full) == kSceneFinished) {
    SetState(list, s.eventNo, EventDone);
    ArmSoulThreadSequel(list);
    EndDungeonScript(e, kNoTpCheck);
    flash = 0;
    return 1;
  }
  DrawDungeonFooter(e, FloorOfEvent(s.eventNo));
  if (flashes) DrawOverlay(list.system->whiteScreen, 2, s.flashPerCount * flash, 1);
  return 0;
}

}  // namespace script
