// Floor 1: Dasthea has carried the frozen Ondrala to the sunny clearing; a
// few hours later she has thawed, scolds Glimova and joins.
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"
#include "kit/kit.h"
#include "shell/system.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Dasthea = 3;
constexpr int Glimova = 4;
constexpr int Ondrala = 5;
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
  SetBlend(1, 5 * e.frameCounter);
  DrawImageMirrored(0, 0, e.eventList->system->blackScreen, 0);
  SetBlend(0, 0);
}

int OwnStep(CEvent& e, const Scene& scene, int index) {
  const Page& before = scene.steps[index - 1].page;
  switch (index) {
    case kSlideStep:
      CountUp(e, kSlideFrames);
      DrawSlidingPicture(e, kFrozen, 98 + 80 * kSlideFrames, 80, 48, 0);
      DrawSettledPage(e, before);
      if (e.frameCounter < kSlideFrames || !DecidePressed(e)) return kSceneRunning;
      return AdvanceScene(e, scene, index, 0);
    case kFadeOutStep:
      CountUp(e, kFadeFrames);
      DrawSettledPage(e, before);
      DrawBlack(e);
      if (e.frameCounter < kFadeFrames) return kSceneRunning;
      return AdvanceScene(e, scene, index, e.frameCounter);
    case kNoticeStep:
      // The dimming stays set through the fade back, until the next
      // dialogue frame restores the brightness.
      SetBrightness(kDim, kDim, kDim);
      DrawBlack(e);
      DrawNotice(e, kOverDialogue, "数時間後……");
      if (!DecidePressed(e)) return kSceneRunning;
      return AdvanceScene(e, scene, index, e.frameCounter);
    case kFadeInStep:
      SetBrightness(kDim, kDim, kDim);
      CountDown(e);
      DrawBlack(e);
      if (e.frameCounter > 0) return kSceneRunning;
      return AdvanceScene(e, scene, index, 0);
    default:
      return kSceneRunning;
  }
}

constexpr SceneStep kSteps[] = {
    Say(L, Calvessa, 0, {"ここは……見覚えがあるわね。"}),
    Say(R, Calvessa, Drubelle, {"ああ、日の光が", "たっぷり差し込んでるぜ。"}),
    Say(L, Calvessa, Drubelle, {"ここにOndralaを置いておけば、", "きっと溶けるはずよ。"}),
    Say(R, Calvessa, Drubelle, {"よかったな、Dasthea。", "ここまで運んできた甲斐があったぜ。"}),
    Say(L, Dasthea, Drubelle, {"うう、重いし冷たいし、", "もう腕がしびれて限界です……"}),
    Say(R, Dasthea, Calvessa, {"ご苦労さま。", "それじゃ、そこに転がしておいて。"}),
    Own(),
    Say(L, Drubelle, Calvessa, {"あとは、しばらく放っておけばいいな。"}),
    Say(R, Drubelle, Calvessa, {"そうね、待ちましょう。"}),
    Own(),
    Own(),
    Own(),
    Say(L, Calvessa, 0, {"よし、すっかり", "溶けたみたいね。"}),
    Say(R, Calvessa, Glimova, {"やったー！", "復活おめでとう！"}),
    Say(L, Ondrala, Glimova, {"おめでとう、じゃないわよ！", "誰のせいで凍ってたと思ってるの！"}),
    Say(R, Ondrala, Glimova, {"あたいのアイスを食べようとした", "あんたが悪いんじゃない！"}),
    Say(L, Drubelle, Glimova, {"どっちもどっちだぜ。", "喧嘩両成敗ってやつだな。"}),
    Say(R, Drubelle, Ondrala, {"違うわよ！", "食べようとなんてしてないわ。"}),
    Say(R, Drubelle, Ondrala, {"ただ、その妖精が", "何を食べてるのか", "聞いてみただけなのに……"}),
    Say(R, Drubelle, Ondrala, {"いきなり、その子に", "凍らされたのよ！"}),
    Say(L, Drubelle, Ondrala, {"なんだ、結局", "Glimovaが悪いんじゃないか。"}),
    Say(R, Drubelle, Glimova, {"ち、違うもん！", "あの目は絶対に", "あたいのアイスを狙ってたもん！"}),
    Say(L, Calvessa, Glimova, {"……反省の色はゼロね。"}),
    Say(L, Calvessa, Glimova,
        {"まあ、この子には私たちが", "お仕置きしておいたから、", "今回は許してあげてくれない？"}),
    Say(R, Calvessa, Ondrala, {"むう……なんだか納得いかないわ。"}),
    Say(L, Drubelle, Ondrala, {"ところでお前、", "暇なら私たちの探索を", "手伝ってくれないか？"}),
    Say(R, Drubelle, Ondrala, {"うーん……", "助けてもらったのに", "ここで断るのも", "恩知らずよね。"}),
    Say(R, Drubelle, Ondrala, {"分かったわ。", "しばらく付き合ってあげる。"}),
    JoinNotice("Ondrala が仲間に加わった！"),
};
constexpr Scene kScene = MakeScene(125, kSteps, 1, {}, OwnStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent125::CEvent125(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(6), Portrait(7), Portrait(8),
                File("img/Event_EV205_Graph1.png")});
}

int CEvent125::Run() {
  DrawDungeonView(*this);
  // The ice lies where it was rolled until the screen is black.
  if (step > kSlideStep && step <= kNoticeStep) DrawImage(98, 48, image[kFrozen], 0);
  if (RunSceneStep(*this, kScene) == kSceneFinished) {
    JoinChara(*eventList, 8);
    SetState(*eventList, 125, EventDone);
    SetState(*eventList, 126, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
