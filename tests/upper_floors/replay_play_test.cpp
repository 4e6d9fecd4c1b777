// Floors 7 to 10 played by the program itself: a run in the test, from the
// title with no help but the buttons, loads a slot that holds the story as
// floor 6's stairs leave it, enters at floor 5's restart point, climbs
// floors 5 and 6 and plays the story of floors 7 to 10 up to floor 11's
// landing (every random battle fought, every scripted battle won by the
// party), keeping the buttons of each frame; the program is then started
// with that input, the same seed and a copy of the same slot, and the frames
// it dumps at the story's scenes must be the test run's to the byte.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "upper_story.h"
#include "town/menu.h"
#include "town/town.h"

namespace upper_floors_replay_play_test {

namespace fs = std::filesystem;

// As in the run in the test alone, the walk goes on whatever the random
// battles do; under this seed Azelbry's rare encounters stay away, so the
// saved states hold as there.
constexpr std::uint32_t kSeed = 7;
constexpr int kFloorFiveRestart = 6;  // the gate's id of floor 5's restart point

std::vector<char> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The program takes minutes for a run this long: run with VORRENDAL_LONG_PLAY=1.
TEST(UpperFloorsReplay, TheProgramReplaysFloorsSevenToTenFrameForFrame) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  if (std::getenv("VORRENDAL_LONG_PLAY") == nullptr) GTEST_SKIP() << "a long play: VORRENDAL_LONG_PLAY=1";
  GameFolderRun run;

  WithScenes(1, [&](const Scenes& s) {
    upper_story::FloorSevenAsTheStoryLeavesIt(s);
    ASSERT_EQ(s.party->Save(1), 1);
    s.eventList->SaveStates(1);
  });
  fs::copy("save", "save_start", fs::copy_options::recursive);

  // The test run, from the program's first frame.
  kit::test::InitHeadless();
  // The program's own start-up settings: its font and filter draw the frames.
  SetFontStyle(3);
  SetFontWeight(4);
  SetFontPixelSize(15);
  SetFontFace("HG創英角ﾎﾟｯﾌﾟ体", -1);
  SetFilterMode(1);     // bilinear
  SetSoundLoadMode(3);  // music streamed
  kit::test::SeedRandom(kSeed);
  std::string script;
  int frameCount = 0;
  std::vector<std::pair<int, std::string>> dumps;
  WithScenes(1, [&](const Scenes& s) {
    upper_play::Walk w(s, upper_story::HopOf);
    w.prefix = "replay_";
    CDungeon& dungeon = *s.dungeon;
    CTown& town = *s.town;

    w.Frames(190);
    w.Tap(kPadDown);  // load
    w.Tap(kPadButton1);
    w.Tap(kPadButton1);  // slot 1
    w.Frames(61);
    ASSERT_EQ(s.system->gameMode, GameModePlay);
    w.Settle();
    ASSERT_EQ(town.IsActive(), 1);
    for (int i = 0; i < 3; ++i) w.Tap(kPadDown);
    w.Tap(kPadButton1);
    w.Settle();
    ASSERT_EQ(town.facility, FacilityGate);
    w.Frames(10);
    for (int i = 0; i < 10 && town.menuState[CTown::GateList + town.gateCursor] != kFloorFiveRestart; ++i) {
      w.Tap(kPadDown);
    }
    ASSERT_EQ(town.menuState[CTown::GateList + town.gateCursor], kFloorFiveRestart);
    w.Tap(kPadButton1);
    w.Settle();
    ASSERT_EQ(dungeon.IsActive(), 1);
    ASSERT_EQ(dungeon.floor, 5);

    // Floor 5's circle to its stairs, floor 6 across to its own.
    w.Climb(18, 33, "floor5_event513_stairs.png");
    ASSERT_EQ(dungeon.floor, 6);
    w.Climb(48, 9, "floor6_event606_stairs.png");
    ASSERT_EQ(dungeon.floor, 7);
    ASSERT_EQ(dungeon.GetX(), 28);
    ASSERT_EQ(dungeon.GetY(), 14);
    upper_story::PlayFloorsSevenToTen(s, w);

    script = w.InputScript();
    frameCount = w.FrameCount();
    dumps = w.Dumps();
  });
  kit::test::ClearInput();
  ASSERT_FALSE(dumps.empty());
  std::ofstream("replay_upper_floors.txt") << script;
  fs::copy_file("replay_upper_floors.txt", fs::path(VORRENDAL_BINARY_DIR) / "dumps" / "replay_upper_floors.txt",
                fs::copy_options::overwrite_existing);

  // The program with that input, from a copy of the same slot.
  fs::create_directory("program");
  for (const auto& entry : fs::directory_iterator(fs::path(VORRENDAL_BINARY_DIR) / "game")) {
    if (entry.path().filename() != "save") fs::create_symlink(entry.path(), fs::path("program") / entry.path().filename());
  }
  // Its saves in a folder of this run (else the player's own), holding the
  // data folder as well: the floor maps are read from there.
  fs::create_directories("program_user");
  fs::copy("save_start", "program_user/save", fs::copy_options::recursive);
  std::string frames;
  for (const auto& [frame, name] : dumps) frames += (frames.empty() ? "" : ",") + std::to_string(frame);
  const std::string command = "cd program && VORRENDAL_SAVE_DIR='" + fs::absolute("program_user").string() +
                              "' VORRENDAL_HEADLESS=1 VORRENDAL_SEED=" + std::to_string(kSeed) +
                              " VORRENDAL_INPUT=../replay_upper_floors.txt VORRENDAL_FRAMES=" +
                              std::to_string(frameCount) + " VORRENDAL_DUMP=dumps VORRENDAL_DUMP_FRAMES=" + frames +
                              " '" VORRENDAL_BINARY_DIR "/vorrendal' >/dev/null 2>&1";
  const auto started = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  std::printf("the program played %d frames in %.0f s\n", frameCount,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (const auto& [frame, name] : dumps) {
    char file[32];
    std::snprintf(file, sizeof file, "frame-%06d.png", frame);
    const fs::path made = fs::path("program") / "dumps" / file;
    ASSERT_TRUE(fs::exists(made)) << name;
    const bool same = Bytes(made) == Bytes(fs::path(VORRENDAL_BINARY_DIR) / "dumps" / name);
    EXPECT_TRUE(same) << name << " at frame " << frame;
    if (!same) {  // the program's frame beside the test's, to look at
      fs::copy_file(made, fs::path(VORRENDAL_BINARY_DIR) / "dumps" / ("program_" + name),
                    fs::copy_options::overwrite_existing);
    }
  }
}

}  // namespace upper_floors_replay_play_test
