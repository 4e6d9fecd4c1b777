// Floor 1: character 3 hears a sobbing voice the others do not.
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace event114 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kTolvanneSlot = 4;
// Given as the last argument of a Say to override its line spacing.
constexpr int kClose = kNarrowLinePitch;  // this scene sets its longer pages closer

// The seven pages from the fourth to the tenth pass kClose. The first three and the last have a
// single line each, so there is no spacing to set and they leave it out. A page that grows to two
// lines needs the argument to match its neighbours.
constexpr SceneStep kSteps[] = {
    Say(L, kTolvanneSlot, 0, {"あら……？"}),
    Say(R, kTolvanneSlot, kCalvessaSlot, {"どうしたの？"}),
    Say(L, kTolvanneSlot, kCalvessaSlot, {"何か聞こえませんこと？"}),
    Say(R, kTolvanneSlot, kCalvessaSlot, {"何も聞こえないけど？", "気のせいじゃないの？"}, kClose),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"いや、聞こえるぞ。", "誰かがすすり泣くような声だ。"}, kClose),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"ちょっと、やめてよ。", "そういうの苦手なんだから。"}, kClose),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"吸血鬼のくせに", "幽霊が怖いのか？"}, kClose),
    Say(R, kDrubelleSlot, kTolvanneSlot, {"でも、この声……", "どこかで聞いたような……"}, kClose),
    Say(L, kQuenlithSlot, kTolvanneSlot, {"空耳に構っている暇はないわ。", "さっさと先へ行くわよ。"}, kClose),
    Say(R, kQuenlithSlot, kDrubelleSlot, {"はいはい。", "お嬢様がへそを曲げる前に", "先へ進むとするか。"}, kClose),
    Say(L, kTolvanneSlot, kDrubelleSlot, {"まさか、あの声は……"}),
};
constexpr Scene kScene = MakeScene(114, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event114

CEvent114::CEvent114(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(3)});
}

// Ends by closing only its own number: the sobbing is taken up again in event 115, but this script
// does not arm it.
int CEvent114::Run() {
  if (PlaySceneStep(*this, event114::kScene) == kSceneFinished) {
    SetState(*eventList, 114, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
