// Floor 27's guardian: a roar, a short talk and battle 76; afterwards
// Drubelle mocks the fallen self-styled god and the party moves on.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor27/events.h"
#include "events/scene.h"

using namespace script;

namespace event2729 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kWaitStep = 70;
constexpr int kLastStep = 140;

constexpr SceneStep kBefore[] = {
    Say(L, kCalvessaSlot, 0, {"「グオオオ……」って、聞こえた？", "この先に、何かいるわね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"まったく、面倒なやつだぜ。"}),
    SayThenBattle(L, kCalvessaSlot, kDrubelleSlot, {"さっさと倒して先へ進むわよ。", "上への階段は", "きっとすぐそこだわ。"}),
};
constexpr SceneStep kAfter[] = {
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"神様気取りのわりには、", "大したことなかったな！"}),
};
constexpr SceneStep kLast[] = {
    Say(R, kDrubelleSlot, kCalvessaSlot, {"はいはい。", "ほら、行くわよ。"}),
};
constexpr ScriptBattle kBattle = {76, "bgm3/戦闘10.OGG", assets::music::kEndAreaBattle};
constexpr Scene kBeforeScene = MakeScene(2729, kBefore, 10, kBattle);
constexpr Scene kAfterScene = MakeScene(2729, kAfter, 10).NumberedFrom(kWaitStep);
constexpr Scene kLastScene = MakeScene(2729, kLast, 10).NumberedFrom(kLastStep);
[[maybe_unused]] const bool kChecked =
    RegisterScene(kBeforeScene) && RegisterScene(kAfterScene) && RegisterScene(kLastScene);

}  // namespace event2729

CEvent2729::CEvent2729(CEventList* list) {
  // Hembrel's picture is loaded with the others but never shown.
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(4)});
}

int CEvent2729::Run() {
  using namespace event2729;
  if (step < kWaitStep) {
    // The wait goes on from the counter the last page left.
    if (PlaySceneStep(*this, kBeforeScene) == kSceneFinished) GoTo(*this, kWaitStep, frameCounter);
  } else if (step < kLastStep) {
    if (PlaySceneStep(*this, kAfterScene) == kSceneFinished) GoTo(*this, kLastStep, 0);
  } else if (PlaySceneStep(*this, kLastScene) == kSceneFinished) {
    SetState(*eventList, 2729, EventDone);
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 27);
}
