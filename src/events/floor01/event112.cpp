// Floor 1: character 5 found again; the party argues over keeping a cat and
// she slips away; event 113 is armed.
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace event112 {

// The numbering differs from event 111: Quenlith is slot 2 here and Drubelle is slot 6, although
// her portrait is Portrait(1). Steps copied from there stay right only if they use the names.
constexpr int kCalvessaSlot = 1;
constexpr int kQuenlithSlot = 2;
constexpr int kTolvanneSlot = 3;
constexpr int kHembrelSlot = 4;
constexpr int kPirrowSlot = 5;
constexpr int kDrubelleSlot = 6;

// Pirrow is seen on the right, then on the left, and is back on the right when she slips away, so
// ExitSlide names her as its second slot. Calvessa's next page has 0 on the right for the same
// reason. The row of pages with only dots is a silence passed round the party; each is an ordinary
// Say, so each takes its own turn.
constexpr SceneStep kSteps[] = {
    Say(R, 0, kPirrowSlot, {"にゃっ！？"}),
    Say(L, kTolvanneSlot, kPirrowSlot, {"あら？"}),
    Say(R, kTolvanneSlot, kHembrelSlot, {"あ、あそこよ！"}),
    Say(L, kPirrowSlot, kHembrelSlot, {"も、もう見つかっちゃったんですか！？", "早すぎます……！"}),
    Say(R, kPirrowSlot, kQuenlithSlot, {"Tolvanne、", "あの猫を捕まえなさい。"}),
    Say(L, kTolvanneSlot, kQuenlithSlot, {"あれは、猫でございますわね？"}),
    Say(R, kTolvanneSlot, kQuenlithSlot, {"見れば分かるでしょう。", "いいから早く捕まえるのよ。"}),
    Say(L, kTolvanneSlot, kQuenlithSlot,
        {"お嬢様、猫はいけませんわ。", "お屋敷の絨毯が", "毛だらけになってしまいます。", "お掃除するのはわたくしですのよ？"}),
    Say(R, kTolvanneSlot, kQuenlithSlot, {"飼うわけじゃないわよ。", "少し痛めつけて話を聞くだけ。"}),
    Say(L, kTolvanneSlot, kQuenlithSlot,
        {"本当でございますか？", "後になって飼うとおっしゃっても", "存じませんわよ。", "どうせお世話はわたくしですもの。"}),
    Say(R, kTolvanneSlot, kQuenlithSlot, {"だから飼わないって", "言ってるでしょう！"}),
    Say(L, kHembrelSlot, kQuenlithSlot, {"けほっ、けほっ……！", "ご、ごめんなさい、急に喘息が……"}),
    Say(L, kHembrelSlot, kQuenlithSlot, {"もしかして、あの猫……", "ここに住み着いていたの？"}),
    Say(R, kHembrelSlot, kPirrowSlot,
        {"はい、ここは迷宮の中でも", "いちばん居心地がいいので、", "ここを隠れ家にしてたんです。"}),
    Say(L, kHembrelSlot, kPirrowSlot, {"やっぱり……", "原因は猫の毛ね……けほっ。"}),
    Say(R, kHembrelSlot, kTolvanneSlot, {"大丈夫ですか、Hembrel様？", "ご無理はなさいませんよう。"}),
    Say(L, kQuenlithSlot, kTolvanneSlot,
        {"Hembrelの喘息なんて", "いつものことでしょう。", "それに猫の餌くらい、", "私にだってあげられるわよ。"}),
    Say(R, kQuenlithSlot, kTolvanneSlot, {"やはり飼うおつもりですのね、", "お嬢様。"}),
    Say(L, kQuenlithSlot, kTolvanneSlot,
        {"ち、違うわよ！", "今のは言葉のあやで……", "別に飼いたいなんて思ってないわ！"}),
    Say(R, kQuenlithSlot, kPirrowSlot, {"…………。"}),
    ExitSlide(kQuenlithSlot, kPirrowSlot, {"今のうちです！"}),
    Say(L, kCalvessaSlot, 0, {"あっ！"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"しまった……！"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"…………。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"…………。"}),
    Say(L, kTolvanneSlot, kQuenlithSlot, {"…………。"}),
    Say(R, kTolvanneSlot, kHembrelSlot, {"…………。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"あんたたちがもめてるからよ。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"Tolvanneのせいね。"}),
    Say(L, kTolvanneSlot, kQuenlithSlot, {"お嬢様のわがままが", "原因かと存じますわ。"}),
    Say(R, kTolvanneSlot, kHembrelSlot, {"けほっ……喘息が……。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"…………。", "なんだか頭が痛くなってきたぜ。"}),
};
// The scene itself knows nothing of the event that follows; arming 113 is left to Run.
constexpr Scene kScene = MakeScene(112, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event112

CEvent112::CEvent112(CEventList* list) {
  // Portrait(1) stands last because Drubelle has slot 6 and speaks only the closing page.
  LoadPictures(*this, list,
               {Portrait(0), Portrait(2), Portrait(3), Portrait(4), Portrait(5), Portrait(1)});
}

// Middle link of the chase, started once event 111 has armed it. While the scene is running Run
// changes no state, so 113 cannot be armed from here before the last page has been played.
int CEvent112::Run() {
  if (PlaySceneStep(*this, event112::kScene) == kSceneFinished) {
    // The 112 is this event's own number and the 113 below is the next meeting. Mixing them up
    // would close the fight before it was played and leave this scene armed.
    SetState(*eventList, 112, EventDone);
    SetState(*eventList, 113, EventArmed);
    // Passes kNoTpCheck like event 111; of the three meetings only the one with the battle asks
    // for the check.
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
