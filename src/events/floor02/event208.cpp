// Floor 2: the second meeting; Glimova strikes first with the same spell,
// Hembrel takes the brunt, and every member loses 2 TP. It arms the third.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/floor02/story.h"
#include "events/scene.h"

using namespace script;

namespace event208 {

// Plays a talk one frame at a time: each call of Run draws the dungeon view, acts on the current
// step and may move step on. Ordinary pages come from two tables through RunSceneStep, while the
// spell and the notice, entered as Own() in the second table, have their own cases in Run. Leaving
// the notice marks 208 done and arms 209.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kTolvanneSlot = 4;
constexpr int kHembrelSlot = 5;
constexpr int kGlimovaSlot = 6;
constexpr int kSpell = 14;
constexpr int kNotice = 29;

// Steps 0 and 1; the scene goes on at step 3.
constexpr SceneStep kMeeting[] = {
    Say(R, 0, kGlimovaSlot, {"げげっ、またあんたたち！？"}),
    Say(L, kCalvessaSlot, kGlimovaSlot, {"見つけたわよ。", "さっきのお返しをさせてもらうわ。"}),
};
// The index here is the step less 3: step 14 is kSteps[11], the first Own(), and step 29 is
// kSteps[26], the last. A line added or removed before either one shifts it, so kSpell and kNotice
// must move too.
constexpr SceneStep kSteps[] = {
    Say(R, kCalvessaSlot, kGlimovaSlot, {"先手必勝よ！"}),
    Say(L, kCalvessaSlot, kGlimovaSlot, {"みんな気をつけて！", "スペル攻撃が来るわよ！"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"おい、Calvessa！", "また私の後ろに", "隠れるんじゃないぜ！"}),
    Say(L, kTolvanneSlot, kDrubelleSlot, {"お嬢様まで", "わたくしの後ろに", "隠れないでくださいませ！"}),
    Say(R, kTolvanneSlot, kQuenlithSlot, {"あら、あなたの後ろに", "隠れても無駄ね。", "そのスカートの短さじゃ、", "盾にもならないわ。"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"じゃあQuenlithが前に立てよ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"いやよ、Quenlithの後ろは寒そう。", "Drubelleが盾になりなさい。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"これじゃ埒が明かないぜ。", "誰か、鈍くて大きいやつは……"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"いた！", "みんな、こっちに集まれ！"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"ちょっと、もしかして……", "私が盾なの！？"}),
    Say(R, kHembrelSlot, kGlimovaSlot, {"まとめて凍っちゃえー！", "くらえーっ！"}),
    Own(),  // the spell hits
    Say(L, kDrubelleSlot, 0, {"ふう、危なかったぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"全然防げてないじゃない。", "寒いわよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"みんなHembrelの後ろに", "一列に並んでたからな。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"おい、Hembrel。", "大丈夫か？"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"…………。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"Hembrel、なんだか", "顔色が真っ青よ……？"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"…………。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"…………。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"…………。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"で、あいつはまた", "どこかに逃げたのか。", "面倒なやつだぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"追いかけ続ければ", "そのうち疲れるでしょ。", "根気よくいきましょ。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"よくもHembrelを", "こんな目に遭わせたわね！"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"あんたも", "Hembrelの後ろに隠れてたでしょ。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"…………。"}),
    Own(),  // the notice of the TP lost
};
constexpr Scene kFirst = MakeScene(208, kMeeting, 1);
constexpr Scene kScene = MakeScene(208, kSteps, 1).NumberedFrom(3);
[[maybe_unused]] const bool kFirstChecked = RegisterScene(kFirst);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);
// The spell step has no page of its own and borrows the one before it: 14 - 1 - 3 = 10, Glimova's
// cry at step 13. In the same way 29 - 1 - 3 = 25 gives kSilent the page of step 28.
const Page& kAttacks = kSteps[kSpell - 1 - 3].page;
const Page& kSilent = kSteps[kNotice - 1 - 3].page;

}  // namespace event208

// The order of this list must match the slot constants, which count from 1: Portrait(7), sixth in
// the list, is kGlimovaSlot.
CEvent208::CEvent208(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(2), Portrait(3), Portrait(4), Portrait(7)});
}

int CEvent208::Run() {
  using namespace event208;
  DrawDungeonView(*this);
  switch (step) {
    case 0:
    case 1:
      // There is no step 2: the talk goes on at step 3.
      if (RunSceneStep(*this, kFirst) == kSceneFinished) GoTo(*this, 3, CounterBetween(*this, kFirst, kScene));
      break;
    case kSpell:
      if (floor2::SpellStep(*this, kAttacks)) GoTo(*this, kSpell + 1, 0);
      break;
    case kNotice:
      // Hembrel's silence stands still under the notice.
      if (floor2::SpellNoticeStep(*this, kSilent, [](CEvent& e, const Page& p) { DrawSettledPage(e, p); })) {
        SetState(*eventList, 208, EventDone);
        SetState(*eventList, 209, EventArmed);
        return EndDungeonScript(*this, kTpCheck);
      }
      break;
    // Plays steps 3 to 13 and 15 to 28. The result can be dropped because the table's last step,
    // 29, has its own case above.
    default:
      RunSceneStep(*this, kScene);
      break;
  }
  DrawDungeonFooter(*this, 2);
  // Drawn after the footer so that the flash lies over it too. The step is read again here, so the
  // frame that moves on to step 15 no longer flashes.
  if (step == kSpell) floor2::DrawSpellFlash(*this);
  return 0;
}
