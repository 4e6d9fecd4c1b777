// Floor 26's start scene: the floor's title card, then Calvessa and Drubelle
// give Tolvanne two ways to a fire fortress, and Pendrask's jab at wicked
// fairies flies past Glimova. The deepest floor reached becomes 26.
#include "events/floor26/events.h"
#include "events/arrival.h"
#include "events/scene.h"

using namespace script;

namespace event2600 {

constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kGlimovaSlot = 5;
constexpr int kPendraskSlot = 6;
constexpr int kTolvanneSlot = 7;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kCalvessaSlot, 0, {"炎の砦に行きたいなら、", "赤い蝶を追いかけなさい。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"いいや、炎の砦に行くなら", "白い蝶を追いかけるんだぜ。"}),
    Say(L, kTolvanneSlot, kDrubelleSlot, {"お二人とも、何のお話ですの？"}),
    Say(R, kTolvanneSlot, kDrubelleSlot, {"気にするな、こっちの話だぜ。"}),
    Say(L, kGlimovaSlot, kDrubelleSlot, {"嘘の道を教えて人をだますなんて、", "悪い妖精のすることなんだから！"}),
    Say(R, kGlimovaSlot, kPendraskSlot, {"面白がってカエルを凍らせる", "悪い妖精だっているでしょう！"}),
    Say(L, kGlimovaSlot, kPendraskSlot, {"えっ、そんな妖精までいるの！？", "ひどいやつね！", "あたいが懲らしめてやるんだから！"}),
    Say(R, kGlimovaSlot, kPendraskSlot, {"…………。"}),
    Say(L, kDrubelleSlot, kPendraskSlot, {"まったく、けしからんやつだぜ。"}),
};
constexpr Scene kScene = MakeScene(2600, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event2600

CEvent2600::CEvent2600(CEventList* list) {
  LoadPictures(*this, list,
               {File("img2/Event_EV2600_Graph1.png"), File("img2/Event_EV2600_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(7), Portrait(17), Portrait(3)});
}

int CEvent2600::Run() {
  return PlayArrivalScene(*this, event2600::kScene);
}
