// Floors 14 to 17 played by the program itself: a run in the test, from the
// title with no help but the buttons, loads a slot that holds floors 11-13's
// story, enters at floor 13's restart point, takes its teleporter to the
// stairs up and plays the story of floors 14 to 17 up to floor 17's relay point (every random battle fought, every
// scripted battle won by the party), then goes home and saves, keeping the
// buttons of each frame; the program is then started with that input, the
// same seed and a copy of the same slot, and the frames it dumps at the
// story's scenes must be the test run's to the byte, and its saved slot the
// test's.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "floors14_17_story.h"
#include "town/town.h"

namespace floors14_17_replay_play_test {

namespace fs = std::filesystem;
namespace story = floors14_17_story;

constexpr std::uint32_t kSeed = 7;

TEST(Floors14To17Replay, TheProgramReplaysFloorsFourteenToSeventeenFrameForFrame) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;

  floor_replay::WriteStartSlot(story::AsFloorThirteenLeavesIt);

  floor_replay::StartAsTheProgram(kSeed);
  floor_replay::RunRecord record;
  const auto started = std::chrono::steady_clock::now();
  WithScenes(1, [&](const Scenes& s) {
    story::Walk w(s, story::HopOf());
    w.prefix = "replay_";
    CTown& town = *s.town;
    floor_replay::LoadSlotOneToTheGate(s, w);
    if (HasFatalFailure()) return;
    w.Frames(10);
    for (int i = 0; i < 20 && town.gateList[town.gateCursor] != story::kFloor13Restart; ++i) {
      w.Tap(kPadDown);
    }
    ASSERT_EQ(town.gateList[town.gateCursor], story::kFloor13Restart);
    w.Tap(kPadButton1);
    w.Settle();
    ASSERT_EQ(s.dungeon->IsActive(), 1);
    ASSERT_EQ(s.dungeon->floor, 13);
    // The teleporter at code 77 to the stairs' pocket, and up.
    w.Climb(25, 3, "floor13_event1332_stairs.png");
    ASSERT_EQ(s.dungeon->floor, 14);
    ASSERT_EQ(s.dungeon->GetX(), 26);
    ASSERT_EQ(s.dungeon->GetY(), 9);
    story::PlayFloorsFourteenToSeventeen(s, w);
    if (HasFatalFailure()) return;
    floor_replay::HomeAndSave(s, w, 1);
    if (HasFatalFailure()) return;
    record = floor_replay::RunRecord::Of(w);
  });
  kit::test::ClearInput();
  if (HasFatalFailure()) return;
  std::printf("the test played %d frames in %.0f s\n", record.frames,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  story::ExpectSavedSlot("save/save1");
  WithScenes(1, [&](const Scenes& s) {
    ASSERT_EQ(s.party->Load(1), LoadResult::Loaded);
    for (int c : {25, 26, 28, 29, 30}) EXPECT_EQ(s.party->joined[c], 1) << c;
    EXPECT_EQ(s.party->deepestFloor, 17);
  });
  floor_replay::ExpectProgramReplays(record, "replay_floors14_17", kSeed, "save_start");
  story::ExpectSavedSlot("program/save/save1");
  EXPECT_EQ(floor_replay::SlotFiles("program/save/save1"), floor_replay::SlotFiles("save/save1"));
}

}  // namespace floors14_17_replay_play_test
