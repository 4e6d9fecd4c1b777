// Floors 26 to 30 played by the program itself: a run in the test, from the
// title with no help but the buttons, loads a slot that holds the end area
// as the post-game opened it and floor 25 played through, enters at floor
// 25's restart point, climbs its stairs up to floor 26's landing and plays
// the walk of the headless play-through through floor 30's three doors and
// superbosses, goes home and saves at the record house, which arms the
// rematches (every random battle fought, every scripted battle won by the
// party), keeping the buttons of each frame; the program
// is then started with that input, the same seed and a copy of the same
// slot, and the frames it dumps at the scenes must be the test run's to the
// byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "end_area_play.h"
#include "town/menu.h"
#include "town/town.h"

namespace end_area_replay_play_test {

// Under seeds 1, 4 and 7 the program's dice bring floor 30 a random battle
// that this party never ends; under this one they do not.
constexpr std::uint32_t kSeed = 2;
constexpr int kFloorTwentyFiveRestart = 21;  // the gate's id of floor 25's restart point

TEST(EndAreaReplay, TheProgramReplaysFloorsTwentySixToThirtyFrameForFrame) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;

  floor_replay::WriteStartSlot([](const Scenes& s) {
    end_area_play::ShapeTheStart(s);
    // Floor 25 played through: its events done, its relay point set, its
    // stairs as ever.
    CEventList& events = *s.eventList;
    for (int n = 2500; n < 2600; ++n) {
      if (events.eventLocation[n] != -1) events.eventState[n] = EventDone;
    }
    events.eventState[2501] = events.eventState[2502] = events.eventState[2504] = EventArmed;
  });

  floor_replay::StartAsTheProgram(kSeed);
  floor_replay::RunRecord record;
  WithScenes(1, [&](const Scenes& s) {
    walk::Walk w(s, end_area_play::kHopOf);
    w.prefix = "replay_";
    floor_replay::LoadSlotOneToTheGate(s, w);
    if (HasFatalFailure()) return;
    floor_replay::EnterAtTheGate(s, w, kFloorTwentyFiveRestart);
    if (HasFatalFailure()) return;
    ASSERT_EQ(s.dungeon->floor, 25);
    w.Climb(1, 1, "end_floor25_stairs.png");
    ASSERT_EQ(s.dungeon->floor, 26);
    ASSERT_EQ(s.dungeon->GetX(), 1);
    ASSERT_EQ(s.dungeon->GetY(), 2);
    end_area_play::PlayTheEndArea(s, w);
    if (HasFatalFailure()) return;
    // Home, and saved at the record house, which arms the rematches now that
    // the three superbosses are beaten.
    walk::HomeThroughTheCampMenu(s, w);
    if (HasFatalFailure()) return;
    floor_replay::SaveAtTheRecordHouse(s, w, 1);
    record = floor_replay::RunRecord::Of(w);
  });
  kit::test::ClearInput();
  if (HasFatalFailure()) return;
  floor_replay::ExpectProgramReplays(record, "replay_end_area", kSeed, "save_start");
  floor_replay::ExpectSlotStates(
      "program/save/save1",
      {2600, 2603, 2625, 2700, 2703, 2707, 2708, 2709, 2710, 2729, 2800, 2900, 2915, 3000, 3002, 3010, 3011, 3012},
      {2604, 2704, 2916, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3014, 3015, 3016});
  const std::vector<char> states = floor_replay::FileBytes("program/save/save1/E00.kzd");
  ASSERT_EQ(static_cast<int>(states.size()), kEventFileBytes);
  EXPECT_EQ(states[EventStateOffset(3013)], 1);
  // The program's party: all forty joined, the deepest floor 30.
  namespace fs = std::filesystem;
  fs::remove_all("save/save3");
  fs::copy("program/save/save1", "save/save3", fs::copy_options::recursive);
  WithScenes(1, [&](const Scenes& s) {
    ASSERT_EQ(s.party->Load(3), LoadResult::Loaded);
    for (int k = 0; k < kCharaCount; ++k) EXPECT_EQ(s.party->joined[k], 1) << k;
    EXPECT_EQ(s.party->deepestFloor, 30);
  });
}

}  // namespace end_area_replay_play_test
