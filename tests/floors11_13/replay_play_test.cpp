// Floors 11 to 13 played by the program itself: a run in the test, from the
// title with no help but the buttons, loads a slot that holds the story as
// floor 10's stairs to floor 11 would leave it, enters at floor 9's east
// restart point, climbs floors 9 and 10 to floor 11's landing and plays the
// story of floors 11 to 13 to the pocket of floor 13's stairs up, then goes
// home and saves; the program is started with that input, the same seed and
// a copy of the same slot, and the frames it dumps at the story's scenes
// must be the test run's to the byte, and its save the test run's.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "floors11_13_story.h"
#include "town/menu.h"
#include "town/town.h"

namespace floors11_13_replay_play_test {

constexpr std::uint32_t kSeed = 7;
constexpr int kFloorNineEastRestart = 8;  // the gate's id of floor 9's east restart point
constexpr int kFloorNineRelay = 902;

TEST(Floors11To13Replay, TheProgramReplaysFloorsElevenToThirteenFrameForFrame) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;

  floor_replay::WriteStartSlot([](const Scenes& s) {
    floors11_13_story::FloorElevenAsTheStoryLeavesIt(s);
    s.eventList->eventState[kFloorNineRelay] = EventDone;
    s.eventList->eventState[kFloorNineRelay + 1] = EventArmed;
  });

  floor_replay::StartAsTheProgram(kSeed);
  floor_replay::RunRecord record;
  WithScenes(1, [&](const Scenes& s) {
    walk::Walk w(s, floors11_13_story::HopOf());
    w.prefix = "replay_";
    CDungeon& dungeon = *s.dungeon;

    floor_replay::LoadSlotOneToTheGate(s, w);
    if (HasFatalFailure()) return;
    floor_replay::EnterAtTheGate(s, w, kFloorNineEastRestart);
    if (HasFatalFailure()) return;
    ASSERT_EQ(dungeon.floor, 9);

    w.Climb(24, 11, "floor9_event915_stairs.png");
    ASSERT_EQ(dungeon.floor, 10);
    w.Climb(35, 22, "floor10_event1009_stairs.png");
    ASSERT_EQ(dungeon.floor, 11);
    ASSERT_EQ(dungeon.GetX(), 34);
    ASSERT_EQ(dungeon.GetY(), 24);
    floors11_13_story::PlayFloorsElevenToThirteen(s, w);
    if (HasFatalFailure()) return;
    floor_replay::HomeAndSave(s, w, 1);

    record = floor_replay::RunRecord::Of(w);
  });
  kit::test::ClearInput();
  if (HasFatalFailure()) return;
  const auto started = std::chrono::steady_clock::now();
  floor_replay::ExpectProgramReplays(record, "replay_floors11_13", kSeed, "save_start");
  std::printf("the program played %d frames in %.0f s\n", record.frames,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  // The program's save is the test run's: party, states, the crystals' bits.
  EXPECT_EQ(floor_replay::SlotFiles("program/save/save1"), floor_replay::SlotFiles("save/save1"));
  floor_replay::ExpectSlotStates("program/save/save1",
                                 {1121, 1122, 1123, 1124, 1125, 1221, 1222, 1223, 1224, 1227, 1232, 1300, 1302, 1333},
                                 {1225, 1228, 1303, 1406, 1413});
  const std::vector<char> states = floor_replay::FileBytes("program/save/save1/E00.kzd");
  ASSERT_EQ(static_cast<int>(states.size()), kEventFileBytes);
  const int kBits[] = {1, 0, 1, 1, 0, 0, 1};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(states[EventStateOffset(1311 + k)], kBits[k]) << 1311 + k;
  WithScenes(1, [&](const Scenes& s) {
    CParty& party = *s.party;
    ASSERT_EQ(party.Load(1), LoadResult::Loaded);
    EXPECT_EQ(party.joined[21], 1);
    EXPECT_EQ(party.joined[22], 1);
    EXPECT_EQ(party.deepestFloor, 13);
  });
}

}  // namespace floors11_13_replay_play_test
