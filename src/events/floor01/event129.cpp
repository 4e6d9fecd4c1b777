// Floor 1's start scene: the floor's title card, a few words on arrival,
// then event 110 and the standard set armed.
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/floor01/standard_set.h"
#include "events/scene.h"

using namespace script;

namespace event129 {

// Shows a title card, plays a short conversation and then opens the floor's events. The card takes
// the first two picture slots, so the portraits begin at 3, and the constants must match the
// constructor's list. Run leaves all drawing to PlaySceneStep and changes states only when the
// scene is over.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kTolvanneSlot = 5;
constexpr int kQuenlithSlot = 6;
constexpr int kHembrelSlot = 7;

// The banner is step 0 and uses two slots for its card images, not for speakers.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kCalvessaSlot, 0, {"へえ……なかなか素敵なところじゃない。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"もっとこう、おどろおどろしい場所を", "想像してたんだがな。"}),
    Say(L, kTolvanneSlot, kDrubelleSlot, {"見たところ、ただの雑木林ですわね。", "……少々、期待外れですわ。"}),
    Say(R, kTolvanneSlot, kQuenlithSlot, {"どうして残念そうなのよ。", "普通なら結構なことじゃない。"}),
    Say(R, kTolvanneSlot, kQuenlithSlot,
        {"もし血みどろの不気味な場所だったら、", "私は今ごろ", "屋敷に帰っているところよ。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot,
        {"さっさと歩いて済ませましょ。", "神殿のおせんべいが湿気る前に帰りたいわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ああ、賛成だ。"}),
    Say(L, kQuenlithSlot, kDrubelleSlot, {"異議なしよ。"}),
    Say(R, kQuenlithSlot, kHembrelSlot, {"この顔ぶれで大丈夫かしら……", "なんだか先が思いやられるわ。"}),
};
constexpr Scene kScene = MakeScene(129, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event129

CEvent129::CEvent129(CEventList* list) {
  // Portrait(3) stands before Portrait(2) because kTolvanneSlot is 5 and kQuenlithSlot is 6.
  LoadPictures(*this, list,
               {File("img/Event_EV129_Graph1.png"), File("img/Event_EV129_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(3), Portrait(2), Portrait(4)});
}

int CEvent129::Run() {
  if (PlaySceneStep(*this, event129::kScene) == kSceneFinished) {
    SetState(*eventList, 129, EventDone);
    // Event 110 is armed by its own line, next to the set armed by ArmStandardSet.
    SetState(*eventList, 110, EventArmed);
    ArmStandardSet(*eventList);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
