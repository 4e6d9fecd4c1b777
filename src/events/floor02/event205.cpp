// Floor 2: the party finds Ondrala frozen in a block of ice; the screen goes
// black and the block comes into view. It arms the reminder 206 on this cell
// and the first meeting with the culprit, 207.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/floor02/story.h"
#include "events/scene.h"
#include "shell/system.h"

using namespace script;

namespace event205 {

constexpr int kBlock = 1;
constexpr int kCalvessaSlot = 2;
constexpr int kDrubelleSlot = 3;
constexpr int kTolvanneSlot = 4;
constexpr int kHembrelSlot = 5;
constexpr int kFadeStep = 26;
constexpr int kFadeFrames = 10;

constexpr SceneStep kSteps[] = {
    Say(L, kDrubelleSlot, 0, {"ん？　なんだありゃ？"}),
    Say(L, kDrubelleSlot, 0, {"おい、Calvessa！", "ちょっとこっち来てみろよ！"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"なによ、騒々しいわね。", "何か見つけたの？"}),
    Own(),  // the screen goes black over the page above
    Own(),  // and lifts on the block
    Say(L, kDrubelleSlot, 0, {"……カチコチに凍ってるぜ。"}),
    Say(R, kDrubelleSlot, kTolvanneSlot, {"下手に氷を割ったら、", "中の方が無事では済みませんわ。"}),
    Say(R, kDrubelleSlot, kTolvanneSlot, {"中にいらっしゃるのはどなたかしら？", "わたくしは存じ上げませんわ。"}),
    Say(L, kCalvessaSlot, kTolvanneSlot, {"この子、Ondralaじゃない。", "前に一度、私が", "こてんぱんにした子だわ。"}),
    Say(R, kCalvessaSlot, kHembrelSlot, {"Calvessaは敵が多いわね。"}),
    Say(L, kDrubelleSlot, kHembrelSlot, {"気の毒だけど、今の私たちには", "どうしようもないな。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"こんなことをした犯人を", "連れてくるのが一番早そうね。"}),
};
constexpr Scene kScene = MakeScene(205, kSteps, 1);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);
const Page& kAsks = kSteps[2].page;

}  // namespace event205

CEvent205::CEvent205(CEventList* list) {
  LoadPictures(*this, list,
               {File("img/Event_EV205_Graph1.png"), Portrait(0), Portrait(1), Portrait(3), Portrait(4)});
}

int CEvent205::Run() {
  using namespace event205;
  DrawDungeonView(*this);
  if (step >= 4) floor2::DrawBlock(*this, kBlock, floor2::kBlockX);
  switch (step) {
    case 2:
      // The fade goes on from the counter the page has reached.
      if (DialogueStep(*this, kAsks)) GoTo(*this, 3, frameCounter);
      break;
    case 3:
      CountUp(*this, kFadeFrames);
      DrawHeldPage(*this, kAsks);
      if (frameCounter == kFadeFrames) GoTo(*this, 4, kFadeFrames);
      break;
    case 4:
      CountDown(*this);
      if (frameCounter == 0 && DecidePressed(*this)) GoTo(*this, 5, 0);
      break;
    default:
      if (RunSceneStep(*this, kScene) == kSceneFinished) {
        SetState(*eventList, 205, EventDone);
        SetStates(*eventList, {206, 207}, EventArmed);
        return EndDungeonScript(*this, kNoTpCheck);
      }
      break;
  }
  DrawDungeonFooter(*this, 2);
  if (step == 3 || step == 4) {
    DrawOverlay(eventList->system->blackScreen, 1, kFadeStep * frameCounter, 0);
  }
  return 0;
}
