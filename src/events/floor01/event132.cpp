// Floor 1: Kolvenna's scrapbook lying on the ground.
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;

constexpr SceneStep kSteps[] = {
    Say(L, Calvessa, 0, {"あら？", "地面に手帳が落ちてるわ。"}),
    Say(R, Calvessa, Drubelle, {"そいつは", "Kolvennaのスクラップ帳だな。"}),
    Say(L, Calvessa, Drubelle, {"そういえば、あの子", "こういう手帳を", "何冊も持ってたわね。"}),
    Say(R, Calvessa, Drubelle, {"ま、一冊くらいは", "私がもらっておくぜ。"}),
};
constexpr Scene kScene = MakeScene(132, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent132::CEvent132(CEventList* list) { LoadPictures(*this, list, {Portrait(0), Portrait(1)}); }

int CEvent132::Run() {
  if (PlaySceneStep(*this, kScene) == SceneFinished) {
    SetState(*eventList, 132, EventDone);
    return EndDungeonScript(*this, NoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
