// Floor 21: the party finds Vardessa, who shut Gastova in beyond the
// circle after the power she gave her ran wild; Jorrith is carried off by
// Lirawen, and Vardessa joins to set her four control rods.
#include "dungeon/event_list.h"
#include "events/floor21/events.h"
#include "events/scene.h"
#include "events/templates_post_game.h"
#include "party/cast.h"

using namespace script;

namespace event2108 {

constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kLirawenSlot = 3;
constexpr int kVardessaSlot = 4;
constexpr int kJorrithSlot = 5;

// The two slots name the left and right pictures, and L or R tells which of them speaks; in Say(R,
// kVardessaSlot, kJorrithSlot, ...) the line is Jorrith's. Nobody has a fixed side: Vardessa
// starts on the left and later answers Calvessa from the right. A speech too long for one step
// goes on in the next with the same slots, as in her three steps on shutting Gastova in; no step
// here has more than four lines.
constexpr SceneStep kSteps[] = {
    Say(L, kCalvessaSlot, 0, {"あら？", "あそこにいるのは誰かしら。"}),
    Say(R, kCalvessaSlot, kLirawenSlot, {"あやや、Vardessa様！", "やっと見つけましたよ。"}),
    Say(L, kVardessaSlot, kLirawenSlot, {"おや、Lirawenじゃないか。", "それにTovarekの神殿の巫女まで。", "こんなところで何をしてるのかな？"}),
    Say(R, kVardessaSlot, kJorrithSlot, {"見つけたよ！", "あんた、そこを動くんじゃないよ！"}),
    Say(L, kVardessaSlot, kJorrithSlot, {"その顔は……", "Oxvaldeの猫だね。"}),
    Say(R, kVardessaSlot, kJorrithSlot, {"Gastovaがあんなになったのは", "あんたのせいじゃないか！"}),
    Say(L, kVardessaSlot, kJorrithSlot, {"分かってるよ。", "だからこそ神殿を出て、", "ここまで来たんだ。", "責任は取るつもりだよ。"}),
    Say(R, kVardessaSlot, kCalvessaSlot, {"……ちょっと待って。", "Gastovaに何があったのよ？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"話がややこしくなる前に、", "まずはその黒猫を", "黙らせた方がいいんじゃないか？"}),
    Say(R, kDrubelleSlot, kLirawenSlot, {"Vardessa様に楯突く方は、", "私がお相手します！"}),
    Say(L, kJorrithSlot, kLirawenSlot, {"ちょっと、何するのさ！", "放してってば！"}),
    Say(R, kJorrithSlot, kCalvessaSlot, {"Lirawen、", "そいつをどこかに連れてって。"}),
    Say(L, kLirawenSlot, kCalvessaSlot, {"はい、お任せください！"}),
    Say(R, kLirawenSlot, kJorrithSlot, {"ちょっと、放せってばー！"}),
    Say(L, kCalvessaSlot, kJorrithSlot, {"さて、静かになったわね。", "で、Vardessa。Gastovaのことと", "あんたが仕掛けた魔法陣のこと、", "説明してもらえる？"}),
    Say(R, kCalvessaSlot, kVardessaSlot, {"Gastovaなら、", "あの魔法陣の向こうに", "閉じ込めてあるよ。", "しばらくの間だけどね。"}),
    Say(R, kCalvessaSlot, kVardessaSlot, {"私たちがあの子に与えた力が、", "また暴れ出してね。", "なんとか止めようとは", "したんだけど。"}),
    Say(R, kCalvessaSlot, kVardessaSlot, {"力が強くなりすぎて、", "私にも手に負えなくなったんだ。", "だから、ひとまず", "閉じ込めておいたってわけだよ。"}),
    Say(L, kDrubelleSlot, kVardessaSlot, {"で、", "その後はどうするんだ？"}),
    Say(R, kDrubelleSlot, kVardessaSlot, {"あの魔法陣と、", "この辺りの階層の造りと、", "この制御棒を使えば", "なんとかなるはずだよ。"}),
    Say(R, kDrubelleSlot, kVardessaSlot, {"制御棒は全部で四本。", "この階層から二十四層まで、", "一本ずつ打ち込めば、", "Gastovaの力が少し弱まるんだ。"}),
    Say(L, kDrubelleSlot, kVardessaSlot, {"それぞれの階層の、どこに打ち込むんだ？"}),
    Say(R, kDrubelleSlot, kVardessaSlot, {"それは、", "歩いて探すしかないね。"}),
    Say(L, kDrubelleSlot, kVardessaSlot, {"うへえ……"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"しかも、それでも", "少し弱まるだけなのね。"}),
    Say(L, kVardessaSlot, kCalvessaSlot, {"弱まりさえすれば、", "あなたたちなら", "なんとかなるはずだよ。"}),
    Say(R, kVardessaSlot, kDrubelleSlot, {"……ん？", "いつの間にか、", "手伝うことにされてないか？"}),
    Say(L, kVardessaSlot, kDrubelleSlot, {"私も探索を手伝うよ。", "うまくいけば、", "Gastovaを仲間に", "引き込めるかもしれないしね。"}),
    Say(L, kVardessaSlot, kDrubelleSlot, {"というわけで、", "しばらく一緒に", "行かせてもらうよ。"}),
    Say(R, kVardessaSlot, kDrubelleSlot, {"まあ、他にやることも", "ないしな。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"……なんだか釈然としないわ。"}),
    JoinNotice("Vardessaが仲間に加わった！"),
};
constexpr Scene kScene = MakeScene(2108, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

// Handed to FinishJoin when the scene ends. Designated initializers have to follow the order in
// which JoinPresets declares its fields, and a field left out takes its default. The six resist
// values go by position, so their order matters as much as the numbers.
constexpr JoinPresets kPresets = {.recoveryRate = 12,
                                  .resist = {112, 123, 238, 145, 100, 126},
                                  .poisonResist = 24,
                                  .paralysisResist = 24,
                                  .silenceResist = 24,
                                  .deathResist = 8,
                                  .debuffResist = 8,
                                  .maxTp = 9};

}  // namespace event2108

// Portrait(35) is fourth and so kVardessaSlot, Portrait(26) is fifth and so kJorrithSlot. A
// picture added at the end leaves the existing slots as they are; one put in earlier shifts those
// after it.
CEvent2108::CEvent2108(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(18), Portrait(35), Portrait(26)});
}

int CEvent2108::Run() {
  using namespace event2108;
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    // Floor 21's start scene leaves the rod placements 2109 and 2205 off, so the rods are armed
    // here, once Vardessa has explained them.
    for (int rod : kRodEvents) SetState(*eventList, rod, EventArmed);
    // Run does not write state 2108 itself; the number goes to FinishJoin, whose result becomes
    // the return value.
    return FinishJoin(*this, 2108, cast::kVardessa, kPresets, kNoTpCheck);
  }
  return FinishDungeonFrame(*this, 21);
}
