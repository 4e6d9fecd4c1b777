// Floor 1: one of the giant insects Zobrelle asked the party to get rid of.
// It ends like a story, without the TP check of the other battles.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Tolvanne = 3;

constexpr SceneStep kSteps[] = {
    Say(L, Calvessa, 0, {"うわっ、何あれ！？"}),
    Say(R, Calvessa, Drubelle, {"でっかい虫だな。", "背中に気味の悪い", "模様があるぜ。"}),
    Say(L, Tolvanne, Drubelle, {"もしかして、Zobrelleさんが", "話していた虫でしょうか？"}),
    Say(R, Tolvanne, Drubelle, {"……ああ、", "たぶん、そうだろうな。"}),
    Say(L, Calvessa, Drubelle, {"で、Zobrelleは", "あの虫をどうしてほしいって", "言ってたんだっけ？"}),
    Say(R, Calvessa, Tolvanne, {"全部退治してほしい、", "とかなんとか。"}),
    SayThenBattle(L, Drubelle, Tolvanne, {"退治なら", "私たちの得意分野だぜ。", "任せとけ！"}),
    BattleWait(),
    Pause(AfterBattleFrames),
    Say(L, Calvessa, 0, {"退治完了ね。"}),
    Say(R, Calvessa, Tolvanne, {"全部で四匹いるそうですが、", "これは何匹目でしょうね？"}),
};
constexpr Scene kScene =
    MakeScene(130, kSteps, 10, {12, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent130::CEvent130(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(3)});
}

int CEvent130::Run() {
  if (PlaySceneStep(*this, kScene) == SceneFinished) {
    SetState(*eventList, 130, EventDone);
    return EndDungeonScript(*this, NoTpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
