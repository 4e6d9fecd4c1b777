// Floor 7's two switches and the pair of warp circles they open. Calvessa
// presses each switch at once; the first one pressed shows nothing, the
// second answers. Until both are pressed the circles refuse, Hembrel finding
// them tampered with; afterwards each carries the party to the other.
#include "dungeon/event_list.h"
#include "events/floor07/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace floor07_switches {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;
constexpr int kHembrelChara = 4;
constexpr int kQuietStep = 40;
constexpr int kAnswerStep = 100;

constexpr SceneStep kPress[] = {
    Say(L, kCalvessaSlot, 0, {"スイッチがあるわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"どうする？", "押すのか？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"こんなにあからさまなスイッチ、", "押すかどうかなんて迷うまでもないわ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"というわけで、", "ポチッとな。"}),
};
constexpr SceneStep kQuiet[] = {
    Say(R, kCalvessaSlot, kDrubelleSlot, {"お前なあ……", "罠だとか考えたことないのか？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"押した後に言わないでよ！", "先に止めなさいよね。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"…でも、", "特に反応はないわね。", "あぁよかった。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"もう少しこの階層を", "うろついてみるか。", "何か見つかるかもしれないぜ。"}),
};
constexpr SceneStep kAnswer[] = {
    Say(R, kCalvessaSlot, kDrubelleSlot, {"おおっ！？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"何か露骨に反応あったわね。", "コレは当たりかしら？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"どこか道が開けたのかもな。", "少し調べてみようぜ。"}),
};
constexpr Scene kPressScene = MakeScene(704, kPress, 10);
constexpr Scene kQuietScene = MakeScene(704, kQuiet, 10).NumberedFrom(kQuietStep);
constexpr Scene kAnswerScene = MakeScene(704, kAnswer, 10).NumberedFrom(kAnswerStep);
[[maybe_unused]] const bool kChecked =
    RegisterScene(kPressScene) && RegisterScene(kQuietScene) && RegisterScene(kAnswerScene);

// One frame of switch `self`; the other switch, if already done, makes this
// one the answering press.
int RunSwitch(CEvent& e, int self, int other) {
  if (e.step < kQuietStep) {
    if (PlaySceneStep(e, kPressScene) == kSceneFinished) {
      GoTo(e, StateOf(*e.eventList, other) == EventDone ? kAnswerStep : kQuietStep, 0);
    }
  } else if (PlaySceneStep(e, e.step < kAnswerStep ? kQuietScene : kAnswerScene) == kSceneFinished) {
    SetState(*e.eventList, self, EventDone);
    return EndDungeonScript(e, kNoTpCheck);
  }
  return FinishDungeonFrame(e, 7);
}

constexpr int kSwitches[] = {704, 705};
constexpr Page kRefusal[] = {
    {kCalvessaSlot, 0, L, {"…この魔法陣、動かないわ。"}},
    {kCalvessaSlot, kHembrelSlot, R, {"うーん、この魔法陣、", "何かの細工で動かなくなっているわ。"}},
    {kCalvessaSlot, kHembrelSlot, R, {"でも、そんなに手の込んだ", "細工じゃないみたい。", "この階層に細工を解く仕掛けが", "あると思うわ。"}},
    {kCalvessaSlot, kHembrelSlot, L, {"はあ……", "ただでさえ面倒な階層なのに。"}},
};
[[maybe_unused]] const bool kRefusalChecked = RegisterPages(706, kRefusal, 4);

// The circle to (x, y); the one at the top does not mark its landing explored.
int RunCircle(CEvent& e, int eventNo, int x, int y, int reveal) {
  return RunSealedCircle(e, eventNo, {.guards = kSwitches, .x = x, .y = y, .refusal = kRefusal, .reveal = reveal});
}

}  // namespace floor07_switches

CEvent704::CEvent704(CEventList* list) { LoadSealedCircle(*this, list, floor07_switches::kHembrelChara); }
int CEvent704::Run() { return floor07_switches::RunSwitch(*this, 704, 705); }

CEvent705::CEvent705(CEventList* list) { LoadSealedCircle(*this, list, floor07_switches::kHembrelChara); }
int CEvent705::Run() { return floor07_switches::RunSwitch(*this, 705, 704); }

CEvent706::CEvent706(CEventList* list) { LoadSealedCircle(*this, list, floor07_switches::kHembrelChara); }
int CEvent706::Run() { return floor07_switches::RunCircle(*this, 706, 24, 5, 1); }

CEvent707::CEvent707(CEventList* list) { LoadSealedCircle(*this, list, floor07_switches::kHembrelChara); }
int CEvent707::Run() { return floor07_switches::RunCircle(*this, 707, 24, 7, 0); }
