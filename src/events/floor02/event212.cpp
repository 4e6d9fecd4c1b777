// Floor 2: the block still waits for a carrier. With Dasthea in the roster
// Quenlith makes her carry it and Ondrala's join on floor 1 opens; without
// her nothing changes and the scene plays again on the next visit.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/floor02/story.h"
#include "events/scene.h"
#include "party/party.h"

using namespace script;

namespace {

constexpr int Calvessa = 1;
constexpr int Drubelle = 2;
constexpr int Quenlith = 3;
constexpr int Dasthea = 4;
constexpr int Hembrel = 5;
constexpr int kBlock = 6;
constexpr int kCarried = 12;
constexpr int kCarryFrames = 8;
constexpr int kCarryPerFrame = 80;
constexpr int kDragPerFrame = 4;
constexpr int kNoCarrier = 20;

constexpr SceneStep kSteps[] = {
    Own(),  // one frame: is there a carrier?
    Say(L, Quenlith, 0, {"Dasthea、", "この氷を運びなさい。"}),
    Say(R, Quenlith, Dasthea, {"ひゃいっ！？", "わ、私ですか！？"}),
    Say(L, Quenlith, Dasthea, {"いいから運びなさい。"}),
    Say(R, Quenlith, Dasthea, {"は、はい……", "それで、どこまで運べば？"}),
    Say(L, Quenlith, Dasthea, {"日当たりのいい場所よ。"}),
    Say(R, Quenlith, Dasthea, {"日当たりのいい場所って、", "どこにあるんですか？"}),
    Say(L, Quenlith, Dasthea, {"それは", "私たちもまだ知らないわ。"}),
    Say(L, Quenlith, Dasthea, {"だから、いい場所が", "見つかるまで", "ずっと運び続けるのよ。", "分かった？"}),
    Say(R, Quenlith, Dasthea, {"そ、そんな……", "重いし冷たいし、", "あんまりです……"}),
    Say(L, Quenlith, Dasthea, {"何か文句でも？"}),
    Say(R, Quenlith, Dasthea, {"……ありません。", "ぐすん……"}),
    Own(),  // she carries the block away
    Say(L, Drubelle, Dasthea, {"ちょっと可哀想になってきたぜ。"}),
    Say(R, Drubelle, Calvessa, {"じゃあ、Drubelleが代わりに運ぶ？"}),
    Say(L, Drubelle, Calvessa, {"頑張れよ、Dasthea！"}),
    Say(R, Drubelle, Dasthea, {"ぐすん……"}),
};
constexpr SceneStep kNobody[] = {
    Say(L, Calvessa, 0, {"早くOndralaを", "出してあげたいんだけど……"}),
    Say(R, Calvessa, Drubelle, {"こんなでかい氷、", "誰も運びたがらないよな。"}),
    Say(L, Hembrel, Drubelle, floor2::kErrandWish),
    Say(L, Hembrel, Drubelle, floor2::kErrandExample),
    Say(L, Hembrel, Drubelle, floor2::kErrandOnlyExample),
};
constexpr Scene kScene = MakeScene(212, kSteps, 1);
constexpr Scene kNobodyScene = MakeScene(212, kNobody, 1).NumberedFrom(kNoCarrier);
[[maybe_unused]] const bool kChecked = RegisterScene(kScene);
[[maybe_unused]] const bool kNobodyChecked = RegisterScene(kNobodyScene);

}  // namespace

CEvent212::CEvent212(CEventList* list) {
  LoadPictures(*this, list,
               {Portrait(0), Portrait(1), Portrait(2), Portrait(6), Portrait(4),
                File("img/Event_EV205_Graph1.png")});
}

int CEvent212::Run() {
  DrawDungeonView(*this);
  if (step >= 1 && step < kCarried) floor2::DrawBlock(*this, kBlock, floor2::kBlockX);
  switch (step) {
    case 0:
      floor2::DrawBlock(*this, kBlock, floor2::kBlockStartX - kCarryPerFrame * frameCounter);
      CountUp(*this, 1);
      // Whether Dasthea can carry it is read here, once; the counter stays 1.
      step = eventList->party->joined[6] == 1 ? 1 : kNoCarrier;
      break;
    case kCarried:
      CountUp(*this, kCarryFrames);
      floor2::DrawBlock(*this, kBlock, floor2::kBlockX - kCarryPerFrame * frameCounter);
      DrawPageAt(*this, kSteps[kCarried - 1].page, -kDragPerFrame * frameCounter,
                 356 - kDragPerFrame * frameCounter);
      if (DecidePressed(*this)) GoTo(*this, kCarried + 1, 0);
      break;
    default:
      if (step >= kNoCarrier) {
        // Left armed: the question comes back on every visit.
        if (RunSceneStep(*this, kNobodyScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
      } else if (RunSceneStep(*this, kScene) == kSceneFinished) {
        SetStates(*eventList, {211, 212, 123, 124}, EventDone);
        SetState(*eventList, 125, EventArmed);
        return EndDungeonScript(*this, kNoTpCheck);
      }
      break;
  }
  return FinishDungeonFrame(*this, 2);
}
