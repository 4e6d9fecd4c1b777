// Floor 20's start scene, armed by the last seal guardian beaten: the title
// card, then the party feels the chaos ahead and sets off for the finale in
// its own way. The deepest floor becomes 20, the final event is armed, the
// stars are cleared for the ending to award, and floor 7's unarmed chests
// are armed.
#include "dungeon/event_list.h"
#include "events/floor07/chests.h"
#include "events/floor20/events.h"
#include "events/arrival.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event2000 {

constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kZintaraSlot = 5;
constexpr int kIsmerdaSlot = 6;
constexpr int kBolinzerSlot = 7;
constexpr int kKwellithSlot = 8;
constexpr int kWembricSlot = 9;
constexpr int kQuenlithSlot = 10;
constexpr int kVestraneSlot = 11;
constexpr int kFloor = 20;
constexpr int kFinalEvent = 2019;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kCalvessaSlot, 0, {"はあ……", "長い道のりだったわね。"}),
    Say(R, kCalvessaSlot, kKwellithSlot, {"ようやく着いたのかしら？"}),
    Say(L, kWembricSlot, kKwellithSlot, {"……感じるよ。", "とてつもない力だ。"}),
    Say(L, kWembricSlot, kKwellithSlot, {"あらゆる属性が、", "まったくの無秩序に混ざり合っているね。"}),
    Say(R, kWembricSlot, kZintaraSlot, {"Ivrelle……", "どうか無事でいて……"}),
    Say(L, kKwellithSlot, kZintaraSlot, {"大丈夫よ。", "Ivrelleは必ず", "私たちが助け出してみせるわ。"}),
    Say(R, kKwellithSlot, kBolinzerSlot, {"ついでに、この面倒な騒ぎも", "片付けてしまいたいわね。"}),
    Say(L, kVestraneSlot, kBolinzerSlot, {"そうすれば、Oboroyaも元どおりね。"}),
    Say(R, kVestraneSlot, kCalvessaSlot, {"一石三鳥ってやつね。", "いい言葉だわ。"}),
    Say(L, kQuenlithSlot, kCalvessaSlot, {"ところで、", "うちの屋敷の修理代は", "誰に払わせようかしら？"}),
    Say(R, kQuenlithSlot, kWembricSlot, {"君たちには……", "最後の最後まで、", "呆れて言葉も出ないよ。"}),
    Say(L, kDrubelleSlot, kWembricSlot, {"ははっ、", "Calvessaが本気になったら、", "Oboroyaなんて一秒で", "おしまいだぜ？"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"そうそう。", "私が本気を出せば一瞬よ。", "今回の騒ぎだって、", "いつもと何も変わらないわ。"}),
    Say(L, kIsmerdaSlot, kCalvessaSlot, {"自分で", "それを認めてどうする、", "Calvessa。"}),
    Say(R, kIsmerdaSlot, kCalvessaSlot, {"何事も、", "気楽に構えていれば", "だいたい何とかなるものよ。"}),
    Say(R, kIsmerdaSlot, kCalvessaSlot, {"さあ、いつもの調子で", "最後の大騒ぎに", "乗り込むわよ！"}),
};
constexpr Scene kScene = MakeScene(2000, kSteps, 10);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event2000

CEvent2000::CEvent2000(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV2000_Graph1.png"), File("img/Event_EV2000_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(32), Portrait(20), Portrait(10), Portrait(30),
                File("img/Chara_Wembric_Stand.png"), Portrait(2), Portrait(9)});
}

int CEvent2000::Run() {
  using namespace event2000;
  if (PlaySceneStep(*this, kScene) == kSceneFinished) {
    CEventList& list = *eventList;
    EndArrival(*this, kFloor);
    // Armed whatever it was: the final event stands on its cell.
    SetState(list, kFinalEvent, EventArmed);
    for (int& star : list.party->star) star = 0;
    floor7::ArmUnarmedChests(list);
    return 1;
  }
  return FinishDungeonFrame(*this, kFloor);
}
