// Floor 21: the circle in the middle of the floor does not work; Lirawen
// feels Vardessa's hand in it. Opens the circle's own events and the
// meeting with Vardessa.
#include "dungeon/event_list.h"
#include "events/floor21/events.h"
#include "events/scene.h"

using namespace script;

namespace event2105 {

// The slots belong to this event's picture list alone: Calvessa is 1 here but 3 in event 2100.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;
constexpr int kLirawenSlot = 4;
// Scene steps are numbered from 100 so that step 0 stays free for the frame without dialogue.
constexpr int kFirstPage = 100;

constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"……この魔法陣、動かないわね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"また面倒な紋章か何かで", "封じられてるんじゃないか？"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"違うわね。", "紋章やスイッチで動く", "仕掛けじゃないみたい。", "いったい何なのかしら。"}),
    Say(R, kHembrelSlot, kLirawenSlot, {"もしかすると、", "Vardessa様の力かもしれません。", "私がお仕えする神殿と同じ、", "神聖な気配がしますから。"}),
    Say(L, kCalvessaSlot, kLirawenSlot, {"さらっと自分の神殿が", "神聖だって自慢したわね。", "図々しいったらないわ。"}),
    Say(R, kCalvessaSlot, kLirawenSlot, {"そう聞こえるのは、", "Calvessaさんが心の底で", "ご自分の神殿を神聖じゃないと", "思っているからですよ。"}),
    Say(L, kCalvessaSlot, kLirawenSlot, {"ぐぬぬ……"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"あっはっは！"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"話を戻すわよ。", "この魔法陣は、", "Vardessaが作ったってことかしら？"}),
    Say(R, kHembrelSlot, kLirawenSlot, {"おそらくそうだと思います。", "この先に何があるんでしょうね。"}),
    Say(L, kHembrelSlot, kLirawenSlot, {"Vardessa本人に聞くのが", "一番早そうね。"}),
    Say(R, kHembrelSlot, kDrubelleSlot, {"なら、まずはVardessaを", "探さないとな。", "さあ、行こうぜ！"}),
};
constexpr Scene kScene = MakeScene(2105, kSteps, 10).NumberedFrom(kFirstPage);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event2105

CEvent2105::CEvent2105(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(4), Portrait(18)});
}

int CEvent2105::Run() {
  using namespace event2105;
  if (step == 0) {
    // The first frame shows the floor alone.
    DrawDungeonView(*this);
    // Without this the next call would find step 0 again and the dialogue would never start.
    step = kFirstPage;
  } else if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 2105, EventDone);
    // The start scene clears these three and leaves them out of kArmed, so the circle's two cells
    // (2106, 2107) and the meeting (2108) stay off until this talk ends.
    SetStates(*eventList, {2106, 2107, 2108}, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  // Reached both by the opening frame and by each frame in which the scene is still playing.
  return FinishDungeonFrame(*this, 21);
}
