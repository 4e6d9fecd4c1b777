// Floor 28's start scene: the floor's title card, then Drubelle mourns an
// unsung hero of another game until Calvessa puts the game talk off until
// they are home. The deepest floor reached becomes 28.
#include "events/floor28/events.h"
#include "events/arrival.h"
#include "events/scene.h"

using namespace script;

namespace event2800 {

constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kBolinzerSlot = 5;
constexpr int kIsmerdaSlot = 6;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kDrubelleSlot, 0, {"……勇者ガルディオ。"}),
    Say(R, kDrubelleSlot, kBolinzerSlot, {"いきなり何の話かしら？"}),
    Say(L, kDrubelleSlot, kBolinzerSlot, {"あんなに頑張ったのに、", "誰にも知られずに終わった勇者だぜ。"}),
    Say(R, kDrubelleSlot, kIsmerdaSlot, {"名の知れた遊戯の勇者など、", "半分は誰にも知られぬまま", "世界を救っているものだ。"}),
    Say(L, kDrubelleSlot, kIsmerdaSlot, {"そういう話じゃないんだぜ。", "まったく、狐ってやつは……"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"遊びの話は、", "家に帰ってからにしなさい。", "今は探索の途中でしょ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"分かったよ。Ismerda、", "続きは帰ってからだぜ。"}),
    Say(R, kDrubelleSlot, kIsmerdaSlot, {"こうやって騒ぎというものは", "起きていくのか……？"}),
};
constexpr Scene kScene = MakeScene(2800, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event2800

CEvent2800::CEvent2800(CEventList* list) {
  LoadPictures(*this, list,
               {File("img2/Event_EV2800_Graph1.png"), File("img2/Event_EV2800_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(10), Portrait(20)});
}

int CEvent2800::Run() {
  return PlayArrivalScene(*this, event2800::kScene);
}
