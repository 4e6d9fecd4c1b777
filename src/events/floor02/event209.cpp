// Floor 2: the third meeting; Quenlith's spell misses and Glimova flees to
// where it all began. It arms the battle 210.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"

using namespace script;

namespace event209 {

// Runs one table of pages from step 0, with a single step, the flight, animated by Run itself.
// Every other step goes through RunSceneStep, and when that reports the end, 209 is closed and 210
// armed.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kGlimovaSlot = 4;
// Index of the Own() entry in kSteps, which here carries a page, so the flight can draw Glimova's
// cry while she moves.
constexpr int kFlight = 4;
constexpr int kFlightFrames = 8;
constexpr int kFlightPerFrame = 40;

constexpr SceneStep kSteps[] = {
    Say(L, kQuenlithSlot, 0, {"見つけたわよ！"}),
    Say(R, kQuenlithSlot, kGlimovaSlot, {"またあんたたちー！？"}),
    Say(R, kQuenlithSlot, kGlimovaSlot, {"何度来たって同じよ！", "今度もまとめて凍らせてやる！"}),
    Say(L, kQuenlithSlot, kGlimovaSlot, {"そうはいかないわ！", "Hembrelの仇、くらいなさい！"}),
    Own(R, kQuenlithSlot, kGlimovaSlot, {"ひゃあああっ！？"}),  // she flees
    Say(L, kQuenlithSlot, 0, {"あっ！"}),
    Say(R, kQuenlithSlot, kDrubelleSlot, {"逃げられたな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"しかも外れたわね、今の。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"つい熱くなって外しちゃったわ。", "仕方ないわね。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"何が仕方ないのか", "全然分からないんだけど。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"まあ、また凍らされるよりは", "ましだったけどね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"私は今度こそ", "捕まえたかったぜ。", "多少の犠牲を払ってでもな。", "主にHembrelの。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"あと一押しってところね。", "次こそ追い詰めましょ。"}),
};
constexpr Scene kScene = MakeScene(209, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event209

CEvent209::CEvent209(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(7)});
}

int CEvent209::Run() {
  using namespace event209;
  DrawDungeonView(*this);
  if (step == kFlight) {
    CountUp(*this, kFlightFrames);
    // Only the second position changes, so the left side stays at -16 while the right side runs
    // off: 340 + 40 * 1 = 380 at count 1, 340 + 40 * 8 = 660 at count 8.
    DrawPageAt(*this, kSteps[kFlight].page, -16, 340 + kFlightPerFrame * frameCounter);
    // A press counts only once the flight has run its 8 frames.
    if (frameCounter == kFlightFrames && DecidePressed(*this)) GoTo(*this, kFlight + 1, 0);
  } else if (RunSceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 209, EventDone);
    SetState(*eventList, 210, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 2);
}
