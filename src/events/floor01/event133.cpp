// Floor 1: the first of the ten glowing butterflies.
#include "assets/manifest.h"
#include "dungeon/event_list.h"
#include "events/floor01/events.h"
#include "events/scene.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Hembrel = 3;

constexpr SceneStep kSteps[] = {
    Say(L, Drubelle, 0, {"おっ、見ろよ。", "蝶々が飛んでるぜ。"}),
    Say(R, Drubelle, Calvessa, {"不気味に光ってるけど、", "なんだか綺麗ね。"}),
    Say(L, Drubelle, Calvessa, {"お前に綺麗なものが", "分かるとは驚きだぜ。"}),
    Say(R, Drubelle, Hembrel,
        {"あの蝶の周りに、強い歪みを感じます。", "もしかして、Braskelleさんが", "言っていた蝶でしょうか？"}),
    Say(L, Drubelle, Hembrel, {"なら話は早いぜ。", "まとめて", "吹き飛ばしてやる！"}),
    Say(R, Drubelle, Calvessa, {"綺麗なのに、", "もったいないわね。"}),
    SayThenBattle(L, Hembrel, Calvessa, {"見た目に騙されないでください。", "油断していると", "痛い目を見ますよ。"}),
    BattleWait(),
    Pause(AfterBattleFrames),
    Say(L, Drubelle, 0, {"どうだ、", "私の魔法にかかれば楽勝だぜ！"}),
    Say(R, Drubelle, Calvessa, {"襲いかかったのは", "こっちが先だけどね。"}),
    Say(L, Hembrel, Calvessa, {"蝶は全部で", "十匹いるそうですよ。"}),
    Say(R, Hembrel, Drubelle, {"へえ。", "今ので何匹目だっけ？"}),
};
constexpr Scene kScene =
    MakeScene(133, kSteps, 10, {24, "bgm3/戦闘03.OGG", assets::music::kMidBossBattle});
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent133::CEvent133(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(4)});
}

int CEvent133::Run() {
  if (PlaySceneStep(*this, kScene) == SceneFinished) {
    SetState(*eventList, 133, EventDone);
    return EndDungeonScript(*this, TpCheck);
  }
  return FinishDungeonFrame(*this, 1);
}
