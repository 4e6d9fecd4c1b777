// Floor 2 as its story begins and the route through it: shared by the
// play-through in the test and the one the program replays, so that the two
// walk the same way.
#pragma once

#include <gtest/gtest.h>

#include "dungeon/dungeon.h"
#include "dungeon/event_list.h"
#include "dungeon/event_states.h"
#include "party/cast.h"
#include "party/party.h"

namespace floor2_route {

// Floor 1 done as far as its stairs: every state off but the opening's, and
// floor 2's standard set armed with floor 1's stairs.
inline void ArmFloorTwo(CEventList& events) {
  for (int n = 0; n < 3100; ++n) events.eventState[n] = EventOff;
  for (int n : {122, 200, 201, 202, 203, 204, 205, 213, 214, 216, 217, 218, 219, 220, 221, 222, 223, 226}) {
    events.eventState[n] = EventArmed;
  }
  events.eventState[0] = events.eventState[6] = EventDone;
}

// One stop of the route: the event on (x, y) and its picture's name, dumped
// `pageFrames` after it starts; `aside`, a chest or side scene that the
// program's replay passes by. Where `landX` is set, the cell the party stands
// on after it.
struct Stop {
  int event, x, y;
  const char* picture;
  int pageFrames = 6;
  bool aside = false;
  int landX = -1, landY = -1;
};

// From the arrival to Vestrane, short of the stairs up.
inline constexpr Stop kRoute[] = {
    {202, 38, 17, "floor2_event202_circle.png"},  // and its relay point on the same cell
    {216, 34, 19, "floor2_event216_chest.png"},
    {205, 26, 18, "floor2_event205_block.png"},
    {207, 42, 40, "floor2_event207_first_meeting.png"},
    {217, 39, 29, "floor2_event217_chest.png", 6, true},
    {208, 9, 35, "floor2_event208_second_meeting.png"},
    {218, 9, 32, "floor2_event218_chest.png", 6, true},
    {209, 21, 29, "floor2_event209_third_meeting.png"},
    {210, 42, 40, "floor2_event210_glimova.png"},
    {211, 26, 18, "floor2_event211_block.png"},
    {219, 20, 14, "floor2_event219_chest.png", 6, true},
    // The side scenes on this side of the passage: the darkness, Zobrelle and
    // her insect of this floor, the scrapbook, and Kolvenna still refusing.
    {221, 15, 11, "floor2_event221_darkness.png", 40, true},
    {223, 31, 12, "floor2_event223_zobrelle.png", 6, true},
    {224, 9, 30, "floor2_event224_insect.png", 6, true},
    {220, 25, 37, "floor2_event220_scrapbook.png", 6, true},
    {226, 37, 19, "floor2_event226_kolvenna.png", 6, true},
    // The collapsed passage: Glimova's bridge sets the party down beyond it.
    {213, 10, 20, "floor2_event213_bridge.png", 6, false, 10, 22},
    {214, 12, 17, "floor2_event214_vestrane.png"},
};

// What a stop of the route leaves behind, beyond its own state, and where it
// lands.
inline void ExpectLeftBy(const Stop& stop, const CDungeon& dungeon, const CEventList& events, const CParty& party) {
  switch (stop.event) {
    case 202:
      EXPECT_EQ(events.eventState[203], EventDone);
      EXPECT_EQ(events.eventState[204], EventArmed);
      break;
    case 210:
      EXPECT_EQ(party.joined[cast::kGlimova], 1);
      break;
    case 211:
      EXPECT_EQ(events.eventState[212], EventArmed);  // nobody to carry it yet
      break;
    case 221:
      EXPECT_EQ(events.eventState[313], EventArmed);
      break;
    case 226:
      EXPECT_EQ(party.joined[cast::kKolvenna], 0);
      break;
    case 214:
      EXPECT_EQ(party.joined[cast::kVestrane], 1);
      break;
    default:
      break;
  }
  if (stop.landX >= 0) {
    EXPECT_EQ(dungeon.GetX(), stop.landX) << stop.event;
    EXPECT_EQ(dungeon.GetY(), stop.landY) << stop.event;
  }
}

}  // namespace floor2_route
