#include "post_game_spans.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "../end_area/end_area_play.h"
#include "../floor_replay.h"
#include "../floors18_20/story.h"
#include "../floors21_25/post_game_story.h"
#include "dungeon/event_states.h"
#include "events/templates.h"
#include "party/cast.h"
#include "party/party.h"

namespace post_game_spans {

namespace fs = std::filesystem;
using walk::Hop;
using walk::HopRow;

constexpr int kFloorTwentyFiveRestart = 21;  // the gate's id of floor 25's restart point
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
  ASSERT_GE(script::CountStars(*s.party, 0), 4) << "floor 22's star gates ask four stars";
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

// ---- Floors 26 to 30 -----------------------------------------------------------

walk::HopOf FloorsTwentySixToThirtyHops() { return end_area_play::kHopOf; }

// The front row the superbosses' plan fights with, Hembrel waiting behind.
void FormTheSuperbossParty(const Scenes& s, walk::Walk& w) {
  const int front[] = {cast::kCalvessa, cast::kDrubelle, cast::kQuenlith, cast::kTolvanne};
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    if (s.party->formation[slot] == front[slot]) continue;
    whole_game_test::PutInFront(s, w, slot, front[slot]);
    if (::testing::Test::HasFatalFailure()) return;
  }
  if (s.party->formation[end_area_play::kReserve] != cast::kHembrel) {
    whole_game_test::PutInFront(s, w, end_area_play::kReserve, cast::kHembrel);
  }
}

// After a lost battle: the game-over picture waited out, slot 1 loaded from
// the load menu it leads to, up to the town's main menu.
void LoadAfterTheDefeat(const Scenes& s, walk::Walk& w) {
  CBattle& battle = *s.battle;
  CTown& town = *s.town;
  for (int i = 0; i < 400 && battle.defeatFrame < 300; ++i) w.Frame(0);
  w.Tap(kPadButton1);  // past the picture
  ASSERT_EQ(town.recordState, CTown::RecordLoadList);
  for (int i = 0; i < 4 && town.slotCursor != 0; ++i) w.Tap(kPadUp);
  w.Tap(kPadButton1);  // slot 1
  w.Tap(kPadDown);     // yes
  w.Tap(kPadButton1);
  ASSERT_EQ(town.recordState, CTown::RecordLoading);
  for (int i = 0; i < 600 && !(town.IsActive() == 1 && !w.Busy()); ++i) w.Frame(0);
  w.Settle();
  ASSERT_EQ(town.IsActive(), 1);
  ASSERT_EQ(town.facility, FacilityMain);
}

// The legs of floors 26-30, each from the town's main menu and back there
// with a save at the record house: leg 0 the superbosses' formation, floor
// 25's restart point, up its stairs and floors 26 to 30 by the end area's
// walk to floor 30's relay point; legs 1-3 each a door of floor 30 and the
// superboss beyond it, fought by the plan, from the relay's restart point.
// The last save, after the third, arms the rematches.
constexpr int kLegs = 1 + static_cast<int>(std::size(end_area_play::kDoors));

