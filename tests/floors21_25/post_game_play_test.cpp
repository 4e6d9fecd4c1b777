// The running program through floors 21 to 25 by the buttons, from floor
// 21's arrival as floor 20's stairs leave the party: the start scene, the
// circle and Vardessa, the rods of floors 21-24 and the flowers of 21-23,
// the guardians of floors 21, 22, 24 and 25, floor 22's crystals, riddle
// gates and star switches, floor 24's crystals to its number gates,
// Kelmarow and Prasmoor; then back by floor 22's restart point and its
// stairs down to floor 21's circle, Gastova and the four crest guardians.
// Random battles are fought where they come and the scripted ones are won
// by the party with decide; the scenes are dumped as pictures of the build.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "../shell/headless_run.h"
#include "../floor_replay.h"
#include "post_game_story.h"
#include "town/town.h"

namespace post_game_play_test {

constexpr std::uint32_t kSeed = 7;

TEST(PostGamePlay, FromFloorTwentyOnesArrivalThroughFloorTwentyFiveAndBack) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::SeedRandom(kSeed);
  const auto started = std::chrono::steady_clock::now();
  int frames = 0;
  WithScenes(1, [&](const Scenes& s) {
    post_game_story::FloorTwentyOneAsTheStoryLeavesIt(s);
    s.system->gameMode = GameModePlay;
    s.town->SetActive(0);
    s.dungeon->SetPosition(21, 24, 4);
    s.dungeon->SetActive(1);
    s.dungeon->LoadFloor(21);
    s.battle->LoadResources();
    s.dungeon->Reveal(24, 4);
    s.dungeon->cellChecked = 0;
    walk::Walk w(s, post_game_story::HopOf);
    post_game_story::PlayTheStory(s, w);
    if (HasFatalFailure()) return;
    post_game_story::ExpectTheStoryDone(s);
    // Home, and the slot saved at the record house holds the same story.
    floor_replay::HomeAndSave(s, w, 1);
    if (HasFatalFailure()) return;
    for (int& state : s.eventList->eventState) state = EventOff;
    s.party->deepestFloor = 0;
    ASSERT_EQ(s.party->Load(1, s.eventList), LoadResult::Loaded);
    post_game_story::ExpectTheStoryDone(s);
    frames = w.FrameCount();
  });
  kit::test::ClearInput();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d frames in %.1f s\n", frames, seconds);
}

}  // namespace post_game_play_test
