// Floor 14: Sevrilla turns up looking for her sister Quenlith, wants to
// play, and runs off to wait for them on the floor above (1505).
#include "dungeon/event_list.h"
#include "events/floor14/events.h"
#include "events/scene.h"

using namespace script;

namespace event1413 {

// These follow the constructor's picture list, counted from 1. Calvessa has no line in this scene
// and no picture is loaded for her, so Drubelle is slot 1 here and not 2 as in 1411 and 1412.
constexpr int kDrubelleSlot = 1;
constexpr int kQuenlithSlot = 2;
constexpr int kSevrillaSlot = 3;

// Sevrilla must name the floor above before she leaves, since that is where 1505 waits; Quenlith's
// last line repeats it for the player.
constexpr SceneStep kSteps[] = {
    // Sevrilla, not yet seen.
    Say(L, 0, 0, {"あはは！", "見つけた、見つけた！"}),
    Say(L, kSevrillaSlot, 0, {"お姉様、こんなところにいたのね！"}).KeepingCounter(),
    Say(L, kSevrillaSlot, 0, {"鬼はお姉様の番なのに、", "ちっとも探しに来ないんだもん。"}),
    Say(L, kSevrillaSlot, 0, {"ねえねえ、", "この階層って面白いの？", "壊してもいいもの、たくさんある？"}),
    Say(R, kSevrillaSlot, kQuenlithSlot, {"Sevrilla！？　また、あなたは……"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"おいおい、また出たぜ。", "お前の妹、なんとかしろよ。"}),
    Say(R, kDrubelleSlot, kSevrillaSlot, {"魔法使いもまだ一緒なのね。", "ちょうどよかった、", "一緒に遊ぼうよ。"}),
    Say(R, kDrubelleSlot, kSevrillaSlot, {"……あ、でも今日は", "先に行くところがあるの。", "上の階層で待ってるから、", "追いかけてきてね！"}),
    Say(L, kDrubelleSlot, kSevrillaSlot, {"あっ、おい待て！"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"……行ってしまったわ。", "相変わらず落ち着きのない子ね。"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"放っておいていいのか？"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"いいわけないでしょう。", "あの子を一人にしておくと危ないわ。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"この迷宮ごと", "壊しかねないもの。", "急いで追いかけるわよ。", "行き先は上の階層ね。"}),
};
constexpr Scene kScene = MakeScene(1413, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1413

CEvent1413::CEvent1413(CEventList* list) { LoadPictures(*this, list, {Portrait(1), Portrait(2), Portrait(25)}); }

// There is one scene and no choice to make, so PlaySceneStep is called on each frame without a
// look at step.
int CEvent1413::Run() {
  if (PlaySceneStep(*this, event1413::kScene) == kSceneFinished) {
    SetState(*eventList, 1413, EventDone);
    // Sets up the meeting on floor 15. Without this line the scene would send the party upstairs
    // with 1505 not armed from here.
    SetState(*eventList, 1505, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 14);
}
