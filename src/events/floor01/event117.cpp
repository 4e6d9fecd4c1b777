// Floor 1: the crest on the floor. Drubelle touches it despite the warning;
// a flash, and new crest seals appear across the labyrinth (127, 128, 617).
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"
#include "kit/kit.h"
#include "shell/system.h"

using namespace script;

namespace event117 {

// Plays a conversation in which two steps are drawn by hand: a picture sliding in and a screen
// flash. Run paints the dungeon view, then the crest, then the current step, then the footer, so
// the order of calls decides what covers what. Table entries marked Own() are passed to OwnStep,
// while the others use the standard dialogue. The step indices 3, 4 and 21 are tied to positions
// in the table, so inserting or removing a line before them means changing the constants too.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;
constexpr int kCrest = 4;
constexpr int kCrestX = 260;
constexpr int kCrestY = 75;
constexpr int kSlideFrames = 10;
constexpr int kCrestSteps = 4;   // from here on the crest lies on the floor
constexpr int kFlashStep = 21;
constexpr int kFlashFrames = 9;  // the flash shows on the step's frames 1-8
constexpr int kFlashPerFrame = 35;

// Step 3: the crest slides in over the portraits, under the balloon of step 2.
int SlideCrestIn(CEvent& e, const Scene& scene, int index) {
  CountUp(e, kSlideFrames);
  // Own() at step 3 carries no page, so the previous step's page is redrawn to keep the talk on
  // screen. An entry handled here therefore needs a dialogue step directly before it and can't be
  // the first.
  const Page& before = scene.steps[index - 1].page;
  DrawSettledPortraits(e, before.left, before.right, before.speaker);
  // The start is the resting place plus the whole way: 260 + 40 × 10 = 660. At 40 a frame the
  // crest reaches 260 on frame 10, exactly where Run draws it from step 4 on, so it doesn't jump
  // at the change.
  DrawSlidingPicture(e, kCrest, kCrestX + 40 * kSlideFrames, 40, kCrestY, 0);
  DrawSettledBalloon(e, before.speaker);
  DrawLines(before);
  // The key isn't asked about until the slide has finished, so an early press can't cut it short.
  if (e.frameCounter < kSlideFrames || !DecidePressed(e)) return kSceneRunning;
  return AdvanceScene(e, scene, index, 0);
}

// Step 21: the portraits alone while the crest flashes (drawn after the footer).
int Flash(CEvent& e, const Scene& scene, int index) {
  CountUp(e, kSlideFrames);
  // These are the portraits and speaking side of step 20, so only the balloon vanishes when the
  // flash begins.
  DrawSettledPortraits(e, kDrubelleSlot, kHembrelSlot, R);
  if (e.frameCounter < kSlideFrames || !DecidePressed(e)) return kSceneRunning;
  return AdvanceScene(e, scene, index, 0);
}

int OwnStep(CEvent& e, const Scene& scene, int index) {
  // Any index other than kFlashStep gets the crest slide, so a further Own() entry in the table
  // needs its own branch here.
  return index == kFlashStep ? Flash(e, scene, index) : SlideCrestIn(e, scene, index);
}

constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"ここ、なんだかすごい力を感じるわ。", "ただごとじゃないわね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"そうか？", "私は何も感じないぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"ほら、床にある変な紋章よ。", "ここから力が", "にじみ出てきてるみたい。"}),
    Own(),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"おっ、この紋章なら知ってるぜ。", "あれだろ、竜を倒した", "伝説の勇者の紋章だ！"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"それは別のお話の紋章よ。", "一緒にしないでちょうだい。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"Hembrelは、この紋章を知ってるの？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"知らないのか？　なら説明しよう！"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"説明役を取らないでくれる？", "驚いて叫ぶだけの脇役なんて、", "私はごめんだわ。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"なにっ、知っているのか！", "……って驚く役なら、", "喜んで引き受けるぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"あんたたち、", "話がずれてるわよ。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"そうね。", "紋章の話に戻りましょう。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"この紋章は封印よ。", "ここには何か強大なものが", "眠っているみたいね。"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"封印って、何を封じてるんだ？"}),
    Say(L, kHembrelSlot, kDrubelleSlot,
        {"解いてみないと分からないわ。", "でも、まだ一層を歩いている", "私たちが手を出すのは", "おすすめしないわね。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"そもそも、", "どうやったら解けるのよ？"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"それは図書館で調べなさい。"}),
    Say(L, kHembrelSlot, kCalvessaSlot,
        {"……と言いたいところだけど、", "私も調べてはみたのよ。", "でも、分かったことは", "ほとんどなかったわ。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"危ないものには", "触らないのが一番ね。", "放っておきましょう。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"こんなもんで呪われたりしないって。", "ちょっと触るくらい平気だぜ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"待ちなさい、迂闊に触らないで――"}),
    Own(),
    Say(L, kDrubelleSlot, kHembrelSlot, {"その忠告、一秒遅かったぜ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"まったく、言ったそばから……", "それで、怪我はないの？"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"全然びびってなんかないぜ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"つまり、少しはびびったのね。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"……あら？"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"どうしたの？"}),
    Say(L, kCalvessaSlot, kHembrelSlot,
        {"この紋章と同じような力を、", "迷宮のあちこちから感じるわ。", "それも一つや二つじゃない。",
         "急に現れたみたい。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"どう考えても、", "さっき誰かさんが", "触ったせいね。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"この階層にも、新しい封印が", "現れたみたいね。", "後で探してみましょう。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot,
        {"もちろんだぜ。", "きっと、この紋章の封印を解くのに", "関係してるはずだ。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"今の私たちには手に余ると", "思うけど……", "決めるのはあなたたちよ。"}),
};
constexpr Scene kScene = MakeScene(117, kSteps, 1, {}, OwnStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event117

CEvent117::CEvent117(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(4), File("img/Event_EV117_Graph4.png")});
}

int CEvent117::Run() {
  using namespace event117;
  DrawDungeonView(*this);
  // Drawn before the scene step, so from step 4 on the crest lies beneath portraits and balloon.
  // Step 3 is left out because SlideCrestIn draws the moving crest itself.
  if (step >= kCrestSteps) DrawImage(kCrestX, kCrestY, image[kCrest], 0);
  if (RunSceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 117, EventDone);
    // Arming these three happens together with closing 117, after the last line, so the seals
    // can't be met before the crest has been touched.
    SetStates(*eventList, {128, 127, 617}, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  DrawDungeonFooter(*this, 1);
  // The strength grows with the counter, from 35 on frame 1 to 35 × 8 = 280 on frame 8, and then
  // the flash stops at once. Flash keeps counting to 10 before it accepts a key, so the flash is
  // over by then. Drawing it after the footer lets it cover that as well.
  if (step == kFlashStep && frameCounter >= 1 && frameCounter < kFlashFrames) {
    DrawOverlay(eventList->system->whiteScreen, 1, kFlashPerFrame * frameCounter, 0);
  }
  StepTransitionIfRunning(*this);
  return 0;
}
