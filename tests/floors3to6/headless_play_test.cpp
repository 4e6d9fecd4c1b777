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
    party.Load(kDataSlot, &events);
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

    floors3to6_story::WalkTheRoute(s, arrive, play, climb);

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
