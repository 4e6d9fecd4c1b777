#include "shell/title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "new_game_set.h"
#include "party/party.h"
#include "playerfile/player_file_test.h"
#include "savedata/savedata.h"
#include "savedata/savedata_test.h"
#include "shell/key_input.h"
#include "shell/system.h"
#include "temp_dir.h"
#include "trace.h"

namespace {

// A00 of a slot with the given summary (bytes 66-79) and zeros elsewhere.
std::vector<unsigned char> PartyHeader(int floor, int chara, int level, int battles, int seconds) {
  std::vector<unsigned char> bytes(100, 0);
  auto put = [&](int at, unsigned value, int size) {
    for (int i = size - 1; i >= 0; --i, value >>= 8) bytes[at + i] = value & 0xFF;
  };
  put(66, floor, 2);
  put(68, chara, 2);
  put(70, level, 2);
  put(72, battles, 4);
  put(76, seconds, 4);
  return bytes;
}

// A slot that loads: its A00 with the item and sale files and the event
// states beside it (the header names no member, so no character file is
// needed).
void WriteSlot(int slot, const std::vector<unsigned char>& header) {
  const std::string folder = "save/save" + std::to_string(slot) + "/";
  TempDir::Write(folder + "A00.kzd", header);
  TempDir::Write(folder + "B00.kzd", std::vector<unsigned char>(200, 0));
  TempDir::Write(folder + "B01.kzd", std::vector<unsigned char>(100, 0));
  TempDir::Write(folder + "F00.kzd", std::vector<unsigned char>(150, 0));
  TempDir::Write(folder + "E00.kzd", std::vector<unsigned char>(3224, 0));
}

// Every file below the working folder with its bytes.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test::InitHeadless();
    title.SetKeyInput(&keys);
    title.SetParty(&party);
    title.SetSystem(&system);
    title.SetEventList(&eventList);
  }
  void TearDown() override {
    kit::test::ClearInput();
    kit::test::StopScriptingRandom();
  }

  // One frame with `bits` held (after a frame without, so that they trigger).
  int Frame(int bits = 0, std::vector<TraceCall>* calls = nullptr) {
    kit::test::SetInput(bits);
    keys.Update();
    kit::test::StartRecording();
    const int result = title.Run();
    auto lines = kit::test::StopRecording();
    if (calls) *calls = ParseTrace(lines);
    kit::test::SetInput(0);
    keys.Update();
    return result;
  }
  void RunToMenu() {
    while (title.introFrame < 180) Frame();
  }
  // From the menu to the fade of slot 3's load, the cursor wrapping to it.
  void ChooseSlotThree() {
    RunToMenu();
    Frame(kPadDown);
    Frame(kPadButton1);
    Frame(kPadUp);
    Frame(kPadButton1);
  }
  // Decides on a new game and fades to it: what the last frame of the fade
  // drew and said on stderr.
  std::string NewGameFade(std::vector<TraceCall>* calls) {
    Frame(kPadButton1);
    for (int fade = 1; fade < 60; ++fade) Frame();
    testing::internal::CaptureStderr();
    Frame(0, calls);
    return testing::internal::GetCapturedStderr();
  }

  TempDir dir;
  CKeyInput keys;
  CSystem system;
  CParty party;
  CEventList eventList;
  CTitle title;
};

// The figures come from the header that the slot's check read whole: a
// first look that read nothing of it (one failed read) leaves no bytes to show.
TEST(SlotSummary, ReadsBytes66To79) {
  TempDir dir;
  WriteSlot(1, PartyHeader(12, 39, 57, 1234, 3725));
  for (const int failedReads : {0, 1}) {
    SCOPED_TRACE(failedReads);
    player_file::test::FailRead(savedata::SlotPath(1, "A00.kzd"), EIO, failedReads);
    const savedata::SlotSummary s = savedata::ReadSlotSummary(1);
    player_file::test::FailRead("", 0);
    EXPECT_FALSE(s.empty);
    EXPECT_FALSE(s.damaged);
    EXPECT_EQ(s.floor, 12);
    EXPECT_EQ(s.chara, 39);
    EXPECT_EQ(s.level, 57);
    EXPECT_EQ(s.battles, 1234);
    EXPECT_EQ(s.seconds, 3725);
  }
}

