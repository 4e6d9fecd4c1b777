/*
 * Runs the talk, switch, gate, circle and guardian scripts of the post-game floors as step
 * machines: a call draws the view, works on the current step and moves it on when a page, fade,
 * choice or battle finishes. Talk is mostly kept in tables keyed by step, with a member's own
 * pages slotted in at fixed steps, while the gates only work out whether the party passes and
 * leave the rest to RunInscriptionGate. Scripts affect each other through event states, written
 * just before the script ends: rods open the seal circle, flowers their circles, crystals the
 * gates. The load functions must run first, since pages name portraits by their place in the
 * loaded list.
 */
#include "events/templates_post_game.h"

#include <cstdio>

#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "assets/manifest.h"
#include "events/overlays.h"
#include "party/cast.h"
#include "party/party.h"
#include "events/scene.h"
#include "shell/system.h"

namespace script {

namespace {

// ---- Control rod ----------------------------------------------------------------

constexpr int kRodCalvessa = 1;
constexpr int kRodDrubelle = 2;
// Slots count from 1 in the order LoadRodPlacement lists its portraits. Portrait(35) is third
// there, hence 3; reordering that list would put the wrong face on these pages.
constexpr int kRodVardessa = 3;
constexpr int kRodsInAll = 4;
// The first steps of the two endings. Each has three pages, at +0, +10 and +20.
constexpr int kRodLastStep = 100;
constexpr int kRodOtherStep = 300;

// Pages carry their step because the numbers have gaps (40 is followed by 100 or 300), so a page
// can't be found by dividing the step.
struct StepPage {
  int step;
  Page page;
};
// The third line of step 40 is a format string, not text to show; RunRodPlacement fills it in
// first.
constexpr StepPage kRodPages[] = {
    {0, {kRodVardessa, 0, L, {"ふむ……"}}},
    {10, {kRodVardessa, kRodCalvessa, R, {"どうしたのよ、Vardessa。", "急に立ち止まって。"}}},
    {20, {kRodVardessa, kRodCalvessa, L, {"ここがちょうどいい場所だね。", "よいしょっと！"}}},
    {30, {kRodVardessa, kRodDrubelle, R, {"相変わらずでっかい棒だな。", "それ、本当に効くのか？"}}},
    {40, {kRodVardessa, kRodDrubelle, L, {"効くよ。Gastovaを抑える制御棒だからね。", "一本ごとに、あの子の力が弱まるんだ。", kRodCountLine}}},
    {100, {kRodVardessa, kRodCalvessa, R, {"たしか、全部で", "四本じゃなかった？"}}},
    {110, {kRodVardessa, kRodCalvessa, L, {"そうだよ。", "これで四本そろったわ。", "今のGastovaなら、", "あなたたちでも相手になるかな。"}}},
    {120, {kRodVardessa, kRodDrubelle, R, {"なら話は早いぜ。", "さっさと片付けに行こう！"}}},
    {300, {kRodVardessa, kRodCalvessa, R, {"で、全部で何本だっけ？"}}},
    {310, {kRodVardessa, kRodCalvessa, L, {"四本だよ。"}}},
    {320, {kRodVardessa, kRodDrubelle, R, {"うへえ、まだあるのかよ。", "面倒くさいぜ……"}}},
};
// The count's page as the checks read it: the widest count there is.
constexpr Page kRodCountExample = {kRodVardessa, kRodDrubelle, L, {"これで4本目だね。"}};

// The page of `step` in a table of pages by step, or null.
template <int N>
const Page* PageAt(const StepPage (&pages)[N], int step) {
  // A step without a page gives null, which callers must test. The result points into the table
  // itself, not at a copy.
  for (const StepPage& p : pages) {
    if (p.step == step) return &p.page;
  }
  return nullptr;
}

int RodsDone(const CEventList& list) {
  int done = 0;
  // Each comparison adds 0 or 1, so the result runs from 0 to 4.
  for (int n : kRodEvents) done += StateOf(list, n) == EventDone;
  return done;
}

// ---- Flower pickup ----------------------------------------------------------------

constexpr int kFlowerCalvessa = kFlowerCalvessaSlot;
constexpr int kFlowerDrubelle = kFlowerDrubelleSlot;
// Step 30 has no row in the table below: its page comes from the member.
constexpr int kFlowerNamedStep = 30;
// The page that opens with the counter of step 40 instead of 0.
constexpr int kFlowerKeepStep = 50;
constexpr int kFlowerLastStep = 70;
constexpr StepPage kFlowerPages[] = {
    {0, {kFlowerDrubelle, 0, L, {"おっ？", "なんだこれ？"}}},
    {10, {kFlowerDrubelle, kFlowerCalvessa, R, {"また何か", "役に立たない物を見つけたの？"}}},
    {20, {kFlowerDrubelle, kFlowerCalvessa, L, {"まあ、これを見てみろって。", "ほら。"}}},
    {40, {kFlowerDrubelle, kFlowerCalvessa, L, {"しかもこの花、", "ほんの少しだけど", "魔力を帯びてるんだ。"}}},
    {50, {kFlowerDrubelle, kFlowerCalvessa, L, {"不思議だな。", "ここで枯らすのはもったいないし、", "私がもらっとくぜ。"}}},
    {60, {kFlowerDrubelle, kFlowerCalvessa, R, {"……もう好きにしなさい。", "いちいち言うのも疲れたわ。"}}},
    {70, {kFlowerDrubelle, kFlowerCalvessa, L, {"へへっ、", "いい拾い物をしたぜ！"}}},
};

}  // namespace

void LoadRodPlacement(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(35)});
}

