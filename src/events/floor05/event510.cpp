// Floor 5: a spring of sake; Tolvanne hands out three cups each, and
// everyone's SP comes back. Later visits play the short scene of 511.
#include "dungeon/event_list.h"
#include "events/floor05/events.h"
#include "events/floor05/story.h"

using namespace script;

namespace event510 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kBolinzerSlot = 3;
constexpr int kVestraneSlot = 4;
constexpr int kTolvanneSlot = 5;
constexpr int kFlashStep = 170;

// The party may reach this spring before or after the water spring of 509,
// so its first page finds a spring without counting it.
constexpr SceneStep kSteps[] = {
    Say(L, kBolinzerSlot, 0, {"あら、", "見て、泉があるわ。"}),
    Say(R, kBolinzerSlot, kDrubelleSlot, {"ん？", "この匂いは……"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"お酒よ！", "これはお酒の泉だわ！"}),
    Say(R, kCalvessaSlot, kVestraneSlot, {"まさか。", "そんな都合のいい泉があるわけ……"}),
    Say(L, kBolinzerSlot, kVestraneSlot, {"本当よ。", "ここからお酒が湧いているわ。"}),
    Say(R, kBolinzerSlot, kTolvanneSlot, {"この階層が酒臭かったのは、", "この泉のせいでしたのね。"}),
    Say(L, kCalvessaSlot, kTolvanneSlot, {"飲みたい！"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"私も飲みたいぜ！"}),
    Say(L, kVestraneSlot, kDrubelleSlot, {"駄目よ。", "ここは敵地の真っただ中なのよ。", "酔っ払ってどうするの。"}),
    Say(R, kVestraneSlot, kTolvanneSlot, {"この二人は、", "飲ませないと", "てこでも動きませんわ。", "お諦めになった方がよろしいかと。"}),
    Say(L, kDrubelleSlot, kTolvanneSlot, {"いやっほう！"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"おいしい！", "いいお酒だわ、これ。"}),
    Say(L, kTolvanneSlot, kCalvessaSlot, {"泉から直接お飲みになるのは", "お行儀が悪うございますわ。"}),
    Say(L, kTolvanneSlot, kCalvessaSlot, {"はい、杯をどうぞ。", "お一人様三杯までですわ。", "それ以上はいけませんわよ。"}),
    Say(R, kTolvanneSlot, kVestraneSlot, {"……手慣れたものね。"}),
    Say(L, kBolinzerSlot, kVestraneSlot, {"でも、こんな泉があるのに", "どうして誰も", "手をつけていないのかしら。"}),
    Say(L, kBolinzerSlot, kVestraneSlot, {"……まあいいわ。", "私にも一杯ちょうだい。"}),
};
constexpr Scene kScene = MakeScene(510, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event510

CEvent510::CEvent510(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(10), Portrait(9), Portrait(3)});
}

int CEvent510::Run() {
  using namespace event510;
  DrawDungeonView(*this);
  if (floor5::RunSpring(*this, kScene, kFlashStep) == kSceneFinished) {
    SetState(*eventList, 510, EventDone);
    SetState(*eventList, 511, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  floor5::FinishSpringFrame(*this, kFlashStep);
  return 0;
}
