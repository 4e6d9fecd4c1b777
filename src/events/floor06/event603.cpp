// Floor 6: a trap warp that throws the party back to the floor's arrival
// cell on every visit, until the switch 418 of floor 4 shuts it off.
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "events/floor06/events.h"
#include "events/scene.h"
#include "shell/system.h"

using namespace script;

namespace event603 {

constexpr int kCalvessaSlot = 1;
constexpr int kBolinzerSlot = 3;
constexpr int kFadeFrames = 60;
constexpr int kFadeStep = 6;
constexpr int kBackX = 4;
constexpr int kBackY = 33;
constexpr int kTalkStep = 20;

constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"…………。"}),
    Say(L, kCalvessaSlot, 0, {"って、ええっ！？"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"入口まで飛ばされたみたいね。"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"どこかに、この罠を", "止める仕掛けがあるはずよ。"}),
    Say(R, kCalvessaSlot, kBolinzerSlot, {"もっとも、あの先に", "進む必要がないなら、", "無理に相手にしなくても", "いいんじゃないかしら。"}),
    Say(L, kCalvessaSlot, kBolinzerSlot, {"あんなあからさまな罠の先に", "行ってない場所があるなんて、", "気になって仕方ないわ。", "絶対に止めてやるんだから。"}),
};
constexpr Scene kScene = MakeScene(603, kSteps, 10).NumberedFrom(kTalkStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event603

CEvent603::CEvent603(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(10)});
}

int CEvent603::Run() {
  using namespace event603;
  DrawDungeonView(*this);
  if (step == 0) {
    CountUp(*this, kFadeFrames);
    if (frameCounter == kFadeFrames) {
      // Set down without marking the cell: the arrival's cell is known.
      CDungeon& d = *eventList->dungeon;
      d.x = kBackX;
      d.y = kBackY;
      step = 10;
    }
  } else if (step == 10) {
    CountDown(*this);
    if (frameCounter == 0) GoTo(*this, kTalkStep, 0);
  } else if (RunSceneStep(*this, kScene) == kSceneFinished) {
    // Left armed: the trap works until its switch is pressed.
    return EndDungeonScript(*this, kNoTpCheck);
  }
  DrawDungeonFooter(*this, 6);
  if (step == 0 || step == 10) {
    DrawOverlay(eventList->system->whiteScreen, 2, kFadeStep * frameCounter, 1);
  }
  return 0;
}
