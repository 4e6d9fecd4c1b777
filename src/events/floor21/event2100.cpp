// Floor 21's start scene, the first of the post-game area: the floor's
// title card, then the party's banter about a hero nobody knows. On the last
// confirm the states of floors 21-30 start again from their start set
// (events/floor21/post_game_start.h) and the deepest floor becomes 21.
#include "dungeon/event_list.h"
#include "events/floor21/events.h"
#include "events/floor21/post_game_start.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event2100 {

// Slots count from 1 in the order of the constructor's picture list, so the two card files are 1
// and 2 and Portrait(0) is 3. Reordering either list alone puts the wrong picture beside a line.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kDrubelleSlot = 4;
constexpr int kHembrelSlot = 5;
constexpr int kQuenlithSlot = 6;
constexpr int kVestraneSlot = 7;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kDrubelleSlot, 0, {"デーデーデデデーン♪"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"ある日、とある鉱山で", "大爆発が起きたわ。", "一人の鉱夫を巻き込んで……"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"男は間一髪で助かったが、", "その体は謎の力に乗っ取られたのさ！"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"超人として生きると決めた彼。", "でも、その身にはすでに", "異星の触手が迫っていたのよ……"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"「俺の前に立てる敵はいない！」", "……ってな！"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"…………。", "で、それは誰のことかしら？"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"知らないのか？", "別の英雄の弟ってだけの", "ただの鉱夫だぜ。", "悪趣味な冗談なんかじゃないぞ。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"Calvessa、", "この頭の軽い魔法使いを", "なんとかしなさい。"}),
    Say(L, kCalvessaSlot, kQuenlithSlot, {"嫌よ。", "私だって面倒なんだから、", "巻き込まないでちょうだい。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"この階層の名前からすると、", "ここで誰かが暴れているみたいね。"}),
    Say(L, kVestraneSlot, kHembrelSlot, {"急にまともな話になったわね。"}),
    Say(R, kVestraneSlot, kQuenlithSlot, {"違うわ。", "階層の名前から出来事を", "当てようなんて、",
                                          "話の外から読むずるい手じゃない。"}),
    Say(L, kDrubelleSlot, kQuenlithSlot, {"ちょっといいことをしただけで", "聖人に見えちまう", "いじめっ子みたいなもんだな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"あんたが言うんじゃないわよ。"}),
    Say(L, kVestraneSlot, kCalvessaSlot, {"やっぱりこの顔ぶれだと、", "なんだか不安だわ。"}),
};
constexpr Scene kScene = MakeScene(2100, kSteps, 10);
// Runs during static initialization for its effect; nothing reads the flag.
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);

}  // namespace event2100

CEvent2100::CEvent2100(CEventList* list) {
  LoadPictures(*this, list,
               {File("img2/Event_EV2100_Graph1.png"), File("img2/Event_EV2100_Graph2.png"), Portrait(0),
                Portrait(1), Portrait(4), Portrait(2), Portrait(9)});
}

int CEvent2100::Run() {
  namespace start = post_game_start;
  // Until the last confirm, each call goes on to FinishDungeonFrame and none of the states below
  // is touched.
  if (PlaySceneStep(*this, event2100::kScene) == kSceneFinished) {
    CEventList& list = *eventList;
    CParty& party = *list.party;
    // 2100 lies below kFirstCleared, so the clearing loop does not undo this.
    SetState(list, start::kEventNo, EventDone);
    EndDungeonScript(*this, kNoTpCheck);
    // Only raises the value: a party at 20 goes to 21, one at 25 stays at 25.
    if (party.deepestFloor < start::kDeepestFloor) party.deepestFloor = start::kDeepestFloor;
    // Must run before the arming loop, since the armed runs other than 136 lie inside 2105-3099.
    // For instance 2110 is switched off here and armed again below, while 2106 stays off until
    // event 2105 arms it.
    for (int n = start::kFirstCleared; n <= start::kLastCleared; ++n) SetState(list, n, EventOff);
    for (const start::ArmedRun& run : start::kArmed) {
      // Both ends count, so {2110, 2112} arms 2110, 2111 and 2112.
      for (int n = run.first; n <= run.last; ++n) SetState(list, n, EventArmed);
    }
    return 1;
  }
  return FinishDungeonFrame(*this, 21);
}
