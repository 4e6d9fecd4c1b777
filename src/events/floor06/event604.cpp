// Floor 6: Belvorith, following the chief's daughter into the strange space,
// is too weak to go on alone and joins the party. It arms the story event
// 1018 of floor 10.
#include "dungeon/event_list.h"
#include "events/floor06/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Belvorith = 3;

constexpr SceneStep kSteps[] = {
    Say(L, Belvorith, 0, {"あら、あなたたちは……"}),
    Say(R, Belvorith, Calvessa, {"えーと、確か……", "どこかで会ったわよね。", "名前、なんだっけ？"}),
    Say(L, Belvorith, Calvessa, {"Belvorithです。", "お忘れですか？"}),
    Say(L, Belvorith, Calvessa, {"それより、", "この辺りで", "長のお嬢様を", "見かけませんでしたか？"}),
    Say(R, Belvorith, Drubelle, {"長のお嬢様って、", "Braskelleのことか？"}),
    Say(L, Belvorith, Drubelle, {"はい。", "何か企んだ様子で", "この空間に入っていったのです。"}),
    Say(R, Belvorith, Calvessa, {"なんだか、", "嫌な予感がするわね。"}),
    Say(L, Belvorith, Drubelle, {"慌てて後を追ってきたのですが、", "思った以上に", "手強い場所でして……", "お恥ずかしい限りです。"}),
    Say(L, Belvorith, Drubelle, {"私一人の力では、", "これ以上進めそうにありません。"}),
    Say(R, Belvorith, Calvessa, {"だったら、", "私たちと一緒に来なさいよ。", "どうせ行き先は同じでしょ。"}),
    Say(L, Belvorith, Calvessa, {"ありがとうございます。", "お嬢様はきっと、", "もっと深い階層に", "いらっしゃるはずです。"}),
    JoinNotice("Belvorithが仲間に加わった！"),
};
constexpr Scene kScene = MakeScene(604, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent604::CEvent604(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(15)});
}

int CEvent604::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    JoinChara(*eventList, 15);
    SetState(*eventList, 604, EventDone);
    SetState(*eventList, 1018, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 6);
}
