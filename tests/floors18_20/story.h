// The story of floors 18 to 20 as the play-through walks it: what each
// event's cell does to a walk, the slot as floor 17's stairs leave it, and
// the scenes in the story's order up to the ending in the town.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../floor_replay.h"
#include "../walk.h"
#include "events/steps.h"
#include "party/party.h"
#include "town/town.h"

namespace floors18_20_story {

using walk::HopRow;

// The party raised at the shrine so that decide alone wins Wembric's,
// the guardians' and Ivrelle's battles, with TP for every random battle.
inline constexpr int kLevel = 999;
inline constexpr int kTp = 999;
inline constexpr int kBonus = 400;

// Floor 20's circles, open once their guardian is done.
constexpr HopRow Circle(int n, int guard, int y) {
  return {.what = HopRow::Warp, .first = n, .x = 24, .y = y, .open = {{guard, EventDone}}};
}

inline constexpr HopRow kHops[] = {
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
  events.LoadStates(kDataSlot);
  for (int n = 0; n < kEventCount; ++n) events.eventState[n] = EventOff;
  for (int n : {0, 6, 110, 117, 129, 1000, 1774}) events.eventState[n] = EventDone;
  // As floor 10's arrival arms floors 18-20.
  constexpr int kArmedRuns[][2] = {{1800, 1802}, {1804, 1816}, {1900, 1910}, {1916, 1931}, {2001, 2010}, {2012, 2019}};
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
  for (int slot = 0; slot < kPartySlots; ++slot) s.town->menuState[CTown::kSavedFormation + slot] = s.party->formation[slot];
  s.system->gameMode = GameModePlay;
  s.town->SetActive(0);
  s.dungeon->SetPosition(18, 25, 6);
  s.dungeon->SetActive(1);
  s.dungeon->LoadFloor(18);
  s.battle->LoadResources();
  s.dungeon->Reveal(25, 6);
  s.dungeon->cellChecked = 0;
}

}  // namespace floors18_20_story
