// The story of floors 7 to 10 as the play-throughs walk it: what each
// event's cell does to a walk, the state floor 6's stairs leave, the scenes
// in the story's order with what each must leave, and the saved slot.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "upper_play.h"
#include "../floor_play.h"
#include "../raise_party.h"
#include "events/floor01/standard_set.h"
#include "warp_rows.h"
#include "events/steps.h"
#include "party/party.h"

namespace upper_story {

using upper_play::Hop;
using upper_play::Walk;

// The party raised at the shrine so that decide alone wins every battle of
// these floors (at a bare level 99 floor 7's random battles beat it, at 200
// floor 8's ghosts can), with TP for every random battle of the walk (a
// drained party goes home).
inline constexpr int kLevel = 999;
inline constexpr int kTp = 999;

inline bool In(int n, std::initializer_list<int> list) {
  for (int m : list) {
    if (m == n) return true;
  }
  return false;
}

// A barrier of floor 10: its switch variable and the value it lets the party by at.
struct Barrier {
  int event, variable, pass;
};
inline constexpr Barrier kBarriers[] = {{1007, 1202, 1}, {1008, 1202, 0}, {1010, 1200, 0}, {1011, 1201, 0},
                                        {1012, 1201, 0}, {1014, 1201, 1}, {1015, 1202, 0}};

inline Hop HopOf(const CEventList& events, int n) {
  if (In(n, {501, 513, 514, 526, 601, 602, 606, 616, 701, 708, 801, 802, 901, 915, 1001, 1002, 1003, 1004, 1005,
             1006, 1009})) {
    return {Hop::Stairs};
  }
  if (n >= floor7::kFirstWarp && n <= floor7::kLastWarp) {
    const floor7::WarpLanding w = floor7::WarpOf(n);
    return {Hop::Warp, w.x, w.y};
  }
  if (n == 506 || n == 507) return {Hop::Warp, n == 506 ? 17 : 16, n == 506 ? 32 : 31};  // open since 508
  if (n == 706 || n == 707) {
    if (events.eventState[704] != EventDone || events.eventState[705] != EventDone) return {Hop::Block};
    return {Hop::Warp, 24, n == 706 ? 5 : 7};
  }
  for (const Barrier& b : kBarriers) {
    if (b.event == n) return {events.eventState[b.variable] == b.pass ? Hop::Pass : Hop::Block};
  }
  // The chests, and floor 6's shard that lies across the way to its stairs.
  if ((n >= 518 && n <= 521) || (n >= 608 && n <= 613) || n == 618 || (n >= 765 && n <= 771) ||
      (n >= 812 && n <= 814) || (n >= 909 && n <= 914) || (n >= 1022 && n <= 1035)) {
    return {Hop::Aside};
  }
  return {Hop::Block};
}

// The states and party as the play-throughs of floors 1 to 6 leave them, by
// the game's own rules: the opening arms the standard set of floors 1-10;
// the story scenes of floors 1-6 are done, Nestiva's join (314) has armed
// Nestiva's dead end on floor 9 (918), Belvorith's (604) the butterfly keeper
// (1018); Glimova, Vestrane, Bolinzer, Nestiva and Belvorith have joined;
// the deepest floor is 6. The party stands on floor 7's arrival cell with
// the cell not yet looked up, as floor 6's stairs leave it.
inline void FloorSevenAsTheStoryLeavesIt(const Scenes& s) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  party.Load(kDataSlot);
  for (int n = 0; n < 3100; ++n) events.eventState[n] = EventOff;
  ArmStandardSet(events);
  for (int n : {0,   6,   110, 129, 200, 202, 203, 205, 206, 207, 208, 209, 210, 211, 214, 216, 217, 218, 219, 220, 221,
                223, 224, 300, 302, 304, 308, 309, 313, 314, 400, 408, 409, 410, 413, 415, 500, 502, 508, 600, 604,
                605}) {
    events.eventState[n] = EventDone;
  }
  events.eventState[918] = EventArmed;
  events.eventState[1018] = EventArmed;
  for (int c : {7, 9, 10, 11, 15}) script::JoinChara(events, c);
  raise_party::RaiseParty(*s.town, kLevel);
  for (int k = 0; k < kCharaCount; ++k) {
    if (party.joined[k] == 1) party.Chara(k).maxTp = party.Chara(k).tp = kTp;
  }
  party.deepestFloor = 6;
}

