// Floor 2: the first meeting with Glimova, who froze Ondrala; she flees with
// a parting spell that costs every member 2 TP. It arms the second meeting.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/floor02/story.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Quenlith = 3;
constexpr int Glimova = 4;
constexpr int Tolvanne = 5;
constexpr int Hembrel = 6;
constexpr int kFlight = 22;
constexpr int kNotice = 33;

constexpr SceneStep kSteps[] = {
    Say(L, Calvessa, 0, 1, {"いたわよ、あそこ！"}),
    Say(R, Calvessa, Glimova, 1, {"げっ……"}),
    Say(L, Quenlith, Glimova, 1, {"やっぱりここにいたのね。"}),
    Say(R, Quenlith, Glimova, 2, {"な、なによあんたたち！", "あたいのアイスはあげないわよ！"}),
    Say(L, Drubelle, Glimova, 3, {"アイスなんか興味ないぜ。", "それよりお前、Ondralaを", "凍らせただろ？"}),
    Say(R, Drubelle, Glimova, 1, {"えっ、あれってOndralaだったの？"}),
    Say(R, Drubelle, Glimova, 2, {"ふふん、あたいは最強だからね！", "あれくらい朝飯前よ！"}),
    Say(L, Quenlith, Glimova, 2, {"どうでもいいから、", "さっさと氷を元に戻しなさい。"}),
    Say(R, Quenlith, Glimova, 3,
        {"いやよ！　あいつがあたいの", "アイスを食べようとしたんだもん。", "弱いやつが悪いのよ！"}),
    Say(L, Drubelle, Glimova, 2, {"つまり、アイスの取り合いで", "ああなったってわけか……"}),
    Say(R, Drubelle, Quenlith, 2, {"弱いやつが悪いのなら、", "話は簡単ね。"}),
    Say(L, Glimova, Quenlith, 3, {"な、なによ。", "最強のあたいに", "ケンカを売る気？"}),
    Say(R, Glimova, Calvessa, 3, {"なんだか、私も", "ケンカを売りたい", "気分になってきたわ。"}),
    Say(L, Tolvanne, Calvessa, 2, {"Quenlithさんに逆らう者には", "容赦しませんよ。"}),
    Say(R, Tolvanne, Hembrel, 2, {"どうしてQuenlithさんとCalvessaさんは", "いつもケンカ腰なんでしょう……"}),
    Say(L, Drubelle, Hembrel, 1, {"ケンカは数を数えてから売るんだな。"}),
    Say(R, Drubelle, Glimova, 1, {"うぐ……"}),
    Say(R, Drubelle, Glimova, 2, {"そ、そんなに大勢でなんて", "ずるいわよ！"}),
    Say(L, Quenlith, Glimova, 2, {"ずるくても何でも、", "勝った方が正しいのよ。"}),
    Say(R, Quenlith, Glimova, 3, {"うう……いくら最強のあたいでも、", "この人数じゃ", "分が悪いわね……"}),
    Say(L, Quenlith, Glimova, 2, {"さあ、どうするのかしら？", "大人しく氷を溶かす？"}),
    Say(R, Quenlith, Glimova, 2, {"こうなったら……", "逃げるが勝ちよ！"}),
    Own(),  // she flies off to the right under her spell's flash
    Say(L, Quenlith, 0, 1, {"さ、寒っ！？"}),
    Say(R, Quenlith, Drubelle, 2, {"逃げる時に", "スペルを使っていきやがった。"}),
    Say(L, Calvessa, Drubelle, 2, {"Quenlithが挑発するからよ。", "おかげでこっちまで凍えたわ。"}),
    Say(R, Calvessa, Drubelle, 3, {"お前、ちゃっかり", "私の後ろに隠れてただろ。", "寒さよけにしやがって。"}),
    Say(L, Calvessa, Drubelle, 2, {"ええ、なかなか", "暖かかったわよ。"}),
    Say(R, Calvessa, Drubelle, 3, {"暖かかった、じゃないぜ！", "おかげで私だけ", "冷え切ってるんだぞ！"}),
    Say(L, Quenlith, Drubelle, 2, {"いい方法ね。", "次は私もそうするわ。"}),
    Say(R, Quenlith, Tolvanne, 4,
        {"私の後ろに隠れても、", "暖かくはないと思いますよ。", "こんなに薄着ですし……", "風も通りますし。"}),
    Say(L, Quenlith, Tolvanne, 4,
        {"そういう時のために、", "寒さ対策くらいしておきなさい。", "メイドなら主人のために", "備えておくものよ。"}),
    Say(R, Quenlith, Tolvanne, 2, {"そんなことまで", "期待されても困ります……"}),
    Own(),  // the notice of the TP lost, over the page above
};
constexpr Scene kScene = MakeScene(207, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);
const Page& kFlees = kSteps[kFlight - 1].page;
const Page& kProtests = kSteps[kNotice - 1].page;

}  // namespace

CEvent207::CEvent207(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(2), Portrait(7), Portrait(3), Portrait(4)});
}

int CEvent207::Run() {
  DrawDungeonView(*this);
  switch (step) {
    case kFlight:
      if (floor2::SpellStep(*this, kFlees)) GoTo(*this, kFlight + 1, 0);
      break;
    case kNotice - 1:
      // The notice goes on from the counter this page has reached.
      if (DialogueStep(*this, kProtests)) GoTo(*this, kNotice, frameCounter);
      break;
    case kNotice:
      if (floor2::SpellNoticeStep(*this, kProtests, DrawHeldPage)) {
        SetState(*eventList, 207, EventDone);
        SetState(*eventList, 208, EventArmed);
        return EndDungeonScript(*this, TpCheck);
      }
      break;
    default:
      RunSceneStep(*this, kScene);
      break;
  }
  DrawDungeonFooter(*this, 2);
  if (step == kFlight) floor2::DrawSpellFlash(*this);
  return 0;
}
