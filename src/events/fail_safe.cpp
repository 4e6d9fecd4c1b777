/*
 * Plays a lock terminal as steps 0 to 50 in tens, kept in the event's step and frame counter.
 * Counting up closes the shutters, counting down opens them, and a confirm moves past each of the
 * two screens between. The last opening marks the event done, which AllLocksReleased reads for the
 * four locks.
 */
#include "events/fail_safe.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/steps.h"
#include "kit/kit.h"
#include "shell/system.h"

namespace script {

namespace {

constexpr unsigned int kWhite = 0xFFFFFF;
constexpr const char* kWorkingLines[3] = {"フェイル　セイフ　ロック　ハ", "セイジョウ　サドウチュウ　デス", ""};

}  // namespace

void LoadFailSafeTerminal(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {File("img/Event_EV1221_Graph1.png")});
}

void DrawShutters(const CEvent& e) {
  const int black = e.eventList->system->blackScreen;
  // At 0 the pair stands at x -640 and 640, out of view; at 32 they meet at -320 and 320.
  DrawImage(kShutterPerFrame * e.frameCounter - 640, 0, black, 1);
  DrawImage(640 - kShutterPerFrame * e.frameCounter, 0, black, 1);
}

void DrawTerminalPicture(const CEvent& e) { DrawImage(0, 0, e.image[1], 1); }

void DrawTerminalLines(const char* const (&lines)[3]) {
  for (int i = 0; i < 3; ++i) DrawTextFormat(180, 160 + 30 * i, kWhite, "%s", lines[i]);
}

bool AllLocksReleased(const CEventList& list) { return AllDone(list, kFailSafeLocks); }

int RunFailSafeTerminal(CEvent& e, int eventNo, const FailSafeTerminal&) {
  DrawDungeonView(e);
  switch (e.step) {
    case 0:
    case 40:
      CountUp(e, kShutterFrames);
      // The counter stays at 48, so the next step opens the shutters from fully closed.
      if (e.frameCounter == kShutterFrames) e.step += 10;
      break;
    case 10:
    case 50:
      CountDown(e);
      if (e.frameCounter == 0) {
        if (e.step == 50) {
          SetState(*e.eventList, eventNo, EventDone);
          return EndDungeonScript(e, kNoTpCheck);
        }
        e.step += 10;
      }
      break;
    case 20:
    case 30:
      if (DecidePressed(e)) e.step += 10;
      break;
  }
  DrawDungeonFooterNameAt(e, FloorOfEvent(eventNo), kFailSafeNameX);
  if (e.step >= 10 && e.step <= 40) {
    const bool releasing = e.step > 20;
    DrawTerminalPicture(e);
    DrawTextFormat(310, 80, kWhite, "%s", releasing ? "ON" : "0FF");
    DrawTerminalLines(releasing ? kReleaseLines : kWorkingLines);
  }
  // Drawn last, so the picture appears and goes while the shutters hide it.
  DrawShutters(e);
  return 0;
}

}  // namespace script
