/*
 * Runs the shared end of a boss rush as a state machine on the event's step. Below flashStep the
 * fight chain plays; then the flash rises and falls over its last line, the notice waits for
 * decide, and the closing scene writes the states when it finishes. The step, the frame counter
 * and the flash's work entry carry progress from call to call. The result is 0 while the rush goes
 * on and 1 at its end.
 */
#include "events/floor20/boss_rush.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/overlays.h"
#include "party/party.h"

namespace script {

namespace boss_rush {

constexpr int kFlashFrames = 60;
constexpr int kNoticeGate = 120;
constexpr int kAddBlend = 2;
constexpr WorkOverlay kFlash = {.screen = OverlayScreen::White, .blendMode = kAddBlend, .factor = 4,
                                .entry = kRushFlashWork, .skipAtZero = 1};

// The line the flash stands over: the chain's last.
const Page& LastLine(const BossRush& rush) {
  const Scene& talk = rush.chain->talk;
  return talk.steps[talk.count - 1].page;
}

}  // namespace boss_rush

int RunBossRush(CEvent& e, const BossRush& rush) {
  using namespace boss_rush;
  const int flashFall = rush.flashStep + 10;
  // With a flashStep of 500 the fall is 510 and the notice 520. The closing scene must number its
  // steps above these, as the branches below are tried first.
  const int notice = rush.flashStep + 20;
  if (e.step < rush.flashStep) {
    // The last line's decide leaves its counter to the notice.
    if (PlayFightChainStep(e, *rush.chain) == kSceneFinished) GoTo(e, rush.flashStep, e.frameCounter);
  } else if (e.step == rush.flashStep || e.step == flashFall) {
    DrawDungeonView(e);
    DrawSettledPage(e, LastLine(rush));
    if (e.step == rush.flashStep) {
      if (WorkCountUp(e, kRushFlashWork, kFlashFrames) == kFlashFrames) e.step = flashFall;
    } else if (WorkCountDown(e, kRushFlashWork) == 0) {
      e.step = notice;
    }
  } else if (e.step == notice) {
    DrawDungeonView(e);
    CountUp(e, kNoticeGate);
    DrawSettledPage(e, LastLine(rush));
    DrawItemNotice(e, kOverDialogue, kRushReward, "獲得！");
    if (e.frameCounter == kNoticeGate && DecidePressed(e)) {
      GainItem(*e.eventList->party, kRushReward);
      GoTo(e, rush.closing->first, 0);
    }
  } else if (PlaySceneStep(e, *rush.closing) == kSceneFinished) {
    CEventList& list = *e.eventList;
    SetState(list, rush.eventNo, EventDone);
    // Event number 0 would be armed too; a negative value is what arms nothing.
    if (rush.arms >= 0) SetState(list, rush.arms, EventArmed);
    EndDungeonScript(e, kTpCheck);
    SetWork(e, kRushFlashWork, 0);
    return 1;
  }
  FinishDungeonFrame(e, FloorOfEvent(rush.eventNo));
  DrawWorkOverlay(e, kFlash);
  return 0;
}

}  // namespace script
