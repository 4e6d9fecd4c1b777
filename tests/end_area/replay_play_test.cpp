// Floors 26 to 30 played by the program itself: a run in the test, from the
// title with no help but the buttons, loads a slot that holds the end area
// as the post-game opened it (floor 26's relay point set), enters at floor
// 26's restart point and plays the walk of the headless play-through up to
// floor 30's first two doors (every random battle fought, every scripted
// battle won by the party), keeping the buttons of each frame; the program
// is then started with that input, the same seed and a copy of the same
// slot, and the frames it dumps at the scenes must be the test run's to the
// byte.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "end_area_play.h"
#include "town/menu.h"
#include "town/town.h"

namespace end_area_replay_play_test {

constexpr std::uint32_t kSeed = 7;
constexpr int kFloorTwentySixRestart = 22;  // the gate's id of floor 26's restart point

TEST(EndAreaReplay, TheProgramReplaysFloorsTwentySixToThirtyFrameForFrame) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;

  floor_replay::WriteStartSlot([](const Scenes& s) {
    end_area_play::ShapeTheStart(s);
    s.eventList->eventState[2603] = EventDone;
    s.eventList->eventState[2604] = EventArmed;
  });

  floor_replay::StartAsTheProgram(kSeed);
  floor_replay::RunRecord record;
  WithScenes(1, [&](const Scenes& s) {
    walk::Walk w(s, end_area_play::kHopOf);
    w.prefix = "replay_";
    floor_replay::LoadSlotOneToTheGate(s, w);
    if (HasFatalFailure()) return;
    floor_replay::EnterAtTheGate(s, w, kFloorTwentySixRestart);
    if (HasFatalFailure()) return;
    ASSERT_EQ(s.dungeon->floor, 26);
    end_area_play::PlayTheEndArea(s, w, true);
    record = floor_replay::RunRecord::Of(w);
  });
  kit::test::ClearInput();
  if (HasFatalFailure()) return;
  floor_replay::ExpectProgramReplays(record, "replay_end_area", kSeed, "save_start");
}

}  // namespace end_area_replay_play_test
