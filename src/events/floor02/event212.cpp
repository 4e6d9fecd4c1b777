// Floor 2: the block still waits for a carrier. With Dasthea in the roster
// Quenlith makes her carry it and Ondrala's join on floor 1 opens; without
// her nothing changes and the scene plays again on the next visit.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/floor02/story.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace event212 {

// Asks once, in its first frame, whether party->joined[6] is 1, and plays one of two tables
// accordingly. With a carrier, steps 1 to 16 run and the block is carried off at step 12; without
// one, steps 20 to 24 run. Only the carrier's ending changes event states.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kQuenlithSlot = 3;
constexpr int kDastheaSlot = 4;
constexpr int kHembrelSlot = 5;
constexpr int kBlock = 6;
// Index of the second Own() in kSteps. The page before it, step 11, stays in view during the
// carrying.
constexpr int kCarried = 12;
constexpr int kCarryFrames = 8;
constexpr int kCarryPerFrame = 80;
constexpr int kDragPerFrame = 4;
// kSteps ends at step 16, so 17 to 19 are free; it has to stay below 20 because Run tells the
// tables apart by this number.
constexpr int kNoCarrier = 20;

constexpr SceneStep kSteps[] = {
    Own(),  // one frame: is there a carrier?
    Say(L, kQuenlithSlot, 0, {"Dasthea、", "この氷を運びなさい。"}),
    Say(R, kQuenlithSlot, kDastheaSlot, {"ひゃいっ！？", "わ、私ですか！？"}),
    Say(L, kQuenlithSlot, kDastheaSlot, {"いいから運びなさい。"}),
    Say(R, kQuenlithSlot, kDastheaSlot, {"は、はい……", "それで、どこまで運べば？"}),
    Say(L, kQuenlithSlot, kDastheaSlot, {"日当たりのいい場所よ。"}),
    Say(R, kQuenlithSlot, kDastheaSlot, {"日当たりのいい場所って、", "どこにあるんですか？"}),
    Say(L, kQuenlithSlot, kDastheaSlot, {"それは", "着けば分かるわ。"}),
    Say(L, kQuenlithSlot, kDastheaSlot, {"だから、いい場所に", "着くまで", "ずっと運び続けるのよ。", "分かった？"}),
    Say(R, kQuenlithSlot, kDastheaSlot, {"そ、そんな……", "重いし冷たいし、", "あんまりです……"}),
    Say(L, kQuenlithSlot, kDastheaSlot, {"何か文句でも？"}),
    Say(R, kQuenlithSlot, kDastheaSlot, {"……ありません。", "ぐすん……"}),
    Own(),  // she carries the block away
    Say(L, kDrubelleSlot, kDastheaSlot, {"ちょっと可哀想になってきたぜ。"}),
    Say(R, kDrubelleSlot, kCalvessaSlot, {"じゃあ、Drubelleが代わりに運ぶ？"}),
    Say(L, kDrubelleSlot, kCalvessaSlot, {"頑張れよ、Dasthea！"}),
    Say(R, kDrubelleSlot, kDastheaSlot, {"ぐすん……"}),
};
constexpr SceneStep kNobody[] = {
    Say(L, kCalvessaSlot, 0, {"早くOndralaを", "出してあげたいんだけど……"}),
    Say(R, kCalvessaSlot, kDrubelleSlot, {"こんなでかい氷、", "誰も運びたがらないよな。"}),
    Say(L, kHembrelSlot, kDrubelleSlot, floor2::kErrandWish),
    Say(L, kHembrelSlot, kDrubelleSlot, floor2::kErrandExample),
    Say(L, kHembrelSlot, kDrubelleSlot, floor2::kErrandOnlyExample),
};
constexpr Scene kScene = MakeScene(212, kSteps, 1);
constexpr Scene kNobodyScene = MakeScene(212, kNobody, 1).NumberedFrom(kNoCarrier);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);
[[maybe_unused]] const bool kNobodyChecked = RegisterScene(kNobodyScene);

}  // namespace event212

// Here the block's picture is last, slot 6, where event 211 has it first; kBlock follows the order
// of this list.
CEvent212::CEvent212(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(2), Portrait(6), Portrait(4),
                File("img/Event_EV205_Graph1.png")});
}

int CEvent212::Run() {
  using namespace event212;
  DrawDungeonView(*this);
  // Covers the talk before the carrying. From step 20 on the block is not drawn.
  if (step >= 1 && step < kCarried) floor2::DrawBlock(*this, kBlock, floor2::kBlockX);
  switch (step) {
    case 0:
      // The position is worked out before CountUp, so this frame uses the counter as it came in:
      // with 0 the block is at kBlockStartX.
      floor2::DrawBlock(*this, kBlock, floor2::kBlockStartX - kCarryPerFrame * frameCounter);
      CountUp(*this, 1);
      // Whether Dasthea can carry it is read here, once; the counter stays 1.
      step = eventList->party->joined[6] == 1 ? 1 : kNoCarrier;
      break;
    case kCarried:
      CountUp(*this, kCarryFrames);
      floor2::DrawBlock(*this, kBlock, floor2::kBlockX - kCarryPerFrame * frameCounter);
      // The page drifts left with the block, but slower: at count 8 the block has gone 8 * 80 =
      // 640 and the page 8 * 4 = 32, its sides at -32 and 324.
      DrawPageAt(*this, kSteps[kCarried - 1].page, -kDragPerFrame * frameCounter,
                 356 - kDragPerFrame * frameCounter);
      // The press is not tied to the counter, so it can cut the carrying short; without one, the
      // step holds at count 8.
      if (DecidePressed(*this)) GoTo(*this, kCarried + 1, 0);
      break;
    default:
      if (step >= kNoCarrier) {
        // Left armed: the question comes back on every visit.
        if (RunSceneStep(*this, kNobodyScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
      } else if (RunSceneStep(*this, kScene) == kSceneFinished) {
        // 211 is set again although it is done by the time 212 is armed there; the list is the
        // same as in that event's carrier ending.
        SetStates(*eventList, {211, 212, 123, 124}, EventDone);
        SetState(*eventList, 125, EventArmed);
        return EndDungeonScript(*this, kNoTpCheck);
      }
      break;
  }
  return FinishDungeonFrame(*this, 2);
}
