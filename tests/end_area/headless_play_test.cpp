// The running program through floors 26 to 30, by the buttons alone: from
// floor 26's landing as floor 25's stairs up leave the party, its arrival,
// relay, the maze to Nuvaresk's battle and join, the stairs; floor 27's
// arrival, relay, the four switches, the circle, the guardian and the star
// gate; floor 28's forced steps; floor 29's relay and teleports; floor 30's
// relay, its three doors and the three superbosses beyond them (battles
// 77-79), fought with a player's orders, with a rest at home after each of
// the first two. Random battles are fought where they come and the other
// scripted ones are won by the party with decide. The saved states hold the
// walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "dungeon/event_states.h"
#include "end_area_play.h"
#include "savedata/savedata.h"
#include "town/town.h"

namespace end_area_headless_play_test {

constexpr std::uint32_t kSeed = 7;

TEST(EndAreaPlay, FromFloorTwentySixsLandingToFloorThirtysDoors) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  kit::test::SeedRandom(kSeed);
  const auto started = std::chrono::steady_clock::now();
  int frames = 0;
  WithScenes(1, [&](const Scenes& s) {
    end_area_play::ShapeTheStart(s);
    walk::StandOnTheCell(s, 26, 1, 2);
    // The formation the gate keeps for the way home, as the stairs found it.
    std::copy(s.party->formation, s.party->formation + kPartySlots, s.town->savedFormation);
    walk::Walk w(s, end_area_play::kHopOf);
    end_area_play::PlayTheEndArea(s, w);
    frames = w.FrameCount();
    if (HasFatalFailure()) return;
    // The states as a save keeps them.
    CEventList& events = *s.eventList;
    events.SaveStates(1);
    std::vector<std::uint8_t> saved;
    ASSERT_TRUE(savedata::ReadFile(savedata::SlotPath(1, "E00.kzd"), &saved, kEventFileBytes));
    for (int n = 0; n < 3100; ++n) events.eventState[n] = EventOff;
    DecodeEventStates(saved.data(), saved.size(), events.eventState);
    for (int n : {2600, 2603, 2625, 2700, 2703, 2707, 2708, 2709, 2710, 2729, 2800, 2900, 2915, 3000, 3002, 3010, 3011, 3012}) {
      EXPECT_EQ(events.eventState[n], EventDone) << n;
    }
    for (int n : {2604, 2704, 2916, 3003}) EXPECT_EQ(events.eventState[n], EventArmed) << n;
    EXPECT_EQ(events.eventState[3013], 1);
    // The rematches wait for the record house.
    for (int n : {3014, 3015, 3016}) EXPECT_EQ(events.eventState[n], EventOff) << n;
    EXPECT_EQ(s.party->joined[39], 1);
    EXPECT_EQ(s.party->deepestFloor, 30);
  });
  kit::test::ClearInput();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d frames in %.1f s\n", frames, seconds);
}

}  // namespace end_area_headless_play_test
