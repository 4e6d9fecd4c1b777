// Floor 1: the sobbing again, heard without a face; characters 2 and 3 know
// whose voice it is.
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace event115 {

// Drubelle has no part in this scene, so Portrait(1) is not loaded and the slots close up:
// Quenlith is 2 and Tolvanne 3, one lower than in event 114.
constexpr int kCalvessaSlot = 1;
constexpr int kQuenlithSlot = 2;
constexpr int kTolvanneSlot = 3;

// The first two pages have 0 on both sides, so the sobbing is heard with no portrait shown. R
// still sets the side of the speech. Calvessa then appears on the left, and Tolvanne answers from
// the right.
constexpr SceneStep kSteps[] = {
    Say(R, 0, 0, {"…………。"}),
    Say(R, 0, 0, {"ひっく……ぐすっ……", "うぅ……"}),
    Say(L, kCalvessaSlot, 0, {"……今の、聞こえた？"}),
    Say(R, kCalvessaSlot, kTolvanneSlot, {"ええ、確かに。すすり泣く声ですわ。"}),
    Say(L, kQuenlithSlot, kTolvanneSlot, {"……この声、", "聞き覚えがあるわ。"}),
    Say(R, kQuenlithSlot, kTolvanneSlot,
        {"ええ、間違いございません。", "持ち場を放り出して", "こんなところに逃げていたのですわ。"}),
    Say(L, kQuenlithSlot, kTolvanneSlot, {"まったく……", "これはお仕置きが必要ね。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"あんたたち、", "この声の主を知ってるの？"}),
    Say(L, kTolvanneSlot, kCalvessaSlot, {"ええ、ここにいるのはたぶん……"}),
    Say(L, kTolvanneSlot, kCalvessaSlot,
        {"声はこの先から", "聞こえてくるようですし、", "ご説明するより", "ご覧いただく方が早いですわ。"}),
    Say(R, kTolvanneSlot, kCalvessaSlot, {"だから、誰なのよ？"}),
};
constexpr Scene kScene = MakeScene(115, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event115

CEvent115::CEvent115(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(2), Portrait(3)});
}

// The owner of the voice stays unnamed, and finishing changes no state but this event's own.
int CEvent115::Run() {
  if (PlaySceneStep(*this, event115::kScene) == kSceneFinished) {
    SetState(*eventList, 115, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
