// Floor 25's start scene: the title card, then Wembric turns up where
// nobody expected him, with Kwellith close behind.
#include "events/floor25/events.h"
#include "events/scene.h"
#include "events/arrival.h"

using namespace script;

namespace event2500 {

// The scene opens with the two title cards, then the conversation, all played by the shared
// arrival player from the table below. Slots 1 and 2 belong to the cards, so the speakers start at
// 3.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kWembricSlot = 5;
constexpr int kKwellithSlot = 6;

// Drubelle and Calvessa trade sides partway through. Two L lines in a row therefore have different
// speakers: Drubelle asks about the shop from the left, then Calvessa answers from the left with
// Drubelle now on the right.
constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kCalvessaSlot, 0, {"……ねえ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"なんだよ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"あそこに誰かいない？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"……あれ、Wembricじゃないか？"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"やあ、君たち。"}),
    Say(R, kWembricSlot, kCalvessaSlot, {"あんた、いつの間に先回りしたのよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"店はどうしたんだよ、店は。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"どうせろくでもない用事でしょ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"だろうな。"}),
    Say(L, kWembricSlot, kDrubelleSlot, {"ははっ、ひどいなあ。", "ちょっと探し物をしてるだけだよ。"}),
    Say(R, kWembricSlot, kKwellithSlot, {"あらあら、探し物なら私も手伝うわよ？"}),
    Say(L, kWembricSlot, kKwellithSlot, {"……遠慮しておくよ。"}),
};
constexpr Scene kScene = MakeScene(2500, kSteps, 10);
// Nothing reads this value; it exists so that the registration runs when the file's globals are
// initialized.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event2500

CEvent2500::CEvent2500(CEventList* list) {
  LoadPictures(*this, list, {File("img2/Event_EV2500_Graph1.png"), File("img2/Event_EV2500_Graph2.png"), Portrait(0), Portrait(1), File("img/Chara_Wembric_Stand.png"), Portrait(30), Portrait(2), Portrait(22)});
}

int CEvent2500::Run() {
  return PlayArrivalScene(*this, event2500::kScene);
}
