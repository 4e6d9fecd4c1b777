// Floor 13: a song from nowhere, and Sevrilla again: she wants her sister to
// be "it" in her game, sulks at her and runs off. A scene of floor 14 waits
// from now on.
#include "dungeon/event_list.h"
#include "events/floor13/events.h"
#include "events/scene.h"

using namespace script;

namespace event1333 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kTolvanneSlot = 4;
constexpr int kSevrillaSlot = 5;
constexpr int kFloor14Scene = 1413;

constexpr SceneStep kSteps[] = {
    Say(L, 0, 0, {"らーらーらー♪", "るらららー♪"}),
    Say(R, 0, kCalvessaSlot, {"この声……", "聞き覚えがあるわね。"}),
    Say(L, kSevrillaSlot, kCalvessaSlot, {"らーらーらー♪", "あはは、みーつけた！"}),
    Say(L, kSevrillaSlot, kCalvessaSlot, {"次はお姉様が鬼の番だよ！"}),
    Say(R, kSevrillaSlot, kQuenlithSlot, {"な、何を言ってるの、", "Sevrilla……"}),
    Say(L, kSevrillaSlot, kQuenlithSlot, {"もう！", "お姉様がいると全然楽しくないの！"}),
    Say(L, kSevrillaSlot, kQuenlithSlot, {"もういいもん。", "お姉様なんて知らない！", "ばいばーい！"}),
    Say(R, kSevrillaSlot, kTolvanneSlot, {"あっ、Sevrilla様！"}),
    Say(L, kDrubelleSlot, kTolvanneSlot, {"あーあ、", "またどこかに", "走って行っちまったぜ。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"……………。"}),  // her silence runs longer than a page of nothing
    Say(L, kTolvanneSlot, kQuenlithSlot, {"……お嬢様？"}),
    Say(R, kTolvanneSlot, kQuenlithSlot, {"私、あの子に", "何か悪いことをしたかしら……"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"Sevrillaのことを", "分かろうとするなんて、", "時間と労力の無駄だぜ。"}),
};
constexpr Scene kScene = MakeScene(1333, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1333

CEvent1333::CEvent1333(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(3), Portrait(25)});
}

int CEvent1333::Run() {
  using namespace event1333;
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 1333, EventDone);
    SetState(*eventList, kFloor14Scene, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 13);
}
