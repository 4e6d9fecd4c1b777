// Floors 7 to 10 played by the program itself: a run in the test, from the
// title with no help but the buttons, loads a slot that holds the story as
// floor 6's stairs leave it, enters at floor 5's restart point, climbs
// floors 5 and 6 and plays the story of floors 7 to 10 up to floor 11's
// landing (every random battle fought, every scripted battle won by the
// party), keeping the buttons of each frame; the program is then started
// with that input, the same seed and a copy of the same slot, and the frames
// it dumps at the story's scenes must be the test run's to the byte.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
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

TEST(UpperFloorsReplay, TheProgramReplaysFloorsSevenToTenFrameForFrame) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;

  floor_replay::WriteStartSlot(upper_story::FloorSevenAsTheStoryLeavesIt);

  // The test run, from the program's first frame.
  floor_replay::StartAsTheProgram(kSeed);
  floor_replay::RunRecord record;
  WithScenes(1, [&](const Scenes& s) {
    upper_play::Walk w(s, upper_story::HopOf);
    w.prefix = "replay_";
    CDungeon& dungeon = *s.dungeon;

    floor_replay::LoadSlotOneToTheGate(s, w);
    if (HasFatalFailure()) return;
    floor_replay::EnterAtTheGate(s, w, kFloorFiveRestart);
    if (HasFatalFailure()) return;
    ASSERT_EQ(dungeon.floor, 5);

    // Floor 5's circle to its stairs, floor 6 across to its own.
    w.Climb(18, 33, "upper_floor5_event513_stairs.png");
    ASSERT_EQ(dungeon.floor, 6);
    w.Climb(48, 9, "upper_floor6_event606_stairs.png");
    ASSERT_EQ(dungeon.floor, 7);
    ASSERT_EQ(dungeon.GetX(), 28);
    ASSERT_EQ(dungeon.GetY(), 14);
    upper_story::PlayFloorsSevenToTen(s, w);

    record = floor_replay::RunRecord::Of(w);
  });
  kit::test::ClearInput();
  if (HasFatalFailure()) return;
  const auto started = std::chrono::steady_clock::now();
  floor_replay::ExpectProgramReplays(record, "replay_upper_floors", kSeed, "save_start");
  std::printf("the program played %d frames in %.0f s\n", record.frames,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

}  // namespace upper_floors_replay_play_test
