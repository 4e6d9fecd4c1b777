// Floor 5: back at the sake spring; three cups each again, and everyone's SP
// comes back on every visit.
#include "events/floor05/events.h"
#include "events/floor05/story.h"

using namespace script;

namespace event511 {

// A return visit plays in two parts told apart by the step counter: an arrival scene below 110,
// then the cups scene from 110 on, run through the spring helper shared with the floor's other
// springs. Nothing here changes the event's state when it ends, which is what lets it play again.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
// Slots count from 1 in the order of the constructor's picture list: Portrait(3) is fifth there,
// so reordering that list would change who speaks.
constexpr int kTolvanneSlot = 5;
constexpr int kCupsStep = 110;
constexpr int kFlashStep = 170;

constexpr SceneStep kArrive[] = {
    Say(L, kDrubelleSlot, 0, {"酒だ酒だ！", "さあ、飲むぜ！"}),
};
constexpr SceneStep kCups[] = {
    Say(R, kDrubelleSlot, kCalvessaSlot, {"おいしい！", "何度飲んでもいいお酒だわ。"}),
    Say(L, kTolvanneSlot, kCalvessaSlot, {"泉から直接お飲みになるのは", "お行儀が悪うございますわ。"}),
    Say(L, kTolvanneSlot, kCalvessaSlot, {"はい、杯をどうぞ。", "お一人様三杯までですわ。", "それ以上はいけませんわよ。"}),
};
constexpr Scene kArriveScene = MakeScene(511, kArrive, 10);
// Numbering starts at the same constant that Run compares with, so a step of 110 or more belongs
// to this scene.
constexpr Scene kCupsScene = MakeScene(511, kCups, 10).NumberedFrom(kCupsStep);
[[maybe_unused]] const bool kArriveChecked = RegisterScene(kArriveScene);
[[maybe_unused]] const bool kCupsChecked = RegisterScene(kCupsScene);

}  // namespace event511

CEvent511::CEvent511(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(10), Portrait(9), Portrait(3)});
}

int CEvent511::Run() {
  using namespace event511;
  DrawDungeonView(*this);
  if (step < kCupsStep) {
    // The jump only sets up the cups scene; its first step runs on the next call, and this frame
    // is still finished below.
    if (RunSceneStep(*this, kArriveScene) == kSceneFinished) GoTo(*this, kCupsStep, 0);
  } else if (floor5::RunSpring(*this, kCupsScene, kFlashStep) == kSceneFinished) {
    // Left armed: the spring works on every visit.
    return EndDungeonScript(*this, kNoTpCheck);
  }
  floor5::FinishSpringFrame(*this, kFlashStep);
  return 0;
}
