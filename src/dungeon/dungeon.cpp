// The dungeon frame: music, the event trigger, movement, the encounter
// gauge, the TP check after a random battle, the full map and the hand-over.
#include "dungeon/dungeon.h"

#include "battle/battle.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "dungeon/tp_check.h"
#include "kit/kit.h"
#include "kit/kit_args.h"
#include "party/party.h"
#include "shell/key_input.h"
#include "shell/system.h"

namespace {

constexpr int kMScanCode = 50;  // held: the next step meets a battle
// Less the threshold this leaves 150, above a roll of up to 100, so the check at the end of the
// step succeeds.
constexpr float kGaugeByM = 200.0f;
constexpr float kEncounterThreshold = 50.0f;
constexpr int kEncounterRoll = 100;
constexpr int kStepGaugeRoll = 15;
constexpr int kLastStepFrame = 9;
using kit::kLooped;
using kit::kOnce;


}  // namespace

// Input is read only while no transition runs, so mode stays as it was when the cover began and
// ChangeScene can rely on it. The event lookup comes before Move, so a cell just entered is
// checked before the next step can start; after a battle it waits until the TP check has set the
// mode back to idle.
int CDungeon::Run() {
  if (IsSoundPlaying(floorMusic) == 0) PlaySoundHandle(floorMusic, kLooped, 1);
  if (system->transitionMode == TransitionNone) {
    if (mode == ModeIdle && cellChecked == 0) TriggerEvent();
    Move();
    if (mode == ModeIdle && keyInput->IsTriggered(ButtonCancel)) {
      system->transitionMode = TransitionCover;  // the camp menu opens at full cover
      PlaySoundHandle(system->decisionSound, kOnce, 1);
      if (menu) menu->PrepareOpen();
    } else if (mode == ModeTpCheck) {
      RunTpCheck();
    } else if (mode == ModeMap) {
      RunMapView();
    }
  }
  // The swirl's first frame: its spare time reads and decodes the enemies.
  if (battle && system->transitionMode == TransitionBattle && system->transitionFrame == 0) {
    battle->PrepareRandomBattle(floor, x, y);
  }
  Draw();
  if (system->transitionMode != TransitionNone && system->StepTransition() == 1) ChangeScene();
  return 0;
}

// Starts the first armed event whose location is the party's cell; floor 3, x 12, y 7 is looked up
// as 31207. cellChecked is set first, so the search is not repeated every idle frame, and an event
// that stays armed waits until the flag is cleared, as a finished step does.
void CDungeon::TriggerEvent() {
  cellChecked = 1;
  if (floor < 1 || floor > kLastFloor) return;
  const int here = floor * 10000 + x * 100 + y;
  for (int n = floor * kEventsPerFloor; n < (floor + 1) * kEventsPerFloor; ++n) {
    if (eventList->eventState[n] != EventArmed || eventList->eventLocation[n] != here) continue;
    // A number without a script starts nothing: the main loop would run a
    // missing object.
    eventList->currentEvent.reset();
    eventList->CreateEventScript(n);
    if (eventList->currentEvent != nullptr) {
      active = 0;
      eventList->running = 1;
    }
    return;
  }
}

void CDungeon::Move() {
  if (mode == ModeIdle) {
    static constexpr struct {
      int button;
      int facing;
    } kDirections[] = {
        {ButtonUp, FacingUp},
        {ButtonDown, FacingDown},
        {ButtonRight, FacingRight},
        {ButtonLeft, FacingLeft},
    };
    for (const auto& d : kDirections) {
      if (keyInput->IsTriggered(d.button) && CanMove(d.facing)) {
        facing = d.facing;
        mode = ModeStep;
        // A roll of 10 on a floor of rate 3.0 adds (10 + 5) * 3.0 / 10 = 4.5 points as the step
        // begins; the gauge is tested only when the step ends.
        const float step = static_cast<float>(RandomUpTo(kStepGaugeRoll) + 5) * encounterRate;
        encounterGauge = encounterGauge + step / 10.0f;
        return;
      }
    }
    if (keyInput->IsTriggered(ButtonMap)) {
      PlaySoundHandle(system->decisionSound, kOnce, 1);
      mode = ModeMap;
    } else if (IsKeyDown(kMScanCode)) {
      encounterGauge = kGaugeByM;
    }
  } else if (mode == ModeStep) {
    // stepFrame climbs to 9 while x and y still name the old cell, which CellPosition relies on
    // for scrolling; the call after that commits the move.
    if (stepFrame < kLastStepFrame) {
      ++stepFrame;
      return;
    }
    switch (facing) {
      case FacingUp: --y; break;
      case FacingDown: ++y; break;
      case FacingRight: ++x; break;
      case FacingLeft: --x; break;
    }
    Reveal(x, y);
    mode = ModeIdle;
    stepFrame = 0;
    cellChecked = 0;
    CheckEncounter();
  }
}

