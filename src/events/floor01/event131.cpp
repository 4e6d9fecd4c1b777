// Floor 1: darkness falls around the party, and a voice speaks out of it;
// the party leaves its owner be. It arms event 221 of floor 2.
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"
#include "shell/system.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Quenlith = 3;
constexpr int Hembrel = 4;

constexpr SceneStep kSteps[] = {
    Say(L, Calvessa, 0, {"……あら？"}),
    Say(R, Calvessa, Drubelle, {"ん、なんだ？"}),
    Say(L, Quenlith, Drubelle, {"なんだか、急に……"}),
    Say(R, Quenlith, Calvessa, {"……暗くなってきたわね。"}),
    Say(L, Drubelle, Calvessa, {"おい、どんどん暗くなってくぞ。"}),
    Say(R, Drubelle, Hembrel, {"もう真っ暗ね。", "何も見えないわ。"}),
    Say(L, Quenlith, Hembrel, {"まさか、敵の", "攻撃かしら？"}),
    Say(R, Quenlith, Drubelle, {"うわっ、何も見えないぜ！", "ど、どうするんだよ！？"}),
    Say(L, Calvessa, Drubelle, {"落ち着きなさいよ。", "騒いでも明るくならないわ。"}),
    Say(R, Calvessa, Hembrel, {"あら、魔法使いなのに", "暗闇が怖いの？"}),
    Say(L, Drubelle, Hembrel, {"こ、怖くなんかないぜ！"}),
    Say(R, Drubelle, 0, {"あははー、真っ暗だー！"}),
    Say(L, Calvessa, 0, {"……今の声、聞こえた？"}),
    Say(R, Calvessa, 0, {"誰かいるのかー？"}),
    Say(L, Drubelle, 0, {"この声、あいつか……"}),
    Say(R, Calvessa, 0, {"おなか空いたなー。"}),
    Say(L, Calvessa, 0, {"……。"}),
    Say(R, Calvessa, Drubelle, {"……。"}),
    Say(L, Calvessa, Drubelle,
        {"あの子を仲間にしたら、", "今の世界がどうなってるか、", "一から説明しなきゃいけないのよね。",
         "考えただけで疲れるわ。"}),
    Say(R, Calvessa, Drubelle, {"ああ、そうだな。", "あいつに説明するのは骨が折れるぜ。"}),
    Say(L, Calvessa, Drubelle, {"今はそっとしておきましょう。", "先を急ぐわよ。"}),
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

}  // namespace

CEvent131::CEvent131(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(2), Portrait(4)});
}

int CEvent131::Run() {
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
