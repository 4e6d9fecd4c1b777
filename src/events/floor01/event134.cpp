// Floor 1: a sobbing voice, heard once the gatekeeper has been found; its
// lines stand closer than usual. It arms the grudge's battle (135).
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace event134 {

// Slots count from 1 in the order the constructor lists the pictures, so Portrait(3) fills slot 4;
// a 0 in a Say leaves that side empty. Changing the order of one list without the other puts the
// wrong face beside a line.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kTolvanneSlot = 4;
constexpr int P = kNarrowLinePitch;

constexpr SceneStep kSteps[] = {
    Say(L, kTolvanneSlot, 0, {"……あら？"}, P),
    Say(R, kTolvanneSlot, kCalvessaSlot, {"どうしたの？"}, P),
    Say(L, kTolvanneSlot, kCalvessaSlot, {"何か聞こえませんこと？"}, P),
    Say(R, kTolvanneSlot, kCalvessaSlot, {"何かって……", "私には何も聞こえないわよ。"}, P),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"いや、私にも聞こえるぜ。", "すすり泣くような声だ。"}, P),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"ちょっと、やめてよ。", "そういうのは苦手なの。"}, P),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"吸血鬼のくせに", "幽霊が怖いのか？"}, P),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"この声……", "強い恨みを感じるわ。"}, P),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"だったら早く", "ここを離れましょう。"}, P),
    Say(R, kQuenlithSlot, kDrubelleSlot, {"ははは、", "そうだな。", "さっさと先へ進もうぜ。"}, P),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"……何だったのかしら、今の声。"}, P),
};
// A stride of 1 numbers the eleven pages 0 to 10.
constexpr Scene kScene = MakeScene(134, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event134

CEvent134::CEvent134(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(3)});
}

int CEvent134::Run() {
  if (PlaySceneStep(*this, event134::kScene) == kSceneFinished) {
    // Both states change on the frame the last page advances; until then 135 keeps whatever state
    // it had.
    SetState(*eventList, 134, EventDone);
    SetState(*eventList, 135, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  // The last argument is the floor number, as the 2 is in floor 2's scripts.
  return FinishDungeonFrame(*this, 1);
}
