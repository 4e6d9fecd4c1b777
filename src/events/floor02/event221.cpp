// Floor 2: darkness falls step by step; in the black someone staggers and
// bumps about, then the dark lifts on a tired party. It arms the next dark
// scene, 313 on floor 3.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"
#include "kit/kit.h"
#include "shell/system.h"

using namespace script;

namespace event221 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kHembrelSlot = 4;
constexpr int kBlack = 10;  // the first step in full darkness
constexpr int kLift = 60;
constexpr int kLiftFrames = 60;
constexpr int kAfter = 70;
constexpr int kFull = 255;

// Steps 0-5: the dark deepens from 40 × step, 10 a frame.
constexpr SceneStep kFalling[] = {
    Say(L, kCalvessaSlot, 0, {"あら？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ん？"}),
    Say(L, kQuenlithSlot, kDrubelleSlot, {"この暗さ、覚えがあるわ。"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"ってことは、またあいつね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"Hembrel、あのぼんやりしたやつに", "ガツンと言ってやってくれ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"見えない相手には言えないわよ……"}),
};
// Steps 10-50 in the black: an unseen voice on the left.
constexpr SceneStep kInTheDark[] = {
    Say(L, 0, kHembrelSlot, {"あははー、", "真っ暗で何も見えないのだー。"}),
    Say(L, 0, kHembrelSlot, {"ごつん。"}),
    Say(L, 0, kHembrelSlot, {"あいたたー。", "あっちかなー？"}),
    Say(L, 0, kHembrelSlot, {"ごつん。"}),
    Say(L, 0, kHembrelSlot, {"あははー……", "痛いのだー。"}),
};
// Steps 70-90, in the light again.
constexpr SceneStep kAfterwards[] = {
    Say(R, 0, kHembrelSlot, {"…………。"}),
    Say(L, kQuenlithSlot, kHembrelSlot, {"ぶつかった音を、", "自分の口で言ってたわね……"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"なんだか、", "こっちまでやる気が", "抜けていくわ……"}),
};
constexpr Scene kFallingScene = MakeScene(221, kFalling, 1);
constexpr Scene kDarkScene = MakeScene(221, kInTheDark, 10).NumberedFrom(kBlack);
constexpr Scene kAfterScene = MakeScene(221, kAfterwards, 10).NumberedFrom(kAfter);
[[maybe_unused]] const bool kFallingChecked = RegisterScene(kFallingScene);
[[maybe_unused]] const bool kDarkChecked = RegisterScene(kDarkScene);
[[maybe_unused]] const bool kAfterChecked = RegisterScene(kAfterScene);

// The darkness over the view and under the step's portraits and lines.
void DrawDarkness(const CEvent& e, int level) {
  DrawOverlay(e.eventList->system->blackScreen, 1, level, 0);
}

}  // namespace event221

CEvent221::CEvent221(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(4)});
}

int CEvent221::Run() {
  using namespace event221;
  DrawDungeonView(*this);
  if (step < kBlack) {
    // The level of the counter this frame's page counts to.
    const int c = frameCounter < kDialogueSlide ? frameCounter + 1 : kDialogueSlide;
    DrawDarkness(*this, 40 * step + 10 * c);
    if (RunSceneStep(*this, kFallingScene) == kSceneFinished) GoTo(*this, kBlack, 0);
  } else if (step < kLift) {
    DrawDarkness(*this, kFull);
    // The voice goes on without the portraits moving, into the lifting.
    if (RunSceneStep(*this, kDarkScene) == kSceneFinished) GoTo(*this, kLift, frameCounter);
  } else if (step == kLift) {
    CountUp(*this, kLiftFrames);
    DrawDarkness(*this, 240 - 4 * frameCounter);
    SetBrightness(170, 170, 170);
    DrawImage(356, 30, image[kHembrelSlot], 1);
    SetBrightness(255, 255, 255);
    SetBlend(0, 0);
    if (frameCounter == kLiftFrames && DecidePressed(*this)) GoTo(*this, kAfter, 0);
  } else if (RunSceneStep(*this, kAfterScene) == kSceneFinished) {
    SetState(*eventList, 221, EventDone);
    SetState(*eventList, 313, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 2);
}
