/*
 * Plays the circle switch's conversation and decides whether a door lets the party through. The
 * talk is a constant table registered at static initialization and played frame by frame; when it
 * finishes, the calling event is marked done. Doors keep no progress here: each call works out the
 * rule anew and hands it to the shared inscription gate.
 */
#include "events/templates_end_area.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/scene.h"
#include "events/templates.h"
#include "party/party.h"

namespace script {

namespace templates_end_area {

// LoadPatternSwitch fills slots 1 and 2 in this order.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;

constexpr SceneStep kSwitchSteps[] = {
    Say(L, kCalvessaSlot, 0, {"あら？　床に変な模様があるわね。", "何かしら、これ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"魔法陣の一種だな。", "魔力を通してやると、", "スイッチみたいに働く仕掛けだぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"だったら、さっさと", "あんたの魔力を通しなさい。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"言われなくても、もうやってるぜ。", "……よし、終わったぞ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"で、何が変わったの？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"さあな。そこまでは分からないぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"ま、探索していれば", "そのうち分かるでしょ。", "先へ進むわよ。"}),
};
constexpr Scene kSwitchScene = MakeScene(2707, kSwitchSteps, 10);
[[maybe_unused]] const bool kSwitchChecked = RegisterScene(kSwitchScene);

}  // namespace templates_end_area

void LoadPatternSwitch(CEvent& e, CEventList* list) { LoadPictures(e, list, {Portrait(0), Portrait(1)}); }

int RunPatternSwitch(CEvent& e, int eventNo) {
  if (PlaySceneStep(e, templates_end_area::kSwitchScene) == kSceneFinished) {
    SetState(*e.eventList, eventNo, EventDone);
    return EndDungeonScript(e, kNoTpCheck);
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

// Both conditions must hold. A door that asks only for the characters leaves its event list empty,
// so AllDone has to accept an empty list.
bool DoorOpens(const CEventList& list, const Door& door) {
  bool open = true;
  if (door.everyone) {
    for (int c = 0; c < kCharaCount; ++c) open = open && list.party->joined[c] == 1;
  }
  return open && AllDone(list, door.done);
}

int RunDoor(CEvent& e, int eventNo, const Door& door) {
  return RunInscriptionGate(e, eventNo, door.inscription,
                            {.passes = DoorOpens(*e.eventList, door), .x = door.x, .y = door.y});
}

}  // namespace script
