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

  // Record house
  // Its words in menuState, which the battle's game-over load menu shares.
  static constexpr int RecordState = 44;    // a RecordScreen
  static constexpr int RecordCursor = 45;   // main list 0-4
  static constexpr int SummariesRead = 46;  // 1 once the slot summaries are read
  static constexpr int SlotCursor = 47;     // slot number - 1
  static constexpr int ConfirmCursor = 48;  // 0 no, 1 yes
  static constexpr int SaveDone = 49;       // a SaveOutcome
  static constexpr int LoadWait = 50;       // 0-60 frames before the load
  static constexpr int MusicCursor = 51;    // the musicSet offered
  static constexpr int SaleRow = 52;        // 0-9
  static constexpr int SalePage = 53;       // 0-14
  static constexpr int SaleCount = 54;      // units to sell, 1 while not chosen
  static constexpr int SalePrice = 55;      // what saleCount units are shown to pay
  static constexpr int SaleConfirm = 56;    // 0 yes, 1 no
  static constexpr int SlotFloor = 57;      // three words each, slots 1-3
  static constexpr int SlotFace = 60;       // EmptySlotFace for a slot with no game
  static constexpr int SlotLevel = 63;
  static constexpr int SlotBattles = 66;
  static constexpr int SlotSeconds = 69;
  static constexpr int SkillUpSound = 73;
  static constexpr int EmptySlotFace = 0xFFFF;
  enum RecordScreen : int {
    RecordMain = 0,
    RecordSaveList = 1,
    RecordSaveConfirm = 2,
    RecordSaved = 3,
    RecordLoadList = 4,
    RecordLoadConfirm = 5,
    RecordLoading = 6,
    RecordMusic = 7,
    RecordSaleList = 10,
    RecordSaleCount = 11,
    RecordSaleConfirm = 12,
  };
  enum SaveOutcome : int { SavePending = 0, SaveWritten = 1, SaveFailed = 2 };
  // The house's pictures, which LoadResources loads with the town's;
  // shrineBalloon is the speech balloon the facilities share.
  int backGroundRecord = -1;
  int recordKeeper = -1;
  int dataSave = -1;
  int dataLoad1 = -1;
  int dataLoad2 = -1;
  int shrineBalloon = -1;
  // One frame of the house, and of its save and load menus. The battle's
  // game-over screen runs the load menu and its drawing on their own.
  void RunRecordHouse();
  void RunSaveMenu();
  void RunLoadMenu();
  void DrawRecordHouse();
  void DrawSaveMenu();
  void DrawLoadMenu();
  // On every entry into the house: the rematches 3014-3016 are armed again
  // once the first fights 3010-3012 are all won, whatever they held.
  void ArmRematches();
  // Steps of the above.
  void ReadSlotSummaries();
  void RunRecordMain();
  void RunMusicOption();
  void RunSaleList();
  void RunSaleCount();
  void RunSaleConfirm();
  void DrawMusicOption();
  void DrawSale();
  void DrawSlotMenu(int picture, const char* const texts[3], int confirmState);
  // End of record house
};
