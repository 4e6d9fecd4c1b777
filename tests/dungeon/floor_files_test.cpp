// Loading a floor: its rate, pictures and music, and the floor map and
// automap files, whole, missing or damaged; the automap copies of a save.
#include <fstream>

#include "dungeon_fixture.h"
#include "dungeon/floor_map.h"
#include "kit/quote.h"
#include "playerfile/player_file_test.h"
#include "savedata/savedata.h"

namespace {

// A file that cannot be opened gives an empty vector, so a comparison with an expected map fails
// instead of throwing.
std::vector<unsigned char> ReadBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first argument of each call of an operation.
std::vector<std::string> Paths(const std::vector<TraceCall>& calls, const std::string& op) {
  std::vector<std::string> paths;
  // A traced path stands in quotes, so the comma sits two places past the path's length: in "ab",1
  // it is at index 4, and substr(1, 2) gives ab. A path that held a comma itself would be cut
  // short.
  for (const std::string& a : ArgsOf(calls, op)) paths.push_back(a.substr(1, a.find(',') - 2));
  return paths;
}

class FloorFiles : public DungeonTest {
 protected:
  // Recording spans LoadFloor alone, so the returned calls are exactly those the load made, in
  // order.
  std::vector<TraceCall> Load(int floor) {
    kit::test::StartRecording();
    dungeon.LoadFloor(floor);
    return ParseTrace(kit::test::StopRecording());
  }
};

TEST_F(FloorFiles, RatesByFloor) {
  // The index is the floor number. The loop starts at floor 1, so entry 0 only fills the place and
  // is not compared.
  const float rates[31] = {1.6f, 3.0f, 1.8f, 2.4f, 1.7f, 2.2f, 2.4f, 1.8f, 3.0f, 1.5f, 1.5f,
                           1.5f, 1.5f, 2.4f, 2.4f, 2.2f, 2.0f, 1.8f, 1.2f, 1.6f, 1.6f,
                           1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f, 1.6f};
  for (int floor = 1; floor <= kLastFloor; ++floor) EXPECT_EQ(EncounterRateOf(floor), rates[floor]) << floor;
}

TEST_F(FloorFiles, TheFloorsPicturesPanoramaAndMusic) {
  struct Case {
    int floor;
    const char* ground;
    const char* panorama;
    int music;
  } cases[] = {
      {1, "img/Dungeon_FloorGround_1.png", "img/Battle_Panorama_1F.png", 1},
      {20, "img/Dungeon_FloorGround_20.png", "img/Battle_Panorama_20F.png", 11},
      {21, "img2/Dungeon_FloorGround_21.png", "img2/Battle_Panorama_21F.png", 8},
      {26, "img2/Dungeon_FloorGround_26.png", "img2/Battle_Panorama_26F.png", 1},
      {16, "img/Dungeon_FloorGround_16.png", "img/Battle_Panorama_16F.png", 6},
      {29, "img2/Dungeon_FloorGround_29.png", "img2/Battle_Panorama_29F.png", 3},
  };
  for (const Case& c : cases) {
    // Turned away from FacingDown before each load, so that the check after it can pass only if
    // LoadFloor itself resets the facing.
    dungeon.facing = FacingUp;
    const auto calls = Load(c.floor);
    EXPECT_EQ(dungeon.facing, FacingDown);
    const auto images = Paths(calls, "LoadImageFile");
    // Whole vectors are compared, so the order counts and an extra picture fails too. Three
    // pictures are the same on each floor listed; the ground and panorama follow, from img up to
    // floor 20 and from img2 at floor 21.
    EXPECT_EQ(images, (std::vector<std::string>{"img/Dungeon_MiniCharaSymbol.png",
                                                "img/Dungeon_MiniEventSymbol.png",
                                                "img/Dungeon_BackGround.png", c.ground, c.panorama}));
    EXPECT_EQ(Paths(calls, "LoadImageCells"),
              (std::vector<std::string>{"img/Dungeon_MapGrid.png", "img/Dungeon_MiniGrid.png",
                                        "img/Dungeon_CharaSymbol.png"}));
    EXPECT_EQ(FloorMusicPiece(c.floor), c.music) << c.floor;
    // A gauge above zero first, so that the zero below must come from ReleaseFloor.
    dungeon.encounterGauge = 12.0f;
    dungeon.ReleaseFloor();
    EXPECT_EQ(dungeon.encounterGauge, 0.0f);
  }
}

TEST_F(FloorFiles, ElevenMusicPiecesServeTheThirtyFloors) {
  // Floor 0 is compared here as well: it and floor 31, one past the last, both give piece 0.
  const int pieces[31] = {0, 1, 2, 3, 3, 4, 4, 5, 6, 7, 8, 8, 8, 5, 9, 9, 6,
                          10, 10, 7, 11, 8, 5, 6, 5, 9, 1, 2, 7, 3, 11};
  for (int floor = 0; floor <= kLastFloor; ++floor) EXPECT_EQ(FloorMusicPiece(floor), pieces[floor]);
  EXPECT_EQ(FloorMusicPiece(31), 0);
}

TEST_F(FloorFiles, MapsAreReadRowByRow) {
  std::vector<unsigned char> dd(kMapCells, 0), dt(kMapCells, kUnexplored);
  // Byte 3 * 50 + 7 = 157 must land at row 3, column 7; a load that went column by column would
  // put it at [7][3].
  dd[3 * 50 + 7] = 13;
  dt[3 * 50 + 7] = 1;
  dt[0] = 2;
  TempDir::Write("save/data/DD05.kzd", dd);
  TempDir::Write("save/data/DT05.kzd", dt);
  Load(5);
  EXPECT_EQ(dungeon.trueMap[3][7], 13);
  EXPECT_EQ(dungeon.observMap[3][7], kExplored);
  EXPECT_EQ(dungeon.observMap[0][0], 2);  // not explored
}

// Each is named for what was found: a read refused is said as that, not as
// damage, which is what the bytes say.
TEST_F(FloorFiles, AnUntrustworthyFloorMapIsAllWallsAndAMissingAutomapUnexplored) {
  // 15, all four sides open, is the highest valid cell. The single bad value is in the last cell,
  // so the map must be checked to its end, and the 2499 good cells before it must not survive in
  // trueMap.
  std::vector<unsigned char> bad(kMapCells, 15);
  bad[2499] = 16;
  const std::vector<unsigned char> whole(kMapCells, 15);
  struct Case {
    std::vector<unsigned char> dd;
    int failOpen;  // the errno of the map's open, 0 none
    const char* said;
  } cases[] = {
      {{}, 0, "is missing"},
      {std::vector<unsigned char>(kMapCells - 1, 15), 0, "is damaged: 2499 of its 2500 bytes"},
      {bad, 0, "is damaged: cell 2499 holds 16, not 0-15"},
      {whole, EACCES, "cannot be read: Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    // The first case writes no file, and the others must not find what the case before them left.
    std::filesystem::remove("save/data/DD06.kzd");
    if (!c.dd.empty()) TempDir::Write("save/data/DD06.kzd", c.dd);
    player_file::test::FailOpen("save/data/DD06.kzd", c.failOpen);
    // Starts fully explored, so that the unexplored cells checked below are the load's work. No
    // case writes DT06, so the automap is reported missing each time.
    for (auto& row : dungeon.observMap)
      for (int& v : row) v = kExplored;
    testing::internal::CaptureStderr();
    Load(6);
    const std::string said = testing::internal::GetCapturedStderr();
    // Ends the forced failure before the next case or test opens its files.
    player_file::test::FailOpen("", 0);
    const std::string floorLine = "vorrendal: floor map 'save/data/DD06.kzd' " + std::string(c.said) +
                                  "; the floor is all walls\n";
    EXPECT_NE(said.find(floorLine), std::string::npos) << said;
    EXPECT_NE(said.find("vorrendal: automap 'save/data/DT06.kzd' is missing; the floor is unexplored\n"),
              std::string::npos)
        << said;
    for (int y = 0; y < kMapSize; ++y) {
      for (int x = 0; x < kMapSize; ++x) {
        ASSERT_EQ(dungeon.trueMap[y][x], 0);
        ASSERT_EQ(dungeon.observMap[y][x], kUnexplored);
      }
    }
    dungeon.ReleaseFloor();
  }
}

TEST_F(FloorFiles, SaveObservMapCopiesTheWorkingFileNotTheMapInMemory) {
  std::filesystem::create_directories("save/save2");
  std::vector<unsigned char> dt(kMapCells, kUnexplored);
  dt[1234] = 1;
  TempDir::Write("save/data/DT12.kzd", dt);
  dungeon.floor = 12;
  // This cell is explored in memory but not in the file. The copy must equal the file, so a save
  // taken from memory would differ at byte 0, and one that fell back to an unexplored floor would
  // differ at byte 1234.
  dungeon.observMap[0][0] = kExplored;
  EXPECT_EQ(dungeon.SaveObservMap(12, 2), 1);
  EXPECT_EQ(ReadBytes("save/save2/DS12.kzd"), dt);
  // A missing working file saves an unexplored floor.
  EXPECT_EQ(dungeon.SaveObservMap(13, 2), 1);
  EXPECT_EQ(ReadBytes("save/save2/DS13.kzd"), std::vector<unsigned char>(kMapCells, kUnexplored));
  // 0 reports that no copy was made, here for floor 0 and for slot 4.
  EXPECT_EQ(dungeon.SaveObservMap(0, 2), 0);
  EXPECT_EQ(dungeon.SaveObservMap(12, 4), 0);
}

// A missing working file may be saved as unexplored, but one that is there and cannot be read must
// fail the save; otherwise the slot's explored map would be replaced by a blank one.
TEST_F(FloorFiles, AWorkingMapThatCannotBeReadFailsTheSaveAndTheSlotKeepsItsMap) {
  std::filesystem::create_directories("save/save2");
  std::filesystem::create_directories("save/data");
  // All explored, so the kept map cannot be mistaken for the unexplored fallback.
  const std::vector<unsigned char> old(kMapCells, kExplored);
  for (const char* kept : {"save/save2/DS14.kzd", "save/save2/DS15.kzd"}) TempDir::Write(kept, old);
  std::filesystem::create_directories("save/data/DT14.kzd");                   // not a file
  // The target is relative to the link's own folder, so the link names itself and opening it fails
  // whatever the user's permissions.
  std::filesystem::create_symlink("DT15.kzd", "save/data/DT15.kzd");           // a link loop
  for (const int floor : {14, 15}) {
    // Each floor has its own begin and commit, so the second refusal cannot be a leftover of the
    // first.
    ASSERT_TRUE(savedata::BeginSlotSave(2));
    testing::internal::CaptureStderr();
    EXPECT_EQ(dungeon.SaveObservMap(floor, 2), 0) << floor;
    EXPECT_FALSE(savedata::CommitSlotSave(2)) << floor;
    const std::string said = testing::internal::GetCapturedStderr();
    // For the loop only the text up to the colon is matched, since the system's wording of the
    // reason can differ.
    EXPECT_NE(said.find(floor == 14 ? "DT14.kzd' is damaged: not a regular file" : "DT15.kzd' cannot be read: "),
              std::string::npos)
        << said;
    EXPECT_EQ(ReadBytes(floor == 14 ? "save/save2/DS14.kzd" : "save/save2/DS15.kzd"), old) << floor;
  }
}

// A save folder whose name holds a terminal's escape: the working map that
// fails the save is named quoted, never with the raw bytes.
TEST_F(FloorFiles, AWorkingMapThatFailsTheSaveIsNamedQuoted) {
  const std::string odd = "save\x1b[2J";
  std::filesystem::create_directories(odd + "/save2");
  std::filesystem::create_directories(odd + "/data/DT14.kzd");  // not a file
  savedata::SetSaveFolder(odd);
  // The save folder is a setting shared by the whole program. The destructor puts it back even
  // when an ASSERT leaves the test early, so later tests do not save into the odd folder.
  struct Back {
    ~Back() { savedata::SetSaveFolder("save"); }
  } back;
  const std::string path = savedata::WorkPath("DT14.kzd");
  ASSERT_TRUE(savedata::BeginSlotSave(2));
  testing::internal::CaptureStderr();
  EXPECT_EQ(dungeon.SaveObservMap(14, 2), 0);
  EXPECT_FALSE(savedata::CommitSlotSave(2));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(" was not saved: " + kit::Named(path) + " is damaged: not a regular file; "), std::string::npos)
      << kit::Quoted(said, said.size() * 4);
  // The raw path must appear nowhere in the output. The failure text goes through kit::Quoted as
  // well, so a failing run does not send the escape to the terminal.
  EXPECT_EQ(said.find(path), std::string::npos) << kit::Quoted(said, said.size() * 4);
}

TEST_F(FloorFiles, TheDataToolWritesEveryFloorAsCompiled) {
  ASSERT_TRUE(WriteFloorMaps());
  for (int floor : {1, 17, 30}) {
    unsigned char masks[kMapCells];
    std::string error;
    // Compiled afresh from the drawing, so the file is checked against the compiler's own result
    // and not against a stored copy.
    ASSERT_TRUE(CompileFloorMap(FloorMapDrawing(floor), masks, &error));
    char path[32];
    std::snprintf(path, sizeof path, "save/data/DD%02d.kzd", floor);
    EXPECT_EQ(ReadBytes(path), std::vector<unsigned char>(masks, masks + kMapCells));
  }
}

// The data tool's line names the map it could not write and why, under the
// program's name as every other line of it.
TEST_F(FloorFiles, AFloorMapTheDataToolCannotWriteIsNamedWithTheReason) {
  // A folder in the file's place makes the open for writing fail.
  std::filesystem::create_directories("save/data/DD05.kzd");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteFloorMaps());
  // The whole output is compared, so the floors that could be written must print nothing.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "vorrendal: 'save/data/DD05.kzd' cannot be written (Is a directory)\n");
}

}  // namespace