// The menus keep each slot's summary whole, as read, beside the face it shows.
TEST(ShownSlots, HoldEachSlotsSummaryAsReadAndItsFace) {
  TempDir dir;
  WriteSlot(1, PartyHeader(12, 39, 57, 1234, 3725));
  TempDir::Write("save/save2/A00.kzd", PartyHeader(3, 40, 5, 6, 7));  // no character 40
  ShownSlot slots[savedata::kSlotCount];
  testing::internal::CaptureStderr();
  ReadShownSlots(slots);
  testing::internal::GetCapturedStderr();
  const savedata::SlotSummary& game = slots[0].summary;
  EXPECT_EQ(slots[0].face, savedata::SlotFace::Game);
  EXPECT_FALSE(game.empty || game.damaged || game.notNow);
  EXPECT_EQ(game.floor, 12);
  EXPECT_EQ(game.chara, 39);
  EXPECT_EQ(game.level, 57);
  EXPECT_EQ(game.battles, 1234);
  EXPECT_EQ(game.seconds, 3725);
  EXPECT_EQ(slots[1].face, savedata::SlotFace::Damaged);
  EXPECT_TRUE(slots[1].summary.damaged);
  EXPECT_EQ(slots[2].face, savedata::SlotFace::Empty);
  EXPECT_TRUE(slots[2].summary.empty);
}

TEST(SlotSummary, OnlyTheEmptyMarkOrNoHeaderIsAnEmptySlot) {
  TempDir dir;
  std::vector<unsigned char> noise(100);
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<unsigned char>(i * 37 + 11);
  auto shortHeader = PartyHeader(3, 2, 5, 6, 7);
  shortHeader.resize(79);
  auto markOnly = PartyHeader(0, 0xFFFF, 0, 0, 0);
  markOnly.resize(70);
  const struct {
    const char* what;
    std::vector<unsigned char> header;  // empty: no A00
    bool empty, damaged;
  } cases[] = {
      {"the empty mark", PartyHeader(0, 0xFFFF, 0, 0, 0), true, false},
      {"the empty mark in a short file", markOnly, true, false},
      {"no A00", {}, true, false},
      {"character 40", PartyHeader(3, 40, 5, 6, 7), false, true},
      {"character 1000", PartyHeader(3, 1000, 5, 6, 7), false, true},
      {"79 bytes", shortHeader, false, true},
      {"noise", noise, false, true},
      {"no bytes", std::vector<unsigned char>{}, false, true},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all("save");
    WriteSlot(2, PartyHeader(3, 2, 5, 6, 7));
    if (std::string(c.what) == "no A00") {
      std::filesystem::remove("save/save2/A00.kzd");
    } else {
      TempDir::Write("save/save2/A00.kzd", c.header);
    }
    const savedata::SlotSummary s = savedata::ReadSlotSummary(2);
    EXPECT_EQ(s.empty, c.empty) << c.what;
    EXPECT_EQ(s.damaged, c.damaged) << c.what;
  }
}

TEST_F(TitleTest, InputIsIgnoredDuringTheIntro) {
  for (int f = 1; f < 180; ++f) {
    const int bits = f % 2 ? kPadButton1 | kPadDown : kPadButton2;
    EXPECT_EQ(Frame(bits), 0);
  }
  EXPECT_EQ(title.menuCursor, 0);
  EXPECT_EQ(title.titleState, TitleMenu);
  EXPECT_EQ(title.introFrame, 179);
  Frame(kPadDown);  // frame 180 takes input
  EXPECT_EQ(title.menuCursor, 1);
}

TEST_F(TitleTest, TheCursorBandAppearsAtFrame180) {
  std::vector<TraceCall> calls;
  while (title.introFrame < 178) Frame();
  Frame(0, &calls);
  EXPECT_EQ(CountOp(calls, "DrawRect"), 0);
  Frame(0, &calls);
  EXPECT_EQ(ArgsOf(calls, "DrawRect"), (std::vector<std::string>{"0,334,640,366,0,1"}));
  EXPECT_EQ(ArgsOf(calls, "DrawSegment"),
            (std::vector<std::string>{"0,333,640,333,16777215,1", "0,367,640,367,16777215,1"}));
}

