// The town: the hub scene between dungeon runs, with its main menu and five
// facilities. Active from construction, so it is the first scene to run once
// a game has started.
#pragma once

#include <cstdint>

#include "battle/battle_links.h"
#include "dungeon/dungeon_links.h"
#include "shell/shown_slots.h"

class CKeyInput;
class CParty;
class CSystem;
class CMenu;
class CDungeon;
class CBattle;
class CEventList;

enum Facility : int {
  FacilityMain = 0,
  FacilityLevelUp = 1,
  FacilityTraining = 2,
  FacilityParty = 3,
  FacilityGate = 4,
  FacilityRecord = 5,
};

// The character grid shared by the level-up, training and party-change
// facilities: five pages of eight boxes.
inline constexpr int kGridBoxes = 8;
inline constexpr int kGridPages = 5;

// The places where a run can begin besides floor 1's entrance; each opens
// once its relay event is done.
struct RestartPoint {
  int id;  // 2-25, kept in the gate list
  const char* label;
  int floor, x, y;
  int relayEvent;
};
inline constexpr int kRestartPointCount = 24;
extern const RestartPoint kRestartPoints[kRestartPointCount];
// The row of a restart id, or null.
const RestartPoint* FindRestartPoint(int id);

class CTown final : public BattleTown, public DungeonTown {
 public:
  enum class TrainState : int {
    TrainChoose = 0,
    TrainSkill = 1,
    TrainCannot = 2,   // notice: the skill cannot be trained
    TrainTooPoor = 3,  // notice: not enough skill points
  };
  using enum TrainState;
  enum class PartyState : int {
    PartyMove = 0,       // over the slots and the commands
    PartyChoose = 1,     // a character for partySlot
    PartyAlready = 2,    // notice: the character is in the party already
    PartyNoFighter = 3,  // notice: the four front slots are empty
    PartyConfirm = 4,    // confirm command -1 or -2
  };
  using enum PartyState;

  CKeyInput* keyInput = nullptr;
  CParty* party = nullptr;
  CSystem* system = nullptr;
  CMenu* menu = nullptr;
  CDungeon* dungeon = nullptr;
  CBattle* battle = nullptr;
  CEventList* eventList = nullptr;
  std::uint8_t active = 1;
  Facility facility = FacilityMain;
  int mainCursor = 0;  // main-menu entry 0-4; entry e opens facility e + 1
  int openMenu = 0;    // 1: the pending cover opens the camp menu
  int levelUpState = 0;
  int levelUpCursor = 0;
  int levelUpPage = 0;
  int levelCount = 1;  // levels chosen
  int expNeeded = 0;   // what levelCount levels cost
  int levelUpFrame = 0;
  int bonusCursor = 0;  // bonus row 0-14
  TrainState trainState = TrainChoose;
  int trainCursor = 0;
  int trainPage = 0;
  int skillCursor = 0;
  int trainFrame = 0;
  PartyState partyState = PartyMove;
  int partySlot = 0;  // formation slot 0-11, or a command -1, -2, -3
  int partyCursor = 0;
  int partyPage = 0;
  int partyFrame = 0;
  int triangleCursor = -1;
  int gateCursor = 0;
  int gateListBuilt = 0;
  int gateLastEntry = 1;
  // Restart id of gate list entry e (from entry 2 on) at gateList[e].
  static constexpr int kGateListSize = 32;
  int gateList[kGateListSize] = {};
  // The formation as it stood when the party last entered the dungeon; the
  // dungeon entry writes it before anything reads it.
  static constexpr int kSavedSlots = 12;
  int savedFormation[kSavedSlots] = {};
  std::uint8_t drawScreen = 1;
  int backGroundBase = -1;
  int backGroundTown = -1;
  int backGroundShrine = -1;
  int backGroundLibrary = -1;
  int backGroundMansion = -1;
  int backGroundGate = -1;
  int menuEntry[5] = {-1, -1, -1, -1, -1};
  int shrineKeeper = -1;
  int shrineArrow = -1;
  int libraryKeeper = -1;  // character 4's standing picture, not owned
  int mansionKeeper = -1;  // character 2's standing picture, not owned
  int partyMark = -1;
  int mansionBalloon = -1;

  CTown* SetKeyInput(CKeyInput* p) { keyInput = p; return this; }
  CTown* SetParty(CParty* p) { party = p; return this; }
  CTown* SetSystem(CSystem* p) { system = p; return this; }
  CTown* SetMenu(CMenu* p) { menu = p; return this; }
  CTown* SetDungeon(CDungeon* p) { dungeon = p; return this; }
  CTown* SetBattle(CBattle* p) { battle = p; return this; }
  CTown* SetEventList(CEventList* p) { eventList = p; return this; }

  void SetActive(int value) { active = static_cast<std::uint8_t>(value); }
  int IsActive() const { return active; }

