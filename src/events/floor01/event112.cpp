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
    Say(R, Tolvanne, Hembrel, {"あ、あそこよ！"}),
    Say(L, Pirrow, Hembrel, {"も、もう見つかっちゃったんですか！？", "早すぎます……！"}),
    Say(R, Pirrow, Quenlith, {"Tolvanne、", "あの猫を捕まえなさい。"}),
    Say(L, Tolvanne, Quenlith, {"あれは、猫でございますわね？"}),
    Say(R, Tolvanne, Quenlith, {"見ればわかるでしょう。", "いいから早く捕まえるのよ。"}),
    Say(L, Tolvanne, Quenlith,
        {"お嬢様、猫はいけませんわ。", "お屋敷の絨毯が", "毛だらけになってしまいます。", "お掃除するのはわたくしですのよ？"}),
    Say(R, Tolvanne, Quenlith, {"飼うわけじゃないわよ。", "少し痛めつけて話を聞くだけ。"}),
    Say(L, Tolvanne, Quenlith,
        {"本当でございますか？", "後になって飼うとおっしゃっても", "存じませんわよ。", "どうせお世話はわたくしですもの。"}),
    Say(R, Tolvanne, Quenlith, {"だから飼わないって", "言ってるでしょう！"}),
    Say(L, Hembrel, Quenlith, {"けほっ、けほっ……！", "ご、ごめんなさい、急に喘息が……"}),
    Say(L, Hembrel, Quenlith, {"もしかして、あの猫……", "ここに住み着いていたの？"}),
    Say(R, Hembrel, Pirrow,
        {"はい、ここは迷宮の中でも", "いちばん居心地がいいので、", "ここを隠れ家にしてたんです。"}),
    Say(L, Hembrel, Pirrow, {"やっぱり……", "原因は猫の毛ね……けほっ。"}),
    Say(R, Hembrel, Tolvanne, {"大丈夫ですか、Hembrel様？", "ご無理はなさいませんよう。"}),
    Say(L, Quenlith, Tolvanne,
        {"Hembrelの喘息なんて", "いつものことでしょう。", "それに猫の餌くらい、", "私にだってあげられるわよ。"}),
    Say(R, Quenlith, Tolvanne, {"やはり飼うおつもりですのね、", "お嬢様。"}),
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
    Say(L, Tolvanne, Quenlith, {"お嬢様のわがままが", "原因かと存じますわ。"}),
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
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 112, EventDone);
    SetState(*eventList, 113, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