TEST_F(TitleTest, MenuCursorWrapsAndCancelGoesToQuit) {
  RunToMenu();
  Frame(kPadUp);
  EXPECT_EQ(title.menuCursor, 2);
  Frame(kPadDown);
  EXPECT_EQ(title.menuCursor, 0);
  Frame(kPadDown);
  EXPECT_EQ(title.menuCursor, 1);
  Frame(kPadButton2);
  EXPECT_EQ(title.menuCursor, 2);
  EXPECT_EQ(title.titleState, TitleMenu);
}

TEST_F(TitleTest, QuitReturns1WithoutDrawing) {
  RunToMenu();
  Frame(kPadButton2);
  std::vector<TraceCall> calls;
  EXPECT_EQ(Frame(kPadButton1, &calls), 1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TitleTest, NewGameFadesFor60Frames) {
  InstallNewGame();
  RunToMenu();
  std::vector<TraceCall> calls;
  Frame(kPadButton1, &calls);
  EXPECT_EQ(title.titleState, TitleNewGame);
  EXPECT_EQ(title.fadeFrame, 0);
  const std::string black = std::to_string(system.blackScreen);
  for (int fade = 1; fade <= 60; ++fade) {
    Frame(0, &calls);
    ASSERT_EQ(title.fadeFrame, fade);
    // The fade is drawn last.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 3].op, "SetBlend");
    EXPECT_EQ(calls[calls.size() - 3].args, "1," + std::to_string(6 * fade));
    EXPECT_EQ(calls[calls.size() - 2].args, "0,0," + black + ",0");
    EXPECT_EQ(system.gameMode, fade == 60 ? GameModePlay : GameModeTitle);
  }
  EXPECT_EQ(title.titleMusic, -1);
}

TEST_F(TitleTest, ParticlesSpawnFromFrame120To136) {
  kit::test::ScriptRandom({});
  while (title.introFrame < 119) Frame();
  EXPECT_TRUE(kit::test::RandomMaxima().empty());
  Frame();
  const std::vector<int> glow = {40, 480, 359, 60, 400, 200, 6, 150};
  const std::vector<int> spark = {40, 40, 359, 60, 400, 12, 1};
  std::vector<int> expected;
  for (int n = 0; n < 20; ++n) expected.insert(expected.end(), glow.begin(), glow.end());
  for (int n = 0; n < 10; ++n) expected.insert(expected.end(), spark.begin(), spark.end());
  EXPECT_EQ(kit::test::RandomMaxima(), expected);

  while (title.introFrame < 136) Frame();
  const size_t spawned = kit::test::RandomMaxima().size();
  Frame();
  EXPECT_EQ(kit::test::RandomMaxima().size(), spawned);
}

TEST_F(TitleTest, ParticlesMoveAndFade) {
  // All random draws 0: a glow particle at x = -20, y = 0, direction -30
  // degrees, speed 400, scale 2.00, growth 0, glow 100.
  kit::test::ScriptRandom({});
  while (title.introFrame < 120) Frame();
  const int* glow = &system.work[200 * 10];
  EXPECT_EQ(glow[0], 2);
  EXPECT_EQ(glow[1], -2000 + static_cast<int>(400.0f * std::cos(-30.0f * 0.01745329f)));
  EXPECT_EQ(glow[2], static_cast<int>(400.0f * std::sin(-30.0f * 0.01745329f)));
  EXPECT_EQ(glow[5], 200);
  EXPECT_EQ(glow[7], 90);
  // A glow of 100 lasts ten frames.
  for (int n = 0; n < 9; ++n) Frame();
  EXPECT_EQ(glow[0], 0);
  // Sparks are never freed.
  const int* spark = &system.work[0];
  EXPECT_EQ(spark[0], 11);
}

// Once at each opening of the load menu: not at every frame, and never kept
// from one opening to the next. The first opening reads on its first step;
// a later one before its opening frame is drawn, which shows them.
TEST_F(TitleTest, LoadMenuReadsTheSummariesAtEachOpening) {
  TempDir::Write("save/save1/A00.kzd", PartyHeader(0, 0xFFFF, 0, 0, 0));
  WriteSlot(2, PartyHeader(4, 3, 20, 77, 3725));
  RunToMenu();
  Frame(kPadDown);
  Frame(kPadButton1);
  EXPECT_EQ(title.titleState, TitleLoadMenu);
  EXPECT_EQ(title.summaryLoaded, 0);
  Frame();
  EXPECT_EQ(title.summaryLoaded, 1);
  EXPECT_EQ(title.shownSlots[0].face, savedata::SlotFace::Empty);
  EXPECT_EQ(title.shownSlots[1].summary.chara, 3);
  EXPECT_EQ(title.shownSlots[2].face, savedata::SlotFace::Empty);  // no file

  Frame(kPadDown);
  Frame(kPadButton2);
  EXPECT_EQ(title.titleState, TitleMenu);
  EXPECT_EQ(title.slotCursor, 0);
  EXPECT_EQ(title.menuCursor, 1);

  WriteSlot(1, PartyHeader(9, 9, 9, 9, 9));
  std::vector<TraceCall> calls;
  Frame(kPadButton1, &calls);
  EXPECT_EQ(title.summaryLoaded, 1);
  EXPECT_EQ(title.shownSlots[0].summary.chara, 9);
  EXPECT_EQ(title.shownSlots[0].summary.seconds, 9);
  const auto texts = ArgsOf(calls, "DrawTextFormat");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "310,240,16777215,\"総戦闘回数　　9回\""), texts.end());
  TempDir::Write("save/save1/A00.kzd", PartyHeader(4, 3, 20, 77, 3725));
  Frame();
  EXPECT_EQ(title.shownSlots[0].summary.chara, 9);
}

