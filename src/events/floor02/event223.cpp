// Floor 2: Zobrelle's four strengthened insects have got loose in the
// labyrinth; the party agrees to deal with them. It arms the four insect
// battles and her waiting scene 225 on this cell.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"

using namespace script;

namespace event223 {

// Plays one long conversation and, once its last page is finished, switches on the events that
// follow from it. Run hands the scene table to PlaySceneStep each frame and closes the frame
// itself until kSceneFinished comes back. The event states change only on that last frame, so the
// quest begins after the whole talk has run.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kTolvanneSlot = 3;
// Slots count the pictures in the constructor's list from 1, so 4 is the fourth one, Portrait(12).
// Slot 0 in a line leaves that side without a portrait.
constexpr int kZobrelleSlot = 4;

constexpr SceneStep kSteps[] = {
    Say(L, kZobrelleSlot, 0, {"あーっ！"}),
    Say(R, kZobrelleSlot, kCalvessaSlot, {"あら、", "Zobrelleじゃない。"}),
    Say(L, kZobrelleSlot, kCalvessaSlot, {"よかった……", "ちょうどいいところに", "来てくれたわ！"}),
    Say(R, kZobrelleSlot, kDrubelleSlot, {"出たな、そういう登場の仕方をする", "脇役は決まって", "厄介事を持ち込むんだ。"}),
    Say(L, kTolvanneSlot, kDrubelleSlot, {"Calvessa様、選択肢が出たら", "お断りになった方がよろしいですわ。"}),
    Say(R, kTolvanneSlot, kCalvessaSlot, {"　はい", "→いいえ"}),
    Say(L, kZobrelleSlot, kCalvessaSlot, {"まだ何も", "言ってないじゃない！"}),
    Say(R, kZobrelleSlot, kTolvanneSlot, {"話をお聞きになるだけなら", "よろしいのではありませんこと？"}),
    Say(L, kCalvessaSlot, kTolvanneSlot, {"……で、", "何があったの？"}),
    Say(R, kCalvessaSlot, kZobrelleSlot, {"実は私、どんな毒にも負けない", "強い虫を育てていたの。", "それで……"}),
    Say(L, kCalvessaSlot, kZobrelleSlot, {"　はい", "→いいえ"}),
    Say(R, kCalvessaSlot, kZobrelleSlot, {"お願いだから", "最後まで聞いてよー！"}),
    Say(L, kCalvessaSlot, kZobrelleSlot, {"もう厄介事の", "においしかしないわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"まあ、話を聞いて", "フラグを立てておいて、", "面倒なら無視すりゃいいさ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"それもそうね。", "で、その強い虫が", "どうしたの？"}),
    Say(R, kCalvessaSlot, kZobrelleSlot, {"はあ……", "それがね。"}),
    Say(R, kCalvessaSlot, kZobrelleSlot, {"強く育てた虫を四匹、", "力を試すために", "この迷宮へ", "連れてきたんだけど……"}),
    Say(R, kCalvessaSlot, kZobrelleSlot, {"私がうっかりしてる間に、", "みんなどこかへ行っちゃったの。"}),
    Say(L, kDrubelleSlot, kZobrelleSlot, {"……だってさ、Tolvanne。", "どう思う？"}),
    Say(R, kDrubelleSlot, kTolvanneSlot, {"どうしてわたくしにお聞きになりますの。"}),
    Say(R, kDrubelleSlot, kTolvanneSlot, {"逃げたのでしたら、", "ご自分でお探しになればよろしいかと。"}),
    Say(L, kZobrelleSlot, kTolvanneSlot, {"それが、あの子たち", "強くなりすぎて、", "私の手に負えないのよ。"}),
    Say(R, kZobrelleSlot, kDrubelleSlot, {"Zobrelleより", "よっぽど役に立ちそうだな。", "いっそ、その虫を", "仲間にするか？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"絶対いや。"}),
    Say(R, kCalvessaSlot, kZobrelleSlot, {"お願い、", "私の四匹の虫を", "捕まえてきて！"}),
    Say(L, kCalvessaSlot, kZobrelleSlot, {"……まあ、探索の途中で", "見かけたら", "相手してあげるわ。"}),
    Say(R, kCalvessaSlot, kZobrelleSlot, {"ありがとう！", "私はここで待ってるから、", "捕まえたら教えてね！"}),
    Say(L, kCalvessaSlot, kZobrelleSlot, {"はあ……", "面倒な仕事を引き受けちゃったわね。"}),
};
// Twenty-eight lines at a stride of ten take steps 0 to 270.
constexpr Scene kScene = MakeScene(223, kSteps, 10);
// The bool exists so that the call runs during static initialisation; the attribute silences the
// warning about a variable nobody reads.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event223

CEvent223::CEvent223(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(3), Portrait(12)});
}

int CEvent223::Run() {
  if (PlaySceneStep(*this, event223::kScene) == kSceneFinished) {
    SetState(*eventList, 223, EventDone);
    // The first four numbers are the battles that event 225 tests in its kInsects. Change both
    // lists together, or 225 would wait for a battle that is not armed here.
    SetStates(*eventList, {130, 224, 312, 416, 225}, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 2);
}
