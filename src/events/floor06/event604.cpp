// Floor 6: Belvorith, following the chief's daughter into the strange space,
// is too weak to go on alone and joins the party. It arms the story event
// 1018 of floor 10.
#include "dungeon/event_list.h"
#include "events/floor06/events.h"
#include "events/scene.h"

using namespace script;

namespace event604 {

// These match the constructor's picture list, counted from 1: kBelvorithSlot = 3 is the third
// entry, Portrait(15).
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kBelvorithSlot = 3;

// The join notice is the last step, so the player reads it before Run adds the character.
constexpr SceneStep kSteps[] = {
    Say(L, kBelvorithSlot, 0, {"あら、あなたたちは……"}),
    Say(R, kBelvorithSlot, kCalvessaSlot, {"えーと、確か……", "どこかで会ったわよね。", "名前、なんだっけ？"}),
    Say(L, kBelvorithSlot, kCalvessaSlot, {"Belvorithです。", "お忘れですか？"}),
    Say(L, kBelvorithSlot, kCalvessaSlot, {"それより、", "この辺りで", "うちのお嬢様を", "見かけませんでしたか？"}),
    Say(R, kBelvorithSlot, kDrubelleSlot, {"お前のとこのお嬢様って、", "Braskelleのことか？"}),
    Say(L, kBelvorithSlot, kDrubelleSlot, {"はい。", "何か企んだ様子で", "この空間に入っていったのです。"}),
    Say(R, kBelvorithSlot, kCalvessaSlot, {"なんだか、", "嫌な予感がするわね。"}),
    Say(L, kBelvorithSlot, kDrubelleSlot, {"慌てて後を追ってきたのですが、", "思った以上に", "手強い場所でして……", "お恥ずかしい限りです。"}),
    Say(L, kBelvorithSlot, kDrubelleSlot, {"私一人の力では、", "これ以上進めそうにありません。"}),
    Say(R, kBelvorithSlot, kCalvessaSlot, {"だったら、", "私たちと一緒に来なさいよ。", "どうせ行き先は同じでしょ。"}),
    Say(L, kBelvorithSlot, kCalvessaSlot, {"ありがとうございます。", "お嬢様はきっと、", "もっと深い階層に", "いらっしゃるはずです。"}),
    JoinNotice("Belvorithが仲間に加わった！"),
};
constexpr Scene kScene = MakeScene(604, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event604

CEvent604::CEvent604(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(15)});
}

// Joining and both state changes wait for the scene's end; every earlier frame only plays a step
// and goes on to FinishDungeonFrame.
int CEvent604::Run() {
  if (PlaySceneStep(*this, event604::kScene) == kSceneFinished) {
    // 15 is also the number of the portrait loaded for Belvorith.
    JoinChara(*eventList, 15);
    // Marking this event done records the meeting, unlike the trap 603, which stays armed to work
    // again.
    SetState(*eventList, 604, EventDone);
    SetState(*eventList, 1018, EventArmed);
    // Returning here means the closing frame skips FinishDungeonFrame.
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 6);
}
