// Floor 2 played by the program itself: a run in the test, from the title
// with no help but the buttons (every random battle fought, every scripted
// battle won by the party), records the buttons of each frame, goes home at
// the end and saves; the program is then started with that input, the same
// seed and a copy of the same slot, and the frames it dumps at the story's
// scenes must be the test run's to the byte, and its save the test run's.
// The slot holds floor 1 done and a party raised to level 50, so that
// decide alone wins the battles.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "../floor_replay.h"
#include "../shell/headless_run.h"
#include "floor2_route.h"
#include "dungeon/event_states.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "town/menu.h"
#include "town/town.h"

namespace floor2_replay_play_test {

namespace fs = std::filesystem;
using floor_replay::Recorder;

// Under this seed a random battle starts on the step onto floor 1's stairs:
// the stairs ask once the TP check is over, and the walk stops at the question.
constexpr std::uint32_t kSeed = 1;
constexpr int kLevel = 50;
constexpr int kTp = 999;

bool Floor2Stairs(int n) { return n == 122 || n == 201 || n == 222; }

TEST(Floor2Replay, TheProgramReplaysTheStoryOfFloorTwoFrameForFrame) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;

  // Slot 1: floor 1 done as far as its stairs, the party at level 50.
  floor_replay::WriteStartSlotFromData(
      1, kLevel, kTp, 0, [](CEventList& events, CParty&) { floor2_route::ArmFloorTwo(events); });

  // The test run, from the program's first frame.
  const auto recorded = floor_replay::RecordFromTheStart(kSeed, [&](const Scenes& s, Recorder& rec) {
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;
    CParty& party = *s.party;

    floor_replay::LoadSlotOneToTheGate(s, rec);
    rec.Tap(kPadDown);
    rec.Tap(kPadButton1);
    rec.Settle();
    ASSERT_EQ(dungeon.IsActive(), 1);
    ASSERT_EQ(dungeon.floor, 1);

    // Floor 1's stairs up, then floor 2's arrival with its title card.
    rec.WalkTo(40, 17, Floor2Stairs);
    ASSERT_EQ(events.running, 1);
    rec.Frame(kPadButton1);
    for (int i = 0; i < 300 && !(dungeon.floor == 2 && events.running && events.currentEvent->step == 0); ++i) {
      rec.Frame(0);
    }
    ASSERT_EQ(dungeon.floor, 2);
    ASSERT_EQ(events.running, 1);
    rec.Frames(90);
    rec.Dump("floor2_event200_card.png");
    rec.Settle();
    EXPECT_EQ(events.eventState[200], EventDone);

    // The story of the floor; its chests and side scenes are passed by.
    for (const floor2_route::Stop& stop : floor2_route::kRoute) {
      if (stop.aside) continue;
      rec.Play(stop.x, stop.y, stop.picture, Floor2Stairs);
      floor2_route::ExpectLeftBy(stop, dungeon, events, party);
    }

    // Up to floor 3.
    rec.WalkTo(12, 19, Floor2Stairs);
    ASSERT_EQ(events.running, 1);
    rec.Dump("floor2_event222_stairs.png");
    rec.Frame(kPadButton1);
    rec.Frames(120);
    EXPECT_EQ(dungeon.floor, 3);
    rec.Dump("floor3_landing.png");
    for (int n : {200, 203, 205, 207, 208, 209, 210, 211, 214}) EXPECT_EQ(events.eventState[n], EventDone) << n;

    rec.Settle();

    rec.HomeAndSave(1);
    EXPECT_EQ(party.deepestFloor, 2);
  });
  ASSERT_TRUE(recorded != nullptr);
  floor_replay::ExpectProgramReplays(*recorded, "replay_floor2", kSeed, "save_start");
  // The program's save is the test run's, party and states.
  EXPECT_EQ(floor_replay::SlotFiles("program/save/save1"), floor_replay::SlotFiles("save/save1"));
  floor_replay::ExpectSlotStates("program/save/save1", {200, 202, 203, 205, 207, 208, 209, 210, 211, 214, 216},
                                 {201, 213, 222});
}

}  // namespace floor2_replay_play_test
