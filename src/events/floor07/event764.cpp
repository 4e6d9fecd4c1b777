// Floor 7: Azelbry, who picked a rare fight with the party to field-test her
// device, is found repairing it. When the party means to repay her she is
// gone in a white flash, promising a new device; her end opens the rare
// fight of floor 8 (811), which the battle's formations read.
#include "events/floor07/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Azelbry = 3;
constexpr int kFlashStep = 130;
constexpr int kFlashWork = 0;

constexpr SceneStep kSteps[] = {
    Say(L, 0, 0, {"ここをこうして……", "このネジをはめて、と……"}),
    Say(L, Azelbry, 0, {"……よし。", "これで直ったみたいね。"}),
    Say(R, Azelbry, Drubelle, {"何が直ったんだ？"}),
    Say(L, Azelbry, Drubelle, {"ひゅいっ！？"}),
    Say(L, Azelbry, Drubelle, {"な、なんだ、あんたたちか。", "いるならいるって", "言ってくれればいいのに。"}),
    Say(R, Azelbry, Calvessa, {"さっきのお礼を言いたくてね。"}),
    Say(L, Azelbry, Calvessa, {"さっき？", "……ああ、あれね。"}),
    Say(L, Azelbry, Calvessa, {"お礼なんていらないよ。", "作った機械の性能を試したくて、",
                               "ちょっと勝負を", "ふっかけてみただけだから。"}),
    Say(R, Azelbry, Drubelle, {"つまり、私たちは", "実験台だったってわけか。"}),
    Say(L, Calvessa, Drubelle, {"それなら、とびっきりの", "お礼をしてあげなくちゃね。"}),
    Say(R, Calvessa, Azelbry, {"ひえっ……", "人間って、本当に", "おっかないね。"}),
    Say(L, Drubelle, Azelbry, {"ずいぶん余裕そうだな。", "私たちに勝てるつもりか？"}),
    Say(R, Drubelle, Azelbry, {"勝つ必要なんてないのさ。", "こういうときは……", "こうするんだよ！"}),
    Say(R, Drubelle, 0, {"勝つ必要なんてないのさ。", "こういうときは……", "こうするんだよ！"}).StartingAt(4),
    Say(L, Drubelle, 0, {"うわっ！？", "……消えやがった。"}),
    Say(R, Drubelle, 0, {"逃げるが勝ち、ってね！", "三十六計逃げるに如かず！"}),
    Say(R, Drubelle, 0, {"今度は新しい機械を持って", "また来るからね！", "それじゃ、ばいばーい！"}),
    Say(L, Drubelle, 0, {"……まんまと", "してやられたな。"}),
    Say(R, Drubelle, Calvessa, {"ばいばーい、ですって……！", "あの発明家め……"}),
    Say(R, Drubelle, Calvessa, {"今度新しい機械を持って", "出てきたら、とっ捕まえて", "ぐるぐる巻きにしてやるわ！"}),
    Say(L, Drubelle, Calvessa, {"そうカリカリするなよ。", "さっさと先に進もうぜ。"}),
    Say(R, Drubelle, Calvessa, {"ふんっ！"}),
};
constexpr Scene kScene = MakeScene(764, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace

CEvent764::CEvent764(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(19)});
}

int CEvent764::Run() {
  // She is gone in a white flash that fades as it counts.
  return RunVanishingMeeting(*this, kScene, {764, 7, kFlashStep, kFlashWork});
}
