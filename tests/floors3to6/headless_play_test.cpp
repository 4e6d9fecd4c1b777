// The running program through floors 3 to 6: from floor 2's stairs onto
// floor 3's arrival, each floor's main story and recruits in order (the doll
// hunt and the dolls, the crest and its guardian, the dark and Nestiva, the
// warp to Bolinzer and her join, the spring, the circle to the stairs,
// Belvorith and the red sun's guardian), up each floor's stairs, and up to
// floor 7 at the end; the saved states and party hold the story. Scripted
// battles are won by the test (their enemies are not its subject). The
// scenes are dumped as pictures of the build.
#include <gtest/gtest.h>

#include <string>

#include "../floor_play.h"
#include "../shell/gate_entry.h"
#include "story_states.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"

namespace floors3to6_headless_play_test {

using floor_play::ExpectSavedStates;
using floor_play::FloorWalk;

using floors3to6_story::IsMove;
using floors3to6_story::IsStairs;

TEST(FloorsPlay, FromFloorThreesArrivalThroughTheStoryToFloorSeven) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0});

  WithScenes(1, [&](const Scenes& s) {
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;
    CParty& party = *s.party;
    FloorWalk walk(s, IsStairs, IsMove);
    const FrameRunner& frames = walk.frames;
    party.Load(kDataSlot);
    events.LoadStates(kDataSlot);
    floors3to6_story::ArmFloorsThreeToSix(events);
    party.deepestFloor = 2;
    EnterFloorOne(s);
    dungeon.ReleaseFloor();
    dungeon.SetPosition(3, 24, 2);
    dungeon.LoadFloor(3);
    dungeon.Reveal(24, 2);
    dungeon.cellChecked = 0;

    auto compile = [&] { walk.Compile(); };
    compile();
    auto talk = [&] { walk.Talk(); };
    auto step = [&](char direction) { walk.Step(direction); };
    auto walkTo = [&](int x, int y) { walk.WalkTo(x, y); };
    auto play = [&](int x, int y, const std::string& picture) { walk.Play(x, y, picture); };
    // The arrival on the cell the party stands on, card and talk.
    auto arrive = [&](int floor) {
      for (int i = 0; i < 120 && !events.running; ++i) frames(1, 0);
      ASSERT_EQ(events.running, 1) << floor;
      frames(90, 0);
      DumpScreen(("floor" + std::to_string(floor) + "_arrival_card.png").c_str());
      frames(100, 0);
      DumpScreen(("floor" + std::to_string(floor) + "_arrival_talk.png").c_str());
      talk();
      EXPECT_EQ(events.eventState[floor * 100], EventDone) << floor;
      EXPECT_EQ(party.deepestFloor, floor);
    };
    // Up the stairs at (x, y) onto the next floor.
    auto climb = [&](int x, int y, const std::string& picture) {
      const int from = dungeon.floor;
      walkTo(x, y);
      ASSERT_EQ(events.running, 1);
      DumpScreen(picture.c_str());
      frames(1, kPadButton1);
      for (int i = 0; i < 200 && events.running; ++i) frames(1, 0);
      ASSERT_EQ(dungeon.floor, from + 1);
      compile();
    };

    arrive(3);
    play(24, 4, "floor3_event302_relay.png");
    EXPECT_EQ(events.eventState[303], EventArmed);
    play(24, 7, "floor3_event304_doll_hunt.png");
    for (int n : {308, 408, 409, 410, 411, 412, 413}) EXPECT_EQ(events.eventState[n], EventArmed) << n;
    play(5, 12, "floor3_event313_darkness.png");
    play(12, 23, "floor3_event314_nestiva.png");
    EXPECT_EQ(party.joined[11], 1);
    play(16, 27, "floor3_event308_doll.png");
    play(44, 30, "floor3_event309_crest.png");
    EXPECT_EQ(events.eventState[415], EventArmed);
    climb(24, 9, "floor3_event305_stairs.png");
    EXPECT_EQ(dungeon.GetX(), 27);
    EXPECT_EQ(dungeon.GetY(), 3);

    arrive(4);
    play(21, 20, "floor4_event408_doll.png");
    play(5, 16, "floor4_event409_doll.png");
    play(27, 19, "floor4_event410_doll.png");
    play(10, 20, "floor4_event415_guardian.png");
    play(27, 5, "floor4_event411_warp.png");
    EXPECT_EQ(dungeon.GetY(), 7);
    step('D');
    step('D');
    ASSERT_EQ(events.running, 1);
    frames(6, 0);
    DumpScreen("floor4_event413_bolinzer.png");
    talk();
    EXPECT_EQ(party.joined[10], 1);
    climb(27, 10, "floor4_event414_stairs.png");

    arrive(5);
    play(24, 31, "floor5_event502_relay.png");
    play(45, 47, "floor5_event508_guardian.png");
    play(39, 47, "floor5_event509_spring.png");
    play(16, 31, "floor5_event506_circle.png");
    EXPECT_EQ(dungeon.GetX(), 17);
    EXPECT_EQ(dungeon.GetY(), 32);
    climb(18, 33, "floor5_event513_stairs.png");

    arrive(6);
    play(26, 17, "floor6_event604_belvorith.png");
    EXPECT_EQ(party.joined[15], 1);
    play(15, 10, "floor6_event605_guardian.png");
    climb(48, 9, "floor6_event606_stairs.png");
    EXPECT_EQ(dungeon.GetX(), 28);
    EXPECT_EQ(dungeon.GetY(), 14);

    events.SaveStates(1);
    ASSERT_EQ(party.Save(1), 1);
    party.joined[10] = party.joined[11] = party.joined[15] = 0;
    party.Load(1);
    for (int c : {10, 11, 15}) EXPECT_EQ(party.joined[c], 1) << c;
    EXPECT_EQ(party.deepestFloor, 6);
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();

  ExpectSavedStates(
      {300, 302, 304, 308, 309, 313, 314, 400, 408, 409, 410, 413, 415, 500, 502, 508, 600, 604, 605},
      {303, 310, 311, 411, 412, 501, 509, 506, 507, 918, 1018});
}

}  // namespace floors3to6_headless_play_test
