// The running program through floors 7 to 10, by the buttons alone: from
// floor 7's arrival as floor 6's stairs leave the party, the warp maze with
// Ulvenmar's task, the two switches and the circle, the comic battle and
// Lirawen's news; up to floor 8 for its arrival and the four ghosts; down
// again for Ulvenmar's report and join; floor 8's wanderer still refusing;
// floor 9's arrival, the duel and Ismerda's join, Nestiva's dead end; floor
// 10's arrival, the blue switch and a barrier that pushes back, the
// terminal, the spirits' trace, the butterfly keeper and her refusal; and up
// the stairs to floor 11. Random battles are fought where they come and the
// scripted ones are won by the party with decide. The scenes are dumped as
// pictures of the build; the saved event states and party hold the story.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "upper_story.h"
#include "town/town.h"

namespace upper_floors_headless_play_test {

// The walk goes on whatever the random battles do (a battle on a scene's
// cell is fought, then the party steps off and on again; the stairs after a
// battle are declined), so a seed only picks which battles come. Under this
// one no rare encounter of floor 7 or 8 arms Azelbry's scenes (764, 811),
// which the saved states below take as still off; seeds 4 and 6 meet her on
// floor 7.
constexpr std::uint32_t kSeed = 7;

TEST(UpperFloorsPlay, FromFloorSevensArrivalThroughTheStoryToFloorEleven) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::SeedRandom(kSeed);
  const auto started = std::chrono::steady_clock::now();
  int frames = 0;
  WithScenes(1, [&](const Scenes& s) {
    upper_story::FloorSevenAsTheStoryLeavesIt(s);
    walk::StandOnTheCell(s, 7, 28, 14);
    upper_play::Walk w(s, upper_story::HopOf);
    upper_story::PlayFloorsSevenToTen(s, w);
    frames = w.FrameCount();
    if (HasFatalFailure()) return;
    upper_story::ExpectSavedStory(s);
  });
  kit::test::ClearInput();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d frames in %.1f s\n", frames, seconds);
}

}  // namespace upper_floors_headless_play_test

