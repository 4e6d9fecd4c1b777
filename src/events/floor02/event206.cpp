// Floor 2: back at the ice block before the culprit is caught; nothing
// changes, and it plays again on every visit.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/floor02/story.h"
#include "events/scene.h"

using namespace script;

namespace event206 {

constexpr int kBlock = 1;
constexpr int kCalvessaSlot = 2;
constexpr int kDrubelleSlot = 3;
constexpr int kSlideFrames = 8;
constexpr int kSlidePerFrame = 80;

constexpr SceneStep kSteps[] = {
    Own(),  // the block slides in
    Say(L, kDrubelleSlot, 0, {"気の毒だけど、今の私たちには", "どうしようもないな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"こんなことをした犯人を", "連れてくるのが一番早そうね。"}),
};
constexpr Scene kScene = MakeScene(206, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event206

CEvent206::CEvent206(CEventList* list) {
  LoadPictures(*this, list, {File("img/Event_EV205_Graph1.png"), Portrait(0), Portrait(1)});
}

int CEvent206::Run() {
  using namespace event206;
  DrawDungeonView(*this);
  if (step == 0) {
    CountUp(*this, kSlideFrames);
    floor2::DrawBlock(*this, kBlock, floor2::kBlockStartX - kSlidePerFrame * frameCounter);
    if (frameCounter == kSlideFrames && DecidePressed(*this)) GoTo(*this, 1, 0);
  } else {
    floor2::DrawBlock(*this, kBlock, floor2::kBlockX);
    // Left armed: the reminder plays on every visit until the culprit is caught.
    if (RunSceneStep(*this, kScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 2);
}
