// Floor 2: Zobrelle's four strengthened insects have got loose in the
// labyrinth; the party agrees to deal with them. It arms the four insect
// battles and her waiting scene 225 on this cell.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Tolvanne = 3;
constexpr int Zobrelle = 4;

constexpr SceneStep kSteps[] = {
    Say(L, Zobrelle, 0, {"あーっ！"}),
    Say(R, Zobrelle, Calvessa, {"あら、", "Zobrelleじゃない。"}),
    Say(L, Zobrelle, Calvessa, {"よかった……", "ちょうどいいところに", "来てくれたわ！"}),
    Say(R, Zobrelle, Drubelle, {"出たな、そういう登場の仕方をする", "脇役は決まって", "厄介事を持ち込むんだ。"}),
    Say(L, Tolvanne, Drubelle, {"Calvessa様、選択肢が出たら", "お断りになった方がよろしいですわ。"}),
    Say(R, Tolvanne, Calvessa, {"　はい", "→いいえ"}),
    Say(L, Zobrelle, Calvessa, {"まだ何も", "言ってないじゃない！"}),
    Say(R, Zobrelle, Tolvanne, {"話をお聞きになるだけなら", "よろしいのではありませんこと？"}),
    Say(L, Calvessa, Tolvanne, {"……で、", "何があったの？"}),
    Say(R, Calvessa, Zobrelle, {"実は私、どんな毒にも負けない", "強い虫を育てていたの。", "それで……"}),
    Say(L, Calvessa, Zobrelle, {"　はい", "→いいえ"}),
    Say(R, Calvessa, Zobrelle, {"お願いだから", "最後まで聞いてよー！"}),
    Say(L, Calvessa, Zobrelle, {"もう厄介事の", "においしかしないわ。"}),
    Say(R, Calvessa, Drubelle, {"まあ、話だけ聞いて", "フラグだけ立てておいて、", "面倒なら無視すりゃいいさ。"}),
    Say(L, Calvessa, Drubelle, {"それもそうね。", "で、その強い虫が", "どうしたの？"}),
    Say(R, Calvessa, Zobrelle, {"はあ……", "それがね。"}),
    Say(R, Calvessa, Zobrelle, {"強く育てた虫を四匹、", "力を試すために", "この迷宮へ", "連れてきたんだけど……"}),
    Say(R, Calvessa, Zobrelle, {"私がうっかりしてる間に、", "みんなどこかへ行っちゃったの。"}),
    Say(L, Drubelle, Zobrelle, {"……だってさ、Tolvanne。", "どう思う？"}),
    Say(R, Drubelle, Tolvanne, {"どうしてわたくしにお聞きになりますの。"}),
    Say(R, Drubelle, Tolvanne, {"逃げたのでしたら、", "ご自分でお探しになればよろしいかと。"}),
    Say(L, Zobrelle, Tolvanne, {"それが、あの子たち", "強くなりすぎて、", "私の手に負えないのよ。"}),
    Say(R, Zobrelle, Drubelle, {"Zobrelleより", "よっぽど役に立ちそうだな。", "いっそ、その虫を", "仲間にするか？"}),
    Say(L, Calvessa, Drubelle, {"絶対いや。"}),
    Say(R, Calvessa, Zobrelle, {"お願い、", "私の四匹の虫を", "捕まえてきて！"}),
    Say(L, Calvessa, Zobrelle, {"……まあ、探索の途中で", "見かけたら", "相手してあげるわ。"}),
    Say(R, Calvessa, Zobrelle, {"ありがとう！", "私はここで待ってるから、", "捕まえたら教えてね！"}),
    Say(L, Calvessa, Zobrelle, {"はあ……", "面倒な仕事を引き受けちゃったわね。"}),
};
constexpr Scene kScene = MakeScene(223, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent223::CEvent223(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(3), Portrait(12)});
}

int CEvent223::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 223, EventDone);
    SetStates(*eventList, {130, 224, 312, 416, 225}, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 2);
}
