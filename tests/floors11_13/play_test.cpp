// The running program through floors 11 to 13, by the buttons alone: from
// floor 11's landing as floor 10's stairs leave the party, floor 11's
// terminal, the two sightings, the shard, Sevrilla's visit, the red switch
// and a barrier that pushes back; floor 12's switches, terminals and door,
// the boss and its joins, the relay point and Sevrilla again; floor 13's
// arrival, relay point, a memo, Sevrilla's song, the crystals set to code 77
// and the teleporter into the pocket of the stairs up. Random battles are
// fought where they come and the scripted ones are won with decide. The
// saved event states and party hold the story.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "floors11_13_story.h"
#include "town/town.h"

namespace floors11_13_play_test {

constexpr std::uint32_t kSeed = 7;

TEST(Floors11To13Play, FromFloorElevensLandingThroughTheStoryToFloorThirteensStairs) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::SeedRandom(kSeed);
  const auto started = std::chrono::steady_clock::now();
  int frames = 0;
  WithScenes(1, [&](const Scenes& s) {
    floors11_13_story::FloorElevenAsTheStoryLeavesIt(s);
    walk::StandOnTheCell(s, 11, 34, 24);
    walk::Walk w(s, floors11_13_story::HopOf());
    floors11_13_story::PlayFloorsElevenToThirteen(s, w);
    frames = w.FrameCount();
    if (HasFatalFailure()) return;
    CEventList& events = *s.eventList;
    CParty& party = *s.party;
    events.SaveStates(1);
    ASSERT_EQ(party.Save(1), 1);
    party.joined[21] = party.joined[22] = 0;
    for (int n = 0; n < 3100; ++n) events.eventState[n] = EventOff;
    ASSERT_EQ(party.Load(1, &events), LoadResult::Loaded);
    EXPECT_EQ(party.joined[21], 1);
    EXPECT_EQ(party.joined[22], 1);
    EXPECT_EQ(party.deepestFloor, 13);
    floor_play::ExpectSavedStates({1121, 1122, 1123, 1124, 1125, 1221, 1222, 1223, 1224, 1227, 1232, 1300, 1302, 1333},
                                  {1225, 1228, 1303, 1406, 1413});
    const int kBits[] = {1, 0, 1, 1, 0, 0, 1};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(events.eventState[1311 + k], kBits[k]) << 1311 + k;
  });
  kit::test::ClearInput();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d frames in %.1f s\n", frames, seconds);
}

}  // namespace floors11_13_play_test
