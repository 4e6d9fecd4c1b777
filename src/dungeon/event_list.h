// The event manager: where every event number lies, its state and automap
// symbol, the running script and the flag by which the main loop runs it.
#pragma once

#include <memory>

#include "battle/battle_links.h"

class CSystem;
class CKeyInput;
class CParty;
class CTown;
class CDungeon;
class CBattle;
class CEvent;

inline constexpr int kEventCount = 3100;
inline constexpr int kEventsPerFloor = 100;
inline constexpr int kSymbolCount = 13;

enum EventState : int {
  EventOff = 0,
  EventArmed = 1,  // only this value starts an event or shows its symbol
  EventDone = 2,
};

enum MapSymbol : int {
  SymbolNone = 0,
  SymbolEvent = 1,
  SymbolStairsUp = 2,
  SymbolStairsDown = 3,
  SymbolBattle = 4,
  SymbolRelay = 5,
  SymbolWarp = 6,
  SymbolRedOn = 7,
  SymbolRedOff = 8,
  SymbolGreenOn = 9,
  SymbolGreenOff = 10,
  SymbolBlueOn = 11,  // also gates, doors, blocks and forced-step tiles
  SymbolBlueOff = 12,
};

// The town's location codes: 0 starts from the town's own frame, 1, 2, 3 and
// 5 on entering that facility.
inline constexpr int kTownFrameLocation = 0;

class CEventList final : public BattleScripts {
 public:
  CSystem* system = nullptr;
  CKeyInput* keyInput = nullptr;
  CParty* party = nullptr;
  CTown* town = nullptr;
  CDungeon* dungeon = nullptr;
  CBattle* battle = nullptr;
  // The script that runs, or sleeps under the battle it started; null once
  // it has ended and been deleted.
  std::unique_ptr<CEvent> currentEvent;
  // 1: the main loop runs currentEvent each frame.
  int running = 0;
  // floor * 10000 + x * 100 + y of each event's cell; for town events 0 or
  // the facility number; -1 where not placed. Fixed after construction.
  int eventLocation[kEventCount];
  // An EventState, or the value of a game variable for numbers without a
  // script. Only the low byte survives a save.
  int eventState[kEventCount];
  int eventSymbol[kEventCount];  // the automap symbol of an armed event
  int symbolImage[kSymbolCount];  // [0] is no picture

  // Builds the tables and loads the symbol pictures; needs the kit.
  CEventList();
  // Deletes a script still held, then frees the symbol pictures: its peers
  // must outlive it, for the script's deletion returns the dungeon to idle.
  ~CEventList();
  CEventList(const CEventList&) = delete;
  CEventList& operator=(const CEventList&) = delete;

  CEventList* SetSystem(CSystem* p) { system = p; return this; }
  CEventList* SetKeyInput(CKeyInput* p) { keyInput = p; return this; }
  CEventList* SetParty(CParty* p) { party = p; return this; }
  CEventList* SetTown(CTown* p) { town = p; return this; }
  CEventList* SetDungeon(CDungeon* p) { dungeon = p; return this; }
  CEventList* SetBattle(CBattle* p) { battle = p; return this; }

  // Builds the script of an event of the current floor (of the town while
  // the floor is outside 1-30 and the dungeon inactive) into currentEvent.
  // A number without a script there leaves currentEvent as it was.
  void CreateEventScript(int eventNo);
  // Starts the first armed town event at a town location (0 the town's own
  // frame, 1, 2, 3, 5 a facility): deactivates the town, creates the script
  // and sets running. 1 when a script started.
  int StartTownEvent(int location);
  // Character k's standing picture (0-39), the user's loose file first; the
  // caller owns it. 0 for any other number.
  int LoadStandPicture(int k);

  // What the battle asks of the scripts.
  int EventState(int eventNo) const override { return eventState[eventNo]; }
  void ArmEvent(int eventNo) override { eventState[eventNo] = EventArmed; }
  void ResumeAfterBattle() override { running = 1; }
  void DropScriptAfterDefeat() override;

  // The states come with the party: CParty::Load(slot, this).
  // Writes the event states to save slot 1-3, as part of the slot's open
  // save when there is one.
  void SaveStates(int slot);
};
