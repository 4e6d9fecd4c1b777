// Floor 14's start scene: the floor's title card, then a floor of many rooms
// that Tolvanne would rather clean; the deepest floor becomes 14.
#include "events/arrival.h"
#include "events/floor14/events.h"
#include "events/scene.h"

using namespace script;

namespace event1400 {

// Plays the arrival talk of floor 14 from a table built at compile time. The constructor loads six
// pictures, and the slots here count them from 1 in the order of that list, so the two must change
// together. Run keeps nothing itself and passes each call on to PlayArrivalScene.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kTolvanneSlot = 5;
constexpr int kIsmerdaSlot = 6;

// The banner comes first and uses the two card slots; the talk follows. Slot 0 in the first line
// leaves the right side empty.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kDrubelleSlot, 0, {"ここが十四層か。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"なんだか、", "妙に生活感のある場所ね。"}),
    Say(L, kIsmerdaSlot, kCalvessaSlot, {"油断するな。", "この階層は広いぞ。"}),
    Say(R, kIsmerdaSlot, kDrubelleSlot, {"広いって言ってもな、", "部屋がやたらと", "たくさんあるだけじゃないか。", "迷うほどじゃないぜ。"}),
    Say(L, kIsmerdaSlot, kDrubelleSlot, {"その部屋の数が問題なのだ。", "一つずつ調べていけ。"}),
    Say(R, kIsmerdaSlot, kTolvanneSlot, {"お部屋がたくさんあるのでしたら、", "お掃除のしがいが", "ございますわね。", "腕が鳴りますわ。"}),
    Say(L, kIsmerdaSlot, kTolvanneSlot, {"掃除をしに来たのではない。", "先へ進むぞ。"}),
};
constexpr Scene kScene = MakeScene(1400, kSteps, 10);
// Registers the scene during static initialisation; the bool is only there to make that happen.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1400

CEvent1400::CEvent1400(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV1400_Graph1.png"), File("img/Event_EV1400_Graph2.png"), Portrait(0), Portrait(1), Portrait(3), Portrait(20)});
}

int CEvent1400::Run() { return PlayArrivalScene(*this, event1400::kScene); }
