/*
 * Plays, one frame per call, dungeon events that differ only in their values. A loader fills the
 * image slots its runner draws from, so it has to run first. The runner builds its frame from the
 * event's step and counter, returning 0 while the script goes on and 1 once it has ended. Progress
 * lives in the event itself, and lasting results go out through the event states, the party and
 * the floor change.
 */
#include "events/templates.h"

#include <cstdio>

#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/scene.h"
#include "events/template_slots.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "party/party.h"
#include "shell/system.h"

namespace script {

namespace {

using portraits::kCalvessaSlot;
using portraits::kDrubelleSlot;
// Follows from the order in LoadChest: the chest is the third picture there.
constexpr int kChestSlot = 3;
using kit::kTransparent;
// Ten frames of 40 pixels carry the chest from 620 to 220, so these four values belong together:
// change one alone and the chest jumps when step 2 draws it at rest.
constexpr int kChestX = 220;
constexpr int kChestStartX = 620;
constexpr int kChestPerFrame = 40;
constexpr int kChestSlide = 10;
// Over ten frames the alpha runs 229, 203 and so on to 21, then 255 - 260 = -5, just past zero on
// the frame that first accepts decide.
constexpr int kChestFade = 26;

// Every chest says the same.
constexpr Page kChestPages[] = {
    {kCalvessaSlot, 0, L, {"あら。"}},
    {kCalvessaSlot, kDrubelleSlot, R, {"宝箱だな。", "どうするんだ？"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"そうねぇ…"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"とりゃ。"}},
    {kCalvessaSlot, kDrubelleSlot, L, {"やめとこ。"}},
};
// The names bind by index, so reordering the table changes what each step says.
const Page& kChestFound = kChestPages[0];
const Page& kChestAsks = kChestPages[1];
const Page& kHesitates = kChestPages[2];
const Page& kOpens = kChestPages[3];
const Page& kLeaves = kChestPages[4];
// The count is written by hand and has to follow the table's length.
[[maybe_unused]] const bool kChestPagesChecked = RegisterPages(-1, kChestPages, 5);

void DrawChestAt(const CEvent& e, const Chest& chest) {
  DrawImage(kChestX, chest.chestY, e.image[kChestSlot], kTransparent);
}

// A skill-point chest shows its text as it stands; the number in it is not taken from skillPts, so
// a row must keep the two equal.
void DrawGain(const CEvent& e, const Chest& chest) {
  if (chest.item == kSkillPointsItem) {
    DrawNotice(e, kGainNotice, chest.text);
  } else {
    if (chest.name != nullptr) {
      char notice[128];
      // A notice longer than 127 bytes is cut, not written past the buffer.
      std::snprintf(notice, sizeof notice, "「%s」%s", chest.name, chest.text);
      DrawNotice(e, kGainNotice, notice);
    } else {
      DrawItemNotice(e, kGainNotice, chest.item, chest.text);
    }
  }
}

void Gain(CEvent& e, const Chest& chest) {
  CParty& party = *e.eventList->party;
  if (chest.item == kSkillPointsItem) {
    GainSkillPts(party, chest.skillPts);
  } else {
    GainItem(party, chest.item);
  }
}

// The prompt under the hesitation, boxes at the counter.
void DrawPrompt(CEvent& e, const Chest& chest) {
  DrawChestAt(e, chest);
  DrawSettledPage(e, kHesitates);
  DrawChoice(e, kChestChoice, e.frameCounter);
}

}  // namespace

void LoadChest(CEvent& e, CEventList* list) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), File(kChestPicture)});
}

