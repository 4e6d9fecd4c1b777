// Floor 7: Ulvenmar again. Until the four spirits of floor 8 are dealt with
// she only asks after them and dozes on; once they are, the party holds her
// to the favour she owes, and she joins.
#include "dungeon/event_list.h"
#include "events/floor07/events.h"
#include "events/scene_chain.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Ulvenmar = 3;
constexpr int kUlvenmarChara = 16;
constexpr int kClosingStep = 10;
constexpr int kReminderStep = 200;
constexpr int kQuests[] = {803, 804, 805, 806};

constexpr SceneStep kClosing[] = {
    Say(L, Calvessa, 0, {"やっつけてきたわよ。"}),
    Say(R, Calvessa, Ulvenmar, {"やっつけたって、何をだい？"}),
    Say(L, Calvessa, Ulvenmar, {"何って、あんたに頼まれた", "悪霊たちに決まってるでしょ。"}),
    Say(R, Calvessa, Ulvenmar, {"あたいは連れ戻してくれって", "頼んだんだけどねえ……"}),
    Say(R, Calvessa, Ulvenmar, {"まあ、野放しにしておくよりは", "ずっとましか。", "とにかく助かったよ。",
                                "ありがとさん。"}),
    Say(L, Drubelle, Ulvenmar, {"ずいぶん適当だな。", "後で怒られないのか？"}),
    Say(R, Drubelle, Ulvenmar, {"Nuvaresk様に怒られるのは", "いつものことだからね。"}),
    Say(R, Drubelle, Ulvenmar, {"ともかく片付いてよかった。", "それじゃ、あたいはこれで。"}),
    Say(L, Calvessa, Ulvenmar, {"待ちなさい。", "こっちの用はまだ済んでないわ。"}),
    Say(R, Calvessa, Ulvenmar, {"へ？"}),
    Say(L, Calvessa, Ulvenmar, {"私たちには、まだまだ", "やらなきゃいけないことが", "山ほどあるのよ。"}),
    Say(R, Calvessa, Drubelle, {"借りを作るってのは", "こういうことだぜ。"}),
    Say(L, Ulvenmar, Drubelle, {"……つまり、あたいにも", "探索に付き合えって", "ことかい？"}),
};
constexpr SceneStep kGivesIn[] = {
    Say(R, Ulvenmar, Drubelle, {"観念しな。"}),
    Say(L, Ulvenmar, Drubelle, {"まあ、この騒ぎを", "片付けておけば、Nuvaresk様の", "お説教も減るかもしれないね。"}),
};
constexpr SceneStep kJoins[] = {
    Say(L, Ulvenmar, Drubelle, {"それに、返せない借りってのは", "どうにも落ち着かないからね。", "いいよ、ついていこうじゃないか。"}),
    Say(R, Ulvenmar, Drubelle, {"ずいぶん陽気だな。"}),
    Say(L, Ulvenmar, Drubelle, {"辛気臭いのはつまらないだろ？", "人生は明るく生きて、", "楽しまなくちゃね。"}),
    Say(R, Ulvenmar, Calvessa, {"死神に人生を説かれるなんて、", "ありがたくて涙が出るわ。"}),
    JoinNotice("Ulvenmarが仲間に加わった！"),
};
constexpr SceneStep kReminder[] = {
    Say(L, Ulvenmar, 0, {"おや、Calvessaじゃないか。", "上の悪霊たちは連れ戻せたかい？"}),
    Say(R, Ulvenmar, Calvessa, {"まだよ。"}),
    Say(L, Ulvenmar, Calvessa, {"そうかい。", "片付いたら教えておくれ。", "それまであたいは、ここで", "のんびりさせてもらうよ。"}),
};
constexpr Scene kClosingScene = MakeScene(761, kClosing, 10).NumberedFrom(kClosingStep);
constexpr Scene kGivesInScene = MakeScene(761, kGivesIn, 1).NumberedFrom(131);
constexpr Scene kJoinsScene = MakeScene(761, kJoins, 10).NumberedFrom(140);
constexpr Scene kReminderScene = MakeScene(761, kReminder, 10).NumberedFrom(kReminderStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kClosingScene) && RegisterScene(kGivesInScene) &&
                                       RegisterScene(kJoinsScene) && RegisterScene(kReminderScene);

}  // namespace

CEvent761::CEvent761(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(16)});
}

int CEvent761::Run() {
  CEventList& list = *eventList;
  if (step == 0) {
    // The branch is taken on the first frame, which shows the view alone.
    bool allDone = true;
    for (int n : kQuests) allDone = allDone && StateOf(list, n) == EventDone;
    DrawDungeonView(*this);
    GoTo(*this, allDone ? kClosingStep : kReminderStep, 0);
  } else if (step >= kReminderStep) {
    // Not yet: the event stays armed.
    if (PlaySceneStep(*this, kReminderScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else if (PlaySceneChain(*this, {&kClosingScene, &kGivesInScene, &kJoinsScene}) == kSceneFinished) {
    JoinChara(list, kUlvenmarChara);
    SetState(list, 761, EventDone);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 7);
}
