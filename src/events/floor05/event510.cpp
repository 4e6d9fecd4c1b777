// Floor 5: a spring of sake; Tolvanne hands out three cups each, and
// everyone's SP comes back. Later visits play the short scene of 511.
#include "dungeon/event_list.h"
#include "events/floor05/events.h"
#include "events/floor05/story.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Bolinzer = 3;
constexpr int Vestrane = 4;
constexpr int Tolvanne = 5;
constexpr int kFlashStep = 170;

constexpr SceneStep kSteps[] = {
    Say(L, Bolinzer, 0, {"あら、", "ここにも泉があるわ。"}),
    Say(R, Bolinzer, Drubelle, {"ん？", "この匂いは……"}),
    Say(L, Calvessa, Drubelle, {"お酒よ！", "これはお酒の泉だわ！"}),
    Say(R, Calvessa, Vestrane, {"まさか。", "そんな都合のいい泉があるわけ……"}),
    Say(L, Bolinzer, Vestrane, {"本当よ。", "ここからお酒が湧いているわ。"}),
    Say(R, Bolinzer, Tolvanne, {"この階層が酒臭かったのは、", "この泉のせいでしたのね。"}),
    Say(L, Calvessa, Tolvanne, {"飲みたい！"}),
    Say(R, Calvessa, Drubelle, {"私も飲みたいぜ！"}),
    Say(L, Vestrane, Drubelle, {"駄目よ。", "ここは敵地の真っただ中なのよ。", "酔っ払ってどうするの。"}),
    Say(R, Vestrane, Tolvanne, {"この二人は、", "飲ませないと", "てこでも動きませんわ。", "お諦めになった方がよろしいかと。"}),
    Say(L, Drubelle, Tolvanne, {"いやっほう！"}),
    Say(R, Drubelle, Calvessa, {"おいしい！", "いいお酒だわ、これ。"}),
    Say(L, Tolvanne, Calvessa, {"泉から直接お飲みになるのは", "お行儀が悪うございますわ。"}),
    Say(L, Tolvanne, Calvessa, {"はい、杯をどうぞ。", "お一人様三杯までですわ。", "それ以上はいけませんわよ。"}),
    Say(R, Tolvanne, Vestrane, {"……手慣れたものね。"}),
    Say(L, Bolinzer, Vestrane, {"でも、こんな泉があるのに", "どうして誰も", "手をつけていないのかしら。"}),
    Say(L, Bolinzer, Vestrane, {"……まあいいわ。", "私にも一杯ちょうだい。"}),
};
constexpr Scene kScene = MakeScene(510, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent510::CEvent510(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(10), Portrait(9), Portrait(3)});
}

int CEvent510::Run() {
  DrawDungeonView(*this);
  if (floor5::RunSpring(*this, kScene, kFlashStep) == kSceneFinished) {
    SetState(*eventList, 510, EventDone);
    SetState(*eventList, 511, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  floor5::FinishSpringFrame(*this, kFlashStep);
  return 0;
}
