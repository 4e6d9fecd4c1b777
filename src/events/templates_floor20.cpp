// Floor 20's barrier talks (events/templates_floor20.h).
#include "events/templates_floor20.h"

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/scene.h"
#include "events/template_slots.h"

namespace script {

namespace {

using portraits::kCalvessaSlot;
using portraits::kDrubelleSlot;
constexpr int kKwellithSlot = 3;

// The order must match the rows of kShared, which these names index.
enum : int { kWhere, kSenses, kExplains, kMeaning, kTakesDown, kWarns, kWelcomes, kPutsBack, kBored };
constexpr Page kShared[kBarrierTalkPages] = {
    {kDrubelleSlot, 0, L, {"ん？　何だ、ここは？"}},
    {kDrubelleSlot, kCalvessaSlot, R, {"……けっこう強い結界を感じるわね。"}},
    {kKwellithSlot, kCalvessaSlot, L,
     {"これは私が張った結界よ。", "Ivrelleの力の暴走を", "抑えるためのものだったけれど、", "まだ効き目が残っているのね。"}},
    {kKwellithSlot, kDrubelleSlot, R, {"ほほう、ってことは……"}},
    {kCalvessaSlot, kDrubelleSlot, L,
     {"この結界を解いちゃえば、", "もっと面白いことに", "なるかもしれないわね。", "というわけで、えいっ。"}},
    {kCalvessaSlot, kKwellithSlot, R, {"別に構わないけれど、", "どうなっても知らないわよ？"}},
    {kDrubelleSlot, kKwellithSlot, L, {"望むところだぜ！"}},
    {kBarrierMemberSlot, kCalvessaSlot, R, {"あら、そうだったわね。", "じゃあ、結界を張り直しておくわ。"}},
    {kDrubelleSlot, kCalvessaSlot, L, {"ちぇっ、つまらないな。"}},
};
[[maybe_unused]] const bool kSharedChecked = RegisterPages(2042, kShared, kBarrierTalkPages);

// Steps 20-60 run in tens over the shared pages from kExplains.
constexpr int kTakeDownFirst = 20;
// Step 60 shows page 2 + (60 - 20) / 10 = 6, kWelcomes; the next step, 70, belongs to the member's
// own page.
constexpr int kTakeDownLast = 60;
constexpr int kRemovesStep = 70;
constexpr int kKnowsStep = 200;

// Writes the barrier's flag and leaves the talk's own state alone, so the talk can be held again
// with the other outcome.
int EndTalk(CEvent& e, int flag, int value) {
  SetState(*e.eventList, flag, value);
  return EndDungeonScript(e, kNoTpCheck);
}

}  // namespace

void LoadBarrierTalk(CEvent& e, CEventList* list, int memberChara) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(30), Portrait(memberChara)});
}

// The first two pages are common; then the flag picks the branch that takes the barrier down,
// steps 20 to 70, or the one that restores it, steps 200 to 220.
int RunBarrierTalk(CEvent& e, int eventNo, const BarrierTalk& talk) {
  DrawDungeonView(e);
  const int step = e.step;
  if (step == 0) {
    if (DialogueStep(e, kShared[kWhere])) GoTo(e, 10, 0);
  } else if (step == 10) {
    // Any value but 0 is a barrier already down.
    if (DialogueStep(e, kShared[kSenses])) {
      // The flag is read once, as the second page closes, and the chosen step carries the branch
      // from then on.
      GoTo(e, StateOf(*e.eventList, talk.flag) == 0 ? kTakeDownFirst : kKnowsStep, 0);
    }
  } else if (step >= kTakeDownFirst && step <= kTakeDownLast) {
    if (DialogueStep(e, kShared[kExplains + (step - kTakeDownFirst) / 10])) GoTo(e, step + 10, 0);
  } else if (step == kRemovesStep) {
    // The flag changes only when the last page of the branch is through, so the barrier is not
    // down before the talk ends.
    if (DialogueStep(e, talk.removes)) return EndTalk(e, talk.flag, 1);
  } else if (step == kKnowsStep) {
    if (DialogueStep(e, talk.knows)) GoTo(e, kKnowsStep + 10, 0);
  } else if (step == kKnowsStep + 10) {
    if (DialogueStep(e, kShared[kPutsBack])) GoTo(e, kKnowsStep + 20, 0);
  } else if (step == kKnowsStep + 20) {
    if (DialogueStep(e, kShared[kBored])) return EndTalk(e, talk.flag, 0);
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

bool RegisterBarrierTalk(int eventNo, const BarrierTalk& talk) {
  // The registry keeps pointers to these pages, so talk must live as long as the program; a
  // temporary would leave them dangling.
  RegisterPages(eventNo, &talk.removes, 1);
  return RegisterPages(eventNo, &talk.knows, 1);
}

}  // namespace script
