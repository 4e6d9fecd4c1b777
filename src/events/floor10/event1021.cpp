// Floor 10: Vestrane senses souls she has met before. Until her battle count
// passes 200 she only wonders about them (and the scene waits for the next
// visit); afterwards the party sees a black cat and a great spirit vanish in
// a flash, and the presence with them. The last of the four scenes of that
// thread to end opens floor 14's sequel.
#include "dungeon/event_list.h"
#include "events/floor10/events.h"
#include "events/scene.h"
#include "events/soul_thread.h"

using namespace script;

namespace event1021 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kVestraneSlot = 3;
constexpr int kVestraneChara = 9;
constexpr int kWonderStep = 10;
constexpr int kVanishStep = 300;
constexpr int kFlashStep = 320;

constexpr SceneStep kWonder[] = {
    Say(L, kVestraneSlot, 0, {"……あれ？", "ここは、いったい……"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"Vestrane？", "どうかしたの？"}),
    Say(L, kVestraneSlot, kCalvessaSlot, {"今、なんだか嫌な魂の", "気配を感じたの。", "前にも会ったことのある気配……"}),
    Say(L, kVestraneSlot, kCalvessaSlot, {"でも、そんなはずは", "ないわ。", "Selvinde様が見張っているもの。", "たぶん気のせいね。"}),
    Say(R, kVestraneSlot, kDrubelleSlot, {"気のせいって言うときは、", "だいたい後で", "面倒なことになるんだよな。",
                                "お約束ってやつだぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"そうね。", "で、その気配って", "どんな感じだったの？"}),
    Say(R, kCalvessaSlot, kVestraneSlot, {"……分かったわ。", "話してあげる。"}),
    Say(R, kCalvessaSlot, kVestraneSlot, {"今回の騒ぎの少し前に、", "大層な名前を名乗る", "十一体の変な幽霊が", "冥界に攻め込んできたのよ。"}),
    Say(R, kCalvessaSlot, kVestraneSlot, {"私とSelvinde様で", "全員捕まえたんだけど、", "さっきの気配は", "その幽霊たちにそっくりだったわ。"}),
    Say(L, kDrubelleSlot, kVestraneSlot, {"そいつらが逃げ出して、", "この辺をうろついてるんじゃないか？"}),
    Say(R, kDrubelleSlot, kVestraneSlot, {"ありえないわ。", "Selvinde様が体と魂を", "別々に封じているもの。"}),
    Say(L, kCalvessaSlot, kVestraneSlot, {"へえ、Selvindeも", "やるときはやるのね。"}),
    Say(R, kCalvessaSlot, kVestraneSlot, {"でも、話しているうちに", "また気になってきたわ。", "あの気配は何だったのかしら……"}),
};
constexpr SceneStep kVanish[] = {
    Say(L, kCalvessaSlot, 0, {"……あら？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"ずっと先に、黒い猫と", "でっかい霊がいるぜ。", "なんだ、あいつら？"}),
    Own(),  // the flash over the page above
    Say(L, kCalvessaSlot, kDrubelleSlot, {"……猫も霊も消えちゃったわ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"跡形もなく消えちまったな。"}),
    Say(L, kVestraneSlot, kDrubelleSlot, {"……あっ。"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"今度は何よ？"}),
    Say(L, kVestraneSlot, kCalvessaSlot, {"ここに漂っていた変な魂の", "気配が、消えているわ。"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"……話が見えないわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"きっと、猫のそばにいた霊が", "とびきりの悪霊だったんだな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"で、あの猫は悪霊を懲らしめる", "正義の化け猫だったのよ。"}),
    Say(L, kVestraneSlot, kCalvessaSlot, {"……ますます", "話が見えないわ。"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"冗談に決まってるでしょ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"結局、何だったんだろうな。", "分からないってのは気持ち悪いぜ。"}),
};
constexpr Scene kWonderScene = MakeScene(1021, kWonder, 10).NumberedFrom(kWonderStep);
constexpr Scene kVanishScene = MakeScene(1021, kVanish, 10).NumberedFrom(kVanishStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kWonderScene) && RegisterScene(kVanishScene);
constexpr SoulSighting kSighting = {.eventNo = 1021,
                                    .keyChara = kVestraneChara,
                                    .shortScene = &kWonderScene,
                                    .fullScene = &kVanishScene,
                                    .flashStep = kFlashStep};

}  // namespace event1021

CEvent1021::CEvent1021(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(9)});
}

int CEvent1021::Run() { return RunSoulSighting(*this, event1021::kSighting); }
