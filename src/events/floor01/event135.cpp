// Floor 1: the grudge behind the sobbing voice (battle 28). The last word
// before the battle jumps straight to its wait at step 70.
#include "assets/manifest.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace event135 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr ScriptBattle kBattle = {28, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle};

constexpr SceneStep kBefore[] = {
    Say(L, kDrubelleSlot, 0, {"なあ、耳を澄ませてみろよ。", "またあのすすり泣く声が", "聞こえないか？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"……来るわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"来るって、何がだよ？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"構えて！"}),
    SayThenBattle(L, kDrubelleSlot, kCalvessaSlot, {"うわっ、なんだこいつは！？", "黒いもやの塊みたいだぜ！"}),
};
// Numbered from 70 in tens: the wait for the battle is step 70, the pause 80, and the talk runs
// from 90 to 150.
constexpr SceneStep kAfter[] = {
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"今のは、いったい何だったんだ？", "魔物って感じでもなかったぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"今の力は、", "恨みそのものだったわ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"一方通行の道を通ったせいで、", "見てもらえずに終わったイベントたちの", "積もり積もった恨みよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"…………。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"まともなイベントを期待した", "私が馬鹿だったぜ。", "どうせこんなことだろうと、", "最初から思ってたんだ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"地図に「！」が出ていたのに、", "見て見ぬふりをして", "遠回りしたんだもの。", "その罰ね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"はいはい、分かったよ。", "次からは「！」を見逃さないさ。", "先に進もうぜ。"}),
};
// The five steps before the battle are numbered 0 to 40, so comparing the step with 70 is enough
// to tell which of the two scenes is running.
constexpr int kAfterStep = 70;
constexpr Scene kBeforeScene = MakeScene(135, kBefore, 10, kBattle);
constexpr Scene kAfterScene = MakeScene(135, kAfter, 10).NumberedFrom(kAfterStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kBeforeScene) && RegisterScene(kAfterScene);

}  // namespace event135

CEvent135::CEvent135(CEventList* list) { LoadPictures(*this, list, {Portrait(0), Portrait(1)}); }

int CEvent135::Run() {
  using namespace event135;
  // Drawn once, ahead of both scenes, because a scene step paints over a view its caller has
  // already drawn.
  DrawDungeonView(*this);
  // After the jump to 70 the second scene waits for the next call, since its branch is skipped in
  // this frame.
  if (step < kAfterStep) {
    // The battle is handed off; its wait goes on from the page's counter.
    if (RunSceneStep(*this, kBeforeScene) == kSceneFinished) GoTo(*this, kAfterStep, frameCounter);
  } else if (RunSceneStep(*this, kAfterScene) == kSceneFinished) {
    // The event is closed after the talk, not as soon as the battle is over. It ends with the TP
    // check, where 134, which is only talk, does without.
    SetState(*eventList, 135, EventDone);
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
