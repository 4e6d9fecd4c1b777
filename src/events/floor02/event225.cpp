// Floor 2: Zobrelle waits for news of her insects. Until all four battles
// are won she only asks; then she learns they were exterminated, and the
// party drafts her.
#include "dungeon/event_list.h"
#include "events/floor02/events.h"
#include "events/scene.h"
#include "kit/kit.h"
#include "party/party.h"

using namespace script;

namespace event225 {

// Picks one of two conversations on the first frame and, on the longer one, ends by adding a
// member to the party. Step 0 jumps to 10 or 100, and from then on the step ranges keep the
// branches apart. The long branch runs from its table into a step drawn by hand at 220. The short
// one ends without touching any state, the long one marks the event done.
constexpr int kCalvessaSlot = 1;
constexpr int kDrubelleSlot = 2;
constexpr int kTolvanneSlot = 3;
constexpr int kZobrelleSlot = 4;
constexpr int kNotYet = 10;
// Also the upper bound of the waiting branch, whose three lines sit at steps 10, 20 and 30.
constexpr int kAllFour = 100;
// One stride past the last line of kDone: twelve lines from 100 end at 210. Adding or removing a
// line there moves this number and the index 11 used in Run.
constexpr int kJoin = 220;
constexpr int kJoinFrames = 120;
constexpr int kDragPerFrame = 6;
constexpr int kZobrelleTp = 15;
constexpr int kInsects[] = {130, 224, 312, 416};

constexpr SceneStep kWaiting[] = {
    Say(L, kZobrelleSlot, 0, {"あ、みんな！", "四匹とも見つかった？"}),
    Say(R, kZobrelleSlot, kCalvessaSlot, {"まだよ。"}),
    Say(L, kZobrelleSlot, 0, {"そう……", "面倒をかけてごめんね。", "私はここで", "待ってるから。"}),
};
constexpr SceneStep kDone[] = {
    Say(L, kZobrelleSlot, 0, {"あ、みんな！", "四匹とも見つかった？"}),
    Say(R, kZobrelleSlot, kCalvessaSlot, {"ええ、四匹とも", "退治しておいたわ。"}),
    Say(L, kZobrelleSlot, kCalvessaSlot, {"た、退治！？", "退治しちゃったの！？"}),
    Say(R, kZobrelleSlot, kDrubelleSlot, {"思ったより手強かったぜ。", "あれだけ強く育てるなんて、", "お前の腕も", "なかなかのもんだな。"}),
    Say(L, kZobrelleSlot, kDrubelleSlot, {"私は捕まえてって", "頼んだのよ！？"}),
    Say(R, kZobrelleSlot, kCalvessaSlot, {"あら、確か", "やっつけてって言ってた", "気がするけど。"}),
    Say(L, kZobrelleSlot, kCalvessaSlot, {"言ってないわよ！", "そんなこと！"}),
    Say(R, kZobrelleSlot, kCalvessaSlot, {"とにかく、私たちは", "頼まれたことをやったわ。", "今度はあなたが", "私たちの言うことを聞く番よ。"}),
    Say(L, kTolvanneSlot, kCalvessaSlot, {"Zobrelle様、ようこそ", "わたくしたちの探索隊へ。"}),
    Say(L, kTolvanneSlot, kCalvessaSlot, {"これからは、", "この空間を探索する", "楽しい毎日が", "待っておりますわ。"}),
    Say(R, kTolvanneSlot, kZobrelleSlot, {"ちょ、ちょっと待って！", "私はまだ何も……"}),
    Say(R, kTolvanneSlot, kZobrelleSlot, {"誰か助けてー！", "無理やり連れていかれるー！", "誘拐よー！"}),
};
constexpr Scene kWaitingScene = MakeScene(225, kWaiting, 10).NumberedFrom(kNotYet);
constexpr Scene kDoneScene = MakeScene(225, kDone, 10).NumberedFrom(kAllFour);
[[maybe_unused]] const bool kWaitingChecked = RegisterScene(kWaitingScene);
[[maybe_unused]] const bool kDoneChecked = RegisterScene(kDoneScene);

}  // namespace event225

CEvent225::CEvent225(CEventList* list) {
  LoadPictures(*this, list, {Portrait(0), Portrait(1), Portrait(3), Portrait(12)});
}

int CEvent225::Run() {
  using namespace event225;
  DrawDungeonView(*this);
  if (step == 0) {
    // Decided once per visit. This frame shows the view without a page; the chosen scene starts on
    // the next one.
    step = AllDone(*eventList, kInsects) ? kAllFour : kNotYet;
  } else if (step < kAllFour) {
    // Left armed: she asks again on the next visit.
    if (RunSceneStep(*this, kWaitingScene) == kSceneFinished) return EndDungeonScript(*this, kNoTpCheck);
  } else if (step < kJoin) {
    if (RunSceneStep(*this, kDoneScene) == kSceneFinished) GoTo(*this, kJoin, 0);
  } else {
    // Both portraits slide off to the left, Zobrelle dragged away.
    CountUp(*this, kJoinFrames);
    // Redraws the last line's page, shifted by the counter. After 120 frames the shift is 720, so
    // the left portrait has gone from -16 to -736 and the right one from 340 to -380.
    DrawPageAt(*this, kDone[11].page, -16 - kDragPerFrame * frameCounter,
               340 - kDragPerFrame * frameCounter);
    DrawNotice(*this, kOverDialogue, "Zobrelleが仲間に加わった！");
    // The counter stays at 120 once it gets there, so a press during the slide does nothing and a
    // later one ends the scene.
    if (frameCounter == kJoinFrames && DecidePressed(*this)) {
      CParty& party = *eventList->party;
      // If she is already in the roster her TP is left alone, but the event still ends as done.
      if (party.joined[12] == 0) {
        JoinChara(*eventList, 12);
        party.Chara(12).maxTp = kZobrelleTp;
        party.Chara(12).tp = kZobrelleTp;
      }
      SetState(*eventList, 225, EventDone);
      return EndDungeonScript(*this, kNoTpCheck);
    }
  }
  return FinishDungeonFrame(*this, 2);
}
