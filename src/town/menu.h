// The camp menu, opened in the dungeon or from the town's main menu: status,
// formation, equipment, and in the dungeon also rest and the return home.
#pragma once

#include "dungeon/dungeon_links.h"

class CKeyInput;
class CSystem;
class CParty;
class CTown;
class CDungeon;
class CBattle;

enum MenuScreen : int {
  MenuMain = 0,
  MenuStatus = 1,
  MenuFormation = 2,
  MenuEquip = 3,
  MenuRest = 4,
  MenuReturn = 5,
};

namespace camp {

// A value after a rest: now + max / 100 x rate in single precision,
// truncated, and held to max.
int Recovered(int max, int rate, int now);

}  // namespace camp

class CMenu final : public DungeonMenu {
 public:
  CKeyInput* keyInput = nullptr;
  CSystem* system = nullptr;
  CParty* party = nullptr;
  CTown* town = nullptr;
  CDungeon* dungeon = nullptr;
  CBattle* battle = nullptr;
  int active = 0;
  MenuScreen screen = MenuMain;
  int fromDungeon = 0;  // 1: opened in the dungeon, with rest and the return
  int mainCursor = 0;   // 0-4
  int statusStage = 0;  // 0 the grid, 1 the member's page
  int statusCursor = 0;  // formation slot 0-11
  int spellCursor = 0;   // 0-4, only on slots holding a spell
  int formationStage = 0;  // 0 first pick, 1 second pick, 2 swap
  int formationFirst = 0;
  int formationSecond = 0;
  int equipStage = 0;  // 0 the member, 1 the equipment slot, 2 the item
  int equipMember = 0;  // formation slot 0-11
  int equipSlot = 0;    // 0-2
  int itemRow = 0;      // 0-9 items, 10 take off
  int itemPage = 0;     // 0-14
  int restStage = 0;    // 0 question, 1 flash, 2 TP check
  int restCursor = 0;   // 0 keep going, 1 rest
  int restFrame = 0;    // 0-12
  int tpCheckSlot = 0;  // 0-12
  int tpCheckStage = 0;  // 0 scan, 1 slide in, 2 slide out, 3 the front is empty
  int tpCheckFrame = 0;  // 0-8
  int returnStage = 0;   // 0 first question, 1 second
  int returnCursor = 0;
  int backGround = -1;

  CMenu();

  CMenu* SetKeyInput(CKeyInput* p) { keyInput = p; return this; }
  CMenu* SetSystem(CSystem* p) { system = p; return this; }
  CMenu* SetParty(CParty* p) { party = p; return this; }
  CMenu* SetTown(CTown* p) { town = p; return this; }
  CMenu* SetDungeon(CDungeon* p) { dungeon = p; return this; }
  CMenu* SetBattle(CBattle* p) { battle = p; return this; }

  CMenu* SetActive(int value) { active = value; return this; }
  int IsActive() const { return active; }
  // Opened over the town's main screen, or over the dungeon with rest and
  // the return.
  void OpenFromTown();
  void OpenFromDungeon() override;
  void PrepareOpen() const override;

  // One frame of the camp menu.
  int Run();
  void RunMain();
  void RunStatus();
  void RunFormation();
  void RunEquip();
  void RunRest();
  void RunTpCheck();
  void RunReturn();
  // The hand-over at full cover: back to the opener, or home to the town.
  void ChangeScene();

  void Draw();
  void DrawMain();
  void DrawStatusPage();
  void DrawFormation();
  void DrawEquip();
  void DrawRest();
  // The TP check after a rest, in two layers around the party panel.
  void DrawTpCheckStand();
  void DrawTpCheckNotice();
  void DrawReturn();

 private:
  // The character in a formation slot, or -1 for an empty slot; values
  // outside the roster count as empty.
  int MemberAt(int slot) const;
  bool Pressed(int button) const;
  // Moves a cursor over the 4 x 3 formation grid; true when a key acted.
  bool MoveOnGrid(int* cursor);
  // The nearest slot holding a member left (-1) or right (+1) of from; -1 for none.
  int Neighbour(int from, int direction) const;
  // Neighbour search on Left, then Right; the slot found, or -1.
  int SideStep(int from);
  void RestParty();
  void PreviewItem();
  void TakeOff(int k);
  void PutOn(int k, int item);
  void ReturnToTown();
  void DrawEntryList();
  void DrawPanel(bool reserve);
  void DrawSlotFrame(int slot);
  void DrawYesNo(const char* question, const char* no, const char* yes, int cursor);
  void DrawItemText(int item, int x);
};
