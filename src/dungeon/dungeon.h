// The dungeon: the scene in which the party walks a floor of the labyrinth.
#pragma once

class CKeyInput;
class CSystem;
class CParty;
class CTown;
class CMenu;
class CBattle;
class CEventList;

class CDungeon {
 public:
  CKeyInput* keyInput = nullptr;
  CSystem* system = nullptr;
  CParty* party = nullptr;
  CTown* town = nullptr;
  CMenu* menu = nullptr;
  CBattle* battle = nullptr;
  CEventList* eventList = nullptr;
  int active = 0;
  int mode = 0;
  int floor = 0;
  int x = 0;  // the party's cell
  int y = 0;
  int floorMusic = -1;  // the battle plays it again after an escape or a victory

  CDungeon* SetKeyInput(CKeyInput* p) { keyInput = p; return this; }
  CDungeon* SetSystem(CSystem* p) { system = p; return this; }
  CDungeon* SetParty(CParty* p) { party = p; return this; }
  CDungeon* SetTown(CTown* p) { town = p; return this; }
  CDungeon* SetMenu(CMenu* p) { menu = p; return this; }
  CDungeon* SetBattle(CBattle* p) { battle = p; return this; }
  CDungeon* SetEventList(CEventList* p) { eventList = p; return this; }

  CDungeon* SetActive(int value) { active = value; return this; }
  CDungeon* SetMode(int value) { mode = value; return this; }
  int IsActive() const { return active; }
  int GetFloor() const { return floor; }

  // One frame of the dungeon.
  int Run();
  // Releases the floor's pictures, the battle's panorama and the floor music.
  void ReleaseFloor();
};
