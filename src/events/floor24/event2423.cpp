// Floor 24: Calvessa presses a switch that gives no sign; Drubelle guesses
// it undid something on this floor. Its done state opens the circles 2424
// and 2425.
#include "dungeon/event_list.h"
#include "events/floor24/events.h"
#include "events/scene.h"

using namespace script;

namespace event2423 {

// Run moves the conversation along call by call and records the switch as pressed once the last
// step is over. That record links this event to the rest of the floor, since the two circles name
// 2423 as their guard.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;

constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"あら、スイッチがあるわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"見るからに怪しいスイッチだな。", "どうするんだ？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"押すに決まってるじゃない。", "スイッチがあったら押す、", "それが礼儀ってものでしょ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"おいおい、", "罠だったらどうするんだよ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"そのときはそのときよ。", "えい。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"……で、", "何か起きたか？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"何も起きないわね。", "どこかで何か開いたのかしら。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"音もしなかったし、", "光りもしなかったな。", "本当に動いてるのか？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"分からないけど、", "先に進むのに必要な", "スイッチな気がするわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"お前の勘は", "よく当たるからな。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"とりあえず、", "この階層を調べてみようぜ。", "どこかの仕掛けが",
                                          "動くようになってるかもしれないぞ。"}),
};
constexpr Scene kScene = MakeScene(2423, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event2423

CEvent2423::CEvent2423(CEventList* list) { LoadPictures(*this, list, {Portrait(0), Portrait(1)}); }

int CEvent2423::Run() {
  if (PlaySceneStep(*this, event2423::kScene) == kSceneFinished) {
    // Set only on the finishing call, so a scene still under way leaves the circles sealed.
    // eventList is dereferenced here and must be set by then.
    SetState(*eventList, 2423, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  // Reached while steps remain; the next call to Run takes the scene further. The number is the
  // floor's.
  return FinishDungeonFrame(*this, 24);
}
