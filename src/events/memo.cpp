/*
 * Plays a found memo as a sequence of dialogue pages, with the memo's text fading in as a panel
 * during step 20. Steps 0 to 30 use shared pages; from step 40 on they come from the memo's own
 * closing list. The panel's strength is a counter in the system's work area, not in the script, so
 * each ending goes through EndMemo to clear it for the next memo.
 */
#include "events/memo.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/scene.h"
#include "shell/system.h"

namespace script {

namespace {

// Steps 0, 10 and 20 (the same page under the panel), and 30.
constexpr Page kMemoReadingPages[] = {
    {1, 0, L, {"あら、メモが落ちてるわ。"}},
    {1, 2, R, {"えーっと、", "ナニ何…"}},
    {1, 2, L, {"…だってさ。"}},
};
constexpr const Page& kMemoFound = kMemoReadingPages[0];
constexpr const Page& kMemoReading = kMemoReadingPages[1];
constexpr const Page& kMemoSummed = kMemoReadingPages[2];
constexpr int kMemoClosingStep = 40;
[[maybe_unused]] const bool kMemoReadingChecked = RegisterPages(1320, kMemoReadingPages, 3);

int EndMemo(CEvent& e) {
  e.eventList->system->work[kMemoPanelWork] = 0;
  return EndDungeonScript(e, kNoTpCheck);
}

}  // namespace

void LoadMemo(CEvent& e, CEventList* list) { LoadPictures(e, list, {Portrait(0), Portrait(1)}); }

int RunMemo(CEvent& e, int eventNo, const Memo& memo) {
  DrawDungeonView(e);
  const int closing = static_cast<int>(memo.closing.size());
  switch (e.step) {
    case 0:
      if (DialogueStep(e, kMemoFound)) GoTo(e, 10, 0);
      break;
    case 10:
      // The same page goes on under the panel without sliding again; a
      // slide the press cut short finishes under it.
      if (DialogueStep(e, kMemoReading)) GoTo(e, 20, e.frameCounter);
      break;
    case 20:
      if (DialogueStep(e, kMemoReading)) GoTo(e, 30, 0);
      break;
    case 30:
      if (DialogueStep(e, kMemoSummed)) {
        if (closing == 0) return EndMemo(e);
        GoTo(e, kMemoClosingStep, 0);
      }
      break;
    default: {
      // Steps count in tens: with three closing pages, steps 40, 50 and 60 give 0, 1 and 2, and 60
      // ends the script.
      const int i = (e.step - kMemoClosingStep) / 10;
      if (i >= 0 && i < closing && DialogueStep(e, memo.closing[i])) {
        if (i + 1 == closing) return EndMemo(e);
        GoTo(e, e.step + 10, 0);
      }
      break;
    }
  }
  DrawDungeonFooter(e, FloorOfEvent(eventNo));
  // Drawn after the footer so that the panel lies on top. The strength goes 32, 64 and so on up to
  // 256, where the counter stops at 8.
  if (e.step == 20) {
    int& panel = e.eventList->system->work[kMemoPanelWork];
    if (panel < kMemoPanelFrames) ++panel;
    DrawMessageNotice(e, kMemoPanelPerCount * panel, memo.text, 255);
  }
  return 0;
}

}  // namespace script
