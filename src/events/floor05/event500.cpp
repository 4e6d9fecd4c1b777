// Floor 5's start scene: the floor's title card, then the floor smells of
// sake and Drubelle means to search every corner. The deepest floor reached
// becomes 5.
#include "events/floor05/events.h"
#include "events/arrival.h"
#include "events/scene.h"

using namespace script;

namespace event500 {

constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kQuenlithSlot = 5;
constexpr int kHembrelSlot = 6;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kDrubelleSlot, 0, {"くんくん……", "この階層、酒の匂いがするぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"お酒があるのね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"こいつは隅から隅まで", "探し回るしかないな。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"Hembrel、入れ物は", "持ってきているかしら？"}),
    Say(L, kHembrelSlot, kQuenlithSlot, {"持ってきていないし、", "持っていくつもりもないわ。"}),
};
constexpr Scene kScene = MakeScene(500, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event500

CEvent500::CEvent500(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV500_Graph1.png"), File("img/Event_EV500_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(2), Portrait(4)});
}

int CEvent500::Run() {
  return PlayArrivalScene(*this, event500::kScene);
}
