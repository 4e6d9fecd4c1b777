// Floors 3-6 as their story begins, the events their walks treat apart, and
// the route up through them: shared by the play-through in the test and the
// one the program replays, so that the two walk the same way.
#pragma once

#include <gtest/gtest.h>

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "party/cast.h"
#include "party/party.h"
#include "shell/shell.h"

namespace floors3to6_story {

// The stairs of floors 3-6: declined on the way.
inline bool IsStairs(int n) {
  for (int s : {301, 305, 306, 307, 401, 402, 403, 414, 501, 513, 514, 526, 601, 602, 606, 616}) {
    if (s == n) return true;
  }
  return false;
}

// The events that move the party: never walked through on the way.
inline bool IsMove(int n) {
  return (n >= 310 && n <= 311) || (n >= 411 && n <= 413) || (n >= 504 && n <= 507) || (n >= 523 && n <= 525) ||
         n == 603 || n == 617;
}

// Floors 1 and 2 done: every state off but the opening's, and the standard
// set of floors 3-6 armed, with what floor 2's dark scene and floor 1's seal
// scene arm.
inline void ArmFloorsThreeToSix(CEventList& events) {
  for (int n = 0; n < kEventCount; ++n) events.eventState[n] = EventOff;
  const int standard[][2] = {{300, 302}, {304, 307}, {309, 311}, {315, 321}, {323, 324}, {400, 404},
                             {406, 406}, {414, 414}, {417, 425}, {427, 427}, {500, 502}, {504, 510},
                             {512, 521}, {526, 526}, {600, 613}, {615, 616}, {618, 618}};
  for (const auto& r : standard) {
    for (int n = r[0]; n <= r[1]; ++n) events.eventState[n] = EventArmed;
  }
  events.eventState[313] = EventArmed;
  events.eventState[617] = EventArmed;
  events.eventState[0] = events.eventState[6] = EventDone;
}

// One stop of the route: the event on (x, y), played, or climbed where it is
// stairs, with its picture's name; where `landX` is set, the cell the party
// stands on after it.
struct Stop {
  int event, x, y;
  const char* picture;
  int landX = -1, landY = -1;
};

// From floor 3's arrival: each floor's main story and recruits in order, then
// its stairs; the last stairs lead to floor 7.
inline constexpr Stop kRoute[] = {
    {302, 24, 4, "floor3_event302_relay.png"},
    {304, 24, 7, "floor3_event304_doll_hunt.png"},
    {313, 5, 12, "floor3_event313_darkness.png"},
    {314, 12, 23, "floor3_event314_nestiva.png"},
    {308, 16, 27, "floor3_event308_doll.png"},
    {309, 44, 30, "floor3_event309_crest.png"},
    {305, 24, 9, "floor3_event305_stairs.png", 27, 3},
    {408, 21, 20, "floor4_event408_doll.png"},
    {409, 5, 16, "floor4_event409_doll.png"},
    {410, 27, 19, "floor4_event410_doll.png"},
    {415, 10, 20, "floor4_event415_guardian.png"},
    {411, 27, 5, "floor4_event411_warp.png", 27, 7},
    {413, 27, 9, "floor4_event413_bolinzer.png"},
    {414, 27, 10, "floor4_event414_stairs.png"},
    {502, 24, 31, "floor5_event502_relay.png"},
    {508, 45, 47, "floor5_event508_guardian.png"},
    {509, 39, 47, "floor5_event509_spring.png"},
    {506, 16, 31, "floor5_event506_circle.png", 17, 32},
    {513, 18, 33, "floor5_event513_stairs.png"},
    {604, 26, 17, "floor6_event604_belvorith.png"},
    {605, 15, 10, "floor6_event605_guardian.png"},
    {606, 48, 9, "floor6_event606_stairs.png", 28, 14},
};

// What a stop of the route leaves behind, beyond its own state.
inline void ExpectLeftBy(int event, const CEventList& events, const CParty& party) {
  switch (event) {
    case 302:
      EXPECT_EQ(events.eventState[303], EventArmed);
      break;
    case 304:
      for (int n : {308, 408, 409, 410, 411, 412, 413}) EXPECT_EQ(events.eventState[n], EventArmed) << n;
      break;
    case 314:
      EXPECT_EQ(party.joined[cast::kNestiva], 1);
      break;
    case 309:
      EXPECT_EQ(events.eventState[415], EventArmed);
      break;
    case 413:
      EXPECT_EQ(party.joined[cast::kBolinzer], 1);
      break;
    case 604:
      EXPECT_EQ(party.joined[cast::kBelvorith], 1);
      break;
    default:
      break;
  }
}

// The route walked from floor 3's arrival to floor 7's landing cell, by the
// run's own `arrive(floor)`, `play(x, y, picture)` and `climb(x, y, picture)`
// (the stairs), each stop checked for what it leaves and where it lands.
template <class Arrive, class Play, class Climb>
void WalkTheRoute(const Scenes& s, Arrive&& arrive, Play&& play, Climb&& climb) {
  arrive(3);
  for (const Stop& stop : kRoute) {
    if (::testing::Test::HasFatalFailure()) return;
    if (IsStairs(stop.event)) {
      climb(stop.x, stop.y, stop.picture);
    } else {
      play(stop.x, stop.y, stop.picture);
    }
    ExpectLeftBy(stop.event, *s.eventList, *s.party);
    if (stop.landX >= 0) {
      EXPECT_EQ(s.dungeon->GetX(), stop.landX) << stop.event;
      EXPECT_EQ(s.dungeon->GetY(), stop.landY) << stop.event;
    }
    if (IsStairs(stop.event) && stop.event / 100 < 6) arrive(stop.event / 100 + 1);
  }
}

}  // namespace floors3to6_story
