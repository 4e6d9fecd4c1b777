// The story of floors 18 to 20 as the play-through walks it: what each
// event's cell does to a walk, the slot as floor 17's stairs leave it, and
// the scenes in the story's order up to the ending in the town.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../floor_replay.h"
#include "../walk.h"
#include "events/post_game_battles.h"
#include "events/steps.h"
#include "party/party.h"
#include "town/town.h"

namespace floors18_20_story {

using walk::HopRow;

// The party raised at the shrine so that decide alone wins Wembric's,
// the guardians' and Ivrelle's battles, with TP for every random battle: at
// level 999 untrained the party loses Ivrelle's battle (trained 100 too, 200
// wins it), at 300 it is stopped on floor 19.
inline constexpr int kLevel = 999;
inline constexpr int kTp = 999;
inline constexpr int kBonus = 400;

// Floor 20's circles, open once their guardian is done.
constexpr HopRow Circle(int n, int guard, int y) {
  return {.what = HopRow::Warp, .first = n, .x = 24, .y = y, .open = {{guard, EventDone}}};
}

inline constexpr HopRow kHops[] = {
    {.what = HopRow::Stairs, .first = 1773},
    {.what = HopRow::Stairs, .first = 1801},
    {.what = HopRow::Pass, .first = 1803},
    {.what = HopRow::Stairs, .first = 1804},
    {.what = HopRow::Warp, .first = 1805, .x = 25, .y = 0},
    {.what = HopRow::Warp, .first = 1806, .last = 1807, .x = 14, .y = 22},
    {.what = HopRow::Aside, .first = 1808, .last = 1815},
    {.what = HopRow::Stairs, .first = 1901, .last = 1902},
    {.what = HopRow::Warp, .first = 1907, .x = 22, .y = 43},
    {.what = HopRow::Warp, .first = 1908, .x = 23, .y = 43},
    {.what = HopRow::Warp, .first = 1909, .x = 25, .y = 43},
    {.what = HopRow::Warp, .first = 1910, .x = 26, .y = 43},
    {.what = HopRow::Warp, .first = 1911, .x = 1, .y = 15},
    {.what = HopRow::Warp, .first = 1912, .x = 23, .y = 7},
    {.what = HopRow::Warp, .first = 1913, .x = 26, .y = 7},
    {.what = HopRow::Warp, .first = 1914, .x = 32, .y = 8},
    {.what = HopRow::Warp, .first = 1915, .x = 24, .y = 14},
    {.what = HopRow::Warp, .first = 1916, .x = 24, .y = 43},
    {.what = HopRow::Aside, .first = 1917, .last = 1931},
    {.what = HopRow::Stairs, .first = 2001},
    Circle(2002, 1903, 33),
    Circle(2003, 1903, 34),
    Circle(2004, 1905, 31),
    Circle(2005, 1905, 32),
    Circle(2006, 1904, 29),
    Circle(2007, 1904, 30),
    Circle(2008, 1906, 27),
    Circle(2009, 1906, 28),
    {.what = HopRow::Pass, .first = 2011},
    {.what = HopRow::Aside, .first = 2012, .last = 2018},
    {.what = HopRow::Stairs, .first = 2050},
};

// The characters in the roster as floor 17 is left, besides Calvessa and
// Drubelle.
inline constexpr int kJoined[] = {2, 3, 4, 5, 6, 7, 9, 10, 11, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 29, 30};

// The slot as floors 11-17's story leaves it: floor 10's arrival has armed
// floors 18-20 (those of them it arms), floor 17's relay point is set, the
// roster holds the characters above, raised at the shrine; the deepest
// floor is 17.
inline void Floor18AsTheStoryLeavesIt(const Scenes& s) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  party.Load(kDataSlot);
  for (int n = 0; n < kEventCount; ++n) events.eventState[n] = EventOff;
  for (int n : {0, 6, 110, 117, 129, 1000, 1774}) events.eventState[n] = EventDone;
  // As floor 10's arrival arms floor 17's stairs up and floors 18-20.
  constexpr int kArmedRuns[][2] = {{1773, 1773}, {1800, 1802}, {1804, 1816}, {1900, 1910}, {1916, 1931}, {2001, 2010}, {2012, 2019}};
  for (const auto& run : kArmedRuns) {
    for (int n = run[0]; n <= run[1]; ++n) events.eventState[n] = EventArmed;
  }
  for (int c : kJoined) script::JoinChara(events, c);
  floor_replay::RaiseJoined(*s.town, kLevel, kTp, kBonus);
  party.deepestFloor = 17;
}

