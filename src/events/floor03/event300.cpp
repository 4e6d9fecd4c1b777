// Floor 3's start scene: the floor's title card, then the party takes the
// quiet streets for a town to live in; Dasthea's pages only once she has
// joined. The deepest floor reached becomes 3.
#include "dungeon/event_list.h"
#include "events/floor03/events.h"
#include "events/arrival.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event300 {

// Plays the floor's opening as one scene, or as two when a certain member has joined, and closes
// both routes through the same arrival ending. The first table begins with the title card and runs
// on into the talk. When it finishes, Run either ends the event or moves to the second table,
// whose steps follow directly on the first.
constexpr int kCardA = 1;
constexpr int kCardB = 2;
constexpr int kCalvessaSlot = 3;
constexpr int kQuenlithSlot = 4;
constexpr int kHembrelSlot = 5;
constexpr int kDrubelleSlot = 6;
// Her picture is loaded whether or not she has joined, so the slots keep the same numbers on both
// routes.
constexpr int kDastheaSlot = 7;
// The eleven rows of kSteps, the banner included, take steps 0 to 10, so this is the next free
// number. It also divides the two scenes in Run and must grow with the first table; the seven rows
// here take 11 to 17.
constexpr int kDastheaStep = 11;

constexpr SceneStep kSteps[] = {
    ArrivalBanner(kCardA, kCardB),
    Say(L, kCalvessaSlot, 0, {"ここが三層……あら？"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"普通の町並みに見えるぜ。"}),
    Say(L, kCalvessaSlot, kDrubelleSlot, {"でも、人っ子ひとりいないわね。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"私は気に入ったわ。", "静かで落ち着いていて、", "なかなか素敵な町じゃない。"}),
    Say(R, kCalvessaSlot, kQuenlithSlot, {"ここに別荘を", "建てるのも悪くないわね。", "夏の間だけでも住みたいわ。"}),
    Say(L, kHembrelSlot, kQuenlithSlot, {"私はもっと湿っぽくて", "暗いところの方が好きだわ。"}),
    Say(R, kHembrelSlot, kCalvessaSlot, {"あんたは本の虫だもんね。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"おいおい、ちょっと待てよ。", "二人とも本気か？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"ここは私たちが", "片付けに来た異変の中だぜ。", "そこに住むなんて話にならないな。"}),
    Say(R, kDrubelleSlot, kQuenlithSlot, {"……それもそうね。諦めるわ。"}),
};
constexpr SceneStep kDastheaSteps[] = {
    Say(L, kDastheaSlot, kQuenlithSlot, {"あの、家を建てるということは、", "この町の誰かの土地を", "勝手に使うことになりませんか？"}),
    Say(L, kDastheaSlot, kQuenlithSlot, {"……いえ、今の質問は忘れてください。", "とにかく、皆さんの身は", "私がしっかりお守りします。"}),
    Say(R, kDastheaSlot, kCalvessaSlot, {"あはは、真面目ねえ。"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"笑いごとじゃないだろ、Calvessa。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"Drubelleこそ、", "他人の家から本を持ち出すのは", "立派な泥棒よ。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"あれは借りてるだけだぜ。", "死ぬまでな。"}),
    Say(R, kDrubelleSlot, kHembrelSlot, {"……口を挟むんじゃなかったわ。"}),
};
constexpr Scene kScene = MakeScene(300, kSteps, 1);
constexpr Scene kDastheaScene = MakeScene(300, kDastheaSteps, 1).NumberedFrom(kDastheaStep);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);
[[maybe_unused]] const bool kDastheaChecked = RegisterScene(kDastheaScene);

}  // namespace event300

CEvent300::CEvent300(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV300_Graph1.png"), File("img/Event_EV300_Graph2.png"), Portrait(0),
                Portrait(2), Portrait(4), Portrait(1), Portrait(6)});
}

int CEvent300::Run() {
  using namespace event300;
  CParty& party = *eventList->party;
  // Set by either route, so that the ending is written once, below.
  bool finished = false;
  if (step < kDastheaStep) {
    if (PlaySceneStep(*this, kScene) == kSceneFinished) {
      // Dasthea's pages follow only when she is in the roster.
      if (party.joined[6] == 1) {
        // The flag stays false here, so the frame closes normally and her first page comes with
        // the next call.
        GoTo(*this, kDastheaStep, 0);
      } else {
        finished = true;
      }
    }
  } else {
    finished = PlaySceneStep(*this, kDastheaScene) == kSceneFinished;
  }
  // Reached once, after the last page of whichever route was played; until then each call closes
  // its frame below.
  if (finished) return EndArrival(*this, 3);
  return FinishDungeonFrame(*this, 3);
}
