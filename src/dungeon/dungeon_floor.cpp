// Loading and releasing a floor, and the three per-floor files: the floor
// map DDnn, the working automap DTnn and its copies DSnn in the save slots.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "kit/kit.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "party/party.h"
#include "playerfile/player_file.h"
#include "savedata/savedata.h"

namespace {

constexpr int kMusicBuffers = 3;

struct FloorRate {
  int floor;
  float rate;
};

// Every floor not listed takes kDefaultRate.
constexpr FloorRate kEncounterRates[] = {
    {1, 3.0f},  {8, 3.0f},  {2, 1.8f},  {7, 1.8f},  {17, 1.8f}, {3, 2.4f},  {6, 2.4f},
    {13, 2.4f}, {14, 2.4f}, {4, 1.7f},  {5, 2.2f},  {15, 2.2f}, {9, 1.5f},  {10, 1.5f},
    {11, 1.5f}, {12, 1.5f}, {16, 2.0f}, {18, 1.2f},
};
constexpr float kDefaultRate = 1.6f;

// The music piece of floors 1-30; eleven pieces, some shared.
constexpr int kFloorPiece[kLastFloor + 1] = {
    0, 1, 2, 3, 3, 4, 4, 5, 6, 7, 8,  // floors 1-10
    8, 8, 5, 9, 9, 6, 10, 10, 7, 11,  // 11-20
    8, 5, 6, 5, 9, 1, 2, 7, 3, 11,    // 21-30
};

bool IsFloor(int floorNo) { return floorNo >= 1 && floorNo <= kLastFloor; }

// "DD01.kzd" and the like: a file of the data folder or a slot.
std::string MapFileName(const char* kind, int floorNo) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%02d.kzd", kind, floorNo);
  return name;
}

// The floor's map comes with the game; its automap is a working file.
std::string FloorMapPath(int floorNo) {
  return savedata::SlotPath(kDataSlot, MapFileName("DD", floorNo).c_str());
}
std::string AutomapPath(int floorNo) {
  return savedata::WorkPath(MapFileName("DT", floorNo).c_str());
}

// The whole file; false where it is not, with what was found in *said, as a
// line says it after the path.
bool ReadMapFile(const std::string& path, std::vector<std::uint8_t>* bytes, std::string* said) {
  int error = 0;
  const PlainFileState found = ReadPlainFileHead(path.c_str(), kMapCells, bytes, nullptr, &error);
  if (found != PlainFileState::File) {
    *said = PlainFileSaid(found, error);
    return false;
  }
  if (bytes->size() == kMapCells) return true;
  *said = "is damaged: " + std::to_string(bytes->size()) + " of its " + std::to_string(kMapCells) + " bytes";
  return false;
}

// The floor's own pictures: its ground and the battle's panorama behind it.
std::string FloorPicture(const char* name, int floorNo) {
  char path[64];
  std::snprintf(path, sizeof path, name, floorNo <= 20 ? "img" : "img2", floorNo);
  return path;
}
constexpr const char* kFloorGround = "%s/Dungeon_FloorGround_%d.png";
constexpr const char* kPanorama = "%s/Battle_Panorama_%dF.png";

constexpr const char* kMapGrid = "img/Dungeon_MapGrid.png";
constexpr const char* kMiniGrid = "img/Dungeon_MiniGrid.png";
constexpr const char* kMiniCharaSymbol = "img/Dungeon_MiniCharaSymbol.png";
constexpr const char* kMiniEventSymbol = "img/Dungeon_MiniEventSymbol.png";
constexpr const char* kDungeonBackGround = "img/Dungeon_BackGround.png";
constexpr const char* kCharaSymbol = "img/Dungeon_CharaSymbol.png";

std::string FloorMusicPath(int floorNo) {
  char path[64];
  std::snprintf(path, sizeof path, "bgm/Floor%02d.ogg", FloorMusicPiece(floorNo));
  return path;
}

void ReleaseAll(int* handles, int count) {
  for (int i = 0; i < count; ++i) ReleaseImage(handles[i]);
}

}  // namespace

float EncounterRateOf(int floorNo) {
  for (const FloorRate& r : kEncounterRates) {
    if (r.floor == floorNo) return r.rate;
  }
  return kDefaultRate;
}

int FloorMusicPiece(int floorNo) { return IsFloor(floorNo) ? kFloorPiece[floorNo] : 0; }

void CDungeon::SetPosition(int floorNo, int cellX, int cellY) {
  floor = floorNo;
  x = cellX;
  y = cellY;
}

