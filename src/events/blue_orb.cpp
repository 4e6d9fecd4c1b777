/*
 * Steps through an orb's dialogue pages, breaking off after the touch for a white flash that rises
 * and falls. Loading must come first, since it clears the flash count that every frame reads from
 * the shared system work.
 */
#include "events/blue_orb.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "kit/kit_args.h"
#include "shell/system.h"

namespace script {

namespace {

constexpr int kTouchPage = 2;
constexpr int kFlashDown = kOrbFlashStep + 10;
constexpr int kAfterFlash = kFlashDown + 10;

int& FlashCount(const CEvent& e) { return e.eventList->system->work[kOrbFlashWork]; }

}  // namespace

void LoadBlueOrb(CEvent& e, CEventList* list, const BlueOrb& orb) {
  if (orb.thirdChara >= 0) {
    LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(orb.thirdChara)});
  } else {
    LoadPictures(e, list, {Portrait(0), Portrait(1)});
  }
  FlashCount(e) = 0;
}

int RunBlueOrb(CEvent& e, int eventNo, const BlueOrb& orb) {
  DrawDungeonView(e);
  int& flash = FlashCount(e);
  const int count = static_cast<int>(orb.pages.size());
  if (e.step == kOrbFlashStep || e.step == kFlashDown) {
    // The touch's page stays as it stood while the orb vanishes.
    DrawHeldPage(e, orb.pages[kTouchPage]);
    if (e.step == kOrbFlashStep) {
      // The frame that reaches 60 also switches the step, so the fall starts on the next one.
      if (flash < kOrbFlashFrames) ++flash;
      if (flash == kOrbFlashFrames) e.step = kFlashDown;
    } else {
      if (flash > 0) --flash;
      if (flash == 0) GoTo(e, kAfterFlash, 0);
    }
  } else {
    // The flash takes up steps 30 and 40, so later pages shift by two: step 20 gives page 2, step
    // 50 gives page 3.
    const int i = e.step < kOrbFlashStep ? e.step / 10 : e.step / 10 - 2;
    if (i >= 0 && i < count && DialogueStep(e, orb.pages[i])) {
      if (i + 1 == count) {
        SetState(*e.eventList, eventNo, EventDone);
        SetState(*e.eventList, orb.block, EventDone);
        flash = 0;
        return EndDungeonScript(e, kNoTpCheck);
      }
      if (i == kTouchPage) {
        e.step = kOrbFlashStep;  // the portraits stand still through the flash
      } else {
        GoTo(e, e.step + 10, 0);
      }
    }
  }
  DrawDungeonFooter(e, FloorOfEvent(eventNo));
  // Drawn last so the white lies over view, page and footer alike; at count 30 the factor is 180.
  DrawOverlay(e.eventList->system->whiteScreen, kit::kAdd, kOrbFlashFactor * flash, kit::kTransparent);
  return 0;
}

}  // namespace script
