#include "post_game_spans.h"

#include <gtest/gtest.h>

#include <string>

#include "../floor_replay.h"
#include "../floors18_20/story.h"
#include "../floors21_25/post_game_story.h"
#include "dungeon/event_states.h"
#include "party/cast.h"
#include "party/party.h"

namespace post_game_spans {

using walk::Hop;
using walk::HopRow;

constexpr int kTullivarsStall = 136;

// ---- Floors 21 to 25 -----------------------------------------------------------

// Floor 1's entrance to the stall by its stairs' row, floor 20 from its
// restart point to the stairs up as the story's block walks it, the floors
// above as theirs.
constexpr HopRow kFloorOneHops[] = {{.what = HopRow::Stairs, .first = 122}};

walk::HopOf FloorsTwentyOneToTwentyFiveHops() {
  const walk::HopOf one = walk::HopsOf(kFloorOneHops, {Hop::Aside});
  const walk::HopOf twenty = walk::HopsOf(floors18_20_story::kHops);
  return [=](const CEventList& events, int n) {
    if (n < 200) return one(events, n);
    return n < 2100 ? twenty(events, n) : post_game_story::HopOf(events, n);
  };
}

// Up floor 20's stairs into the post-game floors: floor 21's start scene,
// floors 21-25 in the story's order and back on floor 21 for Gastova and the
// four crest guardians; then floor 1, where the start scene has set up
// Tullivar's stall again.
void PlayFloorsTwentyOneToTwentyFive(const Scenes& s, walk::Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  whole_game_test::LoadAndEnter(s, w, floors18_20_story::kFloor20Restart);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 20);
  w.Climb(25, 7, "floor20_event2050_stairs.png");
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, 21);
  post_game_story::PlayTheStory(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  post_game_story::ExpectTheStoryDone(s);
  w.TownLeg(1);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  ASSERT_EQ(dungeon.floor, 1);
  whole_game_test::PlayEvent(s, w, kTullivarsStall, "floor1_event136_tullivar.png", 6);
  EXPECT_EQ(s.party->joined[cast::kTullivar], 1);
  floor_replay::HomeAndSave(s, w, 1);
}

// ---- The saves -------------------------------------------------------------------

void ExpectSavedStates(const std::string& name, const std::filesystem::path& slot) {
  using floor_replay::ExpectSlotStates;
  if (name == "floors21_25") {
    ExpectSlotStates(slot, {136, 2100, 2105, 2108, 2109, 2110, 2111, 2125, 2126, 2127, 2128, 2129, 2200, 2205, 2207,
                            2208, 2209, 2257, 2258, 2259, 2300, 2303, 2305, 2306, 2400, 2403, 2405, 2406, 2429, 2430,
                            2500, 2503, 2505},
                     {2101, 2102, 2103, 2104, 2214, 2304, 2404, 2504, 2600, 2601, 2602, 2603, 2700, 2800, 2900, 3000,
                      3004, 3006, 3008, 3010, 3011, 3012});
  }
}

}  // namespace post_game_spans
