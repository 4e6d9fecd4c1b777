// Floor 22's start scene: the title card, then Bolinzer finds the stone
// floor too quiet and the party bickers over who goes first.
#include "events/floor22/events.h"
#include "events/scene.h"
#include "events/arrival.h"

using namespace script;

namespace event2200 {

constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kBolinzerSlot = 5;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kDrubelleSlot, 0, {"ここが二十二層か。", "ずいぶん静かなところだな。"}),
    Say(R, kDrubelleSlot, kBolinzerSlot, {"静かすぎるわ。", "何か仕掛けがありそうね。"}),
    Say(L, kCalvessaSlot, kBolinzerSlot, {"仕掛けなら、", "あんたの得意分野でしょ。"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"よし、先頭は任せたぜ。"}),
    Say(L, kBolinzerSlot, kDrubelleSlot, {"どうして私なのかしら。", "言い出したのはあなたでしょう？"}),
    Say(R, kBolinzerSlot, kCalvessaSlot, {"細かいことはいいのよ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"まあ、いつも通りってことだな。", "さっさと行こうぜ。"}),
};
constexpr Scene kScene = MakeScene(2200, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event2200

CEvent2200::CEvent2200(CEventList* list) {
  LoadPictures(*this, list, {File("img2/Event_EV2200_Graph1.png"), File("img2/Event_EV2200_Graph2.png"), Portrait(0), Portrait(1), Portrait(10)});
}

int CEvent2200::Run() {
  return PlayArrivalScene(*this, event2200::kScene);
}