// A slot that could not be read for a cause that passes is read again at the
// next opening of the menu, and may then be loaded.
TEST_F(TitleTest, ASlotThatCouldNotBeReadIsReadAgainAtTheNextOpening) {
  WriteSlot(2, PartyHeader(4, 3, 20, 77, 3725));
  RunToMenu();
  Frame(kPadDown);
  player_file::test::FailRead(savedata::SlotPath(2, "E00.kzd"), EIO, 1);
  Frame(kPadButton1);
  testing::internal::CaptureStderr();  // names the file, once in the process
  Frame(kPadDown);
  testing::internal::GetCapturedStderr();
  player_file::test::FailRead("", 0);
  ASSERT_EQ(title.slotCursor, 1);
  ASSERT_EQ(title.shownSlots[1].face, savedata::SlotFace::NotNow);
  Frame(kPadButton1);
  EXPECT_EQ(title.loadState, 0);

  Frame(kPadButton2);
  ASSERT_EQ(title.titleState, TitleMenu);
  Frame(kPadButton1);
  std::vector<TraceCall> calls;
  Frame(kPadDown, &calls);
  EXPECT_EQ(title.shownSlots[1].face, savedata::SlotFace::Game);
  const auto texts = ArgsOf(calls, "DrawTextFormat");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "310,240,16777215,\"総戦闘回数　　77回\""), texts.end());
  Frame(kPadButton1);
  ASSERT_EQ(title.loadState, 1);
  for (int fade = 1; fade <= 60; ++fade) Frame();
  EXPECT_EQ(system.gameMode, GameModePlay);
}

TEST_F(TitleTest, LoadMenuShowsTheSlotUnderTheCursor) {
  WriteSlot(2, PartyHeader(4, 3, 20, 77, 3725));
  RunToMenu();
  Frame(kPadDown);
  Frame(kPadButton1);
  std::vector<TraceCall> calls;
  Frame(0, &calls);
  const auto empty = ArgsOf(calls, "DrawTextFormat");
  EXPECT_NE(std::find(empty.begin(), empty.end(), "60,220,16777215,\"ＮＯ　ＤＡＴＡ\""), empty.end());

  Frame(kPadDown, &calls);
  const auto texts = ArgsOf(calls, "DrawTextFormat");
  const std::vector<std::string> expected = {
      "500,342,16777215,\"ＤＡＴＡ2\"",
      "550,48,16777215,\"ＤＡＴＡ1\"",
      "550,98,16777215,\"ＤＡＴＡ2\"",
      "550,148,16777215,\"ＤＡＴＡ3\"",
      "416,274,16777215,\"Lv20\"",
      "440,310,16777215,\"4階\"",
      "310,240,16777215,\"総戦闘回数　　77回\"",
      "310,222,16777215,\"プレイ時間　　   1: 2: 5\"",
  };
  EXPECT_EQ(texts, expected);
}

