// Floor 7: Lirawen brings news: the household of Dremmick and Morvaine has
// come down into the labyrinth and is already deeper. She will not come
// along. Her news arms the meeting of floor 8 (810).
#include "dungeon/event_list.h"
#include "events/floor07/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Vestrane = 3;
constexpr int Bolinzer = 4;
constexpr int Lirawen = 5;

constexpr SceneStep kSteps[] = {
    Say(L, 0, 0, {"こんにちは、Calvessaさん。"}),
    Say(R, 0, Calvessa, {"……この声は。"}),
    Say(L, Lirawen, Calvessa, {"あやや、皆さんも", "この騒ぎに首を突っ込んでるんですね。"}),
    Say(R, Lirawen, Calvessa, {"まさか、あんたまで", "私たちが犯人だなんて", "言い出すんじゃないでしょうね。"}),
    Say(L, Lirawen, Calvessa, {"まさか。", "そんなこと言いませんよ。"}),
    Say(L, Lirawen, Calvessa, {"Calvessaさんみたいに", "暇そうな人を疑う人なんて、", "いるわけないじゃないですか。"}),
    Say(R, Lirawen, Drubelle, {"はっはっは、", "疑ってた連中がここにいるぜ。"}),
    Say(L, Vestrane, Drubelle, {"うう……"}),
    Say(R, Vestrane, Bolinzer, {"……どうせ私たちは", "見る目がなかったよ。"}),
    Say(L, Lirawen, Bolinzer, {"あやや、悪いこと言っちゃいましたかね。"}),
    Say(R, Lirawen, Drubelle, {"そいつらは放っとけ。", "で、何の用だ？"}),
    Say(L, Lirawen, Drubelle, {"ええ、ちょっとある屋敷の", "様子がおかしかったので、", "お知らせに来たんですよ。"}),
    Say(R, Lirawen, Drubelle, {"屋敷？", "どこの屋敷だ？"}),
    Say(L, Calvessa, Drubelle, {"屋敷っていったら、", "DremmickとMorvaineのところでしょ。"}),
    Say(R, Calvessa, Lirawen, {"その通りです。", "あの屋敷の人たちが総出で", "この迷宮に降りてきて、",
                               "もう深い階層まで進んでるんですよ。"}),
    Say(L, Drubelle, Lirawen, {"あいつらが？", "なんでまた。"}),
    Say(R, Drubelle, Calvessa, {"理由はどうあれ、", "何か企んでるのは", "間違いなさそうね。"}),
    Say(L, Lirawen, Calvessa, {"お役に立てたなら何よりです。", "それでは、私はこれで。"}),
    Say(R, Lirawen, Calvessa, {"ちょっと待ちなさいよ。", "どこに行くつもり？"}),
    Say(L, Drubelle, Calvessa, {"せっかくだし、", "一緒に来ないか？", "探索は人数が多い方が", "楽になるんだぜ。"}),
    Say(R, Drubelle, Lirawen, {"お誘いはありがたいですけど、", "遠慮しておきます。", "情報はいろんなところから集めて",
                               "比べた方が確かですからね。"}),
    Say(R, Drubelle, Lirawen, {"もうしばらく一人で", "見て回ることにしますよ。"}),
    Say(L, Calvessa, Lirawen, {"そう、残念ね。", "人手が増えると思ったのに。"}),
    Say(R, Calvessa, Lirawen, {"それでは皆さん、", "お気をつけて。"}),
    Say(L, Calvessa, Lirawen, {"……あの屋敷の連中がねえ。"}),
    Say(R, Calvessa, Drubelle, {"あいつらがわざわざ外に", "出てくるなんて、分からないな。"}),
    Say(L, Calvessa, Drubelle, {"深い階層に行けば", "追いつけるはずよ。", "会ったら直接聞いてやりましょ。",
                                "さあ、急ぐわよ！"}),
};
constexpr Scene kScene = MakeScene(763, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent763::CEvent763(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(9), Portrait(10), Portrait(18)});
}

int CEvent763::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 763, EventDone);
    SetState(*eventList, 810, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 7);
}
