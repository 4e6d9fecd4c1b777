// The running program from a new game's entry onto floor 1: the start scene
// plays on the entry cell, the party walks to the "!" of event 110, which
// plays, and the saved event states show the scene done and the standard set
// armed. The scenes are dumped as pictures of the build.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "../shell/headless_run.h"
#include "../shell/gate_entry.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "events/floor01/standard_set.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

namespace {

TEST(FloorOneEntryRun, TheStartSceneThenEvent110AndTheSavedStates) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0});  // no battle on the way

  WithScenes(1, [&](const Scenes& s) {
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;
    const FrameRunner frames{s};
    // A new game's party and states, then the gate's entry onto floor 1.
    s.party->Load(kDataSlot, &events);
    ASSERT_EQ(events.eventState[129], EventArmed);
    ASSERT_EQ(events.eventState[110], EventOff);
    EnterFloorOne(s);

    // The uncover, then the entry cell's scene on the dungeon's first idle frame.
    int uncover = 0;
    while (events.running == 0 && uncover < 60) {
      frames(1, 0);
      ++uncover;
    }
    ASSERT_EQ(events.running, 1);
    EXPECT_EQ(s.system->transitionMode, TransitionNone);
    frames(90, 0);
    DumpScreen("event129_banner.png");
    frames(91, 0);  // 181 frames into the scene: its first page
    ASSERT_EQ(events.currentEvent->step, 1);
    DumpScreen("event129_first_page.png");
    for (int page = 1; page <= 9; ++page) {
      frames(1, kPadButton1);
      frames(1, 0);
    }
    ASSERT_EQ(events.running, 0);
    EXPECT_EQ(events.eventState[129], EventDone);
    EXPECT_EQ(events.eventState[110], EventArmed);

    // Four cells up to the "!" of event 110, which starts on the idle frame.
    for (int i = 0; i < 4; ++i) {
      frames(1, kPadUp);
      frames(10, 0);
    }
    ASSERT_EQ(dungeon.y, 15);
    frames(1, 0);
    ASSERT_EQ(events.running, 1);
    frames(6, 0);
    DumpScreen("event110_first_page.png");
    for (int page = 0; page < 12; ++page) {
      frames(1, kPadButton1);
      frames(1, 0);
    }
    ASSERT_EQ(events.running, 0);
    EXPECT_EQ(dungeon.IsActive(), 1);
    EXPECT_EQ(dungeon.mode, ModeIdle);

    events.SaveStates(1);
    dungeon.ReleaseFloor();
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();

  std::ifstream in("save/save1/E00.kzd", std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(static_cast<int>(bytes.size()), kEventFileBytes);
  EXPECT_EQ(bytes[EventStateOffset(129)], EventDone);
  EXPECT_EQ(bytes[EventStateOffset(110)], EventDone);
  for (const EventRange& r : kStandardSet)
    for (int n = r.first; n <= r.last; ++n) EXPECT_EQ(bytes[EventStateOffset(n)], EventArmed) << n;
  for (int n : {112, 113, 124, 130, 133}) EXPECT_EQ(bytes[EventStateOffset(n)], EventOff) << n;
}

}  // namespace
