// The battle scene.
#pragma once

class CKeyInput;
class CSystem;
class CTown;
class CParty;
class CDungeon;
class CEventList;

class CBattle {
 public:
  CKeyInput* keyInput = nullptr;
  CSystem* system = nullptr;
  CTown* town = nullptr;
  CParty* party = nullptr;
  CDungeon* dungeon = nullptr;
  CEventList* eventList = nullptr;
  int active = 0;
  int battleId = 0;  // 0 a random encounter, above 0 a scripted battle
  // 1: spell animations in full; 0: cut at frame 30. From the "setting" file.
  int showAnimation = 1;

  CBattle* SetKeyInput(CKeyInput* p) { keyInput = p; return this; }
  CBattle* SetSystem(CSystem* p) { system = p; return this; }
  CBattle* SetTown(CTown* p) { town = p; return this; }
  CBattle* SetParty(CParty* p) { party = p; return this; }
  CBattle* SetDungeon(CDungeon* p) { dungeon = p; return this; }
  CBattle* SetEventList(CEventList* p) { eventList = p; return this; }

  CBattle* SetActive(int value) { active = value; return this; }
  CBattle* SetBattleId(int value) { battleId = value; return this; }
  int IsActive() const { return active; }

  // One frame of the battle.
  int Run();
};