// The party set down on floor 18's landing as floor 17's stairs leave it:
// the cell not yet looked up, so the arrival starts at once.
inline void OnFloor18sLanding(const Scenes& s) {
  // The formation the gate keeps for the way home.
  for (int slot = 0; slot < kPartySlots; ++slot) s.town->savedFormation[slot] = s.party->formation[slot];
  s.system->gameMode = GameModePlay;
  s.town->SetActive(0);
  s.dungeon->SetPosition(18, 25, 6);
  s.dungeon->SetActive(1);
  s.dungeon->LoadFloor(18);
  s.battle->LoadResources();
  s.dungeon->Reveal(25, 6);
  s.dungeon->cellChecked = 0;
}

constexpr int kFloor20Restart = 17;  // the gate's id of floor 20's restart point

// The arrival on the cell the party stands on: title card and talk dumped.
inline void Arrive(const Scenes& s, walk::Walk& w, int floor) {
  CEventList& events = *s.eventList;
  for (int i = 0; i < 120 && !events.running; ++i) w.Frame(0);
  ASSERT_EQ(events.running, 1) << floor;
  w.Frames(90);
  w.Dump("floor" + std::to_string(floor) + "_arrival_card.png");
  w.Frames(100);
  w.Dump("floor" + std::to_string(floor) + "_arrival_talk.png");
  w.Settle();
  EXPECT_EQ(events.eventState[floor * 100], EventDone) << floor;
  EXPECT_EQ(s.party->deepestFloor, floor);
}

// The final event from its cell to the town: the battle (`battleId`, fought
// by the walk's orders), the guide's flash, each ending picture at full
// strength and the town dumped on the way.
inline void PlayTheEnding(const Scenes& s, walk::Walk& w, int battleId = 46) {
  CEventList& events = *s.eventList;
  const int* work = s.system->work;
  ASSERT_EQ(w.Started(), 2019);
  bool battle = false, flash = false, first = false;
  int pictures = 0;
  for (int i = 0; i < 400000 && (events.running || s.battle->IsActive() || s.town->IsActive() == 0); ++i) {
    w.Frame(i % 2 ? w.Press() : 0);
    if (!battle && s.battle->IsActive()) {
      battle = true;
      EXPECT_EQ(s.battle->battleId, battleId);
      w.Frames(40);
      w.Dump("floor20_event2019_battle.png");
    }
    if (!events.running || s.battle->IsActive()) continue;
    const int step = events.currentEvent->step;
    if (!flash && step == 820) {
      flash = true;
      w.Dump("floor20_event2019_flash.png");
    }
    if (!first && step == 1390) {  // the first picture, clear of the white
      first = true;
      w.Dump("floor20_event2019_picture18.png");
    }
    // Full strength on the frame decide is taken there, or the one before.
    if ((step == 1390 + 20 * pictures || step == 1400 + 20 * pictures) && work[9997] == 60) {
      w.Dump("floor20_event2019_picture" + std::to_string(19 + pictures) + ".png");
      ++pictures;
    }
  }
  EXPECT_TRUE(battle);
  EXPECT_TRUE(flash);
  EXPECT_TRUE(first);
  EXPECT_EQ(pictures, 3);
  ASSERT_EQ(s.town->IsActive(), 1);
  w.Settle();
  w.Dump("floor20_town_after_the_ending.png");
}

