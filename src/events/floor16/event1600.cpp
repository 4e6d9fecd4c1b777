// Floor 16's start scene: the floor's title card, then walls of a stuff no
// one knows, and Drubelle's itch to touch it; the deepest floor becomes 16.
#include "events/arrival.h"
#include "events/floor16/events.h"
#include "events/scene.h"

using namespace script;

namespace event1600 {

// Slots 1 and 2 belong to the title card's two pictures, and the six speakers follow in the order
// of the constructor's list.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kQuenlithSlot = 5;
// Slot 6 is Portrait(10) and slot 7 is Portrait(21): a slot says where a picture stands in the
// list, not whose number it has.
constexpr int kBolinzerSlot = 6;
constexpr int kHalveskSlot = 7;
constexpr int kMorvaineSlot = 8;

// The banner has to stay the first entry, ahead of the talk; it is the one step that uses the card
// slots.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kDrubelleSlot, 0, {"なんだ、ここは？"}),
    Say(L, kDrubelleSlot, 0, {"壁も床も、", "見たことのない材質だぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"触らないほうがいいわよ。", "何が起きるか分からないわ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"珍しいものを見たら", "触ってみたくなるのが", "魔法使いってもんさ。"}),
    Say(R, kDrubelleSlot, kHalveskSlot, {"やめておきなさい。", "あなたの家のがらくたとは違うのよ。"}),
    Say(L, kMorvaineSlot, kHalveskSlot, {"Halvesk、", "言い過ぎではないかしら？"}),
    Say(R, kMorvaineSlot, kQuenlithSlot, {"いいえ、言い足りないくらいよ。", "この魔法使い、手癖が悪いもの。"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"ひどい言われようだな。", "借りてるだけだぜ。"}),
    Say(R, kDrubelleSlot, kBolinzerSlot, {"返ってきたためしがないのよ。", "私の本も、", "まだ返してもらっていないわ。"}),
    Say(L, kDrubelleSlot, kBolinzerSlot, {"……死ぬまで借りるだけさ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"はいはい、そこまで。", "先に進むわよ。"}),
    Say(L, kHalveskSlot, kCalvessaSlot, {"そうね。", "足元には気をつけなさい。"}),
};
constexpr Scene kScene = MakeScene(1600, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event1600

CEvent1600::CEvent1600(CEventList* list) {
  // Eight pictures for slots 1 to 8. A new speaker is best added at the end, which leaves the
  // existing slots as they are.
  LoadPictures(*this, list,
               {File("img/Event_EV1600_Graph1.png"), File("img/Event_EV1600_Graph2.png"), Portrait(0), Portrait(1), Portrait(2), Portrait(10), Portrait(21), Portrait(22)});
}

// Nothing is kept or decided here: PlayArrivalScene gets the scene and its result is passed
// straight back.
int CEvent1600::Run() { return PlayArrivalScene(*this, event1600::kScene); }
