// Floor 8's start scene: the floor's title card, then the party grumbles at
// the dark and Vestrane cheers it on. The deepest floor becomes 8, the stars
// start again from none, floor 7's unarmed chests are armed, and with Nestiva
// in the party her scene on floor 9 waits.
#include "dungeon/event_list.h"
#include "events/floor07/chests.h"
#include "events/floor08/events.h"
#include "events/scene.h"
#include "party/cast.h"
#include "party/party.h"

using namespace script;

namespace event800 {

constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kBolinzerSlot = 5;
constexpr int kVestraneSlot = 6;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kDrubelleSlot, 0, {"うわ、真っ暗だな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"足元もろくに見えないわね。"}),
    Say(L, kBolinzerSlot, kCalvessaSlot, {"おまけに、やけに広いわね。", "端がまるで見えないわ。"}),
    Say(R, kBolinzerSlot, kVestraneSlot, {"暗くても広くても、", "一歩ずつ進めば大丈夫よ。", "みんなで手分けして、", "しっかり調べていきましょう！"}),
};
constexpr Scene kScene = MakeScene(800, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event800

CEvent800::CEvent800(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV800_Graph1.png"), File("img/Event_EV800_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(10), Portrait(9)});
}

int CEvent800::Run() {
  if (PlaySceneStep(*this, event800::kScene) == kSceneFinished) {
    CEventList& list = *eventList;
    CParty& party = *list.party;
    SetState(list, 800, EventDone);
    if (party.joined[cast::kNestiva] == 1) SetState(list, 918, EventArmed);
    EndDungeonScript(*this, kNoTpCheck);
    if (party.deepestFloor < 8) party.deepestFloor = 8;
    for (int& s : party.star) s = 0;
    floor7::ArmUnarmedChests(list);
    return 1;
  }
  return FinishDungeonFrame(*this, 8);
}
