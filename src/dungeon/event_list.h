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

  CEventList* SetSystem(CSystem* p) { system = p; return this; }
  CEventList* SetKeyInput(CKeyInput* p) { keyInput = p; return this; }
  CEventList* SetParty(CParty* p) { party = p; return this; }
  CEventList* SetTown(CTown* p) { town = p; return this; }
  CEventList* SetDungeon(CDungeon* p) { dungeon = p; return this; }
  CEventList* SetBattle(CBattle* p) { battle = p; return this; }

  // Reads the event states of a slot (0 the new-game data, 1-3 the saves).
  void LoadStates(int slot);
  // Writes the event states to save slot 1-3.
  void SaveStates(int slot);
};
