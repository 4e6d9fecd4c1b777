/*
 * Plays one fixed conversation between two characters and marks the event done when its last page
 * closes. Loading fills the pictures the pages show, so it has to come before the first frame.
 * More than one event shares the scene, and the number passed in decides which state is written
 * and which floor the frame is finished for.
 */
#include "events/fragment_find.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/scene.h"
#include "events/template_slots.h"

namespace script {

namespace {

using portraits::kCalvessaSlot;
using portraits::kDrubelleSlot;

constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"あら、何かしら？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"何かが割れた欠片だな。", "焼き物か何かか？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"焼き物じゃないわね。", "それに、なんだか", "お酒の匂いがするわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"どれどれ……", "くんくん。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"確かに酒の匂いだ。", "酒に縁のある、", "いい物かもしれないぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"欲しいの？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"拾ったのも何かの縁だぜ。", "酒の神様の持ち物で、", "持ち主に酒を呼ぶかもな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"そんなことばかり言ってるから、", "あんたの家はいつまでも", "片付かないのよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"後で欲しいって言っても、", "どんなに頼まれても", "渡さないからな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"はいはい。", "好きにしなさい。"}),
};
// Registered once under 774, though other events play it too.
constexpr Scene kScene = MakeScene(774, kSteps, 10);
[[maybe_unused]] const bool kFragmentSceneChecked = RegisterScene(kScene);

}  // namespace

void LoadFragmentFind(CEvent& e, CEventList* list) { LoadPictures(e, list, {Portrait(0), Portrait(1)}); }

int RunFragmentFind(CEvent& e, int eventNo) {
  if (PlaySceneStep(e, kScene) == kSceneFinished) {
    // Written only at the end; an unfinished conversation leaves the state as it was.
    SetState(*e.eventList, eventNo, EventDone);
    return EndDungeonScript(e, kNoTpCheck);
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

}  // namespace script
