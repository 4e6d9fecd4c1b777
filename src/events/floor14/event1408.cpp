// Floor 14: the chase catches up with Jorrith, who sets one of her followers
// on the party and slips away again; Pirrow begs Selvinde not to eat cats.
#include "dungeon/event_list.h"
#include "events/floor14/chase.h"
#include "events/floor14/events.h"
#include "events/scene.h"

using namespace script;

namespace event1408 {

// Plays a talk, one battle and a second talk, then opens the next link of the chase. The battle
// comes from the shared list in chase.h and is set off by the table's SayThenBattle line. Run
// leaves the event states alone until PlaySceneStep reports the end. The slots count the
// constructor's portraits from 1.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kSelvindeSlot = 3;
constexpr int kJorrithSlot = 4;
constexpr int kPirrowSlot = 5;

// Jorrith's slot is not used after the battle, since she has fled by then. The fight starts at
// step 20, and the talk resumes at step 50.
constexpr SceneStep kSteps[] = {
    Say(L, kDrubelleSlot, 0, {"おっ、いたぜ。", "さっきの猫だ。"}),
    Say(R, kDrubelleSlot, kJorrithSlot, {"しつこいねえ。", "まだ追いかけてくるのかい？", "あたいは忙しいんだよ。"}),
    SayThenBattle(R, kDrubelleSlot, kJorrithSlot, {"しょうがない、", "こいつの相手でもしてなよ！", "あたいはお先に失礼するさ。"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"ちっ、また逃げられたか。", "逃げ足だけは速いな。"}),
    Say(R, kDrubelleSlot, kSelvindeSlot, {"お腹が空いたわ。", "早く捕まえて、", "晩ご飯にしたいわね。"}),
    Say(L, kCalvessaSlot, kSelvindeSlot, {"あんたね……", "本気で食べる気なの？", "やめときなさいよ。"}),
    Say(R, kCalvessaSlot, kPirrowSlot, {"にゃっ、猫を食べちゃだめです！"}),
    Say(L, kDrubelleSlot, kPirrowSlot, {"そういや、お前も猫だったな。"}),
    Say(R, kDrubelleSlot, kPirrowSlot, {"うにゃ……わたしはおいしくないですよ！"}),
};
constexpr Scene kScene = MakeScene(1408, kSteps, 10, floor14::kOneFollower);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1408

CEvent1408::CEvent1408(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(29), Portrait(26), Portrait(5)});
}

int CEvent1408::Run() {
  if (PlaySceneStep(*this, event1408::kScene) == kSceneFinished) {
    // This event is closed and 1409 armed in the same call, so the chase has no moment with
    // neither of them ready.
    SetState(*eventList, 1408, EventDone);
    SetState(*eventList, 1409, EventArmed);
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 14);
}
