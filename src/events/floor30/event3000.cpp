// Floor 30's start scene: the floor's title card, then Wembric teases
// Drubelle with her floor name, Hembrel feels something unlike all floors
// before, and the party answers with fire. The deepest floor becomes 30.
#include "events/floor30/events.h"
#include "events/arrival.h"
#include "events/scene.h"

using namespace script;

namespace event3000 {

constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kWembricSlot = 5;
constexpr int kHembrelSlot = 6;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kWembricSlot, 0, {"終焉を告げる星々の大回廊……かい？"}),
    Say(R, kWembricSlot, kDrubelleSlot, {"しつこいぞ！", "Wembric、お前なんか大嫌いだぜ！"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"はっはっは。", "Drubelleをこんなふうに", "からかえる機会は貴重だからね。"}),
    Say(R, kWembricSlot, kDrubelleSlot, {"くそっ……", "ほんとに大嫌いだぜ。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"いい加減、", "ふざけるのはやめなさい。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"この階層は、", "今までのどの階層とも空気が違うわ。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"敵かしら？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"敵だな。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"……敵がいるのは当然でしょう。", "どの階層にだって", "敵はいたじゃない。"}),
    Say(L, kCalvessaSlot, kHembrelSlot, {"敵なら叩き潰すまでよ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"消し炭にしてやるぜ！"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"けほっ……", "あなたたちと話していても", "無駄だということが分かったわ。"}),
};
constexpr Scene kScene = MakeScene(3000, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event3000

CEvent3000::CEvent3000(CEventList* list) {
  // Wembric's picture is always the packed one, never a loose replacement.
  LoadPictures(*this, list,
               {File("img2/Event_EV3000_Graph1.png"), File("img2/Event_EV3000_Graph2.png"), Portrait(0),
                Portrait(1), File("img/Chara_Wembric_Stand.png"), Portrait(4)});
}

int CEvent3000::Run() {
  return PlayArrivalScene(*this, event3000::kScene);
}
