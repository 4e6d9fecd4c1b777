// Floor 1: character 5 found again; the party argues over keeping a cat and
// she slips away; event 113 is armed.
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Quenlith = 2;
constexpr int Tolvanne = 3;
constexpr int Hembrel = 4;
constexpr int Pirrow = 5;
constexpr int Drubelle = 6;

constexpr SceneStep kSteps[] = {
    Say(R, 0, Pirrow, {"にゃっ！？"}),
    Say(L, Tolvanne, Pirrow, {"あら？"}),
    Say(R, Tolvanne, Hembrel, {"あ、あそこです！"}),
    Say(L, Pirrow, Hembrel, {"も、もう見つかっちゃったんですか！？", "早すぎます……！"}),
    Say(R, Pirrow, Quenlith, {"Tolvanne、", "あの猫を捕まえなさい。"}),
    Say(L, Tolvanne, Quenlith, {"あれって、猫ですよね？"}),
    Say(R, Tolvanne, Quenlith, {"見ればわかるでしょう。", "いいから早く捕まえるのよ。"}),
    Say(L, Tolvanne, Quenlith,
        {"お嬢様、猫はいけません。", "お屋敷の絨毯が", "毛だらけになってしまいます。",
         "お掃除するのは私なんですよ？"}),
    Say(R, Tolvanne, Quenlith, {"飼うわけじゃないわよ。", "少し痛めつけて話を聞くだけ。"}),
    Say(L, Tolvanne, Quenlith,
        {"本当ですか？", "後になって飼うなんて言い出しても", "知りませんからね。",
         "どうせお世話は私がするんですから。"}),
    Say(R, Tolvanne, Quenlith, {"だから飼わないって", "言ってるでしょう！"}),
    Say(L, Hembrel, Quenlith, {"けほっ、けほっ……！", "す、すみません、急に喘息が……"}),
    Say(L, Hembrel, Quenlith, {"もしかして、あの猫さんは", "ここに住み着いていたのですか？"}),
    Say(R, Hembrel, Pirrow,
        {"はい、ここは迷宮の中でも", "いちばん居心地のいい場所なので、", "ずっとここで暮らしてました。"}),
    Say(L, Hembrel, Pirrow, {"やっぱり……", "原因は猫の毛ですね……けほっ。"}),
    Say(R, Hembrel, Tolvanne, {"大丈夫ですか、Hembrelさん？", "無理はしないでくださいね。"}),
    Say(L, Quenlith, Tolvanne,
        {"Hembrelの喘息なんて", "いつものことでしょう。", "それに猫の餌くらい、", "私にだってあげられるわよ。"}),
    Say(R, Quenlith, Tolvanne, {"やっぱり飼うおつもりなんですね、", "お嬢様。"}),
    Say(L, Quenlith, Tolvanne,
        {"ち、違うわよ！", "今のは言葉のあやで……", "別に飼いたいなんて思ってないわ！"}),
    Say(R, Quenlith, Pirrow, {"…………。"}),
    ExitSlide(Quenlith, Pirrow, {"今のうちです！"}),
    Say(L, Calvessa, 0, {"あっ！"}),
    Say(R, Calvessa, Quenlith, {"しまった……！"}),
    Say(L, Calvessa, Quenlith, {"…………。"}),
    Say(R, Calvessa, Quenlith, {"…………。"}),
    Say(L, Tolvanne, Quenlith, {"…………。"}),
    Say(R, Tolvanne, Hembrel, {"…………。"}),
    Say(L, Calvessa, Hembrel, {"あんたたちがもめてるからよ。"}),
    Say(R, Calvessa, Quenlith, {"Tolvanneのせいね。"}),
    Say(L, Tolvanne, Quenlith, {"お嬢様のわがままが", "原因だと思います。"}),
    Say(R, Tolvanne, Hembrel, {"けほっ……喘息が……。"}),
    Say(L, Drubelle, Hembrel, {"…………。", "なんだか頭が痛くなってきたぜ。"}),
};
constexpr Scene kScene = MakeScene(112, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent112::CEvent112(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(2), Portrait(3), Portrait(4), Portrait(5), Portrait(1)});
}

int CEvent112::Run() {
  if (PlaySceneStep(*this, kScene) == SceneFinished) {
    SetState(*eventList, 112, EventDone);
    SetState(*eventList, 113, EventArmed);
    return EndDungeonScript(*this, NoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
