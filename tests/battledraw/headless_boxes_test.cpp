// Texts in boxes in the running program, each dumped as a picture of the
// build: floor 1's start scene page by page (the right portrait's name plate
// under the floor header), a chest's gain, a join notice, the TP check's
// farewell of the longest farewell line and the all-worn-out lines.
#include <gtest/gtest.h>

#include <string>

#include "../shell/headless_run.h"
#include "../shell/gate_entry.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/cast.h"
#include "party/party.h"
#include "shell/shell.h"
#include "shell/system.h"

namespace headless_boxes_test {

constexpr int kChest = 118;  // floor 1's chest that says "入手！"
constexpr int kStall = 136;  // floor 1's recruit without a battle
constexpr int kStallJoinStep = 350;

TEST(HeadlessBoxes, FloorPagesChestJoinAndTpCheckFramesAreDumped) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0, 0});

  WithScenes(1, [&](const Scenes& s) {
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;
    CParty& party = *s.party;
    const FrameRunner frames{s};

    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    EnterFloorOne(s);
    frames(40, 0);
    ASSERT_EQ(events.running, 1);
    frames(190, 0);
    // Every page of the start scene at rest.
    for (int page = 0; page < 10 && events.running == 1; ++page) {
      DumpScreen(("floor1-start-page" + std::to_string(page) + ".png").c_str());
      frames(1, kPadButton1);
      frames(8, 0);
    }
    ASSERT_EQ(events.running, 0);

    // An event of floor 1 armed and started by standing on its cell.
    const auto startOnItsCell = [&](int n) {
      const int at = events.eventLocation[n];
      events.eventState[n] = EventArmed;
      dungeon.SetPosition(1, at / 100 % 100, at % 100);
      dungeon.cellChecked = 0;
      frames(10, 0);
    };

    // A chest: step onto its cell and open it.
    startOnItsCell(kChest);
    ASSERT_EQ(events.running, 1);
    // The line over the chest, the choice, the gain: each page at rest.
    for (int i = 0; i < 8 && events.running == 1; ++i) {
      frames(30, 0);
      DumpScreen(("chest-step" + std::to_string(i) + ".png").c_str());
      frames(1, kPadButton1);
    }
    for (int i = 0; i < 20 && events.running == 1; ++i) frames(1, kPadButton1), frames(4, 0);
    ASSERT_EQ(events.running, 0);

    // A join: the food stall's scene up to its notice, which takes decide
    // once its counter has reached 120.
    startOnItsCell(kStall);
    ASSERT_EQ(events.running, 1);
    for (int i = 0; i < 60 && events.currentEvent != nullptr && events.currentEvent->step != kStallJoinStep; ++i) {
      frames(1, kPadButton1);
      frames(6, 0);
    }
    ASSERT_NE(events.currentEvent, nullptr);
    ASSERT_EQ(events.currentEvent->step, kStallJoinStep);
    frames(120, 0);
    DumpScreen("join-notice.png");
    frames(1, kPadButton1);
    frames(10, 0);
    ASSERT_EQ(events.running, 0);

    // The TP check: Dasthea alone in front at 0 TP leaves, then nobody is left.
    for (int slot = 0; slot < kPartySlots; ++slot) party.formation[slot] = kEmptySlot;
    party.formation[0] = cast::kDasthea;  // her farewell is the widest one line
    party.joined[cast::kDasthea] = 1;
    party.chara[cast::kDasthea]->tp = 0;
    dungeon.mode = ModeTpCheck;
    for (int i = 0; i < 20 && !(dungeon.tpCheckStage == 1 && dungeon.tpCheckFrame == 8); ++i) frames(1, 0);
    ASSERT_EQ(dungeon.tpCheckStage, 1);
    DumpScreen("tp-check-farewell.png");
    frames(1, kPadButton1);
    for (int i = 0; i < 40 && !(dungeon.tpCheckStage == 3 && dungeon.tpCheckFrame == 8); ++i) frames(1, 0);
    ASSERT_EQ(dungeon.tpCheckStage, 3);
    DumpScreen("tp-check-all-worn-out.png");
  });
}

}  // namespace headless_boxes_test
