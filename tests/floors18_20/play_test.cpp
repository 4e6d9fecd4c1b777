// The running game through floors 18 to 20, by the buttons alone: from
// floor 18's landing as floor 17's stairs leave the party, its arrival, the
// relay point and Wembric's battle and join; floor 19's arrival and the four
// seal guardians; floor 20's arrival, the sealed circles in order, the relay
// point, and the final event through battle 46 and the ending into the
// town. The slot is saved at the record house and holds the story's end;
// the gate then leads back to floor 20. Random battles are fought where
// they come and the scripted ones are won by the party with decide.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "story.h"

namespace floors18_20_play_test {

using namespace floors18_20_story;

constexpr std::uint32_t kSeed = 7;

TEST(Floors18To20Play, FromFloor18sLandingThroughTheEndingToTheTownAndBack) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::SeedRandom(kSeed);
  const auto started = std::chrono::steady_clock::now();
  int frames = 0;
  WithScenes(1, [&](const Scenes& s) {
    Floor18AsTheStoryLeavesIt(s);
    OnFloor18sLanding(s);
    walk::Walk w(s, walk::HopsOf(kHops));
    PlayFloors18To20(s, w);
    if (HasFatalFailure()) return;
    ExpectTheSavedEnd(s);
    frames = w.FrameCount();
  });
  kit::test::ClearInput();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d frames in %.1f s\n", frames, seconds);
}

}  // namespace floors18_20_play_test
