// Floor 14: Jorrith, out of breath, leaves another follower behind; the
// party means to cut her off further on (1410).
#include "dungeon/event_list.h"
#include "events/floor14/chase.h"
#include "events/floor14/events.h"
#include "events/scene.h"

using namespace script;

namespace event1409 {

// Plays the second catch of the chase in the same shape as 1408: talk, battle, talk, then the next
// event is armed. Only three portraits are loaded, so Jorrith has slot 3 here and not 4 as in
// 1408. Lines copied between the two need their slots checked.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kJorrithSlot = 3;

constexpr SceneStep kSteps[] = {
    Say(L, kDrubelleSlot, 0, {"また会ったな。", "今度こそ逃がさないぜ。"}),
    Say(R, kDrubelleSlot, kJorrithSlot, {"はあ、はあ……", "あんたたち、本当に", "しつこいじゃないか。"}),
    SayThenBattle(R, kDrubelleSlot, kJorrithSlot, {"でも、まだまだ", "捕まるわけにはいかないよ。", "こいつを置いていくからさ、", "せいぜい頑張りなってば！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"くそっ、", "また逃げやがった。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"でも、だいぶ", "へばってたみたいよ。", "もう少しで追いつけるわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"よし、", "この先で待ち伏せだ。", "急ごうぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"ええ、行きましょ。"}),
};
// The same single-follower battle as in 1408, taken from chase.h, so a change there alters both
// events and the first two fights of 1410.
constexpr Scene kScene = MakeScene(1409, kSteps, 10, floor14::kOneFollower);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1409

CEvent1409::CEvent1409(CEventList* list) { LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(26)}); }

int CEvent1409::Run() {
  if (PlaySceneStep(*this, event1409::kScene) == kSceneFinished) {
    SetState(*eventList, 1409, EventDone);
    // Arms the last link, whose six fights make up the end of the chase.
    SetState(*eventList, 1410, EventArmed);
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 14);
}
