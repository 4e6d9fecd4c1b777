// The running program from the title: a new game, the whole prologue with
// its carry-over check, and the town. Frames are dumped at each scene.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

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

}  // namespace
