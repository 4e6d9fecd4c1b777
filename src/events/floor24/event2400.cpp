// Floor 24's start scene: the title card, then Quenlith is tired of
// walking and Calvessa agrees for once.
#include "events/floor24/events.h"
#include "events/scene.h"
#include "events/arrival.h"

using namespace script;

namespace event2400 {

// The start scene is plain data that Run passes to the arrival player. Its slots are tied to the
// pictures only by the order of the constructor's list.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kQuenlithSlot = 5;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kDrubelleSlot, 0, {"二十四層に到着だぜ！"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"元気ね、あんたは。", "私はもう、", "歩くのに飽きてきたわ。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"珍しく気が合うじゃない。", "私も同じ気分よ。"}),
    Say(R, kQuenlithSlot, kDrubelleSlot, {"文句を言っても", "階層は減らないぜ。", "ほら、行くぞ。"}),
};
constexpr Scene kScene = MakeScene(2400, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event2400

CEvent2400::CEvent2400(CEventList* list) {
  // Slots are places in this list, not portrait numbers: Portrait(2) stands at 5 and at 7, and
  // Quenlith's lines use 5. A picture inserted earlier would shift the slots after it.
  LoadPictures(*this, list, {File("img2/Event_EV2400_Graph1.png"), File("img2/Event_EV2400_Graph2.png"), Portrait(0), Portrait(1), Portrait(2), Portrait(10), Portrait(2), Portrait(22)});
}

int CEvent2400::Run() {
  return PlayArrivalScene(*this, event2400::kScene);
}
