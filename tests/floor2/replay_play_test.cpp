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
#include <memory>
#include <string>

#include "../floor_replay.h"
#include "../shell/headless_run.h"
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
  floor_replay::WriteStartSlotFromData(1, kLevel, kTp, 0, [](CEventList& events, CParty&) {
    for (int n = 0; n < 3100; ++n) events.eventState[n] = EventOff;
    for (int n : {122, 200, 201, 202, 203, 204, 205, 213, 214, 216, 217, 218, 219, 220, 221, 222, 223, 226}) {
      events.eventState[n] = EventArmed;
    }
    events.eventState[0] = events.eventState[6] = EventDone;
  });

  // The test run, from the program's first frame.
  floor_replay::StartAsTheProgram(kSeed);
  std::unique_ptr<Recorder> recorded;
  WithScenes(1, [&](const Scenes& s) {
    recorded = std::make_unique<Recorder>(s);
    Recorder& rec = *recorded;
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;
    CParty& party = *s.party;

    rec.LoadSlotOneToTheGate();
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
    rec.Dump("replay_floor2_event200_card.png");
    rec.Settle();
    EXPECT_EQ(events.eventState[200], EventDone);

    rec.Play(38, 17, "replay_floor2_event202_circle.png", Floor2Stairs);  // and its relay point
    EXPECT_EQ(events.eventState[203], EventDone);
    rec.Play(34, 19, "replay_floor2_event216_chest.png", Floor2Stairs);
    rec.Play(26, 18, "replay_floor2_event205_block.png", Floor2Stairs);
    rec.Play(42, 40, "replay_floor2_event207_first_meeting.png", Floor2Stairs);
    rec.Play(9, 35, "replay_floor2_event208_second_meeting.png", Floor2Stairs);
    rec.Play(21, 29, "replay_floor2_event209_third_meeting.png", Floor2Stairs);
    rec.Play(42, 40, "replay_floor2_event210_glimova.png", Floor2Stairs);
    EXPECT_EQ(party.joined[7], 1);
    rec.Play(26, 18, "replay_floor2_event211_block.png", Floor2Stairs);
    rec.Play(10, 20, "replay_floor2_event213_bridge.png", Floor2Stairs);
    EXPECT_EQ(dungeon.GetX(), 10);
    EXPECT_EQ(dungeon.GetY(), 22);
    rec.Play(12, 17, "replay_floor2_event214_vestrane.png", Floor2Stairs);
    EXPECT_EQ(party.joined[9], 1);

    // Up to floor 3.
    rec.WalkTo(12, 19, Floor2Stairs);
    ASSERT_EQ(events.running, 1);
    rec.Dump("replay_floor2_event222_stairs.png");
    rec.Frame(kPadButton1);
    rec.Frames(120);
    EXPECT_EQ(dungeon.floor, 3);
    rec.Dump("replay_floor3_landing.png");
    for (int n : {200, 203, 205, 207, 208, 209, 210, 211, 214}) EXPECT_EQ(events.eventState[n], EventDone) << n;

    rec.Settle();

    rec.HomeAndSave(1);
    EXPECT_EQ(party.deepestFloor, 2);
  });
  kit::test::ClearInput();
  ASSERT_TRUE(recorded != nullptr);
  floor_replay::ExpectProgramReplays(*recorded, "replay_floor2", kSeed, "save_start");
  // The program's save is the test run's, party and states.
  EXPECT_EQ(floor_replay::SlotFiles("program/save/save1"), floor_replay::SlotFiles("save/save1"));
  floor_replay::ExpectSlotStates("program/save/save1", {200, 202, 203, 205, 207, 208, 209, 210, 211, 214, 216},
                                 {201, 213, 222});
}

}  // namespace floor2_replay_play_test