  // Loads the town's pictures, the skill-up sound and the town music; needs
  // the party peer (two keepers are characters' standing pictures).
  void LoadResources();
  void ReleaseImages();
  // Has the pictures of the main menu, or of the facility it opens next,
  // decoded ahead while the screen before it still shows.
  void PrepareMainMenu() const;
  void PrepareFacility(int facilityNo) const;
  // One frame of the town.
  int Run();
  void RunMainMenu();
  // The hand-over at full cover.
  void ChangeScene();
  // Puts the saved formation back and refills its members.
  void RestoreFormation();

  // Entry points of the scenes around the town.
  void EnterFromDungeon() override;
  // The camp menu's rest or return: as from the dungeon, but the music
  // starts on the town's next frame.
  void EnterFromCampMenu();
  void EnterAfterDefeat() override;
  void OpenLoadMenuAfterDefeat() override;
  bool RunLoadMenuAfterDefeat() override;
  bool LeftLoadMenuAfterDefeat() const override;

  void Draw();
  void DrawMainMenu();

  // Level-up facility.
  void RunLevelUp();
  void DrawLevelUp();
  void ApplyBonusPoints(int sign);

  // Training facility.
  void RunTraining();
  void DrawTraining();

  // Party-change facility.
  void RunPartyChange();
  void DrawPartyChange();

  // Gate.
  void RunGate();
  void DrawGate();

  // Record house
  enum class RecordState : int {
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
  using enum RecordState;
  // SaveUnsynced: the slot holds the new save, not yet surely on the disk;
  // SaveRefused: no save is made until a load succeeds; SaveNotInPlace: the
  // slot's own save stands beside it, and none goes into this slot until a
  // look at it (a list's summary, a save) puts that one back.
  enum class SaveOutcome : int {
    SavePending = 0,
    SaveWritten = 1,
    SaveFailed = 2,
    SaveUnsynced = 3,
    SaveRefused = 4,
    SaveNotInPlace = 5,
  };
  using enum SaveOutcome;
  static constexpr int kRecordSlots = savedata::kSlotCount;
  // The house's state, which the battle's game-over load menu shares.
  RecordState recordState = RecordMain;
  int recordCursor = 0;   // main list 0-4
  int summariesRead = 0;  // 1 once the slot summaries are read
  int slotCursor = 0;     // slot number - 1
  int confirmCursor = 0;  // 0 no, 1 yes
  SaveOutcome saveDone = SavePending;
  int loadWait = 0;     // 0-60 frames before the load
  int musicCursor = 0;  // the musicSet offered
  int saleRow = 0;      // 0-9
  int salePage = 0;     // 0-14
  int saleCount = 1;    // units to sell, 1 while not chosen
  int salePrice = 0;    // what saleCount units are shown to pay
  int saleConfirm = 0;  // 0 yes, 1 no
  ShownSlot shownSlots[kRecordSlots];  // slots 1-3 as the menus read them
  int skillUpSound = 0;  // the training's sound, which a sale plays too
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
  void DrawLoadMenu() override;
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
  void DrawSlotMenu(int picture, const char* const texts[3], RecordState confirmState);
  // End of record house

  // The piece of a town screen (a facility number) in the party's music
  // set, loaded; -1 for the gate. The dungeon and the camp menu load the
  // main screen's on their way home.
  int LoadTownMusic(int screen) const;
  // The handle of whatever plays in the town: the main menu's piece, or the
  // facility's inside one. The town's event scenes play, stop and replace it.
  int TownMusic() const { return townMusic; }
  void SetTownMusic(int handle) { townMusic = handle; }

 private:
  int townMusic = 0;

  // Stops and releases townMusic and loads the piece of a screen into it.
  void ChangeMusic(int screen);
  void BackToMainMenu();
  // The gate's hand-over at full cover: back to the main menu or into the dungeon.
  void LeaveGate();
  void PrepareGateFloor() const;
  // Grid input with cursor c and page p; 1 when a key acted.
  int RunCharaGrid(int* cursor, int* page);
  void DrawCharaGrid(int cursor, int page, int showPage);
  // The four front slots of the party panel.
  void DrawPartyStrip();
  // A keeper's speech balloon, half see-through.
  void DrawBalloon(int image, int x, int y);
  // Counts a notice's frame; 1 when it ends (60 frames, Decide or Cancel).
  int RunNotice(int* frame);
  // Character c of the grid, or -1 when not joined.
  int JoinedAt(int cursor, int page) const;
  void EnterDungeon(int floor, int x, int y);
  void ResetGateList();
  void BuildGateList();
  // Level-up steps.
  void RunLevelChoice(int c);
  void RunCelebration();
  void RunBonusPoints(int c);
  void RebuildPreview(int c);
  void LoadCelebration();
  void DrawCelebration(int c);
  void DrawBonusRows(int c);
  void DrawOkNg();
};
