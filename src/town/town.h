// The town: the hub scene between dungeon runs. Active from construction, so
// it is the first scene to run once a game has started.
#pragma once

#include <cstdint>

class CKeyInput;
class CParty;
class CSystem;
class CMenu;
class CDungeon;
class CBattle;
class CEventList;

class CTown {
 public:
  CKeyInput* keyInput = nullptr;
  CParty* party = nullptr;
  CSystem* system = nullptr;
  CMenu* menu = nullptr;
  CDungeon* dungeon = nullptr;
  CBattle* battle = nullptr;
  CEventList* eventList = nullptr;
  std::uint8_t active = 1;
  int facility = 0;  // 0 the main menu
  // State words of the menus; [44] is the record house's recordState, [45]
  // its state word and [50] loadWait, which the battle's defeat also sets.
  int menuState[74] = {};
  // Index of townMusic, the handle of whatever plays in the town.
  static constexpr int TownMusic = 72;
  // The formation as it stood when the party entered the dungeon.
  static constexpr int SavedFormation = 32;

  CTown* SetKeyInput(CKeyInput* p) { keyInput = p; return this; }
  CTown* SetParty(CParty* p) { party = p; return this; }
  CTown* SetSystem(CSystem* p) { system = p; return this; }
  CTown* SetMenu(CMenu* p) { menu = p; return this; }
  CTown* SetDungeon(CDungeon* p) { dungeon = p; return this; }
  CTown* SetBattle(CBattle* p) { battle = p; return this; }
  CTown* SetEventList(CEventList* p) { eventList = p; return this; }

  void SetActive(int value) { active = static_cast<std::uint8_t>(value); }
  int IsActive() const { return active; }

  // Loads the town's pictures and music; needs the party peer.
  void LoadResources();
  // Puts the saved formation back and refills its members.
  void RestoreFormation();
  // One frame of the town.
  int Run();
  // One frame of the load menu and its drawing; the battle's defeat runs them.
  void RunLoadMenu();
  void DrawLoadMenu();
};
