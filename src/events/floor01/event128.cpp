// Floor 1: the crest again. Until all four crest seals (127, 617, 923, 2041)
// are broken it only talks and stays armed; then battle 67, and the star of
// the purified crests.
#include <iterator>

#include "assets/manifest.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event128 {

// Asks one question and lets the state of four other events decide how the talk goes on. Step 0 is
// shared by all outcomes: on decide, Ask sends the step counter to the value returned by Route,
// and Run picks the scene from the range that value falls in. The k...Broken constants are thus
// both results and first step numbers. Only the longest route holds a battle and closes the event.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;
constexpr int kNoneBroken = 1;
constexpr int kSomeBroken = 10;
constexpr int kAllBroken = 100;
constexpr int kCrestSeals[] = {127, 617, 923, 2041};
constexpr int kPurifiedStar = 4;

// The route the answer to "is the seal broken?" takes.
int Route(const CEventList& list) {
  int broken = 0;
  // Each comparison adds 1 when it holds. With 127 and 617 done the sum is 2, which gives
  // kSomeBroken; 0 gives kNoneBroken and 4 gives kAllBroken.
  for (int seal : kCrestSeals) broken += StateOf(list, seal) == EventDone;
  // Comparing with the array's size means a seal added to kCrestSeals is required without further
  // changes.
  if (broken == static_cast<int>(std::size(kCrestSeals))) return kAllBroken;
  return broken > 0 ? kSomeBroken : kNoneBroken;
}

// Step 0: the question; its decide takes the route.
int Ask(CEvent& e, const Scene& scene, int index) {
  // The states are read at the moment of the key press. GoTo sets the step itself, so the scene is
  // reported as still running.
  if (DialogueStep(e, scene.steps[index].page)) GoTo(e, Route(*e.eventList), 0);
  return kSceneRunning;
}

// The question is entry 0, so kNoneBroken, being 1, simply continues with the next line of this
// table.
constexpr SceneStep kNone[] = {
    Own(L, kDrubelleSlot, 0, {"なあ、紋章の封印は", "解けたのか？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"解けてるわけないでしょ。", "まだ何もしてないんだから。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"なんだ、", "つまらないぜ。"}),
};
constexpr SceneStep kSome[] = {
    Say(R, kDrubelleSlot, kCalvessaSlot, {"うーん……"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"駄目ね。", "封印はまだ強すぎるわ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"この紋章に触ったせいで、", "封印がいくつも", "できたみたいなのよね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"つまり、他にも封印があるのか。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"はあ……", "また強い奴と", "戦わなきゃいけないのね。", "面倒だわ。"}),
};
constexpr SceneStep kAll[] = {
    Say(R, kDrubelleSlot, kCalvessaSlot, {"紋章の封印は解けたわ。", "でも、何か様子がおかしいわね。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"気をつけなさい。", "とてつもなく強い力が", "近づいてくるわ。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"ええ、分かってるわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"苦労して封印を解いた", "ご褒美が、", "また戦いかよ。"}),
    SayThenBattle(R, kDrubelleSlot, kCalvessaSlot, {"望むところよ。", "かかってきなさい！"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"どうだ、", "一撃ノックアウトだぜ！"}),
    Say(R, kDrubelleSlot, kHembrelSlot,
        {"あれは、封印されていた", "古い力そのものね。", "よく勝てたものだわ。", "正直、驚いたわよ。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"とんでもない相手に", "挑んでしまったわね。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"あんな奴を", "倒せる奴なんて、", "この世にいるのかね。", "……って、私たちだったか。"}),
};
constexpr Scene kNoneScene = MakeScene(128, kNone, 1, {}, Ask);
// The five entries fill steps 10 to 14, well below kAllBroken, and kAll runs from 100 to 110. The
// ranges must not meet, since Run tells the scenes apart by step number alone.
constexpr Scene kSomeScene = MakeScene(128, kSome, 1).NumberedFrom(kSomeBroken);
constexpr Scene kAllScene =
    MakeScene(128, kAll, 10, {67, "bgm3/戦闘10.OGG", assets::music::kHiddenBossBattle})
        .NumberedFrom(kAllBroken);
[[maybe_unused]] const bool kChecked =
    RegisterScene(kNoneScene) && RegisterScene(kSomeScene) && RegisterScene(kAllScene);

}  // namespace event128

CEvent128::CEvent128(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(4)});
}

int CEvent128::Run() {
  using namespace event128;
  DrawDungeonView(*this);
  if (step < kSomeBroken) {
    if (RunSceneStep(*this, kNoneScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else if (step < kAllBroken) {
    if (RunSceneStep(*this, kSomeScene) == kSceneFinished) {
      // No state is set on this path or the one above, so the event can be asked again after more
      // seals are broken.
      return EndDungeonScript(*this, kNoTpCheck);
    }
  } else if (RunSceneStep(*this, kAllScene) == kSceneFinished) {
    SetState(*eventList, 128, EventDone);
    // Reached only after the battle and the closing talk. The star and the finished state are set
    // together, so the reward is given once.
    eventList->party->star[kPurifiedStar] = 1;
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
