// The running program from the title: a new game, the whole prologue with
// its carry-over check, and the town. Frames are dumped at each scene. How
// long the prologue lasts at a player's pace is what README.md says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "../readme_figures.h"
#include "../shell/headless_run.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

namespace {

TEST(PrologueRun, ANewGamePlaysThePrologueAndHandsOverToTheTown) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;

  WithScenes(1, [&](const Scenes& s) {
    CEventList& events = *s.eventList;
    const FrameRunner frames{s};

    frames(190, 0);  // the title's intro
    frames(1, kPadButton1);
    frames(61, 0);  // the fade to black
    ASSERT_EQ(s.system->gameMode, GameModePlay);
    ASSERT_EQ(events.eventState[0], EventArmed);

    // The town's first frame starts the prologue.
    frames(1, 0);
    ASSERT_EQ(events.running, 1);
    ASSERT_NE(events.currentEvent, nullptr);
    EXPECT_EQ(s.town->IsActive(), 0);

    // Pictures at rest in each scene: a page once its portraits have slid in.
    const std::map<int, const char*> kDumps = {
        {2, "prologue_scene1.png"},   {14, "prologue_scene2.png"},  {25, "prologue_scene3.png"},
        {46, "prologue_scene4.png"},  {69, "prologue_scene5.png"},  {80, "prologue_voice.png"},
        {98, "prologue_whiteout.png"}, {122, "prologue_scene6.png"}, {195, "prologue_last.png"},
    };
    std::set<int> dumped;
    int frame = 0;
    for (; frame < 4000 && events.running == 1; ++frame) {
      const CEvent* script = events.currentEvent.get();
      const auto dump = kDumps.find(script->step);
      // Confirm every other frame, except while a page to be dumped settles.
      const bool pending = dump != kDumps.end() && dumped.count(script->step) == 0;
      // The white-out is shown two thirds of the way to full.
      const int ready = script->step == 98 ? 120 : 4;
      if (pending && script->frameCounter == ready) {
        DumpScreen(dump->second);
        dumped.insert(script->step);
      }
      const bool settle = pending && script->frameCounter < ready;
      frames(1, !settle && frame % 2 == 0 ? kPadButton1 : 0);
    }
    EXPECT_EQ(dumped.size(), kDumps.size());
    ASSERT_EQ(events.running, 0);
    EXPECT_EQ(events.currentEvent, nullptr);
    EXPECT_EQ(events.eventState[0], EventDone);
    EXPECT_EQ(s.system->work[1000], 0);
    EXPECT_EQ(s.town->IsActive(), 1);

    // The town uncovers with its own music.
    frames(40, 0);
    EXPECT_EQ(s.system->transitionMode, TransitionNone);
    EXPECT_EQ(IsSoundPlaying(s.town->TownMusic()), 1);
    DumpScreen("prologue_town.png");
    // Event 6, armed by the new game too, follows at once on the town's frame.
    EXPECT_EQ(events.running, events.eventState[6] == EventArmed ? 1 : 0);
  });
}

// Frames from the prologue's first frame until its last page has closed,
// with Z tapped for a frame every `pace` frames, the first tap on frame
// `phase` + 1 of the prologue (phase < pace).
int PrologueFrames(int pace, int phase) {
  GameFolderRun run;
  int frame = 0;
  WithScenes(1, [&](const Scenes& s) {
    const FrameRunner frames{s};
    frames(190, 0);  // the title's intro
    frames(1, kPadButton1);
    frames(61, 0);  // the fade to black
    frames(1, 0);   // the town's first frame starts the prologue
    ASSERT_EQ(s.eventList->running, 1);
    for (frame = 1; frame < 20000 && s.eventList->running == 1; ++frame) {
      frames(1, frame % pace == phase ? kPadButton1 : 0);
    }
  });
  return frame;
}

// "Pressed as fast as the pages take it" is a tap every other frame; "a
// press every half second" one every 30 frames, the first on any of them
// (every third is played). Every such run lasts within a second of the
// README's figure.
TEST(PrologueRun, LastsAsLongAsTheReadmeSaysAtBothPaces) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  std::string seconds[2];
  const int paces[2] = {2, 30};
  for (int i = 0; i < 2; ++i) {
    int fewest = 1 << 30, most = 0;
    for (int phase = 0; phase < paces[i]; phase += paces[i] == 2 ? 1 : 3) {
      const int frames = PrologueFrames(paces[i], phase);
      fewest = std::min(fewest, frames);
      most = std::max(most, frames);
    }
    std::printf("the prologue with a tap every %d frames: %d to %d frames\n", paces[i], fewest, most);
    const int middle = (fewest + most + 60) / 120;  // in seconds, a half rounded up
    EXPECT_LT(most - 60, middle * 60) << paces[i];
    EXPECT_GT(fewest + 60, middle * 60) << paces[i];
    seconds[i] = std::to_string(middle);
  }
  EXPECT_TRUE(readme_figures::Says("Pressed as fast as the pages take it, it lasts about " + seconds[0] +
                                   " seconds; at a press every half second, about " + seconds[1] + " seconds"));
}

}  // namespace
