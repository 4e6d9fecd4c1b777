/*
 * Runs a spring's rest over the event's step and frame counter: talk, SP refill, blue flash,
 * notice. RunSpring advances those two values and FinishSpringFrame reads them to tint the frame,
 * so both must be given the same flashStep.
 */
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/floor05/story.h"
#include "party/party.h"

using namespace script;

namespace floor5 {

namespace {

constexpr int kNoticeAlpha = 66;
constexpr int kFlashStep = 11;

void RefillSp(CParty& party) {
  for (int slot = 0; slot < kPartySlots; ++slot) {
    const int c = party.formation[slot];
    if (c < 0 || c >= kCharaCount) continue;  // 255: an empty slot
    party.Chara(c).sp = party.Chara(c).maxSp;
  }
}

}  // namespace

int RunSpring(CEvent& e, const Scene& talk, int flashStep) {
  const int noticeStep = flashStep + 10;
  // The timed steps are tested before the talk, so no page of the talk may be numbered flashStep
  // or flashStep + 10.
  if (e.step == flashStep) {
    CountUp(e, kSpringFlashFrames);
    if (e.frameCounter == kSpringFlashFrames) GoTo(e, noticeStep, 0);
  } else if (e.step == noticeStep) {
    CountUp(e, kDialogueSlide);
    DrawMessageNotice(e, kNoticeAlpha * e.frameCounter,
                      {"休憩地点！", nullptr, "全員のＳＰが回復しました！", ""});
    if (DecidePressed(e)) return kSceneFinished;
  } else if (RunSceneStep(e, talk) == kSceneFinished) {
    RefillSp(*e.eventList->party);
    GoTo(e, flashStep, 0);
  }
  return kSceneRunning;
}

void FinishSpringFrame(CEvent& e, int flashStep) {
  DrawDungeonFooter(e, 5);
  if (e.step == flashStep) DrawTintedFlash(e, 0, 0, 255, kFlashStep * e.frameCounter, 0);
}

}  // namespace floor5
