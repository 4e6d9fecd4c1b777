// Floor 3: the dark falls again; in the black a hungry voice wanders and
// laughs, then the dark lifts. It arms the meeting with Nestiva, 314.
#include "dungeon/event_list.h"
#include "events/floor03/events.h"
#include "events/scene.h"
#include "kit/kit.h"
#include "shell/system.h"

using namespace script;

namespace event313 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
// Step numbers of the phases. Pages stand ten apart, so the two falling pages take 0 and 10, the
// three dark ones 30, 40 and 50, and the last three 70, 80 and 90. A third falling page would land
// on 20 and collide with kDeepen unless the later numbers move too.
constexpr int kDeepen = 20;
constexpr int kBlack = 30;
constexpr int kLift = 60;
constexpr int kAfter = 70;
constexpr int kSlowFrames = 60;
constexpr int kFull = 255;

constexpr SceneStep kFalling[] = {
    Say(L, kCalvessaSlot, 0, {"あら？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"うわ、まただぜ……"}),
};
// Slot 0 on the speaking side gives the voice no portrait, while Drubelle stays on the right.
constexpr SceneStep kInTheDark[] = {
    Say(L, 0, kDrubelleSlot, {"あははー……"}),
    Say(L, 0, kDrubelleSlot, {"お腹空いたー。", "何か食べるものないかなー。"}),
    Say(L, 0, kDrubelleSlot, {"あはは……"}),
};
constexpr SceneStep kAfterwards[] = {
    Say(L, kCalvessaSlot, kDrubelleSlot, {"…………。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"お腹空いた、だってさ。"}),
    Say(L, kQuenlithSlot, kDrubelleSlot, {"あれだけうろうろしていれば、", "お腹も空くでしょうね。"}),
};
constexpr Scene kFallingScene = MakeScene(313, kFalling, 10);
constexpr Scene kDarkScene = MakeScene(313, kInTheDark, 10).NumberedFrom(kBlack);
constexpr Scene kAfterScene = MakeScene(313, kAfterwards, 10).NumberedFrom(kAfter);
[[maybe_unused]] const bool kFallingChecked = RegisterScene(kFallingScene);
[[maybe_unused]] const bool kDarkChecked = RegisterScene(kDarkScene);
[[maybe_unused]] const bool kAfterChecked = RegisterScene(kAfterScene);

void DrawDarkness(const CEvent& e, int level) {
  DrawOverlay(e.eventList->system->blackScreen, 1, level, 0);
}

// The level of the counter this frame's page counts to.
int SlideCount(const CEvent& e) {
  // The darkness is drawn before the page advances the counter, hence the + 1: counter 0 already
  // gives 1, and the result holds at kDialogueSlide.
  return e.frameCounter < kDialogueSlide ? e.frameCounter + 1 : kDialogueSlide;
}

}  // namespace event313

CEvent313::CEvent313(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2)});
}

int CEvent313::Run() {
  using namespace event313;
  // The order is view, darkness, page, so that the black covers the dungeon but not the dialogue.
  DrawDungeonView(*this);
  if (step < kDeepen) {
    // The second page, step 10, adds 40: at counter 0 its level is 40 * 1 + 10 * 1 = 50, against
    // 10 on the first page.
    DrawDarkness(*this, 40 * (step / 10) + 10 * SlideCount(*this));
    if (RunSceneStep(*this, kFallingScene) == kSceneFinished) GoTo(*this, kDeepen, 0);
  } else if (step == kDeepen) {
    CountUp(*this, kSlowFrames);
    DrawDarkness(*this, 40 + 4 * frameCounter);
    DrawSettledPage(*this, kFalling[1].page);
    // The key is read only when the counter stands at 60, so a press cannot cut the slow change
    // short.
    if (frameCounter == kSlowFrames && DecidePressed(*this)) GoTo(*this, kBlack, 0);
  } else if (step < kLift) {
    DrawDarkness(*this, kFull);
    if (RunSceneStep(*this, kDarkScene) == kSceneFinished) GoTo(*this, kLift, 0);
  } else if (step == kLift) {
    // The dark lifts over the voice's last words, with no one to show.
    CountUp(*this, kSlowFrames);
    // The level falls by 4 with each count: 120 at counter 30, and 0 at 60.
    DrawDarkness(*this, 240 - 4 * frameCounter);
    DrawSettledPage(*this, kInTheDark[2].page);
    if (frameCounter == kSlowFrames && DecidePressed(*this)) GoTo(*this, kAfter, 0);
  } else if (RunSceneStep(*this, kAfterScene) == kSceneFinished) {
    SetState(*eventList, 313, EventDone);
    SetState(*eventList, 314, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 3);
}
