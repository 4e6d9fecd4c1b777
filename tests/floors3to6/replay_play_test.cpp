// Floors 3 to 6 played by the program itself, on the recorder of floor 2's
// replay: from the town's gate to floor 2's restart point and up its stairs,
// each floor's arrival, main story and recruits in order (the relay point,
// the doll hunt, the dark, Nestiva, the first doll and the crest; the three
// dolls, the guardian, the warp and Bolinzer; the relay point, the guardian,
// the spring and the circle; Belvorith and the red sun's guardian), each
// floor's stairs, and up to floor 7; then home and a save. The program,
// given the recorded buttons, the seed and the same slot, must dump the same
// frames at every scene and write the same save. The slot holds floors 1 and
// 2 done and the party at level 99 and trained far up, so that decide alone
// wins the battles.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../floor_replay.h"
#include "../shell/headless_run.h"
#include "dungeon/event_states.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "story_states.h"
#include "town/town.h"

namespace floors3to6_replay_play_test {

using floor_replay::Recorder;

constexpr std::uint32_t kSeed = 3;
constexpr int kLevel = 99;
constexpr int kTp = 999;
constexpr int kBonus = 2000;

// The stairs of floors 3-6 and floor 2's.
bool IsStairs(int n) { return floors3to6_story::IsStairs(n) || n == 201 || n == 222; }
using floors3to6_story::IsMove;

TEST(FloorsReplay, TheProgramReplaysFloorsThreeToSixFrameForFrame) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;

  // Slot 1: floors 1 and 2 done (floor 2's relay point open in the gate and
  // its stairs up armed), the standard set of floors 3-6 armed with what
  // floor 2's dark scene and floor 1's seal scene arm; the party at level 99.
  floor_replay::WriteStartSlotFromData(2, kLevel, kTp, kBonus, [](CEventList& events, CParty& party) {
    floors3to6_story::ArmFloorsThreeToSix(events);
    // Floor 2 as its story leaves it.
    for (int n : {200, 202, 203, 205, 206, 207, 208, 209, 210, 211, 214, 216, 217, 218, 219, 220, 221, 223, 224}) {
      events.eventState[n] = EventDone;
    }
    for (int n : {201, 204, 212, 213, 222, 225, 226, 130, 312, 416}) events.eventState[n] = EventArmed;
    for (int k : {7, 9}) party.joined[k] = 1;
  });

  const auto recorded = floor_replay::RecordFromTheStart(kSeed, [&](const Scenes& s, Recorder& rec) {
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;
    CParty& party = *s.party;
    auto play = [&](int x, int y, const std::string& picture) { rec.Play(x, y, picture, IsStairs, IsMove); };
    // The arrival on the landing cell: its card and its talk.
    auto arrive = [&](int floor) {
      for (int i = 0; i < 300 && !(events.running && !s.battle->IsActive()); ++i) rec.Frame(0);
      ASSERT_EQ(dungeon.floor, floor);
      ASSERT_EQ(events.running, 1) << floor;
      rec.Frames(90);
      rec.Dump("floor" + std::to_string(floor) + "_arrival_card.png");
      rec.Settle();
      EXPECT_EQ(events.eventState[floor * 100], EventDone) << floor;
      EXPECT_EQ(party.deepestFloor, floor);
    };
    // Up the stairs at (x, y) onto the next floor.
    auto climb = [&](int x, int y, const std::string& picture) {
      const int from = dungeon.floor;
      rec.WalkTo(x, y, IsStairs, IsMove);
      ASSERT_EQ(events.running, 1);
      rec.Dump(picture);
      rec.Frame(kPadButton1);
      for (int i = 0; i < 300 && dungeon.floor == from; ++i) rec.Frame(0);
      ASSERT_EQ(dungeon.floor, from + 1);
    };

    floor_replay::LoadSlotOneToTheGate(s, rec);
    rec.Tap(kPadDown);
    rec.Tap(kPadDown);  // floor 2's restart point
    rec.Tap(kPadButton1);
    rec.Settle();
    ASSERT_EQ(dungeon.IsActive(), 1);
    ASSERT_EQ(dungeon.floor, 2);

    // Over the ice bridge to the stairs.
    play(10, 20, "floor2_event213_bridge_again.png");
    climb(12, 19, "floor2_event222_stairs_again.png");
    floors3to6_story::WalkTheRoute(s, arrive, play, climb);
    rec.Settle();
    rec.Dump("floor7_landing.png");

    rec.HomeAndSave(1);
    EXPECT_EQ(party.deepestFloor, 6);  // floor 7's arrival is its own floor's story
  });
  ASSERT_TRUE(recorded != nullptr);
  floor_replay::ExpectProgramReplays(*recorded, "replay_floors3to6", kSeed, "save_start");
  // The program's save is the test run's, party and states.
  EXPECT_EQ(floor_replay::SlotFiles("program/save/save1"), floor_replay::SlotFiles("save/save1"));
  floor_replay::ExpectSlotStates(
      "program/save/save1",
      {300, 302, 304, 308, 309, 313, 314, 400, 408, 409, 410, 413, 415, 500, 502, 508, 600, 604, 605},
      {303, 310, 311, 411, 412, 501, 509, 506, 507, 918, 1018});
}

}  // namespace floors3to6_replay_play_test
