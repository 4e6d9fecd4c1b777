// The running program through floor 2: up floor 1's stairs into the arrival,
// the circle and its relay point, the frozen Ondrala, Glimova's three
// escapes, her battle and join, the block, the chests, the darkness,
// Zobrelle's quest and insect, the scrapbook and Kolvenna, the ice bridge,
// Vestrane's battle and join, and the stairs up to floor 3; then the town's
// gate lists floor 2's restart point, and the saved states and party hold
// the story. Scripted battles are won by the test (their enemies are not its
// subject). The scenes are dumped as pictures of the build.
#include <gtest/gtest.h>

#include <string>

#include "../floor_play.h"
#include "../shell/gate_entry.h"
#include "floor2_route.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "party/party.h"
#include "town/town.h"

namespace floor2_headless_play_test {

using floor_play::ExpectSavedStates;
using floor_play::FloorWalk;

TEST(Floor2Play, UpFromFloorOneThroughTheStoryAndOnToFloorThree) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::ScriptRandom({0});

  WithScenes(1, [&](const Scenes& s) {
    CDungeon& dungeon = *s.dungeon;
    CEventList& events = *s.eventList;
    CParty& party = *s.party;
    FloorWalk walk(s, [](int n) { return n == 201 || n == 222; });
    const FrameRunner& frames = walk.frames;
    party.Load(kDataSlot, &events);
    floor2_route::ArmFloorTwo(events);
    EnterFloorOne(s);
    const int pts = party.skillPts;
    const int items[] = {37, 38, 55};
    int owned[3];
    for (int i = 0; i < 3; ++i) owned[i] = party.itemOwned[items[i]];

    auto talk = [&] { walk.Talk(); };
    auto step = [&](char direction) { walk.Step(direction); };
    auto walkTo = [&](int x, int y) { walk.WalkTo(x, y); };
    auto play = [&](int x, int y, const char* picture, int pageFrames = 6) {
      walk.Play(x, y, picture, pageFrames);
    };

    // Floor 1's stairs up (40, 17), one step from the entry's way.
    frames(40, 0);
    dungeon.SetPosition(1, 40, 18);
    step('U');
    ASSERT_EQ(events.running, 1) << dungeon.GetX() << "," << dungeon.GetY() << " " << events.eventState[122] << " " << events.eventLocation[122];
    frames(1, kPadButton1);
    frames(36, 0);
    ASSERT_EQ(dungeon.floor, 2);
    walk.Compile();
    // The uncover, then the arrival's title card on the landing cell.
    for (int i = 0; i < 80 && events.running; ++i) frames(1, 0);
    for (int i = 0; i < 80 && !events.running; ++i) frames(1, 0);
    ASSERT_EQ(events.running, 1);
    ASSERT_EQ(events.currentEvent->step, 0);
    frames(90, 0);
    DumpScreen("floor2_event200_card.png");
    frames(100, 0);
    DumpScreen("floor2_event200_talk.png");
    talk();
    EXPECT_EQ(events.eventState[200], EventDone);
    EXPECT_EQ(party.deepestFloor, 2);

    for (const floor2_route::Stop& stop : floor2_route::kRoute) {
      if (stop.event == 213) {
        // The bridge is dumped as it sets the party down.
        walkTo(stop.x, stop.y);
        ASSERT_EQ(events.running, 1);
        for (int i = 0; i < 2000 && events.currentEvent->step != 23; ++i) frames(1, i % 2 ? kPadButton1 : 0);
        frames(20, 0);
        DumpScreen(stop.picture);
        talk();
      } else if (stop.event == 214) {
        // Past the stairs (declined for now) to Vestrane.
        walkTo(12, 19);
        ASSERT_EQ(events.running, 1);
        frames(1, kPadButton2);
        ASSERT_EQ(events.running, 0);
        play(stop.x, stop.y, stop.picture, stop.pageFrames);
      } else {
        play(stop.x, stop.y, stop.picture, stop.pageFrames);
      }
      if (stop.event == 202) {
        // The relay point straight after the circle on the same cell.
        frames(1, 0);
        ASSERT_EQ(events.running, 1);
        frames(10, 0);
        DumpScreen("floor2_event203_relay_flash.png");
        frames(20, 0);
        DumpScreen("floor2_event203_relay_notice.png");
        talk();
      }
      floor2_route::ExpectLeftBy(stop, dungeon, events, party);
    }

    // Up to floor 3.
    walkTo(12, 19);
    ASSERT_EQ(events.running, 1);
    DumpScreen("floor2_event222_stairs.png");
    frames(1, kPadButton1);
    frames(80, 0);
    EXPECT_EQ(events.running, 0);
    EXPECT_EQ(dungeon.floor, 3);
    EXPECT_EQ(dungeon.GetX(), 24);
    EXPECT_EQ(dungeon.GetY(), 2);

    // The town's gate now offers floor 2.
    dungeon.ReleaseFloor();
    dungeon.SetActive(0);
    s.town->SetActive(1);
    s.town->LoadResources();
    s.town->facility = FacilityGate;
    kit::test::StartRecording();
    frames(1, 0);
    bool listed = false;
    for (const std::string& call : kit::test::StopRecording()) listed = listed || call.find("２階から再開") != std::string::npos;
    EXPECT_TRUE(listed);
    EXPECT_EQ(s.town->gateList[2], 2);
    DumpScreen("floor2_town_gate.png");

    events.SaveStates(1);
    ASSERT_EQ(party.Save(1), 1);
    EXPECT_EQ(party.skillPts, pts + 600);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(party.itemOwned[items[i]], owned[i] + 1) << items[i];
    party.joined[7] = party.joined[9] = 0;
    party.Load(1);
    EXPECT_EQ(party.joined[7], 1);
    EXPECT_EQ(party.joined[9], 1);
    EXPECT_EQ(party.deepestFloor, 2);
  });
  kit::test::StopScriptingRandom();
  kit::test::ClearInput();

  ExpectSavedStates(
      {200, 202, 203, 205, 206, 207, 208, 209, 210, 211, 214, 216, 217, 218, 219, 220, 221, 223, 224},
      {201, 204, 212, 213, 222, 225, 226, 130, 312, 416, 313});
}

}  // namespace floor2_headless_play_test
