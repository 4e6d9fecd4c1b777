// The crest seals: the same find, choice, white glare and battle on every
// floor that has one, with the member's own words.
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/template_slots.h"
#include "events/templates.h"
#include "kit/kit.h"
#include "shell/system.h"

namespace script {

namespace {

using portraits::kCalvessaSlot;
// The slot that DrawSeal reads. The seal's picture is the fourth entry of the list in
// LoadSealBattle, so that order and this number change together.
constexpr int kSeal = 4;
constexpr int kSealX = 260;
constexpr int kSealY = 75;
constexpr int kSealSlide = 10;
// The slide must end where the later steps draw the seal: 660 - 40 * 10 = 260, which is kSealX. If
// one of the four values changes alone, the seal jumps on entering step 2.
constexpr int kSealStartX = 660;
constexpr int kSealPerFrame = 40;
constexpr int kWhitenFrames = 60;
// At 5 a frame the white reaches 255 on frame 51 (5 * 51), the strength step 12 then holds.
constexpr int kWhitenStep = 5;
constexpr ChoiceForm kBreakChoice = {520, -40, 300, 324, 12, 2, kDialogueSlide, "解く！…Ｚｷｰ", "やめる…Ｘｷｰ"};

// The member's pages by step.
enum : int { kMurmur, kFound, kAsks, kBreaks, kComing, kAfter, kRefuses = kSealPages - 1 };

// Steps 15-17 and 19-21 of the pages after the battle: 18 is skipped.
constexpr int AfterIndex(int step) { return kAfter + (step < 18 ? step - 15 : step - 16); }

void DrawSeal(const CEvent& e, int x) { DrawImage(x, kSealY, e.image[kSeal], 0); }

}  // namespace

void LoadSealBattle(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(4), File("img/Event_EV117_Graph4.png")});
}

int RunSealBattle(CEvent& e, int eventNo, const SealBattle& seal) {
  const Page* p = seal.pages;
  DrawDungeonView(e);
  switch (e.step) {
    case 0:
      if (DialogueStep(e, p[kMurmur])) GoTo(e, 1, 0);
      break;
    case 1:
      CountUp(e, kSealSlide);
      DrawImage(0, 30, e.image[kCalvessaSlot], 1);
      DrawSeal(e, kSealStartX - kSealPerFrame * e.frameCounter);
      DrawSettledBalloon(e, L);
      DrawLines(p[kMurmur]);
      // The found page stands at rest: its portrait does not slide again.
      if (e.frameCounter == kSealSlide && DecidePressed(e)) GoTo(e, 2, kDialogueSlide);
      break;
    case 2:
      DrawSeal(e, kSealX);
      if (DialogueStep(e, p[kFound])) GoTo(e, 3, 0);
      break;
    case 3: {
      DrawSeal(e, kSealX);
      // The result is dropped on purpose: only the choice leaves this step, and until one is made
      // the page and the choice are drawn again each frame.
      DialogueStep(e, p[kAsks]);
      DrawChoice(e, kBreakChoice, e.frameCounter);
      const int choice = ChoiceMade(e);
      if (choice == kChoiceFirst) GoTo(e, 10, 0);
      if (choice == kChoiceSecond) GoTo(e, 30, 0);
      break;
    }
    case 10:
      DrawSeal(e, kSealX);
      if (DialogueStep(e, p[kBreaks])) GoTo(e, 11, 0);
      break;
    case 11:
      CountUp(e, kWhitenFrames);
      DrawSeal(e, kSealX);
      DrawOverlay(e.eventList->system->whiteScreen, 2, kWhitenStep * e.frameCounter, 0);
      DrawSettledPage(e, p[kBreaks]);
      // A confirm is taken at any frame, so the glare can be cut short; step 12 draws full white
      // at once.
      if (DecidePressed(e)) GoTo(e, 12, 0);
      break;
    case 12:
      DrawOverlay(e.eventList->system->whiteScreen, 2, 255, 0);
      if (DialogueStep(e, p[kComing])) {
        // Leaving for step 13 in the same frame keeps the hand-off to a single call; step 13 only
        // waits.
        HandOffBattle(e, seal.battle);
        GoTo(e, 13, e.frameCounter);
      }
      break;
    case 13:
      if (BattleWaitStep(e)) GoTo(e, 14, 0);
      break;
    case 14:
      if (PauseStep(e, kAfterBattleFrames)) GoTo(e, 15, 0);
      break;
    case 15:
    case 16:
    case 20:
      if (DialogueStep(e, p[AfterIndex(e.step)])) GoTo(e, e.step + 1, 0);
      break;
    case 17:
      // Step 18 has no case and would never advance. AfterIndex closes the gap: step 17 gives
      // kAfter + 2, step 19 gives kAfter + 3.
      if (DialogueStep(e, p[AfterIndex(e.step)])) GoTo(e, 19, e.frameCounter);
      break;
    case 19:
      if (DialogueStep(e, p[AfterIndex(e.step)])) GoTo(e, 20, e.frameCounter);
      break;
    case 21:
      if (DialogueStep(e, p[AfterIndex(e.step)])) {
        // Only this path marks the event done, and it does so before the script ends.
        SetState(*e.eventList, eventNo, EventDone);
        return EndDungeonScript(e, kTpCheck);
      }
      break;
    case 30:
      DrawSeal(e, kSealX);
      // Left armed: the seal waits for the next visit.
      if (DialogueStep(e, p[kRefuses])) return EndDungeonScript(e, kNoTpCheck);
      break;
    default:
      break;
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

}  // namespace script
