// Floor 14: Torvish lies drunk and worn out on the floor, her treasured
// gourd broken into pieces she has no will to look for; Calvessa gives up
// on her. The visit after this one plays 1412 on the same cell.
#include "dungeon/event_list.h"
#include "events/floor14/events.h"
#include "events/scene.h"

using namespace script;

namespace event1411 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kTorvishSlot = 3;

constexpr SceneStep kSteps[] = {
    // Torvish, not yet seen.
    Say(L, 0, 0, {"うう……、もう一歩も動けないよ……。"}),
    Say(R, 0, kCalvessaSlot, {"誰かいるの？", "……あら、誰か倒れてるわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"おい、大丈夫か？", "しっかりしろよ。"}),
    Say(R, kDrubelleSlot, kTorvishSlot, {"酒が……酒が足りないよ……。"}),
    Say(L, kCalvessaSlot, kTorvishSlot, {"なんだ、ただの酔っ払いじゃない。", "心配して損したわ。", "こんなところで何してるのよ。"}),
    Say(R, kCalvessaSlot, kTorvishSlot, {"何もしてないさ。", "大事な瓢箪が割れちまってね、", "もう何もする気が起きないんだよ。"}),
    Say(L, kDrubelleSlot, kTorvishSlot, {"瓢箪？"}),
    Say(R, kDrubelleSlot, kTorvishSlot, {"酒がいくらでも湧いてくる", "自慢の瓢箪だったのさ。", "それが粉々になっちまった。"}),
    Say(L, kCalvessaSlot, kTorvishSlot, {"欠片はどこにあるのよ？", "探せばいいじゃない。"}),
    Say(R, kCalvessaSlot, kTorvishSlot, {"あちこちに散らばっちまったよ。", "この迷宮のどこかにあるんだろうけど、", "探す気力なんて残ってないさ。"}),
    Say(R, kCalvessaSlot, kTorvishSlot, {"欠片が全部そろえば、", "直せるかもしれないけどね。", "まあ、無理な話かな。"}),
    Say(R, kCalvessaSlot, kTorvishSlot, {"だから私はここで", "ずっと寝ていることにしたんだよ。", "放っといてくれないかな。"}),
    Say(L, kDrubelleSlot, kTorvishSlot, {"欠片ねえ……。", "どこかで見たような", "気もするんだがな。"}),
    Say(R, kDrubelleSlot, kTorvishSlot, {"見たんなら、持ってきてくれよ。", "そうしたら、", "お礼くらいはしとくからさ。"}),
    Say(R, kDrubelleSlot, kTorvishSlot, {"じゃあ、私は寝るよ。", "おやすみ……。"}),
    Say(L, kCalvessaSlot, kTorvishSlot, {"……駄目ね、これは。放っておきましょ。"}),
};
constexpr Scene kScene = MakeScene(1411, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1411

CEvent1411::CEvent1411(CEventList* list) { LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(28)}); }

int CEvent1411::Run() {
  if (PlaySceneStep(*this, event1411::kScene) == kSceneFinished) {
    SetState(*eventList, 1411, EventDone);
    SetState(*eventList, 1412, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 14);
}
