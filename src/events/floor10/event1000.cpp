// Floor 10's start scene: the floor's title card, then the party finds no
// trace of those it follows, only machinery, and teases Calvessa for her
// eagerness. The events of floors 10 to 20 are armed, the stars start again
// from none, floor 7's unarmed chests are armed and the deepest floor
// becomes 10.
#include "dungeon/event_list.h"
#include "events/floor07/chests.h"
#include "events/floor10/events.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event1000 {

constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kQuenlithSlot = 5;
constexpr int kTolvanneSlot = 6;
constexpr int kHembrelSlot = 7;
constexpr int kBolinzerSlot = 8;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kTolvanneSlot, 0, {"追いかけている方々の姿は", "見当たりませんわね。", "もっと奥でしょうか。"}),
    Say(R, kTolvanneSlot, kDrubelleSlot, {"代わりに、妙な仕掛けが", "あちこちに転がってるぜ。", "鉄くさい階層だな。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, {"この先にも、仕掛けが", "たくさん待っていそうね。", "気をつけて進みましょう。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"少なくとも、あいつらが", "もっと奥にいるってことは", "分かったわけでしょ。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"だったら追いかけるだけよ。", "さあ、さっさと行きましょ！"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"あら、珍しく", "やる気じゃないの。"}),
    Say(R, kQuenlithSlot, kTolvanneSlot, {"明日は槍でも降りそうですわね。"}),
    Say(L, kDrubelleSlot, kTolvanneSlot, {"まったくだ。", "いつもなら真っ先に", "帰りたがるくせにな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"うるさいわね。", "私だってたまにはやる気になるのよ。"}),
    Say(L, kHembrelSlot, kCalvessaSlot, {"たまに、なのね……"}),
    Say(R, kHembrelSlot, kQuenlithSlot, {"たまに、なのね。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"いいから行くわよ！"}),
};
constexpr Scene kScene = MakeScene(1000, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

// The events of floors 10 to 20 that become armed here, whatever their state.
constexpr struct {
  int first;
  int last;
} kArmed[] = {
    {1002, 1017}, {1021, 1035}, {1100, 1141}, {1203, 1224}, {1226, 1227}, {1229, 1230},
    {1233, 1240}, {1300, 1302}, {1304, 1310}, {1318, 1332}, {1334, 1347}, {1400, 1404},
    {1411, 1411}, {1414, 1421}, {1500, 1502}, {1504, 1504}, {1506, 1528}, {1600, 1602},
    {1604, 1630}, {1700, 1774}, {1800, 1802}, {1804, 1816}, {1900, 1910}, {1916, 1931},
    {2001, 2010}, {2012, 2019},
};

}  // namespace event1000

CEvent1000::CEvent1000(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV1000_Graph1.png"), File("img/Event_EV1000_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(2), Portrait(3), Portrait(4), Portrait(10)});
}

int CEvent1000::Run() {
  if (PlaySceneStep(*this, event1000::kScene) == kSceneFinished) {
    CEventList& list = *eventList;
    CParty& party = *list.party;
    SetState(list, 1000, EventDone);
    EndDungeonScript(*this, kNoTpCheck);
    for (const auto& run : event1000::kArmed) {
      for (int n = run.first; n <= run.last; ++n) SetState(list, n, EventArmed);
    }
    for (int& s : party.star) s = 0;
    floor7::ArmUnarmedChests(list);
    if (party.deepestFloor < 10) party.deepestFloor = 10;
    return 1;
  }
  return FinishDungeonFrame(*this, 10);
}