// Steps 0-5 lead to the choice, 10-11 open the chest and 20 leaves it. Nothing is written before
// the gain notice is closed.
int RunChest(CEvent& e, int eventNo, const Chest& chest) {
  DrawDungeonView(e);
  switch (e.step) {
    case 0:
      if (DialogueStep(e, kChestFound)) GoTo(e, 1, 0);
      break;
    case 1:
      // The counter times the chest here, so the page is drawn at rest instead of through
      // DialogueStep, which would stop counting at 4.
      CountUp(e, kChestSlide);
      DrawSlidingPicture(e, kChestSlot, kChestStartX, kChestPerFrame, chest.chestY, kTransparent);
      DrawImage(0, 30, e.image[kCalvessaSlot], kTransparent);
      DrawSettledBalloon(e, L);
      DrawLines(kChestFound);
      if (e.frameCounter == kChestSlide && DecidePressed(e)) GoTo(e, 2, 0);
      break;
    case 2:
      DrawChestAt(e, chest);
      if (DialogueStep(e, kChestAsks)) GoTo(e, 3, 0);
      break;
    case 3:
      DrawChestAt(e, chest);
      if (DialogueStep(e, kHesitates)) GoTo(e, 4, 0);
      break;
    case 4:
      // The boxes slide in; no button counts until they rest.
      CountUp(e, kChestChoice.bound);
      DrawPrompt(e, chest);
      if (e.frameCounter == kChestChoice.bound) GoTo(e, 5, kChestChoice.bound);
      break;
    case 5: {
      CountUp(e, kChestChoice.bound);
      DrawPrompt(e, chest);
      const int choice = ChoiceMade(e);
      // The next pages start settled: the portraits stay where they are.
      if (choice == kChoiceFirst) GoTo(e, 10, kDialogueSlide);
      if (choice == kChoiceSecond) GoTo(e, 20, kDialogueSlide);
      break;
    }
    case 10:
      DrawChestAt(e, chest);
      if (DialogueStep(e, kOpens)) GoTo(e, 11, 0);
      break;
    case 11:
      CountUp(e, kChestSlide);
      SetBlend(1, 255 - kChestFade * e.frameCounter);
      DrawChestAt(e, chest);
      // Without this reset the page and the notice would fade with the chest.
      SetBlend(0, 0);
      DrawSettledPage(e, kOpens);
      DrawGain(e, chest);
      if (e.frameCounter == kChestSlide && DecidePressed(e)) {
        // Gain and done state are written on the same frame that ends the script, so the gain
        // cannot repeat on a later frame.
        Gain(e, chest);
        SetState(*e.eventList, eventNo, EventDone);
        return EndDungeonScript(e, kNoTpCheck);
      }
      break;
    case 20:
      DrawChestAt(e, chest);
      // Left closed, the chest stays armed for the next visit.
      if (DialogueStep(e, kLeaves)) return EndDungeonScript(e, kNoTpCheck);
      break;
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

void LoadStairs(CEvent& e, CEventList* list) { LoadPictures(e, list, {}); }

int RunStairs(CEvent& e, int eventNo, const Stairs& stairs) {
  DrawDungeonView(e);
  const char* question = stairs.to.up ? "上の階層に移動しますか？" : "下の階層に移動しますか？";
  switch (e.step) {
    case 0: {
      // Unlike the chest's prompt, this one takes a button while the boxes still move.
      CountUp(e, kStairsChoice.bound);
      DrawNotice(e, kGainNotice, question);
      DrawChoice(e, kStairsChoice, e.frameCounter);
      const int choice = ChoiceMade(e);
      if (choice == kChoiceFirst) {
        e.eventList->system->transitionMode = TransitionCover;
        e.eventList->dungeon->PrepareFloor(stairs.to.floor);  // decoded while the cover closes
        GoTo(e, 1, 0);
      } else if (choice == kChoiceSecond) {
        return EndDungeonScript(e, kNoTpCheck);
      }
      break;
    }
    case 1:
      DrawNotice(e, kGainNotice, question);
      // The counter now times the hold, so the boxes are drawn at rest; after an early answer at
      // counter 3 they jump from x 180 to 380.
      DrawChoice(e, kStairsChoice, kStairsChoice.bound);
      if (HoldStep(e)) {
        // Waits for full cover, so the swap of floors is not seen.
        ChangeFloor(e, stairs.to);
        GoTo(e, 2, kCoverFrames);
      }
      break;
    case 2:
      CountDown(e);
      if (e.frameCounter == 0) return EndDungeonScript(e, kNoTpCheck);
      break;
  }
  // The step is read after the switch, so the covered frame that changes the floor already names
  // the new one.
  return FinishDungeonFrame(e, e.step < 2 ? FloorOfEvent(eventNo) : stairs.to.floor);
}

}  // namespace script

namespace script {

namespace {

// The null line leaves a gap: the texts stand at y 150, 184 and 201.
constexpr Lines kRelayLines = {"中継ポイントを設置しました！", nullptr,
                               "これ以降の冒険では、このポイントから探索を",
                               "再開することが可能になります。"};
// Four frames give 66, 132, 198 and 264, so the notice reaches full strength just as decide begins
// to count.
constexpr int kRelayNoticeFade = 66;

}  // namespace

void LoadRelay(CEvent& e, CEventList* list) { LoadPictures(e, list, {}); }

int RunRelayPoint(CEvent& e, int eventNo, const RelayPoint& relay) {
  DrawDungeonView(e);
  if (e.step == 0) {
    CountUp(e, kRelayFlashFrames);
    // The step changes before the flash below is tested, so this frame shows neither flash nor
    // notice, and the strongest flash drawn is 11 × 23 = 253.
    if (e.frameCounter == kRelayFlashFrames) GoTo(e, 1, 0);
  } else {
    CountUp(e, kDialogueSlide);
    DrawMessageNotice(e, kRelayNoticeFade * e.frameCounter, kRelayLines);
    if (e.frameCounter == kDialogueSlide && DecidePressed(e)) {
      SetState(*e.eventList, eventNo, EventDone);
      SetState(*e.eventList, relay.twin >= 0 ? relay.twin : eventNo + 1, EventArmed);
      return EndDungeonScript(e, kNoTpCheck);
    }
  }
  DrawDungeonFooter(e, FloorOfEvent(eventNo));
  // The blue light rises over everything, the footer included.
  if (e.step == 0) DrawTintedFlash(e, 0, 0, 255, 11 * e.frameCounter, 0);
  return 0;
}

int RunRelayTwin(CEvent& e, int eventNo) {
  DrawDungeonView(e);
  // Drawn here because the script ends on this same frame and would otherwise show no panel.
  DrawDungeonFooter(e, FloorOfEvent(eventNo));
  return EndDungeonScript(e, kNoTpCheck);
}

int RunVanishingMeeting(CEvent& e, const Scene& scene, const VanishingMeeting& meeting) {
  CEventList& list = *e.eventList;
  if (PlaySceneStep(e, scene) == kSceneFinished) {
    SetState(list, meeting.eventNo, EventDone);
    if (meeting.arms >= 0) SetState(list, meeting.arms, EventArmed);
    EndDungeonScript(e, kNoTpCheck);
    // The flash's count is shared and is not reset by the drawing; left standing, it would make
    // the next flash on this entry start weaker.
    list.system->work[meeting.flashWork] = 0;
    return 1;
  }
  DrawDungeonFooter(e, meeting.floor);
  // Comes after the footer so that the white covers the panel too.
  if (e.step == meeting.flashStep) DrawFadingWhiteFlash(e, meeting.flashWork);
  return 0;
}

}  // namespace script
