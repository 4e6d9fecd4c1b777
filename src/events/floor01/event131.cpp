// Floor 1: darkness falls around the party, and a voice speaks out of it;
// the party leaves its owner be. It arms event 221 of floor 2.
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"
#include "shell/system.h"

using namespace script;

namespace event131 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kHembrelSlot = 4;

constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"……あら？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ん、なんだ？"}),
    Say(L, kQuenlithSlot, kDrubelleSlot, {"なんだか、急に……"}),
    Say(R, kQuenlithSlot, kCalvessaSlot, {"……暗くなってきたわね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"おい、どんどん暗くなってくぞ。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"もう真っ暗ね。", "何も見えないわ。"}),
    Say(L, kQuenlithSlot, kHembrelSlot, {"まさか、敵の", "攻撃かしら？"}),
    Say(R, kQuenlithSlot, kDrubelleSlot, {"うわっ、何も見えないぜ！", "ど、どうするんだよ！？"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"落ち着きなさいよ。", "騒いでも明るくならないわ。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"あら、魔法使いなのに", "暗闇が怖いの？"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"こ、怖くなんかないぜ！"}),
    Say(R, kDrubelleSlot, 0, {"あははー、真っ暗だー！"}),
    Say(L, kCalvessaSlot, 0, {"……今の声、聞こえた？"}),
    Say(R, kCalvessaSlot, 0, {"誰かいるのかー？"}),
    Say(L, kDrubelleSlot, 0, {"この声、あいつか……"}),
    Say(R, kCalvessaSlot, 0, {"お腹空いたなー。"}),
    Say(L, kCalvessaSlot, 0, {"…………。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"…………。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot,
        {"あの子を仲間にしたら、", "今の世界がどうなってるか、", "一から説明しなきゃいけないのよね。",
         "考えただけで疲れるわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ああ、そうだな。", "あいつに説明するのは骨が折れるぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"今はそっとしておきましょう。", "先を急ぐわよ。"}),
};
constexpr Scene kScene = MakeScene(131, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

// The darkness of each step: alpha base + perFrame × c, c the page's counter
// after this frame's count (1-4). It deepens while the talk starts, stays
// black, and lifts again as the voice fades.
struct Darkness {
  int base;
  int perFrame;
};
constexpr Darkness kDarkness[] = {
    {0, 10},   {40, 10},  {80, 10},  {120, 10},  {160, 10}, {200, 10}, {255, 0},
    {255, 0},  {255, 0},  {255, 0},  {255, 0},   {255, 0},  {255, 0},  {240, -10},
    {200, -10}, {160, -10}, {120, -30},
};
constexpr int kDarkSteps = sizeof kDarkness / sizeof kDarkness[0];

}  // namespace event131

CEvent131::CEvent131(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(4)});
}

int CEvent131::Run() {
  using namespace event131;
  DrawDungeonView(*this);
  if (step >= 0 && step < kDarkSteps) {
    const int c = frameCounter < kDialogueSlide ? frameCounter + 1 : kDialogueSlide;
    const Darkness& d = kDarkness[step];
    DrawOverlay(eventList->system->blackScreen, 1, d.base + d.perFrame * c, 0);
  }
  if (RunSceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 131, EventDone);
    SetState(*eventList, 221, EventArmed);
    return EndDungeonScript(*this, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
