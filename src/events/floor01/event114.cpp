// Floor 1: character 3 hears a sobbing voice the others do not.
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Quenlith = 3;
constexpr int Tolvanne = 4;
constexpr int kClose = kNarrowLinePitch;  // this scene sets its longer pages closer

constexpr SceneStep kSteps[] = {
    Say(L, Tolvanne, 0, {"あら……？"}),
    Say(R, Tolvanne, Calvessa, {"どうしたの？"}),
    Say(L, Tolvanne, Calvessa, {"何か聞こえませんこと？"}),
    Say(R, Tolvanne, Calvessa, {"何も聞こえないけど？", "気のせいじゃないの？"}, kClose),
    Say(L, Drubelle, Calvessa, {"いや、聞こえるぞ。", "誰かがすすり泣くような声だ。"}, kClose),
    Say(R, Drubelle, Quenlith, {"ちょっと、やめてよ。", "そういうの苦手なんだから。"}, kClose),
    Say(L, Drubelle, Quenlith, {"吸血鬼のくせに", "幽霊が怖いのか？"}, kClose),
    Say(R, Drubelle, Tolvanne, {"でも、この声……", "どこかで聞いたような……"}, kClose),
    Say(L, Quenlith, Tolvanne, {"空耳に構っている暇はないわ。", "さっさと先へ行くわよ。"}, kClose),
    Say(R, Quenlith, Drubelle, {"はいはい。", "お嬢様がへそを曲げる前に", "先へ進むとするか。"}, kClose),
    Say(L, Tolvanne, Drubelle, {"まさか、あの声は……"}),
};
constexpr Scene kScene = MakeScene(114, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent114::CEvent114(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(3)});
}

int CEvent114::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 114, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
