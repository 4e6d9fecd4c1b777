// The running program on floor 1: from the gate's entry cell the party walks
// into the food stall (136), on to the notebook (132), the crest (117) and
// the darkness (131); the scenes are dumped as pictures of the build.
#include <gtest/gtest.h>

#include <string>

#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "town/town.h"

namespace {

TEST(Floor1Walk, ThePartyWalksIntoTheStallTheNotebookTheCrestAndTheDarkness) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0});  // 1.5 a step: the walk stays below any battle

  WithScenes(1, [&](const Scenes& s) {
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;
    for (int n = 100; n < 200; ++n) events.eventState[n] = EventOff;
    events.eventState[136] = EventArmed;
    events.eventState[132] = EventArmed;
    EnterFloorOne(s);

    const FrameRunner frames{s};
    auto walk = [&](const std::string& path) {
      for (char direction : path) {
        frames(1, PadBit(direction));
        frames(10, 0);
      }
    };
    // Decide on every other frame until the script has handed the floor back.
    auto talk = [&] {
      for (int i = 0; i < 20000 && events.running; ++i) frames(1, i % 2 ? kPadButton1 : 0);
      ASSERT_EQ(events.running, 0);
    };
    frames(40, 0);

    walk("DDD");
    ASSERT_EQ(dungeon.y, 22);
    frames(1, 0);  // the first idle frame on the cell starts the stall
    ASSERT_EQ(events.running, 1);
    frames(8, 0);
    DumpScreen("floor1_event136_stall.png");
    for (int i = 0; i < 20000 && events.currentEvent->step != 350; ++i) frames(1, i % 2 ? kPadButton1 : 0);
    frames(30, 0);
    DumpScreen("floor1_event136_join.png");
    talk();
    EXPECT_EQ(events.eventState[136], EventDone);
    EXPECT_EQ(s.party->joined[37], 1);
    EXPECT_EQ(s.party->Chara(37).maxTp, 18);
    EXPECT_EQ(dungeon.IsActive(), 1);

    walk("UUU");
    walk("UUUUUUUURRUUUUUURD");
    ASSERT_EQ(dungeon.x, 22);
    ASSERT_EQ(dungeon.y, 6);
    frames(1, 0);
    ASSERT_EQ(events.running, 1);
    frames(1, kPadButton1);
    frames(8, 0);
    DumpScreen("floor1_event132_notebook.png");
    talk();
    EXPECT_EQ(events.eventState[132], EventDone);
    frames(2, 0);
    DumpScreen("floor1_after_notebook.png");
    EXPECT_EQ(dungeon.mode, ModeIdle);

    // On to the crest, and from there into the darkness; the gauge is
    // emptied on the way so that no battle interrupts the walk.
    events.eventState[117] = EventArmed;
    events.eventState[131] = EventArmed;
    dungeon.encounterGauge = 0.0f;
    walk("URRRRRDDDDDDRRDDRRUUUUUUL");
    ASSERT_EQ(dungeon.x, 30);
    ASSERT_EQ(dungeon.y, 7);
    frames(1, 0);
    ASSERT_EQ(events.running, 1);
    for (int i = 0; i < 2000 && events.currentEvent->step != 4; ++i) frames(1, i % 2 ? kPadButton1 : 0);
    frames(6, 0);
    DumpScreen("floor1_event117_crest.png");
    for (int i = 0; i < 2000 && events.currentEvent->step != 21; ++i) frames(1, i % 2 ? kPadButton1 : 0);
    frames(4, 0);
    DumpScreen("floor1_event117_flash.png");
    talk();
    EXPECT_EQ(events.eventState[128], EventArmed);

    const std::string toDarkness = "RDDDDDDLLUULLUUUUUULLLLLLDDDDDDLLLLLLLLUULLLLUULLDDDDRRRRDDDDLLDDRRRRDDRRUUUULLUU";
    for (size_t i = 0; i < toDarkness.size(); i += 20) {
      dungeon.encounterGauge = 0.0f;
      walk(toDarkness.substr(i, 20));
    }
    ASSERT_EQ(dungeon.x, 13);
    ASSERT_EQ(dungeon.y, 13);
    frames(1, 0);
    ASSERT_EQ(events.running, 1);
    for (int i = 0; i < 2000 && events.currentEvent->step != 4; ++i) frames(1, i % 2 ? kPadButton1 : 0);
    frames(4, 0);
    DumpScreen("floor1_event131_dusk.png");
    for (int i = 0; i < 2000 && events.currentEvent->step != 11; ++i) frames(1, i % 2 ? kPadButton1 : 0);
    frames(4, 0);
    DumpScreen("floor1_event131_dark.png");
    talk();
    EXPECT_EQ(events.eventState[131], EventDone);
    EXPECT_EQ(events.eventState[221], EventArmed);
    dungeon.ReleaseFloor();
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();
}

}  // namespace
