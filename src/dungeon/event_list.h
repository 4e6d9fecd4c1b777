// The event manager: event states, the running script and the flag by which
// the main loop runs it.
#pragma once

class CSystem;
class CKeyInput;
class CParty;
class CTown;
class CDungeon;
class CBattle;
class CEvent;

inline constexpr int EventCount = 3100;
inline constexpr int EventsPerFloor = 100;
inline constexpr int SymbolCount = 13;

enum EventState : int {
  EventOff = 0,
  EventArmed = 1,  // only this value starts an event or shows its symbol
  EventDone = 2,
};

class CEventList {
 public:
  CSystem* system = nullptr;
  CKeyInput* keyInput = nullptr;
  CParty* party = nullptr;
  CTown* town = nullptr;
  CDungeon* dungeon = nullptr;
  CBattle* battle = nullptr;
  // Meaningful only while running is 1.
  CEvent* currentEvent = nullptr;
  // 1: the main loop runs currentEvent each frame.
  int running = 0;
  // floor * 10000 + x * 100 + y of each event's cell; -1 where not placed.
  int eventLocation[EventCount];
  int eventState[EventCount];
  int eventSymbol[EventCount];  // the automap symbol of an armed event
  int symbolImage[SymbolCount];  // [0] is no picture

  // Every number unplaced and off, every symbol the default one.
  CEventList();

  CEventList* SetSystem(CSystem* p) { system = p; return this; }
  CEventList* SetKeyInput(CKeyInput* p) { keyInput = p; return this; }
  CEventList* SetParty(CParty* p) { party = p; return this; }
  CEventList* SetTown(CTown* p) { town = p; return this; }
  CEventList* SetDungeon(CDungeon* p) { dungeon = p; return this; }
  CEventList* SetBattle(CBattle* p) { battle = p; return this; }

  // Builds the script of an event of the current floor into currentEvent;
  // currentEvent is null when the number has no script.
  void CreateEventScript(int eventNo);
  // Reads the event states of a slot (0 the new-game data, 1-3 the saves).
  void LoadStates(int slot);
  // Writes the event states to save slot 1-3.
  void SaveStates(int slot);
};
