// Floor 17's start scene: the floor's title card, then a floor paved with
// warp circles, and the party resolves to map its jumps; the deepest floor
// becomes 17.
#include "events/arrival.h"
#include "events/floor17/events.h"
#include "events/scene.h"

using namespace script;

namespace event1700 {

// Slots count from 1 in the order the constructor hands its pictures to LoadPictures: the two card
// images take 1 and 2, Portrait(0) takes 3 and Portrait(10) takes 6. Reordering that list without
// these constants puts the wrong face beside a line.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kQuenlithSlot = 5;
constexpr int kBolinzerSlot = 6;

// A Say names the left slot, then the right; L or R tells which of the two speaks, and slot 0
// leaves the right side empty while Calvessa opens alone.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kCalvessaSlot, 0, {"今度は、床一面に", "魔法陣が並んでるわね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"転移の魔法陣だな。", "これだけあると壮観だぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"壮観なのはいいけど、", "どれがどこに飛ぶのか", "分からないじゃない。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"片っ端から", "乗ってみるしかないわね。", "頭を使うのは", "あなたたちの仕事よ。"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"お前も考えろよ。", "人任せにしやがって。", "……まあいいか。"}),
    Say(R, kDrubelleSlot, kBolinzerSlot, {"行き先を書き留めておけば、", "いずれ道は分かるはずよ。", "同じ魔法陣に", "何度も乗らないようにね。"}),
    Say(L, kDrubelleSlot, kBolinzerSlot, {"なるほどな。", "地図をつけながら", "進めばいいってわけか。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"地図ならあるわよ。", "歩いた場所は", "ちゃんと記録されてるもの。", "それを見ながら進みましょ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"便利なもんだな。", "誰が描いてるんだ？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"さあ？", "考えたことないわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"……考えたら", "負けな気がしてきたぜ。", "気にしないでおこう。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"そうしなさい。", "……じゃあ、みんな頑張ってね。", "私はここで待ってるから。"}),
    Say(L, kBolinzerSlot, kCalvessaSlot, {"あなたも来るのよ。", "階段はきっとこの階層の奥よ。", "魔法陣をうまく使えば", "たどり着けるはずだわ。"}),
    Say(R, kBolinzerSlot, kQuenlithSlot, {"それじゃあ、", "行くわよ。"}),
};
constexpr Scene kScene = MakeScene(1700, kSteps, 10);
// Nothing here reads the bool; its initialiser is what gets the scene registered during static
// initialisation.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1700

CEvent1700::CEvent1700(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV1700_Graph1.png"), File("img/Event_EV1700_Graph2.png"), Portrait(0), Portrait(1), Portrait(2), Portrait(10)});
}

// This event has no ending code of its own, unlike CEvent1816::Run, so whatever closes the scene
// has to happen inside PlayArrivalScene.
int CEvent1700::Run() { return PlayArrivalScene(*this, event1700::kScene); }
