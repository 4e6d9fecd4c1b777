// Floors 21 to 25 played by the program itself: a run in the test, from the
// title with no help but the buttons, loads a slot that holds the story as
// floor 20 leaves it, enters at floor 20's restart point, climbs its stairs
// to floor 21's landing and plays the story of floors 21 to 25 and back to
// floor 21's crest guardians, home and the save at the record house,
// keeping the buttons of each frame; the program is then started with that
// input, the same seed and a copy of the same slot, and the frames it dumps
// must be the test run's to the byte, its saved slot the story's.
#include <gtest/gtest.h>

#include "../floor_replay.h"
#include "post_game_story.h"
#include "town/town.h"

namespace post_game_replay_test {

constexpr std::uint32_t kSeed = 7;
constexpr int kFloor20Restart = 17;  // the gate's id of floor 20's restart point

// As floor 20's finale leaves the story: its relay point done, the stairs up
// armed, floor 21's start scene and its stairs and gates armed.
void FloorTwentyAsTheStoryLeavesIt(const Scenes& s) {
  post_game_story::FloorTwentyOneAsTheStoryLeavesIt(s);
  CEventList& events = *s.eventList;
  events.eventState[2010] = EventDone;
  events.eventState[2011] = EventArmed;
  events.eventState[2050] = EventArmed;
}

TEST(PostGameReplay, TheProgramReplaysFloors21To25FrameForFrame) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  floor_replay::WriteStartSlot(FloorTwentyAsTheStoryLeavesIt);
  floor_replay::StartAsTheProgram(kSeed);
  floor_replay::RunRecord record;
  WithScenes(1, [&](const Scenes& s) {
    walk::Walk w(s, post_game_story::HopOf);
    w.prefix = "replay_";
    floor_replay::LoadSlotOneToTheGate(s, w);
    if (HasFatalFailure()) return;
    floor_replay::EnterAtTheGate(s, w, kFloor20Restart);
    if (HasFatalFailure()) return;
    ASSERT_EQ(s.dungeon->floor, 20);
    w.Climb(25, 7, "floor20_event2050_stairs.png");
    ASSERT_EQ(s.dungeon->floor, 21);
    post_game_story::PlayTheStory(s, w);
    if (HasFatalFailure()) return;
    floor_replay::HomeAndSave(s, w, 1);
    if (HasFatalFailure()) return;
    record = floor_replay::RunRecord::Of(w);
  });
  kit::test::ClearInput();
  if (HasFatalFailure()) return;
  floor_replay::ExpectProgramReplays(record, "replay_post_game", kSeed, "save_start");
  floor_replay::ExpectSlotStates(
      "program/save/save1",
      {2100, 2105, 2108, 2109, 2110, 2111, 2125, 2126, 2127, 2128, 2129, 2200, 2205, 2207, 2208, 2209, 2257, 2258,
       2259, 2300, 2303, 2305, 2306, 2400, 2403, 2405, 2406, 2429, 2430, 2500, 2503, 2505},
      {2214, 2304, 2404, 2504});
}

}  // namespace post_game_replay_test