void CDungeon::LoadFloor(int floorNo) {
  encounterRate = EncounterRateOf(floorNo);
  facing = FacingDown;
  LoadImageCells(kMapGrid, 16, 1, 16, 96, 36, mapGrid);
  LoadImageCells(kMiniGrid, 16, 1, 16, 9, 9, miniGrid);
  miniCharaSymbol = LoadImageFile(kMiniCharaSymbol);
  miniEventSymbol = LoadImageFile(kMiniEventSymbol);
  backGround = LoadImageFile(kDungeonBackGround);
  LoadImageCells(kCharaSymbol, 12, 3, 4, 50, 50, charaSymbol);
  floorGround = LoadImageFile(FloorPicture(kFloorGround, floorNo).c_str());
  battle->LoadPanorama(FloorPicture(kPanorama, floorNo).c_str());

  // A floor map that cannot be trusted is all walls: the party stands still
  // rather than walking through undefined cells.
  std::vector<std::uint8_t> trueBytes;
  std::string file = FloorMapPath(floorNo);
  std::string said = "names no floor";
  bool valid = IsFloor(floorNo) && ReadMapFile(file, &trueBytes, &said);
  for (int i = 0; valid && i < kMapCells; ++i) {
    valid = trueBytes[i] <= 15;
    if (!valid) said = "is damaged: cell " + std::to_string(i) + " holds " + std::to_string(trueBytes[i]) + ", not 0-15";
  }
  if (!valid) {
    ReportLine("floor map " + kit::Named(file) + " " + said + "; the floor is all walls");
    trueBytes.assign(kMapCells, 0);
  }
  std::vector<std::uint8_t> observBytes;
  file = AutomapPath(floorNo);
  said = "names no floor";
  if (!IsFloor(floorNo) || !ReadMapFile(file, &observBytes, &said)) {
    ReportLine("automap " + kit::Named(file) + " " + said + "; the floor is unexplored");
    observBytes.assign(kMapCells, kUnexplored);
  }
  for (int row = 0; row < kMapSize; ++row) {
    for (int col = 0; col < kMapSize; ++col) {
      trueMap[row][col] = trueBytes[row * kMapSize + col];
      observMap[row][col] = observBytes[row * kMapSize + col];
    }
  }

  floorMusic = IsFloor(floorNo) ? LoadSoundFile(FloorMusicPath(floorNo).c_str(), kMusicBuffers) : 0;
}

void CDungeon::PrepareFloor(int floorNo) const {
  // The first frame draws the ground and the grid; the battle's come later.
  for (const char* path : {kDungeonBackGround, kMapGrid, kMiniGrid, kMiniCharaSymbol, kMiniEventSymbol, kCharaSymbol})
    PrepareImageFile(path);
  PrepareImageFile(FloorPicture(kFloorGround, floorNo).c_str());
  PrepareImageFile(FloorPicture(kPanorama, floorNo).c_str());
  if (IsFloor(floorNo)) PrepareSoundFile(FloorMusicPath(floorNo).c_str());
  battle->PrepareResources(floorNo);
}

void CDungeon::ReleaseFloor() {
  ReleaseAll(mapGrid, 16);
  ReleaseAll(miniGrid, 16);
  ReleaseImage(miniCharaSymbol);
  ReleaseImage(miniEventSymbol);
  ReleaseAll(charaSymbol, 12);
  ReleaseImage(backGround);
  ReleaseImage(floorGround);
  battle->ReleasePanorama();
  ReleaseSound(floorMusic);
  encounterGauge = 0.0f;
  facing = FacingDown;
}

void CDungeon::WriteObservMap() const {
  if (!IsFloor(floor)) return;
  std::uint8_t bytes[kMapCells];
  for (int row = 0; row < kMapSize; ++row) {
    for (int col = 0; col < kMapSize; ++col) {
      bytes[row * kMapSize + col] = static_cast<std::uint8_t>(observMap[row][col]);
    }
  }
  // Every load rebuilds the working set, so a crash here loses nothing saved.
  const std::string file = AutomapPath(floor);
  if (!savedata::WriteFilePlain(file, bytes, kMapCells)) {
    ReportLine("cannot write " + kit::Named(file));
  }
}

int CDungeon::SaveObservMap(int floorNo, int slot) const {
  if (!IsFloor(floorNo) || slot < 1 || slot > savedata::kSlotCount) return 0;
  // Cells the working file lacks are saved unexplored; a working file that
  // stands there but cannot be read fails the save, so that the slot keeps
  // the map it had instead of one wiped blank.
  std::vector<std::uint8_t> bytes;
  int error = 0;
  const std::string path = AutomapPath(floorNo);
  const PlainFileState found = ReadPlainFileHead(path.c_str(), kMapCells, &bytes, nullptr, &error);
  if (found == PlainFileState::Unreadable || found == PlainFileState::NotAFile) {
    savedata::FailSlotSave(slot, kit::Named(path) + " " + PlainFileSaid(found, error));
    return 0;
  }
  bytes.resize(kMapCells, kUnexplored);
  // A copy that cannot be written is named where it failed, with its reason.
  return savedata::WriteSlotFile(slot, MapFileName("DS", floorNo).c_str(), bytes.data(), kMapCells) ? 1 : 0;
}
