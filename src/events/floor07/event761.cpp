// Floor 7: Ulvenmar again. Until the four spirits of floor 8 are dealt with
// she only asks after them and dozes on; once they are, the party holds her
// to the favour she owes, and she joins.
#include "dungeon/event_list.h"
#include "events/floor07/events.h"
#include "events/scene_chain.h"

using namespace script;

namespace event761 {

// Slot numbers follow the order of the portraits loaded in the constructor, counting from 1:
// Portrait(0) is slot 1, Portrait(1) slot 2 and Portrait(16) slot 3. Reordering that list would
// put the wrong face beside a line of dialogue.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kUlvenmarSlot = 3;
// The character number handed to JoinChara, which is also her portrait number, and not her slot in
// this scene.
constexpr int kUlvenmarChara = 16;
constexpr int kClosingStep = 10;
constexpr int kReminderStep = 200;
constexpr int kQuests[] = {803, 804, 805, 806};

// Thirteen steps numbered in tens from 10, so they occupy 10 to 130. A fourteenth would land on
// 140, where kJoins begins.
constexpr SceneStep kClosing[] = {
    Say(L, kCalvessaSlot, 0, {"やっつけてきたわよ。"}),
    Say(R, kCalvessaSlot, kUlvenmarSlot, {"やっつけたって、何をだい？"}),
    Say(L, kCalvessaSlot, kUlvenmarSlot, {"何って、あんたに頼まれた", "悪霊たちに決まってるでしょ。"}),
    Say(R, kCalvessaSlot, kUlvenmarSlot, {"あたいは連れ戻してくれって", "頼んだんだけどねえ……"}),
    Say(R, kCalvessaSlot, kUlvenmarSlot, {"まあ、野放しにしておくよりは", "ずっとましか。", "とにかく助かったよ。",
                                "ありがとさん。"}),
    Say(L, kDrubelleSlot, kUlvenmarSlot, {"ずいぶん適当だな。", "後で怒られないのか？"}),
    Say(R, kDrubelleSlot, kUlvenmarSlot, {"Nuvaresk様に怒られるのは", "いつものことだからね。"}),
    Say(R, kDrubelleSlot, kUlvenmarSlot, {"ともかく片付いてよかった。", "それじゃ、あたいはこれで。"}),
    Say(L, kCalvessaSlot, kUlvenmarSlot, {"待ちなさい。", "こっちの用はまだ済んでないわ。"}),
    Say(R, kCalvessaSlot, kUlvenmarSlot, {"へ？"}),
    Say(L, kCalvessaSlot, kUlvenmarSlot, {"私たちには、まだまだ", "やらなきゃいけないことが", "山ほどあるのよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"借りを作るってのは", "こういうことだぜ。"}),
    Say(L, kUlvenmarSlot, kDrubelleSlot, {"……つまり、あたいにも", "探索に付き合えって", "ことかい？"}),
};
constexpr SceneStep kGivesIn[] = {
    Say(R, kUlvenmarSlot, kDrubelleSlot, {"観念しな。"}),
    Say(L, kUlvenmarSlot, kDrubelleSlot, {"まあ、この騒ぎを片付けておけば、", "Nuvaresk様のお説教も", "減るかもしれないね。"}),
};
constexpr SceneStep kJoins[] = {
    Say(L, kUlvenmarSlot, kDrubelleSlot, {"それに、借りを作ったままってのは", "どうにも落ち着かないからね。", "いいよ、ついていこうじゃないか。"}),
    Say(R, kUlvenmarSlot, kDrubelleSlot, {"ずいぶん陽気だな。"}),
    Say(L, kUlvenmarSlot, kDrubelleSlot, {"辛気臭いのはつまらないだろ？", "人生は明るく生きて、", "楽しまなくちゃね。"}),
    Say(R, kUlvenmarSlot, kCalvessaSlot, {"死神に人生を説かれるなんて、", "ありがたくて涙が出るわ。"}),
    JoinNotice("Ulvenmarが仲間に加わった！"),
};
constexpr SceneStep kReminder[] = {
    Say(L, kUlvenmarSlot, 0, {"おや、Calvessaじゃないか。", "上の悪霊たちは連れ戻せたかい？"}),
    Say(R, kUlvenmarSlot, kCalvessaSlot, {"まだよ。"}),
    Say(L, kUlvenmarSlot, kCalvessaSlot, {"そうかい。", "片付いたら教えておくれ。", "それまであたいは、ここで", "のんびりさせてもらうよ。"}),
};
// The scenes share one step counter, so their number ranges must not overlap: 10 to 130 here, then
// 131 and 132, then 140 to 180, with the reminder apart from 200.
constexpr Scene kClosingScene = MakeScene(761, kClosing, 10).NumberedFrom(kClosingStep);
// A stride of 1 fits these two steps into the gap between 130 and 140.
constexpr Scene kGivesInScene = MakeScene(761, kGivesIn, 1).NumberedFrom(131);
constexpr Scene kJoinsScene = MakeScene(761, kJoins, 10).NumberedFrom(140);
constexpr Scene kReminderScene = MakeScene(761, kReminder, 10).NumberedFrom(kReminderStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kClosingScene) && RegisterScene(kGivesInScene) &&
                                       RegisterScene(kJoinsScene) && RegisterScene(kReminderScene);

}  // namespace event761

CEvent761::CEvent761(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(16)});
}

// Runs once per frame and picks its branch from the step alone. The quests are read only at step
// 0, so the choice holds for the rest of the visit.
int CEvent761::Run() {
  using namespace event761;
  CEventList& list = *eventList;
  if (step == 0) {
    // The branch is taken on the first frame, which shows the view alone.
    bool allDone = true;
    // One unfinished quest is enough to make the result false: with 803 to 805 done and 806 still
    // armed, the reminder plays.
    for (int n : kQuests) allDone = allDone && StateOf(list, n) == EventDone;
    DrawDungeonView(*this);
    GoTo(*this, allDone ? kClosingStep : kReminderStep, 0);
  } else if (step >= kReminderStep) {
    // Not yet: the event stays armed.
    if (PlaySceneStep(*this, kReminderScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else if (PlaySceneChain(*this, {&kClosingScene, &kGivesInScene, &kJoinsScene}) == kSceneFinished) {
    // Reached only when the last scene of the chain ends, so leaving through the reminder neither
    // recruits her nor closes the event.
    JoinChara(list, kUlvenmarChara);
    SetState(list, 761, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 7);
}
