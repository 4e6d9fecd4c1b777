// Floor 2: the third meeting; Quenlith's spell misses and Glimova flees to
// where it all began. It arms the battle 210.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Quenlith = 3;
constexpr int Glimova = 4;
constexpr int kFlight = 4;
constexpr int kFlightFrames = 8;
constexpr int kFlightPerFrame = 40;

constexpr SceneStep kSteps[] = {
    Say(L, Quenlith, 0, {"見つけたわよ！"}),
    Say(R, Quenlith, Glimova, {"またあんたたちー！？"}),
    Say(R, Quenlith, Glimova, {"何度来たって同じよ！", "今度もまとめて凍らせてやる！"}),
    Say(L, Quenlith, Glimova, {"そうはいかないわ！", "Hembrelの仇、くらいなさい！"}),
    Own(R, Quenlith, Glimova, {"ひゃあああっ！？"}),  // she flees
    Say(L, Quenlith, 0, {"あっ！"}),
    Say(R, Quenlith, Drubelle, {"逃げられたな。"}),
    Say(L, Calvessa, Drubelle, {"しかも外れたわね、今の。"}),
    Say(R, Calvessa, Quenlith, {"つい熱くなって外しちゃったわ。", "仕方ないわね。"}),
    Say(L, Calvessa, Quenlith, {"何が仕方ないのか", "全然分からないんだけど。"}),
    Say(L, Calvessa, Quenlith, {"まあ、また凍らされるよりは", "ましだったけどね。"}),
    Say(R, Calvessa, Drubelle, {"私は今度こそ", "捕まえたかったぜ。", "多少の犠牲を払ってでもな。", "主にHembrelの。"}),
    Say(L, Calvessa, Drubelle, {"あと一押しってところね。", "次こそ追い詰めましょ。"}),
};
constexpr Scene kScene = MakeScene(209, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent209::CEvent209(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(7)});
}

int CEvent209::Run() {
  DrawDungeonView(*this);
  if (step == kFlight) {
    CountUp(*this, kFlightFrames);
    DrawPageAt(*this, kSteps[kFlight].page, -16, 340 + kFlightPerFrame * frameCounter);
    if (frameCounter == kFlightFrames && DecidePressed(*this)) GoTo(*this, kFlight + 1, 0);
  } else if (RunSceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 209, EventDone);
    SetState(*eventList, 210, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 2);
}