void PlayLeg(const Scenes& s, walk::Walk& w, int leg) {
  CDungeon& dungeon = *s.dungeon;
  FormTheSuperbossParty(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  if (leg == 0) {
    walk::EnterAtRestart(s, w, kFloorTwentyFiveRestart);
    if (::testing::Test::HasFatalFailure()) return;
    w.Settle();
    ASSERT_EQ(dungeon.floor, 25);
    w.Climb(1, 1, "floor25_event2501_stairs.png");
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(dungeon.floor, 26);
    end_area_play::PlayToFloorThirtysRelay(s, w);
  } else {
    walk::EnterAtRestart(s, w, end_area_play::kFloorThirtyRestart);
    if (::testing::Test::HasFatalFailure()) return;
    w.Settle();
    ASSERT_EQ(dungeon.floor, 30);
    end_area_play::PlayDoor(s, w, end_area_play::kDoors[leg - 1]);
  }
  if (::testing::Test::HasFatalFailure()) return;
  floor_replay::HomeAndSave(s, w, 1);
}

// Floors 26-30 hold random battles whose death spells can fell the whole
// front row, and superbosses the plan does not always beat: a lost battle
// loads the last save, made at home before the leg, and the party sets out
// on the leg again under the dice as they have rolled on, as a player would.
constexpr int kTries = 12;

void PlayFloorsTwentySixToThirty(const Scenes& s, walk::Walk& w) {
  whole_game_test::LoadToTheTown(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(script::CountStars(*s.party, 0), 6) << "floor 27's star gate asks all six stars";
  const std::string prefix = w.prefix;
  int lost = 0;
  for (int leg = 0; leg < kLegs;) {
    try {
      w.throwOnDefeat = true;
      PlayLeg(s, w, leg);
      w.throwOnDefeat = false;
      if (::testing::Test::HasFatalFailure()) return;
      ++leg;
      continue;
    } catch (const walk::Defeated&) {
      w.throwOnDefeat = false;
      std::printf("floors 26-30: leg %d lost on floor %d at %d,%d (battle %d), frame %d\n", leg, s.dungeon->floor,
                  s.dungeon->GetX(), s.dungeon->GetY(), s.battle->battleId, w.FrameCount());
    }
    ASSERT_LT(++lost, kTries) << "floors 26-30 lost " << lost << " times";
    LoadAfterTheDefeat(s, w);
    if (::testing::Test::HasFatalFailure()) return;
    w.prefix = prefix + "retry" + std::to_string(lost) + "_";
  }
}

// ---- The saves -------------------------------------------------------------------

// The party of a saved slot folder, read in place of slot 3, which is kept
// aside meanwhile.
void ExpectTheEnd(const fs::path& slot) {
  const fs::path three = "save/save3", aside = "save/save3_aside";
  if (fs::exists(three)) fs::rename(three, aside);
  fs::copy(slot, three, fs::copy_options::recursive);
  WithScenes(1, [&](const Scenes& s) {
    ASSERT_EQ(s.party->Load(3), LoadResult::Loaded);
    for (int k = 0; k < kCharaCount; ++k) EXPECT_EQ(s.party->joined[k], 1) << "character " << k;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.party->star[i], 1) << "star " << i;
    EXPECT_EQ(s.party->deepestFloor, 30);
  });
  fs::remove_all(three);
  if (fs::exists(aside)) fs::rename(aside, three);
}

void ExpectSavedStates(const std::string& name, const fs::path& slot) {
  using floor_replay::ExpectSlotStates;
  if (name == "floors21_25") {
    ExpectSlotStates(slot, {136, 2100, 2105, 2108, 2109, 2110, 2111, 2125, 2126, 2127, 2128, 2129, 2200, 2205, 2207,
                            2208, 2209, 2257, 2258, 2259, 2300, 2303, 2305, 2306, 2400, 2403, 2405, 2406, 2429, 2430,
                            2500, 2503, 2505},
                     {2101, 2102, 2103, 2104, 2214, 2304, 2404, 2504, 2600, 2601, 2602, 2603, 2700, 2800, 2900, 3000,
                      3004, 3006, 3008, 3010, 3011, 3012});
  }
  if (name == "floors26_30") {
    // 3013 counts the wins over the last superboss; the record house arms
    // the rematches 3014-3016 once all three have fallen.
    ExpectSlotStates(
        slot,
        {2600, 2603, 2625, 2700, 2703, 2707, 2708, 2709, 2710, 2729, 2800, 2900, 2915, 3000, 3002, 3010, 3011, 3012},
        {2604, 2704, 2916, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3013, 3014, 3015, 3016});
    ExpectTheEnd(slot);
  }
}

}  // namespace post_game_spans
