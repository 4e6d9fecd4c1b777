// Floor 10: a terminal releases one of the fail-safe locks. Black curtains
// close over the view and open on its screen; two presses later they close
// again and open on the dungeon. The done state is one lock of four that a
// later floor counts.
#include "dungeon/event_list.h"
#include "events/floor10/events.h"
#include "events/steps.h"
#include "kit/kit.h"
#include "shell/system.h"

using namespace script;

namespace event1017 {

constexpr int kScreen = 1;
constexpr int kCurtainFrames = 48;
constexpr int kCurtainPerFrame = 10;
constexpr int kNameX = 424;  // this terminal sets the floor's name apart
constexpr unsigned int kWhite = 0xFFFFFF;

void DrawTerminal(const CEvent& e) {
  const bool released = e.step > 20;
  DrawImage(0, 0, e.image[kScreen], 1);
  DrawTextFormat(310, 80, kWhite, "%s", released ? "ON" : "0FF");
  const char* const kWorking[] = {"フェイル　セイフ　ロック　ハ", "セイジョウ　サドウチュウ　デス", ""};
  const char* const kReleasing[] = {"アクセス…", "フェイル　セイフ　ロック　ヲ", "カイジョ　シマス！"};
  for (int i = 0; i < 3; ++i) DrawTextFormat(180, 160 + 30 * i, kWhite, "%s", (released ? kReleasing : kWorking)[i]);
}

void DrawCurtains(const CEvent& e) {
  const int black = e.eventList->system->blackScreen;
  DrawImage(kCurtainPerFrame * e.frameCounter - 640, 0, black, 1);
  DrawImage(640 - kCurtainPerFrame * e.frameCounter, 0, black, 1);
}

}  // namespace event1017

CEvent1017::CEvent1017(CEventList* list) {
  LoadPictures(*this, list, {File("img/Event_EV1221_Graph1.png")});
}

int CEvent1017::Run() {
  using namespace event1017;
  DrawDungeonView(*this);
  switch (step) {
    case 0:
    case 40:
      CountUp(*this, kCurtainFrames);
      if (frameCounter == kCurtainFrames) step += 10;
      break;
    case 10:
    case 50:
      CountDown(*this);
      if (frameCounter == 0) {
        if (step == 50) {
          SetState(*eventList, 1017, EventDone);
          return EndDungeonScript(*this, kNoTpCheck);
        }
        step += 10;
      }
      break;
    case 20:
    case 30:
      if (DecidePressed(*this)) step += 10;
      break;
  }
  DrawDungeonFooterNameAt(*this, 10, kNameX);
  if (step >= 10 && step <= 40) DrawTerminal(*this);
  DrawCurtains(*this);
  return 0;
}
