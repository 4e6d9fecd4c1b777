// Floor 7: the boss by the exit. Drubelle cheers at the way out, Hembrel
// warns of doom, and Calvessa admits she came for the fight; afterwards
// Drubelle gives the fallen foe a mock-solemn farewell.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor07/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Hembrel = 3;

constexpr SceneStep kSteps[] = {
    Say(L, Drubelle, 0, {"わーい、出口だー！"}),
    Say(R, Drubelle, Hembrel, {"小さな子供が一人で", "出口に向かって走り出すのは、", "破滅の前触れと決まってるの。", "Calvessaも覚えておきなさい。"}),
    Say(L, Calvessa, Hembrel, {"何の話よ？"}),
    Say(R, Calvessa, Hembrel, {"ほら、来るわよ。"}),
    Say(L, Calvessa, Hembrel, {"来るって、", "何が来るっていうのよ。"}),
    Say(R, Calvessa, Drubelle, {"地図にボスの印が出てたぜ。", "分かってて来たんだろ？"}),
    SayThenBattle(L, Calvessa, Drubelle, {"……まあね。"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, Drubelle, 0, {"さらば強敵よ……", "その怒りは炎となって、", "Calvessaの胸に刻まれた……"}),
    Say(R, Drubelle, Calvessa, {"何も刻まれてないわよ。", "勝手に刻まないで。"}),
    Say(L, Hembrel, Calvessa, {"さあ、先に進みましょう。"}),
    Say(R, Hembrel, Calvessa, {"え、それだけ？", "続きとか説明とかは", "ないの？"}),
    Say(L, Drubelle, Calvessa, {"このゲームに、そんなものが", "あると本気で思ってるのか？"}),
    Say(R, Drubelle, Calvessa, {"……ないわよね。"}),
};
constexpr Scene kScene = MakeScene(773, kSteps, 10, {26, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent773::CEvent773(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(4)});
}

int CEvent773::Run() {
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    SetState(*eventList, 773, EventDone);
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 7);
}
