// Floor 9's start scene: the floor's title card, then three of the party act
// out a villain's threat that ends in the floor's name, and nobody will answer
// them. The deepest floor becomes 9 and floor 7's unarmed chests are armed.
#include "dungeon/event_list.h"
#include "events/floor07/chests.h"
#include "events/floor09/events.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event900 {

constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kQuenlithSlot = 5;
constexpr int kHembrelSlot = 6;
constexpr int kBolinzerSlot = 7;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kDrubelleSlot, 0, {"よくぞここまで来た……"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"だが、その快進撃もここまで。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"おとなしく観念して……", "死ぬがよい！"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"……決まったな。"}),
    Say(L, kQuenlithSlot, kDrubelleSlot, {"ええ、ばっちりね。"}),
    Say(R, kQuenlithSlot, kHembrelSlot, {"…………。"}),
    Say(L, kBolinzerSlot, kHembrelSlot, {"……ねえ、今のには", "どう返せばいいのかしら？"}),
    Say(R, kBolinzerSlot, kDrubelleSlot, {"ここの名前だよ。", "死ぬがよい大迷宮、ってな。"}),
    Say(R, kBolinzerSlot, kDrubelleSlot, {"せっかく三人で", "悪役ごっこをしてやったんだ。", "少しは乗ってくれても",
                                "いいんじゃないか？"}),
    Say(L, kBolinzerSlot, kDrubelleSlot, {"……Hembrel、", "この人たちの相手はお願いするわ。"}),
    Say(R, kBolinzerSlot, kHembrelSlot, {"お断りよ。", "私も付き合いきれないわ。"}),
};
constexpr Scene kScene = MakeScene(900, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event900

CEvent900::CEvent900(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV900_Graph1.png"), File("img/Event_EV900_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(2), Portrait(4), Portrait(10)});
}

int CEvent900::Run() {
  if (PlaySceneStep(*this, event900::kScene) == kSceneFinished) {
    CEventList& list = *eventList;
    CParty& party = *list.party;
    SetState(list, 900, EventDone);
    EndDungeonScript(*this, kNoTpCheck);
    if (party.deepestFloor < 9) party.deepestFloor = 9;
    floor7::ArmUnarmedChests(list);
    return 1;
  }
  return FinishDungeonFrame(*this, 9);
}
