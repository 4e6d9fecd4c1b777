// Floor 1: Dasthea has carried the frozen Ondrala to the sunny clearing; a
// few hours later she has thawed, scolds Glimova and joins.
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"
#include "kit/kit.h"
#include "shell/system.h"

using namespace script;

namespace event125 {

// Plays a conversation broken by a sliding picture and a passage of time, then adds a party member
// and arms the follow-up event. OwnStep draws the four hand-made steps: 6 rolls the ice in, 9
// fades to black, 10 shows a notice and 11 fades back. Steps 9 to 11 share frameCounter as the
// darkness level, each passing it on to the next through AdvanceScene. Run draws the ice beneath
// them and changes event states only after the final notice.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kDastheaSlot = 3;
constexpr int kGlimovaSlot = 4;
constexpr int kOndralaSlot = 5;
constexpr int kFrozen = 6;  // the block of ice, rolled into the light

constexpr int kSlideStep = 6;
constexpr int kFadeOutStep = 9;
constexpr int kNoticeStep = 10;
constexpr int kFadeInStep = 11;
constexpr int kSlideFrames = 8;
constexpr int kFadeFrames = 60;
constexpr int kDim = 170;

// Steps 9-11: the black screen, mirrored, at 5 × counter; the kit holds the
// alpha at 255 from counter 51 on.
void DrawBlack(const CEvent& e) {
  // The strength follows the counter, so 20 gives 100 and 51 gives 255. The blend is set back to 0
  // afterwards because it's a drawing state that would otherwise affect whatever is drawn next.
  SetBlend(1, 5 * e.frameCounter);
  DrawImageMirrored(0, 0, e.eventList->system->blackScreen, 0);
  SetBlend(0, 0);
}

int OwnStep(CEvent& e, const Scene& scene, int index) {
  const Page& before = scene.steps[index - 1].page;
  switch (index) {
    case kSlideStep:
      CountUp(e, kSlideFrames);
      // The start is 98 + 80 × 8 = 738, so after 8 frames the ice rests at 98, where Run draws it
      // from the next step on. It's drawn before the page and so passes behind the portraits and
      // the balloon.
      DrawSlidingPicture(e, kFrozen, 98 + 80 * kSlideFrames, 80, 48, 0);
      DrawSettledPage(e, before);
      if (e.frameCounter < kSlideFrames || !DecidePressed(e)) return kSceneRunning;
      return AdvanceScene(e, scene, index, 0);
    case kFadeOutStep:
      CountUp(e, kFadeFrames);
      DrawSettledPage(e, before);
      DrawBlack(e);
      if (e.frameCounter < kFadeFrames) return kSceneRunning;
      // Handing on the counter, now 60, instead of 0 keeps the screen black in step 10. Starting
      // from 0 would show the clearing again at once.
      return AdvanceScene(e, scene, index, e.frameCounter);
    case kNoticeStep:
      // The dimming stays set through the fade back, until the next
      // dialogue frame restores the brightness.
      SetBrightness(kDim, kDim, kDim);
      // The counter isn't changed in this step, so the black stays at full strength for as long as
      // the player waits.
      DrawBlack(e);
      DrawNotice(e, kOverDialogue, "数時間後……");
      if (!DecidePressed(e)) return kSceneRunning;
      return AdvanceScene(e, scene, index, e.frameCounter);
    case kFadeInStep:
      SetBrightness(kDim, kDim, kDim);
      // Counts from the 60 passed on by step 10 back to 0. The black begins to thin only below 51,
      // so the ice, which Run stops drawing at step 11, disappears unseen. No key is needed here.
      CountDown(e);
      DrawBlack(e);
      if (e.frameCounter > 0) return kSceneRunning;
      return AdvanceScene(e, scene, index, 0);
    default:
      // An Own() entry whose index has no case would end up here and hold the scene on that step
      // for good.
      return kSceneRunning;
  }
}

constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"ここね……日当たりは十分だわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ああ、日の光が", "たっぷり差し込んでるぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"ここにOndralaを置いておけば、", "きっと溶けるはずよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"よかったな、Dasthea。", "ここまで運んできた甲斐があったぜ。"}),
    Say(L, kDastheaSlot, kDrubelleSlot, {"うう、重いし冷たいし、", "もう腕がしびれて限界です……"}),
    Say(R, kDastheaSlot, kCalvessaSlot, {"ご苦労さま。", "それじゃ、そこに転がしておいて。"}),
    Own(),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"あとは、しばらく放っておけばいいな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"そうね、待ちましょう。"}),
    Own(),
    Own(),
    Own(),
    Say(L, kCalvessaSlot, 0, {"よし、すっかり", "溶けたみたいね。"}),
    Say(R, kCalvessaSlot, kGlimovaSlot, {"やったー！", "復活おめでとう！"}),
    Say(L, kOndralaSlot, kGlimovaSlot, {"おめでとう、じゃないわよ！", "誰のせいで凍ってたと思ってるの！"}),
    Say(R, kOndralaSlot, kGlimovaSlot, {"あたいのアイスを食べようとした", "あんたが悪いんじゃない！"}),
    Say(L, kDrubelleSlot, kGlimovaSlot, {"どっちもどっちだぜ。", "ケンカ両成敗ってやつだな。"}),
    Say(R, kDrubelleSlot, kOndralaSlot, {"違うわよ！", "食べようとなんてしてないわ。"}),
    Say(R, kDrubelleSlot, kOndralaSlot, {"ただ、その妖精が", "何を食べてるのか", "聞いてみただけなのに……"}),
    Say(R, kDrubelleSlot, kOndralaSlot, {"いきなり、その子に", "凍らされたのよ！"}),
    Say(L, kDrubelleSlot, kOndralaSlot, {"なんだ、結局", "Glimovaが悪いんじゃないか。"}),
    Say(R, kDrubelleSlot, kGlimovaSlot, {"ち、違うもん！", "あの目は絶対に", "あたいのアイスを狙ってたもん！"}),
    Say(L, kCalvessaSlot, kGlimovaSlot, {"……反省の色はゼロね。"}),
    Say(L, kCalvessaSlot, kGlimovaSlot,
        {"まあ、この子には私たちが", "お仕置きしておいたから、", "今回は許してあげてくれない？"}),
    Say(R, kCalvessaSlot, kOndralaSlot, {"むう……なんだか納得いかないわ。"}),
    Say(L, kDrubelleSlot, kOndralaSlot, {"ところでお前、", "暇なら私たちの探索を", "手伝ってくれないか？"}),
    Say(R, kDrubelleSlot, kOndralaSlot, {"うーん……", "助けてもらったのに", "ここで断るのも", "恩知らずよね。"}),
    Say(R, kDrubelleSlot, kOndralaSlot, {"分かったわ。", "しばらく付き合ってあげる。"}),
    JoinNotice("Ondrala が仲間に加わった！"),
};
constexpr Scene kScene = MakeScene(125, kSteps, 1, {}, OwnStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event125

CEvent125::CEvent125(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(6), Portrait(7), Portrait(8),
                File("img/Event_EV205_Graph1.png")});
}

int CEvent125::Run() {
  using namespace event125;
  DrawDungeonView(*this);
  // The ice lies where it was rolled until the screen is black.
  if (step > kSlideStep && step <= kNoticeStep) DrawImage(98, 48, image[kFrozen], 0);
  if (RunSceneStep(*this, kScene) == kSceneFinished) {
    // The 8 is the character number and agrees with Portrait(8), while kOndralaSlot is only the
    // picture's place in the list.
    JoinChara(*eventList, 8);
    SetState(*eventList, 125, EventDone);
    SetState(*eventList, 126, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
