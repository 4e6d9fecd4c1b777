// The camp menu, opened in the dungeon or from the town's main menu.
#pragma once

class CKeyInput;
class CSystem;
class CParty;
class CTown;
class CDungeon;
class CBattle;

class CMenu {
 public:
  CKeyInput* keyInput = nullptr;
  CSystem* system = nullptr;
  CParty* party = nullptr;
  CTown* town = nullptr;
  CDungeon* dungeon = nullptr;
  CBattle* battle = nullptr;
  int active = 0;
  int fromDungeon = 0;  // 1: opened in the dungeon, with rest and the return

  CMenu* SetKeyInput(CKeyInput* p) { keyInput = p; return this; }
  CMenu* SetSystem(CSystem* p) { system = p; return this; }
  CMenu* SetParty(CParty* p) { party = p; return this; }
  CMenu* SetTown(CTown* p) { town = p; return this; }
  CMenu* SetDungeon(CDungeon* p) { dungeon = p; return this; }
  CMenu* SetBattle(CBattle* p) { battle = p; return this; }

  CMenu* SetActive(int value) { active = value; return this; }
  int IsActive() const { return active; }

  // One frame of the camp menu.
  int Run();
};