TEST_F(TitleTest, AnEmptySlotCannotBeLoaded) {
  RunToMenu();
  Frame(kPadDown);
  Frame(kPadButton1);
  Frame();
  std::vector<TraceCall> calls;
  Frame(kPadButton1, &calls);
  EXPECT_EQ(title.loadState, 0);
  EXPECT_EQ(ArgsOf(calls, "PlaySoundHandle"),
            (std::vector<std::string>{std::to_string(system.errorSound) + ",1,1"}));
}

TEST_F(TitleTest, LoadingASlotFadesFor60Frames) {
  WriteSlot(3, PartyHeader(4, 3, 20, 77, 3725));
  RunToMenu();
  Frame(kPadDown);
  Frame(kPadButton1);
  Frame(kPadUp);
  EXPECT_EQ(title.slotCursor, 2);
  Frame(kPadButton1);
  EXPECT_EQ(title.loadState, 1);
  for (int fade = 1; fade < 60; ++fade) {
    Frame(kPadButton2);  // the fade cannot be cancelled
    ASSERT_EQ(title.loadFade, fade);
  }
  EXPECT_EQ(system.gameMode, GameModeTitle);
  Frame();
  EXPECT_EQ(system.gameMode, GameModePlay);
}

TEST_F(TitleTest, ADamagedSlotSaysSoAndCannotBeLoaded) {
  // Slot 1 without B01, slot 2 whose A00 shows no character, slot 3 whole.
  WriteSlot(1, PartyHeader(4, 3, 20, 77, 3725));
  std::filesystem::remove("save/save1/B01.kzd");
  WriteSlot(2, PartyHeader(4, 40, 20, 77, 3725));
  WriteSlot(3, PartyHeader(4, 3, 20, 77, 3725));
  RunToMenu();
  Frame(kPadDown);
  Frame(kPadButton1);
  std::vector<TraceCall> calls;
  Frame(0, &calls);
  EXPECT_EQ(title.shownSlots[0].face, savedata::SlotFace::Damaged);
  EXPECT_EQ(title.shownSlots[1].face, savedata::SlotFace::Damaged);
  EXPECT_EQ(title.shownSlots[2].summary.chara, 3);
  const auto texts = ArgsOf(calls, "DrawTextFormat");
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      "60,220,16777215,\"データが壊れているため読み込めません\""),
            texts.end());
  Frame(kPadDown, &calls);
  const auto second = ArgsOf(calls, "DrawTextFormat");
  EXPECT_NE(std::find(second.begin(), second.end(),
                      "60,220,16777215,\"データが壊れているため読み込めません\""),
            second.end());
  Frame(kPadUp);
  Frame(kPadButton1, &calls);
  EXPECT_EQ(title.loadState, 0);
  EXPECT_EQ(ArgsOf(calls, "PlaySoundHandle"),
            (std::vector<std::string>{std::to_string(system.errorSound) + ",1,1"}));

  // Slot 3 damaged during its fade: the menu stays, says so, and nothing is loaded.
  Frame(kPadUp);
  Frame(kPadButton1);
  ASSERT_EQ(title.loadState, 1);
  std::filesystem::remove("save/save3/B00.kzd");
  party.skillPts = 5;
  for (int fade = 1; fade < 60; ++fade) Frame();
  Frame(0, &calls);
  EXPECT_EQ(system.gameMode, GameModeTitle);
  EXPECT_EQ(title.loadState, 0);
  EXPECT_EQ(title.shownSlots[2].face, savedata::SlotFace::Damaged);
  EXPECT_EQ(party.skillPts, 5);
  EXPECT_EQ(ArgsOf(calls, "PlaySoundHandle"),
            (std::vector<std::string>{std::to_string(system.errorSound) + ",1,1"}));
}

