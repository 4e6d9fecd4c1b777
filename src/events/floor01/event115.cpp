// Floor 1: the sobbing again, heard without a face; characters 2 and 3 know
// whose voice it is.
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Quenlith = 2;
constexpr int Tolvanne = 3;

constexpr SceneStep kSteps[] = {
    Say(R, 0, 0, {"………………"}),
    Say(R, 0, 0, {"ひっく……ぐすっ……", "うぅ……"}),
    Say(L, Calvessa, 0, {"……今の、聞こえた？"}),
    Say(R, Calvessa, Tolvanne, {"またあのすすり泣きですわ。"}),
    Say(L, Quenlith, Tolvanne, {"……この声、", "聞き覚えがあるわ。"}),
    Say(R, Quenlith, Tolvanne,
        {"ええ、間違いございません。", "持ち場を放り出して", "こんなところに逃げていたのですわ。"}),
    Say(L, Quenlith, Tolvanne, {"まったく……", "これはお仕置きが必要ね。"}),
    Say(R, Quenlith, Calvessa, {"あんたたち、", "この声の主を知ってるの？"}),
    Say(L, Tolvanne, Calvessa, {"ええ、ここにいるのはたぶん……"}),
    Say(L, Tolvanne, Calvessa,
        {"声はこの先から", "聞こえてくるようですし、", "ご説明するより", "ご覧いただく方が早いですわ。"}),
    Say(R, Tolvanne, Calvessa, {"だから、誰なのよ？"}),
};
constexpr Scene kScene = MakeScene(115, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent115::CEvent115(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(2), Portrait(3)});
}

int CEvent115::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 115, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
