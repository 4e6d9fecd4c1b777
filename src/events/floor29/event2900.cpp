// Floor 29's start scene: the floor's title card, then Drubelle wants a
// floor name that sounds like the climax, proposes one, and regrets it as
// the others shout it. The deepest floor reached becomes 29.
#include "events/floor29/events.h"
#include "events/arrival.h"
#include "events/scene.h"

using namespace script;

namespace event2900 {

constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kWembricSlot = 5;
constexpr int kVestraneSlot = 6;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kDrubelleSlot, 0, {"なあ、ここまでの階層の名前、", "どれも最後の決戦って感じが", "しないと思わないか？"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"どういう意味だい？"}),
    Say(L, kDrubelleSlot, kWembricSlot, {"もっとこう、格好いい名前で", "いよいよクライマックスだって", "感じがほしいんだぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"「異世界」とか「鍵」とか、", "それっぽい言葉は入ってるじゃない。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"でも最後に来るのが「逃走路」だぜ？", "後ろ向きな言葉で", "締めくくるのはどうかと思うぞ。"}),
    Say(R, kDrubelleSlot, kWembricSlot, {"じゃあDrubelleは、", "どんな名前ならいいんだい？"}),
    Say(L, kDrubelleSlot, kWembricSlot, {"そうだな……", "「終焉を告げる星々の大回廊」", "なんてどうだ？"}),
    Say(R, kDrubelleSlot, kVestraneSlot, {"終焉を告げる……", "星々の大回廊……！"}),
    Say(L, kCalvessaSlot, kVestraneSlot, {"終焉を告げる星々の大回廊！"}),
    Say(R, kCalvessaSlot, kWembricSlot, {"終焉を告げる星々の大回廊！", "終焉を告げる星々の大回廊！", "いやあ、さすがDrubelleだね。"}),
    Say(L, kDrubelleSlot, kWembricSlot, {"頼むから、", "もうやめてくれ……"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"終焉を告げる星々の大回廊！"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"やめろって", "言ってるだろーっ！"}),
};
constexpr Scene kScene = MakeScene(2900, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event2900

CEvent2900::CEvent2900(CEventList* list) {
  // Wembric's picture is always the packed one, never a loose replacement.
  LoadPictures(*this, list,
               {File("img2/Event_EV2900_Graph1.png"), File("img2/Event_EV2900_Graph2.png"), Portrait(0),
                Portrait(1), File("img/Chara_Wembric_Stand.png"), Portrait(9)});
}

int CEvent2900::Run() {
  return PlayArrivalScene(*this, event2900::kScene);
}