// A whole slot whose load fails for the working folder (here a folder where a
// working map goes) is not called damaged: the menu says it cannot be loaded
// now, and it loads once the working folder takes the maps.
TEST_F(TitleTest, ASlotNotLoadedForTheWorkingFolderIsNotCalledDamaged) {
  WriteSlot(3, PartyHeader(4, 3, 20, 77, 3725));
  std::filesystem::create_directories("save/data/DT05.kzd");
  ChooseSlotThree();
  ASSERT_EQ(title.loadState, 1);
  party.skillPts = 5;
  for (int fade = 1; fade < 60; ++fade) Frame();
  std::vector<TraceCall> calls;
  testing::internal::CaptureStderr();
  Frame(0, &calls);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(system.gameMode, GameModeTitle);
  EXPECT_EQ(title.loadState, 0);
  EXPECT_EQ(title.shownSlots[2].summary.chara, 3);
  EXPECT_EQ(title.shownSlots[2].face, savedata::SlotFace::NotLoaded);
  EXPECT_EQ(party.skillPts, 5);
  EXPECT_EQ(ArgsOf(calls, "PlaySoundHandle"),
            (std::vector<std::string>{std::to_string(system.errorSound) + ",1,1"}));
  Frame(0, &calls);
  const auto texts = ArgsOf(calls, "DrawTextFormat");
  const auto shown = [&](const char* text) {
    return std::find(texts.begin(), texts.end(), std::string("60,220,16777215,\"") + text + "\"") != texts.end();
  };
  EXPECT_TRUE(shown("現在このデータを読み込めません"));
  EXPECT_FALSE(shown("データが壊れているため読み込めません"));

  std::filesystem::remove("save/data/DT05.kzd");
  Frame(kPadButton1);
  ASSERT_EQ(title.loadState, 1);
  for (int fade = 1; fade <= 60; ++fade) Frame();
  EXPECT_EQ(system.gameMode, GameModePlay);
}

// A slot's event states are read once, with its other files: an I/O error
// there refuses the load, and the game never plays on with the slot's party
// and the states of the game before.
TEST_F(TitleTest, EventStatesThatCannotBeReadRefuseTheLoad) {
  WriteSlot(3, PartyHeader(4, 3, 20, 77, 3725));
  TempDir::Write("save/save3/E00.kzd", std::vector<unsigned char>(3224, 2));
  ChooseSlotThree();
  ASSERT_EQ(title.loadState, 1);
  player_file::test::FailRead(savedata::SlotPath(3, "E00.kzd"), EIO);
  party.skillPts = 5;
  eventList.eventState[129] = 7;
  for (int fade = 1; fade < 60; ++fade) Frame();
  std::vector<TraceCall> calls;
  testing::internal::CaptureStderr();  // names the file, once in the process
  Frame(0, &calls);
  testing::internal::GetCapturedStderr();
  player_file::test::FailRead("", 0);
  EXPECT_EQ(system.gameMode, GameModeTitle);
  EXPECT_EQ(title.loadState, 0);
  // An I/O error is no damage: the slot cannot be loaded now, and may be
  // tried again.
  EXPECT_EQ(title.shownSlots[2].summary.chara, 3);
  EXPECT_EQ(title.shownSlots[2].face, savedata::SlotFace::NotLoaded);
  EXPECT_EQ(party.skillPts, 5);
  EXPECT_EQ(eventList.eventState[129], 7);
  EXPECT_EQ(ArgsOf(calls, "PlaySoundHandle"),
            (std::vector<std::string>{std::to_string(system.errorSound) + ",1,1"}));
  Frame(kPadButton1);
  ASSERT_EQ(title.loadState, 1);
  for (int fade = 1; fade <= 60; ++fade) Frame();
  EXPECT_EQ(system.gameMode, GameModePlay);
  EXPECT_EQ(eventList.eventState[129], 2);
}

TEST_F(TitleTest, ASlotWhoseEventStatesAreCutInsideABlockIsDamaged) {
  // Slot 1's E00 empty, slot 2's cut in half, slot 3's thirty whole blocks.
  const std::size_t sizes[] = {0, 1612, 3120};
  for (int k = 1; k <= 3; ++k) {
    WriteSlot(k, PartyHeader(4, 3, 20, 77, 3725));
    TempDir::Write("save/save" + std::to_string(k) + "/E00.kzd", std::vector<unsigned char>(sizes[k - 1], 2));
  }
  RunToMenu();
  Frame(kPadDown);
  Frame(kPadButton1);
  Frame();
  EXPECT_EQ(title.shownSlots[0].face, savedata::SlotFace::Damaged);
  EXPECT_EQ(title.shownSlots[1].face, savedata::SlotFace::Damaged);
  EXPECT_EQ(title.shownSlots[2].summary.chara, 3);
  Frame(kPadButton1);
  EXPECT_EQ(title.loadState, 0);
  Frame(kPadUp);
  Frame(kPadButton1);
  ASSERT_EQ(title.loadState, 1);
  for (int fade = 1; fade <= 60; ++fade) Frame();
  EXPECT_EQ(system.gameMode, GameModePlay);
  EXPECT_EQ(eventList.eventState[2999], 2);
  EXPECT_EQ(eventList.eventState[3000], -1);
}

