// Floor 1: the crest seal of this floor. Breaking it (battle 3) marks it
// done; leaving it keeps it armed.
#include "assets/manifest.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"
#include "kit/kit.h"
#include "shell/system.h"

using namespace script;

namespace event127 {

// Asks whether to break a seal and plays one of two continuations, one of them with a battle.
// Three scenes share the event's single step counter: the question uses 0 to 3, breaking starts at
// 10 and leaving at 30. Run picks the scene from the range the counter is in, and the choice at
// step 3 moves between ranges with GoTo. Only the end of the breaking scene changes the event's
// state.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;
constexpr int kSeal = 4;
constexpr int kSealX = 260;
constexpr int kSealY = 75;
constexpr int kSlideFrames = 10;
constexpr int kFlashFrames = 60;
constexpr int kBreakStep = 10;
constexpr int kLeaveStep = 30;
constexpr ChoiceForm kSealChoice = {520, -40, 300, 324, 12, 2, kDialogueSlide, "解く！…Ｚｷｰ", "やめる…Ｘｷｰ"};

void DrawWhite(CEvent& e, int param) { DrawOverlay(e.eventList->system->whiteScreen, 2, param, 0); }

int OwnStep(CEvent& e, const Scene& scene, int index) {
  const SceneStep& own = scene.steps[index];
  const Page& before = scene.steps[index - 1].page;
  switch (index) {
    case 1:  // the seal slides in under the line of step 0
      CountUp(e, kSlideFrames);
      // The seal travels from 260 + 40 × 10 = 660 to 260 in 10 frames, ending where Run draws it
      // from step 2 on.
      DrawSlidingPicture(e, kSeal, kSealX + 40 * kSlideFrames, 40, kSealY, 0);
      DrawSettledPage(e, before);
      if (e.frameCounter < kSlideFrames || !DecidePressed(e)) return kSceneRunning;
      return AdvanceScene(e, scene, index, kDialogueSlide);  // step 2 starts settled
    case 3:  // break the seal or leave it
      CountUp(e, kDialogueSlide);
      // This step draws its own page instead of using DialogueStep, because the choice has to
      // appear with the question and its answer, not a plain decide, ends the step.
      e.DrawDialogueFrame(own.page.left, own.page.right, own.page.speaker, e.eventList->system);
      DrawLines(own.page);
      DrawChoice(e, kSealChoice, e.frameCounter);
      switch (ChoiceMade(e)) {
        case kChoiceFirst: GoTo(e, kBreakStep, 0); break;
        case kChoiceSecond: GoTo(e, kLeaveStep, 0); break;
        default: break;
      }
      // The step has already been set by GoTo when an answer was given, so the question scene
      // never reports an end from here.
      return kSceneRunning;
    default:
      return kSceneRunning;
  }
}

int BreakOwnStep(CEvent& e, const Scene& scene, int index) {
  const SceneStep& own = scene.steps[index];
  // The index counts from the start of kBreak, not from the event's step counter: index 1 is step
  // 11 and index 2 is step 12.
  if (index == 1) {  // step 11: the seal gives way in a white glare
    CountUp(e, kFlashFrames);
    // The glare covers the seal that Run has drawn but not the page, which follows it. Its
    // strength passes 255 at counter 51. A key is accepted at any time, and step 12 begins at full
    // white either way.
    DrawWhite(e, 5 * e.frameCounter);
    DrawSettledPage(e, scene.steps[index - 1].page);
    if (!DecidePressed(e)) return kSceneRunning;
    return AdvanceScene(e, scene, index, 0);
  }
  // Step 12: over the white screen, the last word before battle 3.
  DrawWhite(e, 255);
  if (!DialogueStep(e, own.page)) return kSceneRunning;
  // The battle is handed over before the step moves on, because the next entry is BattleWait.
  HandOffBattle(e, scene.battle);
  return AdvanceScene(e, scene, index, e.frameCounter);
}

constexpr SceneStep kAsk[] = {
    Say(L, kCalvessaSlot, 0, {"あら？　これは……"}),
    Own(),
    Say(L, kCalvessaSlot, 0, {"あの紋章の封印のひとつね。", "ものすごい力を", "感じるわ。"}),
    Own(R, kCalvessaSlot, kHembrelSlot, {"どうする？", "封印を解いてみる？"}),
};
constexpr SceneStep kBreak[] = {
    Say(L, kCalvessaSlot, kHembrelSlot, {"もちろんよ！"}),
    Own(),
    Own(R, kCalvessaSlot, kDrubelleSlot, {"来るぜ！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kCalvessaSlot, 0, {"……今のは何だったの？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"とんでもない奴だったぜ。", "危うく死ぬところだった。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot,
        {"それにしても、あいつの名前、", "長すぎて画面に", "収まってなかったわよ。", "誰が付けたのかしら。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"名付け親の顔が見てみたいぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"……あら？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"あいつを倒したら、", "紋章の封印が", "弱まったみたいね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"これで封印が", "解けてるといいんだが。", "後で紋章のところに確かめに行こうぜ。"}),
};
constexpr SceneStep kLeave[] = {
    Say(L, kCalvessaSlot, kHembrelSlot, {"……やめておくわ。", "また今度にしましょう。"}),
};
constexpr Scene kAskScene = MakeScene(127, kAsk, 1, {}, OwnStep);
// The 12 entries take steps 10 to 21. The scene must end below kLeaveStep, or Run would send its
// last steps to the leaving scene.
constexpr Scene kBreakScene =
    MakeScene(127, kBreak, 1, {3, "bgm3/戦闘10.OGG", assets::music::kHiddenBossBattle}, BreakOwnStep)
        .NumberedFrom(kBreakStep);
constexpr Scene kLeaveScene = MakeScene(127, kLeave, 1).NumberedFrom(kLeaveStep);
// The && stops at the first false result, so later scenes are registered only if the earlier ones
// succeeded.
[[maybe_unused]] const bool kChecked =
    RegisterScene(kAskScene) && RegisterScene(kBreakScene) && RegisterScene(kLeaveScene);

// The seal lies on the floor in these steps, under the dialogue.
bool ShowsSeal(int step) { return step == 2 || step == 3 || step == 10 || step == 11 || step == 30; }

}  // namespace event127

CEvent127::CEvent127(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(4), File("img/Event_EV117_Graph4.png")});
}

int CEvent127::Run() {
  using namespace event127;
  DrawDungeonView(*this);
  // Step 1 is missing from ShowsSeal because the slide draws the seal itself, and from step 12 on
  // it's no longer drawn.
  if (ShowsSeal(step)) DrawImage(kSealX, kSealY, image[kSeal], 0);
  if (step < kBreakStep) {
    RunSceneStep(*this, kAskScene);  // its choice jumps to 10 or 30
  } else if (step < kLeaveStep) {
    if (RunSceneStep(*this, kBreakScene) == kSceneFinished) {
      // This is the state that event 128 counts among its crest seals. Leaving the seal skips it,
      // so the question comes again.
      SetState(*eventList, 127, EventDone);
      return EndDungeonScript(*this, kTpCheck);
    }
  } else if (RunSceneStep(*this, kLeaveScene) == kSceneFinished) {
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
