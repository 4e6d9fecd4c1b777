// Floor 2: the first meeting with Glimova, who froze Ondrala; she flees with
// a parting spell that costs every member 2 TP. It arms the second meeting.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/floor02/story.h"
#include "events/scene.h"

using namespace script;

namespace event207 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
// Slots follow the constructor's list, not the portrait numbers: Portrait(7) comes fourth there,
// which moves Portrait(3) and Portrait(4) to slots 5 and 6.
constexpr int kGlimovaSlot = 4;
constexpr int kTolvanneSlot = 5;
constexpr int kHembrelSlot = 6;
// With a stride of 1, a step's number is its index in kSteps. Both constants must therefore point
// at the two Own() entries, and a page added or removed before one of them shifts its number.
constexpr int kFlight = 22;
constexpr int kNotice = 33;

constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"いたわよ、あそこ！"}),
    Say(R, kCalvessaSlot, kGlimovaSlot, {"げっ……"}),
    Say(L, kQuenlithSlot, kGlimovaSlot, {"やっぱりここにいたのね。"}),
    Say(R, kQuenlithSlot, kGlimovaSlot, {"な、なによあんたたち！", "あたいのアイスはあげないわよ！"}),
    Say(L, kDrubelleSlot, kGlimovaSlot, {"アイスなんか興味ないぜ。", "それよりお前、Ondralaを", "凍らせただろ？"}),
    Say(R, kDrubelleSlot, kGlimovaSlot, {"えっ、あれってOndralaだったの？"}),
    Say(R, kDrubelleSlot, kGlimovaSlot, {"ふふん、あたいは最強だからね！", "あれくらい朝飯前よ！"}),
    Say(L, kQuenlithSlot, kGlimovaSlot, {"どうでもいいから、", "さっさと氷を元に戻しなさい。"}),
    Say(R, kQuenlithSlot, kGlimovaSlot, {"いやよ！　あいつがあたいのアイスを", "食べようとしたんだもん。", "弱いやつが悪いのよ！"}),
    Say(L, kDrubelleSlot, kGlimovaSlot, {"つまり、アイスの取り合いで", "ああなったってわけか……"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"弱いやつが悪いのなら、", "話は簡単ね。"}),
    Say(L, kGlimovaSlot, kQuenlithSlot, {"な、なによ。", "最強のあたいに", "ケンカを売る気？"}),
    Say(R, kGlimovaSlot, kCalvessaSlot, {"なんだか、私も", "ケンカを売りたい", "気分になってきたわ。"}),
    Say(L, kTolvanneSlot, kCalvessaSlot, {"お嬢様に逆らう者には", "容赦いたしませんわ。"}),
    Say(R, kTolvanneSlot, kHembrelSlot, {"どうしてQuenlithとCalvessaは", "いつもケンカ腰なのかしら……"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"ケンカは数を数えてから売るんだな。"}),
    Say(R, kDrubelleSlot, kGlimovaSlot, {"うぐ……"}),
    Say(R, kDrubelleSlot, kGlimovaSlot, {"そ、そんなに大勢でなんて", "ずるいわよ！"}),
    Say(L, kQuenlithSlot, kGlimovaSlot, {"ずるくても何でも、", "勝った方が正しいのよ。"}),
    Say(R, kQuenlithSlot, kGlimovaSlot, {"うう……いくら最強のあたいでも、", "この人数じゃ", "分が悪いわね……"}),
    Say(L, kQuenlithSlot, kGlimovaSlot, {"さあ、どうするのかしら？", "おとなしく氷を溶かす？"}),
    Say(R, kQuenlithSlot, kGlimovaSlot, {"こうなったら……", "戦略的撤退よ！"}),
    Own(),  // she flies off to the right under her spell's flash
    Say(L, kQuenlithSlot, 0, {"さ、寒っ！？"}),
    Say(R, kQuenlithSlot, kDrubelleSlot, {"逃げる時に", "スペルを使っていきやがった。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"Quenlithが挑発するからよ。", "おかげでこっちまで凍えたわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"お前、ちゃっかり", "私の後ろに隠れてただろ。", "寒さよけにしやがって。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"ええ、なかなか", "暖かかったわよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"暖かかった、じゃないぜ！", "おかげで私だけ", "冷え切ってるんだぞ！"}),
    Say(L, kQuenlithSlot, kDrubelleSlot, {"いい方法ね。", "次は私もそうするわ。"}),
    Say(R, kQuenlithSlot, kTolvanneSlot, {"わたくしの後ろに隠れても、", "暖かくはございませんわ。", "こんなに薄着ですし……", "風も通りますし。"}),
    Say(L, kQuenlithSlot, kTolvanneSlot, {"そういう時のために、", "寒さ対策くらいしておきなさい。", "メイドなら主人のために", "備えておくものよ。"}),
    Say(R, kQuenlithSlot, kTolvanneSlot, {"そんなことまで", "期待されても困りますわ……"}),
    Own(),  // the notice of the TP lost, over the page above
};
constexpr Scene kScene = MakeScene(207, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);
// The pages just before the two Own() steps, at indexes 21 and 32. They are needed again by the
// steps that follow, which keep the old page on screen.
const Page& kFlees = kSteps[kFlight - 1].page;
const Page& kProtests = kSteps[kNotice - 1].page;

}  // namespace event207

CEvent207::CEvent207(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(2), Portrait(7), Portrait(3), Portrait(4)});
}

int CEvent207::Run() {
  using namespace event207;
  DrawDungeonView(*this);
  // Steps 22, 32 and 33 are played by hand; the scene plays 0 to 21 and 23 to 31.
  switch (step) {
    case kFlight:
      // The next page starts from 0, unlike the jump to the notice, which carries its counter
      // over.
      if (floor2::SpellStep(*this, kFlees)) GoTo(*this, kFlight + 1, 0);
      break;
    case kNotice - 1:
      // The notice goes on from the counter this page has reached.
      if (DialogueStep(*this, kProtests)) GoTo(*this, kNotice, frameCounter);
      break;
    // The protest page is handed over together with DrawHeldPage, so it can stay visible beneath
    // the notice.
    case kNotice:
      if (floor2::SpellNoticeStep(*this, kProtests, DrawHeldPage)) {
        SetState(*eventList, 207, EventDone);
        SetState(*eventList, 208, EventArmed);
        // The one way out of the script; it returns at once, so the footer below is not drawn on
        // this frame.
        return EndDungeonScript(*this, kTpCheck);
      }
      break;
    default:
      // The result can be ignored: the last step has its own case above, so the scene never
      // finishes here.
      RunSceneStep(*this, kScene);
      break;
  }
  // Drawn after the step, and the flash after the footer, so that the flash covers both.
  DrawDungeonFooter(*this, 2);
  // The step is read again after the switch, so the frame that moves on to 23 shows no flash.
  if (step == kFlight) floor2::DrawSpellFlash(*this);
  return 0;
}
