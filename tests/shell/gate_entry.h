// What the town's gate does when the party enters the dungeon at floor 1,
// for runs of the real scenes that start on the floor.
#pragma once

#include "../raise_party.h"
#include "headless_run.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "shell/title.h"
#include "town/town.h"

// The party on cell (x, y) of `floor`, the town left for the dungeon, the
// floor and the battle's resources loaded and the cell revealed.
inline void EnterFloorAt(const Scenes& s, int floor, int x, int y) {
  s.system->gameMode = GameModePlay;
  s.dungeon->SetPosition(floor, x, y);
  s.town->SetActive(0);
  s.dungeon->SetActive(1);
  s.dungeon->LoadFloor(floor);
  s.battle->LoadResources();
  s.dungeon->Reveal(x, y);
}

// The party on floor 1's entry cell (19, 19), as the gate sets it down.
inline void EnterFloorOne(const Scenes& s) { EnterFloorAt(s, 1, 19, 19); }

// The town's opening scenes stand done, and the one the town's first frame
// has started goes, for runs whose subject lies beyond them.
inline void SkipTownOpening(const Scenes& s) {
  CEventList& events = *s.eventList;
  events.eventState[0] = EventDone;
  events.eventState[6] = EventDone;
  if (events.running == 1) {
    events.currentEvent.reset();
    events.running = 0;
    s.town->SetActive(1);
  }
}

// The town's main-menu entry `cursor` chosen: the cover and uncover waited
// out, the facility's first-visit scene skipped and two frames of it run.
// Runs in a test body; the caller checks the facility.
// Frames until the screen's cover or uncover has ended and input is read
// again.
inline void SettleTransition(const Scenes& s) {
  const FrameRunner frames{s};
  for (int i = 0; i < 120 && s.system->transitionMode != TransitionNone; ++i) frames(1, 0);
  frames(2, 0);
}

inline void OpenFacility(const Scenes& s, int cursor) {
  const FrameRunner frames{s};
  s.town->mainCursor = cursor;
  frames(1, kPadButton1);
  SettleTransition(s);
  SkipTownOpening(s);
  frames(2, 0);
}

// From the town's main menu to slot 1 saved in the record house (its
// first-visit scene skipped), the message of the written save showing.
// Runs in a test body (fatal failures return early).
inline void SaveToSlotOne(const Scenes& s) {
  const FrameRunner frames{s};
  OpenFacility(s, 4);
  ASSERT_EQ(s.town->facility, FacilityRecord);
  frames(1, kPadButton1);  // save
  frames(2, 0);
  frames(1, kPadButton1);  // slot 1
  frames(2, 0);
  frames(1, kPadDown);  // "セーブする"
  frames(2, 0);
  frames(1, kPadButton1);
  for (int i = 0; i < 600 && s.town->saveDone == CTown::SavePending; ++i) frames(1, 0);
  ASSERT_EQ(s.town->saveDone, CTown::SaveWritten);
}

// From a new start's first frame to the title's load list: the intro, then
// the menu's second entry chosen. Runs in a test body (fatal failures
// return early).
inline void TitleToLoadList(const Scenes& s) {
  const FrameRunner frames{s};
  frames(190, 0);
  frames(1, kPadDown);
  frames(2, 0);
  frames(1, kPadButton1);
  frames(5, 0);
  ASSERT_EQ(s.title->titleState, TitleLoadMenu);
}

// From the title's first frame to the town of a new game with its opening
// scenes skipped: the title's intro, decide, the fade to black, then 30
// frames of the town. `titleDump`, if given, names a dump of the title's
// picture once its intro has played. Runs in a test body (fatal failures
// return early).
inline void NewGameToTown(const Scenes& s, const FrameRunner& frames, const char* titleDump = nullptr) {
  frames(190, 0);
  if (titleDump != nullptr) DumpScreen(titleDump);
  frames(1, kPadButton1);
  frames(61, 0);
  ASSERT_EQ(s.system->gameMode, GameModePlay);
  SkipTownOpening(s);
  frames(30, 0);
}

// A new game's town, settled, with characters 0-3 in the front raised to
// `level` as a player raises them. Runs in a test body (fatal failures
// return early).
inline void NewGameWithRaisedFront(const Scenes& s, int level) {
  const FrameRunner frames{s};
  NewGameToTown(s, frames);
  if (::testing::Test::HasFatalFailure()) return;
  SettleTransition(s);
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    s.party->joined[slot] = 1;
    s.party->formation[slot] = slot;
  }
  raise_party::RaiseParty(*s.town, level);
}

// From the town to the idle floor: the gate's entry onto floor 1, its start
// scene's banner and nine pages, each closed by decide. Runs in a test body
// (fatal failures return early).
inline void PastFloorOneStartScene(const Scenes& s) {
  const FrameRunner frames{s};
  EnterFloorOne(s);
  frames(40, 0);
  ASSERT_EQ(s.eventList->running, 1);
  frames(190, 0);
  for (int page = 0; page < 9; ++page) {
    frames(1, kPadButton1);
    frames(1, 0);
  }
  ASSERT_EQ(s.eventList->running, 0);
}

// The M key held on the idle floor, and a step north: the step meets a
// battle, whose swirl starts once the step is over.
inline void StepWithTheMKey(const Scenes& s) {
  constexpr int kMKeyCode = 50;  // held in the dungeon, the next step meets a battle
  const FrameRunner frames{s};
  frames(1, 0, {kMKeyCode});
  frames(1, kPadUp);
}

// From the idle floor to an active battle: the M key's encounter on the next
// step (the caller checks the battle's IsActive).
inline void MeetEncounterOnNextStep(const Scenes& s) {
  const FrameRunner frames{s};
  StepWithTheMKey(s);
  frames(10, 0);
  for (int i = 0; i < 200 && s.battle->IsActive() == 0; ++i) frames(1, 0);
}

// From the town to an active battle: PastFloorOneStartScene, then
// MeetEncounterOnNextStep. Runs in a test body (fatal failures return
// early; the caller checks the battle's IsActive).
inline void MeetFloorOneEncounter(const Scenes& s) {
  PastFloorOneStartScene(s);
  if (::testing::Test::HasFatalFailure()) return;
  MeetEncounterOnNextStep(s);
}
