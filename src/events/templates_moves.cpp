// The templates that move the party within a floor, and the switches.
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "events/scene.h"
#include "events/templates.h"
#include "party/party.h"
#include "shell/system.h"

namespace script {

namespace {

// These three step numbers drive FadeMoveStep, so a script that uses it must keep 10, 20 and 30
// for the move and enter at 10. Refusal pages start at 100, which lets RunSealedCircle tell the
// two apart with one comparison.
constexpr int kRise = 10;
constexpr int kMove = 20;
constexpr int kFall = 30;
constexpr int kRefusal = 100;
constexpr int kStars = 6;
constexpr int kNoticeFrames = 8;
constexpr int kNoticeFade = 32;
constexpr int kBoundedStarMax = 9;

// Steps 10, 20 and 30 of a move: the rise, the move, the fall. 1 when the
// script has ended (its last frame draws nothing more).
template <typename Move>
int FadeMoveStep(CEvent& e, Move move) {
  // The step is assigned directly, not through GoTo, so the counter is still at kMoveFadeFrames
  // when the fall begins to count down. A step other than these three does nothing and returns 0.
  switch (e.step) {
    case kRise:
      CountUp(e, kMoveFadeFrames);
      if (e.frameCounter == kMoveFadeFrames) e.step = kMove;
      break;
    case kMove:
      // The move has a frame of its own between rise and fall, while the fade counter stands at
      // its peak.
      move();
      e.step = kFall;
      break;
    case kFall:
      CountDown(e);
      if (e.frameCounter == 0) return EndDungeonScript(e, kNoTpCheck);
      break;
  }
  return 0;
}

// With `reveal` set the move goes through MoveParty; without it the coordinates are written
// straight into the dungeon.
void MoveTo(CEvent& e, int x, int y, int reveal) {
  if (reveal) {
    MoveParty(e, x, y);
    return;
  }
  CDungeon& d = *e.eventList->dungeon;
  // Clamped to the map: -3 becomes 0, and kMapSize becomes kMapSize - 1.
  d.x = x < 0 ? 0 : x >= kMapSize ? kMapSize - 1 : x;
  d.y = y < 0 ? 0 : y >= kMapSize ? kMapSize - 1 : y;
}

// A teleport tile's three steps, numbered 0, 10, 20, over a move.
template <typename Move>
int RunTile(CEvent& e, int floor, int arms, Move move) {
  DrawDungeonView(e);
  if (e.step == 0) {
    CountUp(e, kMoveFadeFrames);
    if (e.frameCounter == kMoveFadeFrames) e.step = 10;
    // Runs on every frame of step 0 and writes the same state each time. A negative `arms` means
    // the tile arms no event.
    if (arms >= 0) SetState(*e.eventList, arms, EventArmed);  // after the fade test
  } else if (e.step == 10) {
    move();
    e.step = 20;
  } else {
    CountDown(e);
    if (e.frameCounter == 0) return EndDungeonScript(e, kNoTpCheck);
  }
  DrawDungeonFooter(e, floor);
  DrawWhiteFade(e);
  return 0;
}

constexpr Page kFloorSwitchPages[] = {
    {1, 0, L, {"あら、これは何かしら？"}},
    {1, 2, R, {"どう見てもスイッチだな。"}},
    {1, 2, L, {"スイッチがあったら", "押してみたくなるのが", "人情ってものよね。"}},
    {1, 2, R, {"待てよ、罠かもしれないぜ。", "まずはそっちを疑えよ。"}},
    {1, 2, L, {"今さら我慢なんてできないわ。", "えい。"}},
    {1, 2, R, {"あーあ、", "押しちまったよ。"}},
    {1, 2, L, {"…何も起こらないわね。", "どこかで何かが開いたのかしら？"}},
    {1, 2, R, {"何が開いたのか", "分からないってのは", "一番困るぜ。"}},
};
// Eight shared pages take steps 0 to 70, which leaves step 80 for the switch's own last page.
constexpr int kFloorSwitchCommon = sizeof kFloorSwitchPages / sizeof kFloorSwitchPages[0];
// The constant exists for its initializer, which registers the shared pages once for all floor
// switches, under event 323.
[[maybe_unused]] const bool kFloorSwitchChecked = RegisterPages(323, kFloorSwitchPages, kFloorSwitchCommon);

}  // namespace

// For stars 0, 3, 12, -1, 9, 1 the bounded count is 3 (3, 9 and 1) and the unbounded one is 4,
// since 12 then counts too.
int CountStars(const CParty& party, int bounded) {
  int n = 0;
  for (int i = 0; i < kStars; ++i) {
    const int s = party.star[i];
    n += bounded ? s >= 1 && s <= kBoundedStarMax : s > 0;
  }
  return n;
}

void LoadMoveScript(CEvent& e, CEventList* list) { LoadPictures(e, list, {}); }

int RunTeleportTile(CEvent& e, int eventNo, const TeleportTile& tile) {
  return RunTile(e, FloorOfEvent(eventNo), tile.arms, [&] { MoveTo(e, tile.x, tile.y, tile.reveal); });
}

int RunForcedStepTile(CEvent& e, int eventNo) {
  return RunTile(e, FloorOfEvent(eventNo), -1, [&] { StepParty(e, 1); });
}

void LoadSealedCircle(CEvent& e, CEventList* list, int thirdChara) {
  LoadPictures(e, list, {Portrait(0), Portrait(1), Portrait(thirdChara)});
}

int RunSealedCircle(CEvent& e, int eventNo, const SealedCircle& circle) {
  DrawDungeonView(e);
  if (e.step == 0) {
    // The guards are checked on the first frame alone; the step chosen here settles the whole run.
    e.step = AllDone(*e.eventList, circle.guards) ? kRise : kRefusal;
  } else if (e.step < kRefusal) {
    if (FadeMoveStep(e, [&] { MoveTo(e, circle.x, circle.y, circle.reveal); })) return 1;
  } else {
    // Step 100 shows refusal page 0, step 110 page 1, and so on.
    const int i = (e.step - kRefusal) / 10;
    const int count = static_cast<int>(circle.refusal.size());
    if (i >= 0 && i < count && DialogueStep(e, circle.refusal[i])) {
      // Must come before the GoTo below, which reads page i + 1 and would run past the end on the
      // last page.
      if (i + 1 == count) return EndDungeonScript(e, kNoTpCheck);
      // A speaker who goes on with the same two portraits does not slide in again.
      GoTo(e, e.step + 10, SlideRuleCounter(circle.refusal[i], circle.refusal[i + 1], e.frameCounter));
    }
  }
  DrawDungeonFooter(e, FloorOfEvent(eventNo));
  if (e.step > 0 && e.step < kRefusal) DrawWhiteFade(e);
  return 0;
}

// For scripts with their own step 0: the caller sets step 10, then calls this each frame until it
// returns 1.
int FadeTeleportStep(CEvent& e, int x, int y) {
  return FadeMoveStep(e, [&] { MoveParty(e, x, y); });
}

int RunBarrierTile(CEvent& e, int eventNo, const BarrierTile& barrier) {
  DrawDungeonView(e);
  if (e.step == 0) {
    // A barrier already in its passing state ends at once, with no fade and no push. Any other
    // value sends the party one cell back.
    if (StateOf(*e.eventList, barrier.variable) == barrier.pass) return EndDungeonScript(e, kNoTpCheck);
    e.step = kRise;
  } else if (FadeMoveStep(e, [&] { StepParty(e, -1); })) {
    return 1;
  }
  DrawDungeonFooter(e, FloorOfEvent(eventNo));
  DrawWhiteFade(e);
  return 0;
}

// Callers work out `way` afresh on each call, but `passes` is read just once, on the frame of the
// move. A failed test goes back a cell; `forward` takes precedence over x and y.
int RunInscriptionGate(CEvent& e, int eventNo, const Lines& inscription, const GateWay& way) {
  DrawDungeonView(e);
  if (e.step == 0) {
    CountUp(e, kDialogueSlide);
    // There is no way to decline.
    if (DecidePressed(e)) GoTo(e, kRise, 0);
  } else if (FadeMoveStep(e, [&] {
               if (!way.passes) {
                 StepParty(e, -1);
               } else if (way.forward) {
                 StepParty(e, 1);
               } else {
                 MoveParty(e, way.x, way.y);
               }
             })) {
    // Starting again from 0 makes the next notice fade in. Without this the value stays where it
    // got to, and the next gate's notice carries on from there.
    if (way.clearsNotice) e.eventList->system->work[0] = 0;
    return 1;
  }
  DrawDungeonFooter(e, FloorOfEvent(eventNo));
  // Tests the step after the update above, so the notice is already gone on the frame that accepts
  // the button.
  if (e.step == 0) {
    // The notice's own fade, kept in the system's work area between gates.
    int& fade = e.eventList->system->work[0];
    // Raised before drawing: the first frame from 0 draws at 32, the eighth and later ones at 256.
    if (fade < kNoticeFrames) ++fade;
    DrawMessageNotice(e, kNoticeFade * fade, inscription);
  }
  DrawWhiteFade(e);
  return 0;
}

int RunStarGate(CEvent& e, int eventNo, const StarGate& gate) {
  const bool passes = CountStars(*e.eventList->party, gate.bounded) >= gate.threshold;
  return RunInscriptionGate(e, eventNo, {gate.firstLine, "この先に進む事能わず……", "", ""},
                            {.passes = passes, .x = gate.x, .y = gate.y});
}

void LoadSwitchEvent(CEvent& e, CEventList* list, int secondChara) {
  LoadPictures(e, list, {Portrait(0), Portrait(secondChara)});
}

// Pages 0 to 3 lead up to the question, 4 and 5 follow the first choice, 6 follows the second.
// `pages` must therefore hold seven entries, and `choice` must be set.
int RunSwitchEvent(CEvent& e, int eventNo, const SwitchEvent& sw) {
  DrawDungeonView(e);
  CEventList& list = *e.eventList;
  const Page* p = sw.pages;
  switch (e.step) {
    case 0:
      if (DialogueStep(e, p[0])) GoTo(e, 10, 0);
      break;
    case 10:
      if (DialogueStep(e, p[1])) GoTo(e, 20, sw.carrySlide ? e.frameCounter : kDialogueSlide);
      break;
    case 20: {
      // A copy, because the state line is filled in per frame and the member's pages are const.
      Page state = p[2];
      if (sw.statePages != nullptr) {
        const int value = StateOf(list, sw.shows);
        // Needs three pages: for 0, for 1, and for any other value.
        state = sw.statePages[value == 0 ? 0 : value == 1 ? 1 : 2];
      } else if (sw.shows >= 0) {
        state.line[1] = StateOf(list, sw.shows) == 1 ? "ON状態のようね。" : "OFF状態のようね。";
      }
      if (DialogueStep(e, state)) GoTo(e, 30, 0);
      break;
    }
    case 30:
      if (DialogueStep(e, p[3])) GoTo(e, 40, 0);
      break;
    case 40:
    case 50: {
      // The boxes slide in; no button counts until they rest.
      CountUp(e, sw.choice->bound);
      DrawSettledPage(e, p[3]);
      DrawChoice(e, *sw.choice, e.frameCounter);
      if (e.step == 40) {
        // Setting the step directly leaves the counter at its bound, so the boxes stay at rest in
        // step 50.
        if (e.frameCounter == sw.choice->bound) e.step = 50;
        break;
      }
      const int choice = ChoiceMade(e);
      if (choice == kChoiceFirst) GoTo(e, 100, kDialogueSlide);
      if (choice == kChoiceSecond) GoTo(e, 200, kDialogueSlide);
      break;
    }
    case 100:
      if (DialogueStep(e, p[4])) GoTo(e, 110, 0);
      break;
    case 110:
      if (DialogueStep(e, p[5])) {
        // States change only when page 5 closes. A 1 becomes 0 and a 0 becomes 1; a 5 becomes 1,
        // or stays 5 with `keepOther`. The sets run after the toggles, so a number in both lists
        // ends at 1.
        for (int n : sw.toggles) {
          // Only ON turns OFF: any other value, as the state line reads it, is
          // OFF, unless the switch keeps such values.
          const int value = StateOf(list, n);
          if (sw.keepOther && value != 0 && value != 1) continue;
          SetState(list, n, value == 1 ? 0 : 1);
        }
        for (int n : sw.sets) SetState(list, n, 1);
        return EndDungeonScript(e, kNoTpCheck);
      }
      break;
    case 200:
      // Declining ends the script with no state written, so the switch is as it was.
      if (DialogueStep(e, p[6])) return EndDungeonScript(e, kNoTpCheck);
      break;
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

void LoadFloorSwitch(CEvent& e, CEventList* list) { LoadPictures(e, list, {Portrait(0), Portrait(1)}); }

int RunFloorSwitch(CEvent& e, int eventNo, const FloorSwitch& sw) {
  DrawDungeonView(e);
  // Steps 0 to 70 index the shared table; step 80 falls to the member's closing page, and the
  // states are written when that page closes.
  const int i = e.step / 10;
  if (i >= 0 && i < kFloorSwitchCommon) {
    if (DialogueStep(e, kFloorSwitchPages[i])) GoTo(e, e.step + 10, 0);
  } else if (i == kFloorSwitchCommon && DialogueStep(e, sw.last)) {
    SetState(*e.eventList, eventNo, EventDone);
    SetState(*e.eventList, sw.target, sw.targetState);
    return EndDungeonScript(e, kNoTpCheck);
  }
  return FinishDungeonFrame(e, FloorOfEvent(eventNo));
}

}  // namespace script
