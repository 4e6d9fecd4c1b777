// The dungeon: the scene in which the party walks a floor of the labyrinth
// cell by cell, fills in the automap and meets random battles. Every event
// script includes this header to redraw the view: keep it light.
#pragma once

#include "battle/battle_links.h"
#include "dungeon/dungeon_links.h"

class CKeyInput;
class CSystem;
class CParty;
class CBattle;
class CEventList;

enum DungeonMode : int {
  ModeIdle = 0,
  ModeStep = 1,
  ModeTpCheck = 3,  // after a random battle; there is no mode 2
  ModeMap = 4,
};

enum Facing : int {
  FacingLeft = 0,   // x - 1
  FacingDown = 1,   // y + 1
  FacingRight = 2,  // x + 1
  FacingUp = 3,     // y - 1
};

// The open sides of a cell in the floor map.
enum WallBits : int {
  WallOpenUp = 8,
  WallOpenRight = 4,
  WallOpenDown = 2,
  WallOpenLeft = 1,
};

inline constexpr int kMapSize = 50;
inline constexpr int kMapCells = kMapSize * kMapSize;  // bytes of a DD, DT or DS file
inline constexpr int kLastFloor = 30;  // floors are 1-30
inline constexpr int kExplored = 1;     // the automap byte of an explored cell
inline constexpr int kUnexplored = 0xFF;

// The encounter gauge's rate of a floor.
float EncounterRateOf(int floor);
// The music piece of floor 1-30 ("bgm/Floor01.ogg" is piece 1); 0 for none.
int FloorMusicPiece(int floor);

class CDungeon final : public BattleDungeon {
 public:
  CKeyInput* keyInput = nullptr;
  CSystem* system = nullptr;
  CParty* party = nullptr;
  DungeonTown* town = nullptr;
  DungeonMenu* menu = nullptr;
  CBattle* battle = nullptr;
  CEventList* eventList = nullptr;
  int active = 0;
  DungeonMode mode = ModeIdle;
  int floor = 0;  // 1-30; 0 before the first entry and after a return to the town
  int trueMap[kMapSize][kMapSize] = {};    // [y][x]: WallBits of each cell
  int observMap[kMapSize][kMapSize] = {};  // [y][x]: Explored, or anything else
  int x = 0;  // the party's cell
  int y = 0;
  float encounterGauge = 0.0f;  // percent; battles are possible from 50
  float encounterRate = 0.0f;
  int stepFrame = 0;  // 0-9 inside a step
  int facing = FacingDown;
  int tpCheckSlot = 0;
  int tpCheckStage = 0;  // 0 scan, 1 slide in, 2 slide out, 3 the front is empty
  int tpCheckFrame = 0;  // 0-8
  int cellChecked = 0;   // 1 once the events of this cell have been looked up
  int mapGrid[16] = {};  // floor tiles by wall mask
  int miniGrid[16] = {};
  int miniCharaSymbol = 0;
  int miniEventSymbol = 0;
  int backGround = 0;
  int floorGround = 0;
  int charaSymbol[12] = {};  // facing * 3 + animation frame
  int floorMusic = -1;  // the battle plays it again after an escape or a victory

  CDungeon* SetKeyInput(CKeyInput* p) { keyInput = p; return this; }
  CDungeon* SetSystem(CSystem* p) { system = p; return this; }
  CDungeon* SetParty(CParty* p) { party = p; return this; }
  CDungeon* SetTown(DungeonTown* p) { town = p; return this; }
  CDungeon* SetMenu(DungeonMenu* p) { menu = p; return this; }
  CDungeon* SetBattle(CBattle* p) { battle = p; return this; }
  CDungeon* SetEventList(CEventList* p) { eventList = p; return this; }

  CDungeon* SetActive(int value) { active = value; return this; }
  CDungeon* SetMode(DungeonMode value) { mode = value; return this; }
  int IsActive() const { return active; }
  int GetFloor() const override { return floor; }
  int GetX() const override { return x; }
  int GetY() const override { return y; }

  // Entry points of the scenes around the dungeon.
  // From the town's gate: the party at (x, y) of the floor, which is loaded
  // with the battle's pictures, and the cell seen.
  void EnterFromTown(int floorNo, int cellX, int cellY);
  // The camp menu's rest or return: the explored map written, the floor and
  // the battle's pictures released, floor 0.
  void LeaveForTown();
  void ResumeFloorMusic() override;
  void ResumeAfterRandomBattle() override;
  void LeaveAfterDefeat() override;
  // Places the party; loads and reveals nothing.
  void SetPosition(int floorNo, int cellX, int cellY);

  // Everything of one floor 1-30: rate, pictures, panorama, maps, music.
  void LoadFloor(int floorNo);
  // Has LoadFloor's pictures decoded ahead, while the town's cover closes.
  void PrepareFloor(int floorNo) const;
  // Frees what LoadFloor loaded; the gauge empties and the party faces down.
  void ReleaseFloor();
  // Writes the automap in memory to the working file of the current floor.
  void WriteObservMap() const;
  // Copies the working automap file of a floor into save slot 1-3; 1 when
  // the copy was written.
  int SaveObservMap(int floorNo, int slot) const;

  // One frame of the dungeon.
  int Run();
  // The hand-over at full cover: battle, camp menu or town.
  void ChangeScene();
  void Move();
  // 1 if the side of the party's cell towards `facingTo` is open.
  int CanMove(int facingTo) const;
  // Marks a cell and the neighbours its open sides lead to as explored.
  void Reveal(int cellX, int cellY);
  void CheckEncounter();
  void RunTpCheck();
  void RunMapView();

  void Draw();
  void DrawFloor();
  void DrawSymbolRow(int row);
  // The symbols row by row, the party's sprite after its own row's.
  void DrawSymbolsAndParty();
  void DrawPartySymbol();
  void DrawTpCheck();
  void DrawMap();

 private:
  void TriggerEvent();
  void ReturnToTown();
  // The screen position of a cell's tile, scrolled with a running step.
  void CellPosition(int col, int row, int* sx, int* sy) const;
  struct ArmedEvent {
    int row, col, n;
  };
  // The armed events of this floor on rows [firstRow, endRow), by rising row,
  // column and, on a cell, number; returns how many (kEventsPerFloor at most).
  int ArmedEventsOn(int firstRow, int endRow, ArmedEvent* out) const;
  void DrawSymbols(const ArmedEvent* first, const ArmedEvent* end);
};
