// Floor 7: the boss by the exit. Drubelle cheers at the way out, Hembrel
// warns of doom, and Calvessa admits she came for the fight; afterwards
// Drubelle gives the fallen foe a mock-solemn farewell.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor07/events.h"
#include "events/scene.h"

using namespace script;

namespace event773 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kHembrelSlot = 3;

constexpr SceneStep kSteps[] = {
    Say(L, kDrubelleSlot, 0, {"わーい、出口だー！"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"小さな子供が一人で", "出口に向かって走り出すのは、", "破滅の前触れと決まってるの。", "Calvessaも覚えておきなさい。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"何の話よ？"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"ほら、来るわよ。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"来るって、", "何が来るっていうのよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"地図にボスの印が出てたぜ。", "分かってて来たんだろ？"}),
    SayThenBattle(L, kCalvessaSlot, kDrubelleSlot, {"……まあね。"}),
    BattleWait(),
    Pause(kAfterBattleFrames),
    Say(L, kDrubelleSlot, 0, {"さらば強敵よ……", "その怒りは炎となって、", "Calvessaの胸に刻まれた……"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"何も刻まれてないわよ。", "勝手に刻まないで。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"さあ、先に進みましょう。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"え、それだけ？", "続きとか説明とかは", "ないの？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"このゲームに、そんなものが", "あると本気で思ってるのか？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"……ないわよね。"}),
};
constexpr Scene kScene = MakeScene(773, kSteps, 10, {26, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event773

CEvent773::CEvent773(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(4)});
}

int CEvent773::Run() {
  if (PlaySceneStep(*this, event773::kScene) == kSceneFinished) {
    SetState(*eventList, 773, EventDone);
    return EndDungeonScript(*this, kTpCheck);
  }
  return FinishDungeonFrame(*this, 7);
}