// Only the party's own cell is asked, not the neighbour's bits: 9 is 8 + 1 and opens up and left.
int CDungeon::CanMove(int facingTo) const {
  if (x < 0 || x >= kMapSize || y < 0 || y >= kMapSize) return 0;
  const int v = trueMap[y][x];
  // The grid's border is closed whatever a map says.
  switch (facingTo) {
    case FacingUp: return (v & WallOpenUp) && y > 0 ? 1 : 0;
    case FacingRight: return (v & WallOpenRight) && x < kMapSize - 1 ? 1 : 0;
    case FacingDown: return (v & WallOpenDown) && y < kMapSize - 1 ? 1 : 0;
    case FacingLeft: return (v & WallOpenLeft) && x > 0 ? 1 : 0;
    default: return 0;
  }
}

void CDungeon::Reveal(int cellX, int cellY) {
  if (cellX < 0 || cellX >= kMapSize || cellY < 0 || cellY >= kMapSize) return;
  const int v = trueMap[cellY][cellX];
  observMap[cellY][cellX] = kExplored;
  if ((v & WallOpenUp) && cellY > 0) observMap[cellY - 1][cellX] = kExplored;
  if ((v & WallOpenRight) && cellX < kMapSize - 1) observMap[cellY][cellX + 1] = kExplored;
  if ((v & WallOpenDown) && cellY < kMapSize - 1) observMap[cellY + 1][cellX] = kExplored;
  if ((v & WallOpenLeft) && cellX > 0) observMap[cellY][cellX - 1] = kExplored;
}

void CDungeon::CheckEncounter() {
  if (encounterGauge < kEncounterThreshold) return;
  const int r = RandomUpTo(kEncounterRoll);
  // A gauge of 62.5 gives 12, so rolls 0 to 11 start a battle; at exactly 50 no roll does.
  if (r >= static_cast<int>(encounterGauge - kEncounterThreshold)) return;
  system->transitionMode = TransitionBattle;
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    if (IsChara(party->formation[slot])) CountUp(party->Chara(party->formation[slot]).battleCount);
  }
  StopSound(floorMusic);
  battle->PlayBattleMusic();
}

void CDungeon::RunTpCheck() {
  const bool decide = keyInput->IsTriggered(ButtonDecide) != 0;
  switch (StepTpCheck(*party, tpCheckSlot, tpCheckStage, tpCheckFrame, decide, kDungeonTpSlideFrames)) {
    // mode stays ModeTpCheck here, which is how ChangeScene knows to go to the town and not to the
    // camp menu, as both use TransitionCover.
    case TpCheckGoesHome:
      system->transitionMode = TransitionCover;  // home at full cover
      break;
    case TpCheckFrontStands:
      mode = ModeIdle;
      break;
    case TpCheckGoesOn:
      break;
  }
}

void CDungeon::RunMapView() {
  if (keyInput->IsTriggered(ButtonDecide) || keyInput->IsTriggered(ButtonCancel)) {
    PlaySoundHandle(system->cancelSound, kOnce, 1);
    mode = ModeIdle;
  }
}

void CDungeon::ChangeScene() {
  // Tested before the mode: CheckEncounter leaves the dungeon idle, so the next branch would open
  // the camp menu instead of the battle.
  if (system->transitionMode == TransitionBattle) {
    active = 0;
    encounterGauge = 0.0f;
    battle->StartRandomBattle();
    StopSound(floorMusic);
  } else if (mode == ModeIdle) {
    active = 0;
    menu->OpenFromDungeon();
  } else if (mode == ModeTpCheck) {
    ReturnToTown();
  }
}

void CDungeon::ReturnToTown() {
  active = 0;
  mode = ModeIdle;
  encounterGauge = 0.0f;
  tpCheckSlot = 0;
  tpCheckStage = 0;
  tpCheckFrame = 0;
  LeaveForTown();
  town->EnterFromDungeon();
}

void CDungeon::EnterFromTown(int floorNo, int cellX, int cellY) {
  SetPosition(floorNo, cellX, cellY);
  active = 1;
  LoadFloor(floor);
  battle->LoadResources();
  // Must follow LoadFloor, which overwrites observMap from the automap file and fills the trueMap
  // bits read here.
  Reveal(x, y);
}

void CDungeon::LeaveForTown() {
  // Comes before floor is cleared, since WriteObservMap does nothing for floor 0.
  WriteObservMap();
  StopSound(floorMusic);
  floor = 0;
  ReleaseFloor();
  battle->ReleaseResources();
}

void CDungeon::ResumeFloorMusic() { PlaySoundHandle(floorMusic, kLooped, 1); }

void CDungeon::ResumeAfterRandomBattle() {
  active = 1;
  mode = ModeTpCheck;
}

// Unlike LeaveForTown this writes no automap, so cells revealed since the last write stay out of
// the working file; floor keeps its number.
void CDungeon::LeaveAfterDefeat() {
  active = 0;
  mode = ModeIdle;
  ReleaseFloor();
}