// Floors 18 to 20 from floor 18's landing to the ending in the town, the
// slot saved at the record house, and back to floor 20 by the gate.
inline void PlayFloors18To20(const Scenes& s, walk::Walk& w) {
  CEventList& events = *s.eventList;
  CDungeon& dungeon = *s.dungeon;
  CParty& party = *s.party;

  // Floor 18: the arrival, the relay point, Wembric.
  Arrive(s, w, 18);
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(24, 43, "floor18_event1802_relay.png", 30);
  EXPECT_EQ(events.eventState[1802], EventDone);
  EXPECT_EQ(events.eventState[1803], EventArmed);
  w.Play(24, 47, "floor18_event1816_wembric.png");
  EXPECT_EQ(events.eventState[1816], EventDone);
  EXPECT_EQ(party.joined[31], 1);
  w.Climb(24, 48, "floor18_event1804_stairs.png");
  ASSERT_EQ(dungeon.floor, 19);

  // Floor 19: the arrival and the four guardians; the last arms floor 20's arrival.
  Arrive(s, w, 19);
  if (::testing::Test::HasFatalFailure()) return;
  const struct {
    int eventNo, x, y;
  } kGuardians[] = {{1903, 1, 12}, {1904, 23, 10}, {1905, 26, 10}, {1906, 29, 8}};
  for (const auto& g : kGuardians) {
    EXPECT_EQ(events.eventState[2000], EventOff);
    w.Play(g.x, g.y, "floor19_event" + std::to_string(g.eventNo) + "_guardian.png");
    EXPECT_EQ(events.eventState[g.eventNo], EventDone);
  }
  EXPECT_EQ(events.eventState[2000], EventArmed);
  w.Climb(24, 39, "floor19_event1902_stairs.png");
  ASSERT_EQ(dungeon.floor, 20);

  // Floor 20: the arrival, the circles in order, the relay point, the end.
  Arrive(s, w, 20);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(events.eventState[2019], EventArmed);
  const struct {
    int eventNo, y, lands;
  } kCircles[] = {{2002, 34, 33}, {2004, 32, 31}, {2006, 30, 29}, {2008, 28, 27}};
  for (const auto& c : kCircles) {
    w.Play(24, c.y, "floor20_event" + std::to_string(c.eventNo) + "_circle.png", 20);
    EXPECT_EQ(dungeon.GetX(), 24);
    EXPECT_EQ(dungeon.GetY(), c.lands);
  }
  w.Play(24, 10, "floor20_event2010_relay.png", 30);
  EXPECT_EQ(events.eventState[2010], EventDone);
  w.WalkTo(24, 5);
  PlayTheEnding(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(dungeon.floor, 0);

  // Saved at the record house: the slot holds the story's end.
  floor_replay::SaveAtTheRecordHouse(s, w, 1);
  if (::testing::Test::HasFatalFailure()) return;
  // Back to floor 20 by the gate.
  walk::EnterAtRestart(s, w, kFloor20Restart);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(dungeon.floor, 20);
  w.Frames(30);
  w.Dump("floor20_restart.png");
}

// Slot 1 as the play leaves it, read back: the story's end.
inline void ExpectTheSavedEnd(const Scenes& s) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  std::vector<int> armed = {2019, 2038, 2042, 2043, 2044, 2045, 2050, 2100, 2101, 2102, 2103, 2104};
  for (int n = 2020; n <= 2031; ++n) armed.push_back(n);
  std::vector<int> off;
  for (const script::Rematch& r : script::kRematches) (party.joined[r.chara] == 1 ? armed : off).push_back(r.eventNo);
  for (int k = 0; k < kCharaCount; ++k) party.joined[k] = 0;
  party.star[0] = 0;
  party.deepestFloor = 0;
  for (int n = 0; n < kEventCount; ++n) events.eventState[n] = EventOff;
  ASSERT_EQ(party.Load(1, &events), LoadResult::Loaded);
  EXPECT_EQ(party.star[0], 1);
  EXPECT_EQ(party.star[5], 0);
  EXPECT_EQ(party.deepestFloor, 20);
  for (int n : {1800, 1816, 1900, 1903, 1904, 1905, 1906, 2000, 2010}) EXPECT_EQ(events.eventState[n], EventDone) << n;
  for (int n : armed) EXPECT_EQ(events.eventState[n], EventArmed) << n;
  for (int n : off) EXPECT_EQ(events.eventState[n], EventOff) << n;
}

}  // namespace floors18_20_story
