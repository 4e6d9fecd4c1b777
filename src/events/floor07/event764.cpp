// Floor 7: Azelbry, who picked a rare fight with the party to field-test her
// device, is found repairing it. When the party means to repay her she is
// gone in a white flash, promising a new device; her end opens the rare
// fight of floor 8 (811), which the battle's formations read.
#include "events/floor07/events.h"
#include "events/scene.h"
#include "events/templates.h"

using namespace script;

namespace event764 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kAzelbrySlot = 3;
constexpr int kFlashStep = 130;
constexpr int kFlashWork = 0;

constexpr SceneStep kSteps[] = {
    Say(L, 0, 0, {"ここをこうして……", "このネジをはめて、と……"}),
    Say(L, kAzelbrySlot, 0, {"……よし。", "これで直ったみたいね。"}),
    Say(R, kAzelbrySlot, kDrubelleSlot, {"何が直ったんだ？"}),
    Say(L, kAzelbrySlot, kDrubelleSlot, {"ひゅいっ！？"}),
    Say(L, kAzelbrySlot, kDrubelleSlot, {"な、なんだ、あんたたちか。", "いるならいるって", "言ってくれればいいのに。"}),
    Say(R, kAzelbrySlot, kCalvessaSlot, {"この前のお礼を言いたくてね。"}),
    Say(L, kAzelbrySlot, kCalvessaSlot, {"この前？", "……ああ、あれね。"}),
    Say(L, kAzelbrySlot, kCalvessaSlot, {"お礼なんていらないよ。", "作った機械の性能を試したくて、",
                               "ちょっと勝負を", "ふっかけてみただけだから。"}),
    Say(R, kAzelbrySlot, kDrubelleSlot, {"つまり、私たちは", "実験台だったってわけか。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"それなら、とびっきりの", "お礼をしてあげなくちゃね。"}),
    Say(R, kCalvessaSlot, kAzelbrySlot, {"ひえっ……", "人間って、本当に", "おっかないね。"}),
    Say(L, kDrubelleSlot, kAzelbrySlot, {"ずいぶん余裕そうだな。", "私たちに勝てるつもりか？"}),
    Say(R, kDrubelleSlot, kAzelbrySlot, {"勝つ必要なんてないのさ。", "こういうときは……", "こうするんだよ！"}),
    Say(R, kDrubelleSlot, 0, {"勝つ必要なんてないのさ。", "こういうときは……", "こうするんだよ！"}).StartingAt(4),
    Say(L, kDrubelleSlot, 0, {"うわっ！？", "……消えやがった。"}),
    Say(R, kDrubelleSlot, 0, {"逃げるが勝ち、ってね！", "三十六計逃げるに如かず！"}),
    Say(R, kDrubelleSlot, 0, {"今度は新しい機械を持って", "また来るからね！", "それじゃ、ばいばーい！"}),
    Say(L, kDrubelleSlot, 0, {"……まんまと", "してやられたな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"ばいばーい、ですって……！", "あの発明家め……"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"今度新しい機械を持って", "出てきたら、とっ捕まえて", "ぐるぐる巻きにしてやるわ！"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"そうカリカリするなよ。", "さっさと先に進もうぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"ふんっ！"}),
};
constexpr Scene kScene = MakeScene(764, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event764

CEvent764::CEvent764(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(19)});
}

int CEvent764::Run() {
  using namespace event764;
  // She is gone in a white flash that fades as it counts.
  return RunVanishingMeeting(*this, kScene, {764, 7, kFlashStep, kFlashWork});
}