// Floors 7 to 10 from floor 7's arrival to floor 11's landing.
inline void PlayFloorsSevenToTen(const Scenes& s, Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  auto arrive = [&](int floor) { w.Arrive(floor, "upper_floor" + std::to_string(floor)); };

  // Floor 7: the task, the switches, the circle to the stairs' side.
  arrive(7);
  w.Play(8, 11, "upper_floor7_event760_task.png");
  for (int n : {761, 803, 804, 805, 806}) EXPECT_EQ(events.eventState[n], EventArmed) << n;
  w.Play(24, 7, "upper_floor7_event706_circle_refuses.png");
  EXPECT_EQ(dungeon.GetY(), 7);
  w.Play(19, 20, "upper_floor7_event704_switch.png");
  w.Play(29, 20, "upper_floor7_event705_switch.png");
  w.Out();  // off the switch's cell and back: nothing plays there now
  w.Play(24, 7, "upper_floor7_event706_circle.png", 30);
  EXPECT_EQ(dungeon.GetX(), 24);
  EXPECT_EQ(dungeon.GetY(), 5);
  w.Play(24, 2, "upper_floor7_event773_battle.png");
  w.Play(24, 1, "upper_floor7_event763_news.png");
  EXPECT_EQ(events.eventState[810], EventArmed);
  w.Climb(24, 0, "upper_floor7_event708_stairs.png");
  ASSERT_EQ(dungeon.floor, 8);

  // Floor 8: the four ghosts, then down for Ulvenmar's report.
  arrive(8);
  w.Play(29, 31, "upper_floor8_event804_ghost.png");
  w.Play(18, 32, "upper_floor8_event806_ghost.png");
  w.Play(0, 47, "upper_floor8_event803_ghost.png");
  w.Play(6, 22, "upper_floor8_event805_ghost.png");
  for (int n : {803, 804, 805, 806}) EXPECT_EQ(events.eventState[n], EventDone) << n;
  w.Climb(24, 0, "upper_floor8_event801_stairs.png");
  ASSERT_EQ(dungeon.floor, 7);
  w.Play(8, 11, "upper_floor7_event761_report.png");
  EXPECT_EQ(party.joined[16], 1);
  EXPECT_EQ(events.eventState[761], EventDone);
  w.Climb(24, 0, "upper_floor7_event708_stairs_again.png");
  ASSERT_EQ(dungeon.floor, 8);
  w.Frames(30);
  EXPECT_FALSE(w.Busy());  // the arrival is done: nothing starts
  w.Play(43, 2, "upper_floor8_event810_refusal.png");
  EXPECT_EQ(events.eventState[810], EventArmed);  // fewer than twenty in the roster
  EXPECT_EQ(party.joined[18], 0);
  w.Climb(41, 31, "upper_floor8_event802_stairs.png");
  ASSERT_EQ(dungeon.floor, 9);

  // Floor 9: the duel and Ismerda's join, Nestiva's dead end.
  arrive(9);
  w.Play(21, 11, "upper_floor9_event908_duel.png");
  EXPECT_EQ(events.eventState[908], EventDone);
  EXPECT_EQ(party.joined[20], 1);
  EXPECT_EQ(events.eventState[7], EventArmed);  // the town's scene
  w.Play(36, 18, "upper_floor9_event918_dead_end.png");
  EXPECT_EQ(events.eventState[918], EventArmed);  // Nestiva has not fought enough yet
  EXPECT_EQ(events.eventState[923], EventOff);    // the seal waits for the ending
  w.Climb(24, 11, "upper_floor9_event915_stairs.png");
  ASSERT_EQ(dungeon.floor, 10);

  // Floor 10: the blue switch, a barrier, the terminal, the keeper.
  arrive(10);
  for (int n : {1007, 1008, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1021}) {
    EXPECT_EQ(events.eventState[n], EventArmed) << n;
  }
  w.WalkTo(0, 42);
  w.Frames(6);
  w.Dump("upper_floor10_event1013_blue_switch.png");
  for (int i = 0; i < 400 && events.currentEvent->step < 50; ++i) w.Frame(i % 2 ? kPadButton1 : 0);
  w.Frame(kPadButton1);  // press
  w.Settle();
  EXPECT_EQ(events.eventState[1202], 1);
  EXPECT_EQ(events.eventState[1013], EventArmed);
  // With the blue switch on, the barrier at (12, 49) puts the party back.
  w.WalkTo(12, 48);
  w.Step('D');
  ASSERT_EQ(w.Started(), 1015);
  w.Frames(20);
  w.Dump("upper_floor10_event1015_barrier.png");
  w.Settle();
  EXPECT_EQ(dungeon.GetX(), 12);
  EXPECT_EQ(dungeon.GetY(), 48);
  w.Play(47, 15, "upper_floor10_event1017_terminal.png", 110);
  EXPECT_EQ(events.eventState[1017], EventDone);
  w.Play(31, 12, "upper_floor10_event1021_trace.png");
  EXPECT_EQ(events.eventState[1021], EventArmed);  // Vestrane's count is below the mark
  w.Play(35, 23, "upper_floor10_event1018_keeper.png");
  EXPECT_EQ(events.eventState[1018], EventDone);
  for (int n : {133, 227, 322, 426, 522, 614, 772, 815, 916, 1020, 1019}) {
    EXPECT_EQ(events.eventState[n], EventArmed) << n;  // the ten butterflies and the challenge
  }
  w.Out();
  ASSERT_EQ(w.Started(), 1019);
  w.Frames(6);
  w.Dump("upper_floor10_event1019_not_yet.png");
  w.Settle();
  EXPECT_EQ(events.eventState[1019], EventArmed);  // the butterflies are still about
  EXPECT_EQ(party.joined[23], 0);

  // Up to floor 11.
  w.Climb(35, 22, "upper_floor10_event1009_stairs.png");
  EXPECT_EQ(dungeon.floor, 11);
  EXPECT_EQ(dungeon.GetX(), 34);
  EXPECT_EQ(dungeon.GetY(), 24);
  EXPECT_EQ(party.deepestFloor, 10);  // these stairs leave it
  w.Frames(60);
  w.Dump("upper_floor11_landing.png");
}

// The saved slot holds the story of floors 7 to 10.
inline void ExpectSavedStory(const Scenes& s) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  events.SaveStates(1);
  ASSERT_EQ(party.Save(1), 1);
  party.joined[16] = party.joined[20] = 0;
  // What nothing armed, and the blue switch, as the game reads the file back.
  for (int n = 0; n < 3100; ++n) events.eventState[n] = EventOff;
  ASSERT_EQ(party.Load(1, &events), LoadResult::Loaded);
  EXPECT_EQ(party.joined[16], 1);
  EXPECT_EQ(party.joined[20], 1);
  EXPECT_EQ(party.deepestFloor, 10);
  floor_play::ExpectSavedStates(
      {700, 704, 705, 760, 761, 763, 773, 800, 803, 804, 805, 806, 900, 908, 1000, 1017, 1018},
      {7, 701, 706, 707, 708, 762, 801, 802, 810, 915, 918, 1009, 1013, 1016, 1019, 1020, 1021});
  for (int n : {764, 811, 906, 923}) EXPECT_EQ(events.eventState[n], EventOff) << n;
  EXPECT_EQ(events.eventState[1202], 1);
}

}  // namespace upper_story
