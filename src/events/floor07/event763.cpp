// Floor 7: Lirawen brings news: the household of Dremmick and Morvaine has
// come down into the labyrinth and is already deeper. She will not come
// along. Her news arms the meeting of floor 8 (810).
#include "dungeon/event_list.h"
#include "events/floor07/events.h"
#include "events/scene.h"

using namespace script;

namespace event763 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kVestraneSlot = 3;
constexpr int kBolinzerSlot = 4;
constexpr int kLirawenSlot = 5;

// Wembric told the party in town (event 6) that the household went in:
// the news here is how deep they got, and why is still anyone's guess.
constexpr SceneStep kSteps[] = {
    Say(L, 0, 0, {"こんにちは、Calvessaさん。"}),
    Say(R, 0, kCalvessaSlot, {"……この声は。"}),
    Say(L, kLirawenSlot, kCalvessaSlot, {"あやや、皆さんも", "この騒ぎに首を突っ込んでるんですね。"}),
    Say(R, kLirawenSlot, kCalvessaSlot, {"まさか、あんたまで", "私たちが犯人だなんて", "言い出すんじゃないでしょうね。"}),
    Say(L, kLirawenSlot, kCalvessaSlot, {"まさか。", "そんなこと言いませんよ。"}),
    Say(L, kLirawenSlot, kCalvessaSlot, {"Calvessaさんみたいに", "暇そうな人を疑う人なんて、", "いるわけないじゃないですか。"}),
    Say(R, kLirawenSlot, kDrubelleSlot, {"はっはっは、", "疑ってた連中がここにいるぜ。"}),
    Say(L, kVestraneSlot, kDrubelleSlot, {"うう……"}),
    Say(R, kVestraneSlot, kBolinzerSlot, {"……どうせ私たちは", "見る目がなかったわよ。"}),
    Say(L, kLirawenSlot, kBolinzerSlot, {"あやや、悪いこと言っちゃいましたかね。"}),
    Say(R, kLirawenSlot, kDrubelleSlot, {"そいつらは放っとけ。", "で、何の用だ？"}),
    Say(L, kLirawenSlot, kDrubelleSlot, {"ええ、ちょっとある屋敷の", "様子がおかしかったので、", "お知らせに来たんですよ。"}),
    Say(R, kLirawenSlot, kDrubelleSlot, {"屋敷？", "どこの屋敷だ？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"屋敷っていったら、", "DremmickとMorvaineのところでしょ。"}),
    Say(R, kCalvessaSlot, kLirawenSlot, {"その通りです。", "あの屋敷の人たちが総出で", "この迷宮に乗り込んで、",
                               "もう深い階層まで進んでるんですよ。"}),
    Say(L, kDrubelleSlot, kLirawenSlot, {"あいつら、もうそんな奥まで？", "なんでまた。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"理由はどうあれ、", "何か企んでるのは", "間違いなさそうね。"}),
    Say(L, kLirawenSlot, kCalvessaSlot, {"お役に立てたなら何よりです。", "それでは、私はこれで。"}),
    Say(R, kLirawenSlot, kCalvessaSlot, {"ちょっと待ちなさいよ。", "どこに行くつもり？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"せっかくだし、", "一緒に来ないか？", "探索は人数が多い方が", "楽になるんだぜ。"}),
    Say(R, kDrubelleSlot, kLirawenSlot, {"お誘いはありがたいですけど、", "遠慮しておきます。", "情報はいろんなところから集めて",
                               "比べた方が確かですからね。"}),
    Say(R, kDrubelleSlot, kLirawenSlot, {"もうしばらく一人で", "見て回ることにしますよ。"}),
    Say(L, kCalvessaSlot, kLirawenSlot, {"そう、残念ね。", "人手が増えると思ったのに。"}),
    Say(R, kCalvessaSlot, kLirawenSlot, {"それでは皆さん、", "お気をつけて。"}),
    Say(L, kCalvessaSlot, kLirawenSlot, {"……あの屋敷の連中がねえ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"あいつらがわざわざ外に", "出てくるなんて、やっぱり妙だな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"深い階層に行けば", "追いつけるはずよ。", "会ったら直接聞いてやりましょ。",
                                "さあ、急ぐわよ！"}),
};
constexpr Scene kScene = MakeScene(763, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event763

CEvent763::CEvent763(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(9), Portrait(10), Portrait(18)});
}

int CEvent763::Run() {
  if (PlaySceneStep(*this, event763::kScene) == kSceneFinished) {
    SetState(*eventList, 763, EventDone);
    SetState(*eventList, 810, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 7);
}
