// Floor 6's start scene: the floor's title card, then the party argues over
// the best food of autumn until Tolvanne gives up. The deepest floor reached
// becomes 6.
#include "events/floor06/events.h"
#include "events/arrival.h"
#include "events/scene.h"

using namespace script;

namespace event600 {

// Slots count from 1 in the order of the LoadPictures list in the constructor: the cards are 1 and
// 2, and kBolinzerSlot = 5 is the fifth entry, Portrait(10). Change the two together, or a line
// appears with the wrong face.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kBolinzerSlot = 5;
constexpr int kGlimovaSlot = 6;
constexpr int kVestraneSlot = 7;
constexpr int kTolvanneSlot = 8;
constexpr int kQuenlithSlot = 9;

// The card comes before the talk because steps play in array order. The 0 in the first Say names
// no picture, as slots begin at 1.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kBolinzerSlot, 0, {"秋の味覚といえば、やっぱり栗よね。"}),
    Say(R, kBolinzerSlot, kGlimovaSlot, {"あたいは断然、", "焼き芋よ！"}),
    Say(R, kBolinzerSlot, kGlimovaSlot, {"落ち葉を集めて火をつけて、", "ほくほくに焼けたのを", "ふーふーしながら食べるのよ！"}),
    Say(L, kVestraneSlot, kGlimovaSlot, {"それは", "おいしそうね。"}),
    Say(R, kVestraneSlot, kDrubelleSlot, {"いやいや、", "秋といえばきのこだろ。", "焼いてよし、煮てよし、", "鍋に入れてもよしだぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"私は果物ね。", "それにお煎餅と", "熱いお茶があれば十分よ。"}),
    Say(R, kCalvessaSlot, kGlimovaSlot, {"焼き芋が一番だって！", "絶対そうなんだから！"}),
    Say(L, kTolvanneSlot, kGlimovaSlot, {"あの、探索の方は……"}),
    Say(R, kTolvanneSlot, kBolinzerSlot, {"栗ご飯も", "捨てがたいわね。"}),
    Say(L, kDrubelleSlot, kBolinzerSlot, {"きのこご飯なら", "もっとうまいぜ。"}),
    Say(R, kDrubelleSlot, kTolvanneSlot, {"お嬢様、", "皆様をまとめてくださいませ。"}),
    Say(L, kQuenlithSlot, kTolvanneSlot, {"みんな、", "ちょっと聞きなさい。"}),
    Say(L, kQuenlithSlot, kTolvanneSlot, {"秋の味覚といえば、", "新米に決まっているでしょう。"}),
    Say(R, kQuenlithSlot, kGlimovaSlot, {"あっ、新米もいいな！", "あたいもそっちにする！"}),
    Say(L, kDrubelleSlot, kGlimovaSlot, {"いいや、", "やっぱりきのこだぜ。", "これだけは譲れないな。"}),
    Say(R, kDrubelleSlot, kTolvanneSlot, {"……もう、", "お好きになさいませ。"}),
};
constexpr Scene kScene = MakeScene(600, kSteps, 10);
// Nothing reads this constant; it exists so that RegisterScene runs once while the program's
// statics are initialised.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event600

CEvent600::CEvent600(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV600_Graph1.png"), File("img/Event_EV600_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(10), Portrait(7), Portrait(9), Portrait(3), Portrait(2)});
}

// The ending is left to PlayArrivalScene as well, and its result goes straight back to the caller.
int CEvent600::Run() {
  return PlayArrivalScene(*this, event600::kScene);
}