TEST_F(TitleTest, ANewGameWhoseFilesDoNotLoadStartsNothing) {
  namespace fs = std::filesystem;
  // How many changing file operations a new game's load makes: failing the
  // last one leaves the last working map unreplaced.
  InstallNewGame();
  long loadOperations = 0;
  {
    CParty scratch;
    savedata::test::ResetOperations();
    ASSERT_EQ(scratch.Load(kDataSlot), LoadResult::Loaded);
    loadOperations = savedata::test::Operations();
  }
  const struct {
    const char* what;
    void (*damage)(long loadOperations);
    std::string said;
    // The menu's line: the new-game files, or the save folder that cannot
    // take the working maps now.
    const char* shown = kNewGameRefusedText;
  } cases[] = {
      {"no A00", [](long) { fs::remove("save/data/A00.kzd"); },
       "vorrendal: 'save/data/A00.kzd' is missing; a new game cannot start\n"},
      {"C02 cut", [](long) { TempDir::Write("save/data/C02.kzd", std::vector<unsigned char>(50, 1)); },
       "vorrendal: 'save/data/C02.kzd' is damaged: 50 of its 84 bytes; a new game cannot start\n"},
      {"a working map that cannot be replaced",
       [](long n) {
         savedata::test::ResetOperations();
         savedata::test::FailAtOperation(n);
       },
       "vorrendal: 'save/data/DT30.kzd' cannot be replaced (Input/output error); a new game cannot start\n",
       kSaveFolderUnwritableText},
      {"a file in the working folder's place",
       [](long) {
         savedata::SetSaveFolder("own");
         TempDir::Write("own/data", {});
       },
       "vorrendal: 'own/data/DT01.kzd' cannot be written (Not a directory); a new game cannot start\n",
       kSaveFolderUnwritableText},
      {"no E00", [](long) { fs::remove("save/data/E00.kzd"); },
       "vorrendal: 'save/data/E00.kzd' is missing; a new game cannot start\n"},
      {"E00 unreadable", [](long) { player_file::test::FailOpen("save/data/E00.kzd", EACCES); },
       "vorrendal: 'save/data/E00.kzd' cannot be read: Permission denied; a new game cannot start\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("save");
    fs::remove_all("own");
    InstallNewGame();
    // What the game loaded before: slot 1's explored maps, and a party and
    // event states of its own.
    WriteSlot(1, PartyHeader(4, 3, 20, 77, 3725));
    for (int floor = 1; floor <= 30; ++floor) {
      TempDir::Write("save/data/DT" + std::string(floor < 10 ? "0" : "") + std::to_string(floor) + ".kzd",
                     std::vector<unsigned char>(2500, 1));
    }
    party.skillPts = 5;
    party.joined[0] = 0;
    eventList.eventState[0] = EventDone;
    eventList.eventState[129] = 7;
    c.damage(loadOperations);
    const auto before = FilesBelow(dir.path());

    title.Reopen();
    RunToMenu();
    std::vector<TraceCall> calls;
    const std::string said = NewGameFade(&calls);
    savedata::test::FailAtOperation(0);
    player_file::test::FailOpen("", 0);
    savedata::SetSaveFolder("save");

    EXPECT_EQ(said, c.said);
    EXPECT_EQ(system.gameMode, GameModeTitle);
    EXPECT_EQ(title.titleState, TitleMenu);
    EXPECT_EQ(ArgsOf(calls, "PlaySoundHandle"),
              (std::vector<std::string>{std::to_string(system.errorSound) + ",1,1"}));
    EXPECT_EQ(party.skillPts, 5);
    EXPECT_EQ(party.joined[0], 0);
    EXPECT_EQ(eventList.eventState[0], EventDone);
    EXPECT_EQ(eventList.eventState[129], 7);
    EXPECT_TRUE(FilesBelow(dir.path()) == before) << "a file changed";
    // The menu says so until the next try, and the title goes on.
    Frame(0, &calls);
    EXPECT_EQ(ArgsOf(calls, "DrawTextFormat"),
              (std::vector<std::string>{"192,300,16777215,\"" + std::string(c.shown) + "\""}));
    Frame(kPadButton1, &calls);
    EXPECT_EQ(title.titleState, TitleNewGame);
    Frame(0, &calls);
    EXPECT_EQ(CountOp(calls, "DrawTextFormat"), 0);
  }
  // Whole again, the new game starts with the template's states.
  fs::remove_all("save");
  InstallNewGame();
  for (int fade = 2; fade <= 60; ++fade) Frame();
  EXPECT_EQ(system.gameMode, GameModePlay);
  EXPECT_EQ(party.joined[0], 1);
  EXPECT_EQ(eventList.eventState[0], EventArmed);
  EXPECT_EQ(eventList.eventState[129], EventArmed);
}


// A new-game E00 shorter than the game's starts the game as it reads (the
// states past its end inert, as a short slot's are), and is named.
TEST_F(TitleTest, AShortNewGameEventStateFileIsNamedAndItsMissingStatesAreInert) {
  InstallNewGame();
  const struct {
    std::size_t size;
    int firstInert;  // 3100: none
    std::string said;
  } cases[] = {
      {1612, 1552,
       "vorrendal: 'save/data/E00.kzd' holds 1612 of its 3224 bytes; a new game starts with events 1552-3099 "
       "inert\n"},
      {104, 100,
       "vorrendal: 'save/data/E00.kzd' holds 104 of its 3224 bytes; a new game starts with events 100-3099 inert\n"},
      {3223, 3100, "vorrendal: 'save/data/E00.kzd' holds 3223 of its 3224 bytes; only filler bytes are missing\n"},
      {3224, 3100, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    TempDir::Write("save/data/E00.kzd", std::vector<unsigned char>(c.size, 1));
    system.gameMode = GameModeTitle;
    title.Reopen();
    RunToMenu();
    EXPECT_EQ(NewGameFade(nullptr), c.said);
    EXPECT_EQ(system.gameMode, GameModePlay);
    EXPECT_EQ(eventList.eventState[c.firstInert - 1], 1);
    if (c.firstInert < 3100) {
      EXPECT_EQ(eventList.eventState[c.firstInert], -1);
    }
    EXPECT_EQ(eventList.eventState[3099], c.firstInert < 3100 ? -1 : 1);
  }
}

// A slot whose save stands beside it, not in place (a cut switch whose
// restore fails), is never shown empty: the menu says it cannot be loaded
// now, and it cannot be chosen.
TEST_F(TitleTest, ASlotWhoseSaveIsNotInPlaceCannotBeLoadedNow) {
  WriteSlot(1, PartyHeader(4, 3, 20, 77, 3725));
  std::filesystem::copy("save/save1", "save/save1.old.999999999");
  std::filesystem::rename("save/save1", "save/save1.new.999999999");
  RunToMenu();
  Frame(kPadDown);
  Frame(kPadButton1);
  savedata::test::ResetOperations();
  savedata::test::FailAtOperations({1, 2, 3});  // the restore, tried at each slot's summary
  std::vector<TraceCall> calls;
  testing::internal::CaptureStderr();
  Frame(0, &calls);
  testing::internal::GetCapturedStderr();
  savedata::test::FailAtOperation(0);
  EXPECT_EQ(title.shownSlots[0].face, savedata::SlotFace::NotNow);
  const auto texts = ArgsOf(calls, "DrawTextFormat");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "60,220,16777215,\"現在このデータを読み込めません\""), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "60,220,16777215,\"ＮＯ　ＤＡＴＡ\""), texts.end());
  Frame(kPadButton1, &calls);
  EXPECT_EQ(title.loadState, 0);
  EXPECT_EQ(ArgsOf(calls, "PlaySoundHandle"),
            (std::vector<std::string>{std::to_string(system.errorSound) + ",1,1"}));
  EXPECT_TRUE(std::filesystem::is_directory("save/save1.new.999999999"));
  EXPECT_TRUE(std::filesystem::is_directory("save/save1.old.999999999"));
}

}  // namespace
