// Floor 12: the door held by the four fail-safe locks. The shutters open on
// the lock screen; while a lock is closed the party is set back one row and
// the party wonders about the locks, and the door waits for the next visit.
// With all four released the door opens for good.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/fail_safe.h"
#include "events/floor12/events.h"
#include "events/scene.h"
#include "kit/kit.h"

using namespace script;

namespace event1221 {

constexpr int kCalvessaSlot = 2;
constexpr int kDrubelleSlot = 3;
constexpr int kHembrelSlot = 4;
constexpr int kIsmerdaSlot = 5;
constexpr int kFloor = 12;
constexpr int kSetBackRow = 21;
constexpr int kLockedStep = 100;
constexpr int kOpenStep = 300;
constexpr unsigned int kWhite = 0xFFFFFF;
constexpr const char* kRefusalLines[3] = {"フェイル　セイフ　ロック　ガ", "スベテ　カイジョ　サレルマデ", "アクセス　デキマセン！"};

constexpr SceneStep kLocked[] = {
    Say(L, kDrubelleSlot, 0, {"なんだ、こりゃ？", "分厚い扉が閉まってて、", "これ以上先に進めないぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"フェイルセイフ……ロック？", "何なのよ、それ。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"ロックと名乗るくらいだから、", "侵入者を防ぐための仕掛けね。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"この端末の表示を見る限り、", "どこかにある四つのロック機能を", "全部解除すれば、", "ここの扉が開くみたいよ。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"はあ……", "面倒くさいわねえ。"}),
};
constexpr SceneStep kOpen[] = {
    Say(L, kCalvessaSlot, 0, {"やれやれ、やっと面倒事が片付いたわ。"}),
    Say(R, kCalvessaSlot, kIsmerdaSlot, {"これでようやく", "Rostwyndの人たちに会えるな。"}),
    Say(L, kHembrelSlot, kIsmerdaSlot, {"そうだといいのだけど。", "あまり時間はないわ。", "先を急ぐわよ。"}),
};
constexpr Scene kLockedScene = MakeScene(1221, kLocked, 10).NumberedFrom(kLockedStep);
constexpr Scene kOpenScene = MakeScene(1221, kOpen, 10).NumberedFrom(kOpenStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kLockedScene) && RegisterScene(kOpenScene);

// The terminal's picture with the four locks, each read afresh.
void DrawLockScreen(const CEvent& e) {
  const CEventList& list = *e.eventList;
  DrawTerminalPicture(e);
  DrawTextFormat(160, 60, kWhite, "%s", "１　　　　２　　　　３　　　　４");
  for (int k = 0; k < 4; ++k) {
    DrawTextFormat(160 + 90 * k, 80, kWhite, "%s", StateOf(list, kFailSafeLocks[k]) == EventDone ? "ON" : "OFF");
  }
  DrawTerminalLines(AllLocksReleased(list) ? kReleaseLines : kRefusalLines);
}

}  // namespace event1221

CEvent1221::CEvent1221(CEventList* list) {
  LoadPictures(*this, list, {File("img/Event_EV1221_Graph1.png"), Portrait(0), Portrait(1), Portrait(4), Portrait(20)});
}

int CEvent1221::Run() {
  using namespace event1221;
  CEventList& list = *eventList;
  if (step >= kOpenStep) {
    if (PlaySceneStep(*this, kOpenScene) == kSceneFinished) {
      SetState(list, 1221, EventDone);
      return EndDungeonScript(*this, kNoTpCheck);
    }
  } else if (step >= kLockedStep) {
    // The door stays armed and plays again at the next attempt.
    if (PlaySceneStep(*this, kLockedScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else {
    DrawDungeonView(*this);
    switch (step) {
      case 0:
      case 30:
        CountUp(*this, kShutterFrames);
        if (frameCounter == kShutterFrames) step += 10;
        break;
      case 10:
      case 40:
        CountDown(*this);
        if (frameCounter == 0) {
          if (step == 10) {
            step = 20;
          } else {
            step = AllLocksReleased(list) ? kOpenStep : kLockedStep;
          }
        }
        break;
      case 20:
        if (DecidePressed(*this)) {
          if (!AllLocksReleased(list)) list.dungeon->y = kSetBackRow;
          step = 30;
        }
        break;
    }
  }
  DrawDungeonFooterNameAt(*this, kFloor, kFailSafeNameX);
  if (step >= 10 && step <= 30) DrawLockScreen(*this);
  if (step <= 40) DrawShutters(*this);
  return 0;
}