// The rod parameter has no fields; the event number alone tells one rod from another.
int RunRodPlacement(CEvent& e, int eventNo, const RodPlacement&) {
  CEventList& list = *e.eventList;
  DrawDungeonView(e);
  const Page* page = PageAt(kRodPages, e.step);
  // With no page for the step, the frame is finished and the step stays as it is.
  if (page == nullptr) return FinishDungeonFrame(e, FloorOfEvent(eventNo));
  if (e.step == kRodCountStep) {
    char count[32];
    // In UTF-8 the text takes 24 bytes besides the number, so 32 leaves room for seven digits and
    // the closing zero.
    std::snprintf(count, sizeof count, kRodCountLine, WorkValue(e, kRodCountWork));
    // The table is constexpr, so the count goes into a copy, built again on each frame of this
    // step.
    Page shown = *page;
    shown.line[2] = count;
    // A count of 4 goes to the closing talk at 100; a count of 1 to 3 goes to 300.
    if (DialogueStep(e, shown)) GoTo(e, WorkValue(e, kRodCountWork) == kRodsInAll ? kRodLastStep : kRodOtherStep, 0);
    return FinishDungeonFrame(e, FloorOfEvent(eventNo));
  }
  if (!DialogueStep(e, *page)) return FinishDungeonFrame(e, FloorOfEvent(eventNo));
  // Steps 120 and 320 are the last pages. They must end here, as 130 and 330 have no page and the
  // script would stand still there.
  if (e.step == kRodLastStep + 20 || e.step == kRodOtherStep + 20) {
    SetState(list, eventNo, EventDone);
    // Clears the entry borrowed for the count, so nothing is left in it after the script.
    SetWork(e, kRodCountWork, 0);
    return EndDungeonScript(e, kNoTpCheck);
  }
  // This rod is still armed: the one added is the rod going in.
  if (e.step == kRodCountStep - 10) SetWork(e, kRodCountWork, RodsDone(list) + 1);
  // Leaving step 30, the count is already stored, so step 40 can read it from its first frame.
  // With two rods done before this one it is 3.
  GoTo(e, e.step + 10, 0);
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

bool RegisterRodPages(int eventNo) {
  for (const StepPage& p : kRodPages) {
    // Skips the count's page, whose raw line still holds the %d; the example registered below
    // stands in for it.
    if (p.step != kRodCountStep) RegisterPages(eventNo, &p.page, 1);
  }
  RegisterPages(eventNo, &kRodCountExample, 1);
  return true;
}

void LoadFlowerPickup(CEvent& e, CEventList* list) { LoadPictures(e, list, {Portrait(0), Portrait(1)}); }

int RunFlowerPickup(CEvent& e, int eventNo, const FlowerPickup& flower) {
  DrawDungeonView(e);
  // Step 30 takes the member's page; the other steps look in the shared table.
  const Page* page = e.step == kFlowerNamedStep ? &flower.named : PageAt(kFlowerPages, e.step);
  if (page == nullptr || !DialogueStep(e, *page)) return FinishDungeonFrame(e, FloorOfEvent(eventNo));
  if (e.step == kFlowerLastStep) {
    // This state is what RunFlowerCircle reads later to decide whether the party may cross.
    SetState(*e.eventList, eventNo, EventDone);
    return EndDungeonScript(e, kNoTpCheck);
  }
  // The same pair goes on talking without sliding in again.
  GoTo(e, e.step + 10, e.step + 10 == kFlowerKeepStep ? e.frameCounter : 0);
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

bool RegisterFlowerPages(int eventNo, const FlowerPickup& flower) {
  for (const StepPage& p : kFlowerPages) RegisterPages(eventNo, &p.page, 1);
  return RegisterPages(eventNo, &flower.named, 1);
}

// ---- Crystal switch --------------------------------------------------------------

namespace {

// Also stays on screen behind the choice boxes during steps 40 and 50.
constexpr Page kCrystalReply = {kCrystalCalvessaSlot, kCrystalDrubelleSlot, L, {"そうねぇ…"}};
constexpr Page kCrystalAsk = {kCrystalCalvessaSlot, kCrystalDrubelleSlot, L, {"じゃあ、", "あんたがやっておいて。"}};
constexpr Page kCrystalDone = {kCrystalCalvessaSlot, kCrystalDrubelleSlot, R, {"よし、", "やっておいたぜ。"}};
constexpr Page kCrystalLeave = {kCrystalCalvessaSlot, kCrystalDrubelleSlot, L, {"やっぱり、", "今はやめておくわ。"}};

}  // namespace

void LoadCrystalSwitch(CEvent& e, CEventList* list) { LoadPictures(e, list, {Portrait(0), Portrait(1)}); }

// Steps 0 to 30 talk, 40 slides the boxes in, 50 waits for a choice, 100 and 110 swap the forms,
// 200 declines.
int RunCrystalSwitch(CEvent& e, int eventNo, const CrystalSwitch& crystal) {
  CEventList& list = *e.eventList;
  DrawDungeonView(e);
  switch (e.step) {
    case 0:
      // `seen` is the address of a page that several crystals share, so that page must outlive
      // them and the pointer must not be null.
      if (DialogueStep(e, *crystal.seen)) GoTo(e, 10, 0);
      break;
    case 10:
      // Drubelle goes on: the portraits stay.
      if (DialogueStep(e, crystal.told)) GoTo(e, 20, e.frameCounter);
      break;
    case 20:
      if (DialogueStep(e, crystal.form)) GoTo(e, 30, 0);
      break;
    case 30:
      if (DialogueStep(e, kCrystalReply)) GoTo(e, 40, 0);
      break;
    case 40:
      // The boxes slide in; no button counts until they rest.
      CountUp(e, kCrystalChoice.bound);
      DrawSettledPage(e, kCrystalReply);
      DrawChoice(e, kCrystalChoice, e.frameCounter);
      // The counter is left at its bound, and step 50 goes on drawing the boxes at rest with it.
      if (e.frameCounter == kCrystalChoice.bound) e.step = 50;
      break;
    case 50: {
      DrawSettledPage(e, kCrystalReply);
      DrawChoice(e, kCrystalChoice, e.frameCounter);
      const int choice = ChoiceMade(e);
      if (choice == kChoiceFirst) GoTo(e, 100, kDialogueSlide);
      if (choice == kChoiceSecond) GoTo(e, 200, kDialogueSlide);
      break;
    }
    case 100:
      if (DialogueStep(e, kCrystalAsk)) GoTo(e, 110, 0);
      break;
    case 110:
      if (DialogueStep(e, kCrystalDone)) {
        // Both writes belong together on the same frame: they keep exactly one form of the pair
        // armed, which the gates rely on.
        SetState(list, eventNo, EventOff);
        SetState(list, crystal.partner, EventArmed);
        return EndDungeonScript(e, kNoTpCheck);
      }
      break;
    case 200:
      if (DialogueStep(e, kCrystalLeave)) return EndDungeonScript(e, kNoTpCheck);
      break;
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

// The crystal's own two pages come first, then the shared ones, all under this member's number.
bool RegisterCrystalPages(int eventNo, const CrystalSwitch& crystal) {
  RegisterPages(eventNo, &crystal.told, 1);
  RegisterPages(eventNo, &crystal.form, 1);
  for (const Page* p : {crystal.seen, &kCrystalReply, &kCrystalAsk, &kCrystalDone, &kCrystalLeave}) {
    RegisterPages(eventNo, p, 1);
  }
  return true;
}

// ---- Riddle gate and number gate ----------------------------------------------------

int RunRiddleGate(CEvent& e, int eventNo, const RiddleGate& gate) {
  // States above EventArmed count as well as EventArmed itself.
  const bool passes = StateOf(*e.eventList, gate.tests) >= EventArmed;
  return RunInscriptionGate(e, eventNo, {gate.inscription, "", "", ""},
                            {.passes = passes, .x = gate.x, .y = gate.y, .clearsNotice = true});
}

int CrystalSum(const CEventList& list) {
  int sum = 0;
  // The place in kNumberGateCrystals sets the value, so the array's order matters. With the first
  // and third lit the sum is 1 + 4 = 5; with none lit it is 0.
  for (int bit = 0; bit < 3; ++bit) {
    if (StateOf(list, kNumberGateCrystals[bit]) >= EventArmed) sum += 1 << bit;
  }
  return sum;
}

int RunNumberGate(CEvent& e, int eventNo, const NumberGate& gate) {
  // The sum must match exactly: 5 opens gate 5 but not gate 4, though the third crystal is lit.
  // Gate 0 asks for all three to be unlit.
  const bool passes = CrystalSum(*e.eventList) == gate.number;
  return RunInscriptionGate(e, eventNo, {gate.firstLine, "この先に進む事が許される……", "", ""},
                            {.passes = passes, .forward = true});
}

// ---- Flower circle -------------------------------------------------------------------

namespace {

constexpr int kFlowerCircleHembrel = 3;
// A refusal fades in steps 10 to 30 and talks in 40 to 60. A passage talks in 100 and 110, fades
// in 120 to 140 and talks again in 150 to 180. The range tests in RunFlowerCircle depend on these
// blocks not overlapping.
constexpr int kRefusedFade = 10;
constexpr int kRefusedTalk = 40;
constexpr int kPassage = 100;
constexpr int kPassedFade = 120;
constexpr int kPassedTalk = 150;
constexpr int kFlowerCircleLast = 180;
constexpr StepPage kFlowerCirclePages[] = {
    {40, {kFlowerCircleCalvessa, 0, L, {"…あれ？", "戻されちゃった。"}}},
    {50, {kFlowerCircleCalvessa, kFlowerCircleDrubelle, R, {"うーん、", "何だ、この魔法陣？"}}},
    {60, {kFlowerCircleHembrel, kFlowerCircleDrubelle, L,
          {"どうやらこの仕掛けは、この階層の", "他の仕掛けとは別口のようね。", "どうやったら進めるのかしら…。"}}},
    {100, {kFlowerCircleDrubelle, 0, L, {"おっ？", "なんだか懐がぽかぽかするぜ。"}}},
    {150, {kFlowerCircleDrubelle, 0, L, {"おおっ、", "通り抜けられたぜ！"}}},
    {160, {kFlowerCircleDrubelle, kFlowerCircleCalvessa, R, {"……どういうことよ。"}}},
    {180, {kFlowerCircleDrubelle, kFlowerCircleCalvessa, R, {"……調子に乗るんじゃないわよ。"}}},
};

// Steps 110 and 170 name the flower and so come from the member; null means the step has no page.
const Page* FlowerCirclePage(const FlowerCircle& circle, int step) {
  if (step == 110) return &circle.glows;
  if (step == 170) return &circle.credit;
  return PageAt(kFlowerCirclePages, step);
}

// The white rise, the move and the fall from step `first`; the talk at
// `then` follows the fall.
template <typename Move>
void FadeAround(CEvent& e, int first, int then, Move move) {
  // Unlike FadeMoveStep, this goes on to a talk instead of ending the script. From 10 the steps
  // are 10, 20 and 30, then `then`. The last branch takes any other step, so the caller must limit
  // the range.
  if (e.step == first) {
    CountUp(e, kMoveFadeFrames);
    if (e.frameCounter == kMoveFadeFrames) e.step = first + 10;
  } else if (e.step == first + 10) {
    move();
    e.step = first + 20;
  } else {
    CountDown(e);
    if (e.frameCounter == 0) GoTo(e, then, 0);
  }
}

}  // namespace

void LoadFlowerCircle(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(4)});
}

int RunFlowerCircle(CEvent& e, int eventNo, const FlowerCircle& circle) {
  DrawDungeonView(e);
  // Holds the step the frame began with, so the branches below all judge the same value even after
  // e.step changes.
  const int step = e.step;
  if (step == 0) {
    e.step = StateOf(*e.eventList, circle.flower) == EventDone ? kPassage : kRefusedFade;
  } else if (step >= kRefusedFade && step < kRefusedTalk) {
    FadeAround(e, kRefusedFade, kRefusedTalk, [&] { StepParty(e, -1); });
  } else if (step >= kPassedFade && step < kPassedTalk) {
    FadeAround(e, kPassedFade, kPassedTalk, [&] { StepParty(e, 1); });
  } else if (const Page* page = FlowerCirclePage(circle, step); page != nullptr && DialogueStep(e, *page)) {
    // Step 60 closes the refusal and step 180 the passage.
    if (step == kRefusedTalk + 20 || step == kFlowerCircleLast) return EndDungeonScript(e, kNoTpCheck);
    // Going from 110 to 120 leads into the second fade, whose rise has to start from a counter of
    // 0.
    GoTo(e, step + 10, 0);
  }
  DrawDungeonFooter(e, FloorOfEvent(eventNo));
  // Reads e.step after the update: the frame that enters a fade draws it, and the frame that
  // enters the talk does not.
  const bool fading = (e.step >= kRefusedFade && e.step < kRefusedTalk) || (e.step >= kPassedFade && e.step < kPassedTalk);
  if (fading) DrawWhiteFade(e);
  return 0;
}

bool RegisterFlowerCirclePages(int eventNo, const FlowerCircle& circle) {
  for (const StepPage& p : kFlowerCirclePages) RegisterPages(eventNo, &p.page, 1);
  RegisterPages(eventNo, &circle.glows, 1);
  return RegisterPages(eventNo, &circle.credit, 1);
}

// ---- Circle switch -------------------------------------------------------------------

namespace {

constexpr int kInscriptionFrames = 8;
// Eight frames of 32 bring the inscription to 256.
constexpr int kInscriptionFade = 32;
constexpr int kSwitchCalvessa = 1;
constexpr int kSwitchDrubelle = 2;
constexpr Lines kStarInscription = {"真実の元に歩みたくば、", "星に魔力を注げ……", "", ""};
constexpr Page kCircleSwitchPages[] = {
    {kSwitchDrubelle, 0, L, {"星の形をした台座があるぜ。"}},
    {kSwitchDrubelle, kSwitchCalvessa, R, {"魔力を注げって書いてあるわね。", "あんた、やってみなさいよ。"}},
    {kSwitchDrubelle, kSwitchCalvessa, L, {"しょうがないな。", "よっと……", "ほら、魔力を注いでやったぜ。"}},
    {kSwitchDrubelle, kSwitchCalvessa, R, {"……何も起きないじゃない。"}},
    {kSwitchDrubelle, kSwitchCalvessa, L, {"どこか別の場所で", "何か変わったのかもしれないな。"}},
};
// Bounds the index into the table above, so it has to change with the number of pages.
constexpr int kCircleSwitchPageCount = 5;

}  // namespace

void LoadCircleSwitch(CEvent& e, CEventList* list) { LoadPictures(e, list, {Portrait(0), Portrait(1)}); }

int RunCircleSwitch(CEvent& e, int eventNo, const CircleSwitch&) {
  DrawDungeonView(e);
  if (e.step == 0) {
    // The button is tested only once the counter has reached its limit, so an earlier press is
    // ignored.
    CountUp(e, kCircleSwitchWait);
    if (e.frameCounter == kCircleSwitchWait && DecidePressed(e)) GoTo(e, 10, 0);
  } else {
    // Step 0 belongs to the inscription, so the pages are shifted by one: step 10 shows page 0 and
    // step 50 page 4.
    const int i = e.step / 10 - 1;
    if (i >= 0 && i < kCircleSwitchPageCount && DialogueStep(e, kCircleSwitchPages[i])) {
      if (i + 1 == kCircleSwitchPageCount) {
        SetState(*e.eventList, eventNo, EventDone);
        return EndDungeonScript(e, kTpCheck);
      }
      GoTo(e, e.step + 10, 0);
    }
  }
  DrawDungeonFooter(e, FloorOfEvent(eventNo));
  // By now a press has already moved the step to 10, so the inscription is not drawn over the
  // talk.
  if (e.step == 0) {
    // The inscription's fade is left where it stands for the next one.
    const int fade = WorkCountUp(e, 0, kInscriptionFrames);
    DrawMessageNotice(e, kInscriptionFade * fade, kStarInscription);
  }
  return 0;
}

bool RegisterCircleSwitchPages(int eventNo) {
  return RegisterPages(eventNo, kCircleSwitchPages, kCircleSwitchPageCount);
}

// ---- Crest gate and crest guardian --------------------------------------------------------

int RunCrestGate(CEvent& e, int eventNo, const CrestGate& gate) {
  // Asks for EventDone, not merely armed as the riddle gate does: the guardian's script must have
  // run to its end.
  const bool passes = StateOf(*e.eventList, gate.guardian) == EventDone;
  return RunInscriptionGate(e, eventNo, {gate.crestLine, "打ち破れ……", "", ""}, {.passes = passes, .forward = true});
}

namespace {

constexpr int kGuardCalvessa = 1;
constexpr int kGuardDrubelle = 2;
// After this page the battle is handed over and the step jumps to 70; steps 40 to 60 do not occur.
constexpr int kGuardHandOff = 30;
constexpr int kGuardWait = 70;
constexpr int kGuardPause = 80;
constexpr int kGuardRemark = 90;
constexpr int kGuardLast = 100;
constexpr StepPage kCrestGuardianPages[] = {
    {0, {kGuardCalvessa, 0, L, {"……この感じ、どこかで覚えがあるわ。"}}},
    {10, {kGuardCalvessa, kGuardDrubelle, R, {"どうしたんだ？", "急に立ち止まって。"}}},
    {20, {kGuardCalvessa, kGuardDrubelle, L, {"前に紋章の封印を解いたときと", "よく似た気配がするのよ。", "この先に何かいるわ。"}}},
    {30, {kGuardCalvessa, kGuardDrubelle, L, {"まあ、何が出てきても", "吹き飛ばすだけだけどね。", "そこのあんた、", "覚悟しなさい！"}}},
    {100, {kGuardDrubelle, kGuardCalvessa, R, {"楽勝だったわね。", "さっさと先に進むわよ。"}}},
};

}  // namespace

void LoadCrestGuardian(CEvent& e, CEventList* list) { LoadPictures(e, list, {Portrait(0), Portrait(1)}); }

int RunCrestGuardian(CEvent& e, int eventNo, const CrestGuardian& guardian) {
  DrawDungeonView(e);
  // The remark at step 90 is the member's own. During the wait and the pause this is null, and
  // those steps are handled before it is looked at.
  const Page* page = e.step == kGuardRemark ? &guardian.remark : PageAt(kCrestGuardianPages, e.step);
  if (e.step == kGuardWait) {
    // Holds here until BattleWaitStep reports that the wait is over, then pauses for
    // kAfterBattleFrames before the remark.
    if (BattleWaitStep(e)) GoTo(e, kGuardPause, 0);
  } else if (e.step == kGuardPause) {
    if (PauseStep(e, kAfterBattleFrames)) GoTo(e, kGuardRemark, 0);
  } else if (page != nullptr && DialogueStep(e, *page)) {
    if (e.step == kGuardLast) {
      // Written after the battle and the last page, never at the hand-over, so the gates stay shut
      // until the scene has finished.
      SetState(*e.eventList, eventNo, EventDone);
      return EndDungeonScript(e, kTpCheck);
    }
    if (e.step == kGuardHandOff) {
      // The battle number comes from the member; the music is the same for all guardians.
      HandOffBattle(e, {guardian.battleId, "bgm3/戦闘10.OGG", assets::music::kDeepBossBattle});
      e.step = kGuardWait;  // the counter stays
    } else {
      // Calvessa goes on from step 20 to 30 without the portraits moving.
      GoTo(e, e.step + 10, e.step == 20 ? e.frameCounter : 0);
    }
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

bool RegisterCrestGuardianPages(int eventNo, const CrestGuardian& guardian) {
  for (const StepPage& p : kCrestGuardianPages) RegisterPages(eventNo, &p.page, 1);
  return RegisterPages(eventNo, &guardian.remark, 1);
}

// ---- Rod seal circle ------------------------------------------------------------------------

namespace {

constexpr int kSealCalvessa = 1;
constexpr int kSealDrubelle = 2;
// Fifth in the list LoadRodSealCircle loads, though it is the same portrait that is third for the
// rod scenes.
constexpr int kSealVardessa = 5;
// Equals the first step of FadeTeleportStep. The two talks sit at 100 and 300, above the fade's
// steps.
constexpr int kSealRise = 10;
constexpr int kRodsMissing = 100;
constexpr int kNotJoined = 300;
constexpr StepPage kRodSealPages[] = {
    {100, {kSealCalvessa, 0, L, {"この先にGastovaがいるの？"}}},
    {110, {kSealCalvessa, kSealVardessa, R, {"そうだよ。", "でも、四本の制御棒が", "それぞれの階層に立つまでは通せないね。"}}},
    {300, {kSealCalvessa, 0, L, {"これが、Vardessaが", "仕掛けたっていう魔法陣ね。"}}},
    {310, {kSealCalvessa, kSealDrubelle, R, {"本人を見つけて聞くのが", "一番の近道だろうな。"}}},
};

// Looks at the same event numbers that RunRodPlacement marks done, so the fourth rod is what turns
// this true.
bool RodsAllPlaced(const CEventList& list) { return AllDone(list, kRodEvents); }

}  // namespace

void LoadRodSealCircle(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(4), Portrait(18), Portrait(35)});
}

int RunRodSealCircle(CEvent& e, int eventNo, const RodSealCircle& circle) {
  DrawDungeonView(e);
  const CEventList& list = *e.eventList;
  if (e.step == 0) {
    const bool joined = list.party->joined[cast::kVardessa] == 1;
    // Joining is weighed first: before it the talk at 300 plays whatever the rods say. Once
    // joined, four rods give the fade at 10 and fewer give the talk at 100.
    e.step = joined && RodsAllPlaced(list) ? kSealRise : joined ? kRodsMissing : kNotJoined;
  } else if (e.step < kRodsMissing) {
    // The last frame returns straight away, without footer or fade.
    if (FadeTeleportStep(e, circle.x, circle.y)) return 1;
  } else if (const Page* page = PageAt(kRodSealPages, e.step); page != nullptr && DialogueStep(e, *page)) {
    // Each talk has two pages, so 110 and 310 are the ends.
    if (e.step == kRodsMissing + 10 || e.step == kNotJoined + 10) return EndDungeonScript(e, kNoTpCheck);
    GoTo(e, e.step + 10, 0);
  }
  DrawDungeonFooter(e, FloorOfEvent(eventNo));
  // The frame that chose the fade already has step 10 here and draws it.
  if (e.step > 0 && e.step < kRodsMissing) DrawWhiteFade(e);
  return 0;
}

bool RegisterRodSealPages(int eventNo) {
  for (const StepPage& p : kRodSealPages) RegisterPages(eventNo, &p.page, 1);
  return true;
}

// ---- Joins ------------------------------------------------------------------------------

int FinishJoin(CEvent& e, int eventNo, int chara, const JoinPresets& presets, int tpCheck) {
  // Ending comes last, since its result is what tells the caller that the script is over; the join
  // and the done state have to be in place by then.
  JoinCharaWithPresets(*e.eventList, chara, presets);
  SetState(*e.eventList, eventNo, EventDone);
  return EndDungeonScript(e, tpCheck);
}

}  // namespace script
