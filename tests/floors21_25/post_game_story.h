// The story of floors 21 to 25 as the play-throughs walk it: what each
// event's cell does to a walk, the state floor 20's stairs leave, and the
// scenes in the story's order with what each must leave.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "../floor_replay.h"
#include "../raise_party.h"
#include "../walk.h"
#include "events/floor_members.h"
#include "events/steps.h"
#include "events/templates_post_game.h"
#include "party/cast.h"
#include "party/party.h"

namespace post_game_story {

using walk::Hop;
using walk::Walk;

// The party as a player brings it to the post-game floors: raised at the
// shrine far past the bosses of floors 21-25, TP for every random battle.
inline constexpr int kLevel = 999;
inline constexpr int kTp = 999;
inline constexpr int kBonus = 5000;
inline constexpr int kStars = 4;  // the stars the start slot holds: enough for both floors' star gates

inline bool In(int n, std::initializer_list<int> list) {
  for (int m : list) {
    if (m == n) return true;
  }
  return false;
}

inline bool Done(const CEventList& events, int n) { return events.eventState[n] == EventDone; }

// What a cell's armed event does to the walk, by its row where it is a
// member of a shared template.
inline Hop HopOf(const CEventList& events, int n) {
  if (In(n, {2101, 2104, 2201, 2206, 2301, 2302, 2401, 2402, 2501, 2502})) return {Hop::Stairs};
  // Relay twins and the stairs' neighbours that do nothing.
  if (In(n, {2214, 2304, 2404, 2504})) return {Hop::Pass};
  const script::MemberRow* row = script::FindMember(script::FloorMembers(script::FloorOfEvent(n)), n);
  if (row == nullptr) return {Hop::Block};
  const auto& v = row->member;
  if (std::holds_alternative<script::Chest>(v)) return {Hop::Aside};
  if (const auto* g = std::get_if<script::StarGate>(&v)) return {Hop::Warp, g->x, g->y};
  if (const auto* t = std::get_if<script::TeleportTile>(&v)) return {Hop::Warp, t->x, t->y};
  if (const auto* c = std::get_if<script::SealedCircle>(&v)) {
    for (int guard : c->guards) {
      if (!Done(events, guard)) return {Hop::Block};
    }
    return {Hop::Warp, c->x, c->y};
  }
  if (const auto* c = std::get_if<script::RodSealCircle>(&v)) {
    bool open = events.party->joined[cast::kVardessa] == 1;
    for (int rod : script::kRodEvents) open = open && Done(events, rod);
    return open ? Hop{Hop::Warp, c->x, c->y} : Hop{Hop::Block};
  }
  if (const auto* g = std::get_if<script::RiddleGate>(&v)) {
    return events.eventState[g->tests] >= EventArmed ? Hop{Hop::Warp, g->x, g->y} : Hop{Hop::Block};
  }
  if (const auto* g = std::get_if<script::NumberGate>(&v)) {
    return script::CrystalSum(events) == g->number ? Hop{Hop::Forced} : Hop{Hop::Block};
  }
  if (const auto* g = std::get_if<script::CrestGate>(&v)) return Done(events, g->guardian) ? Hop{Hop::Forced} : Hop{Hop::Block};
  if (const auto* c = std::get_if<script::FlowerCircle>(&v)) return Done(events, c->flower) ? Hop{Hop::Forced} : Hop{Hop::Block};
  return {Hop::Block};
}

// The states and party as floor 20's last scene and stairs leave them: the
// events of floors 1-20 as the story left them do not matter here, floor
// 21's start scene and its stairs and gates are armed (2101-2104 by floor
// 20's finale), the stars of the record house are won; the party stands on
// floor 21's arrival cell, not yet looked up.
inline void FloorTwentyOneAsTheStoryLeavesIt(const Scenes& s) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  party.Load(kDataSlot);
  for (int n = 0; n < 3100; ++n) events.eventState[n] = EventOff;
  for (int n = 2100; n <= 2104; ++n) events.eventState[n] = EventArmed;
  for (int c : {2, 3, 4, 7, 9, 10, 11, 18}) script::JoinChara(events, c);
  floor_replay::RaiseJoined(*s.town, kLevel, kTp, kBonus);
  for (int i = 0; i < 6; ++i) party.star[i] = i < kStars ? 1 : 0;
  party.deepestFloor = 20;
}

// ---- Crystals ----------------------------------------------------------------------

// A floor's crystals: crystal k's lit form is lit + k, its unlit form unlit + k.
struct Crystals {
  int count;
  int lit;
  int unlit;
};
inline constexpr Crystals kFloor22Crystals = {4, 2217, 2221};
inline constexpr Crystals kFloor24Crystals = {3, 2409, 2412};

inline int ArmedAt(const Scenes& s, int x, int y) {
  const CEventList& events = *s.eventList;
  const int floor = s.dungeon->floor;
  const int here = floor * 10000 + x * 100 + y;
  for (int n = floor * kEventsPerFloor; n < (floor + 1) * kEventsPerFloor; ++n) {
    if (events.eventState[n] == EventArmed && events.eventLocation[n] == here) return n;
  }
  return -1;
}

// Whether the walk finds a way from (x, y) to (tx, ty) with the states as they stand.
inline bool WayThere(const Scenes& s, int x, int y, int tx, int ty) {
  unsigned char masks[kMapCells];
  const CDungeon& d = *s.dungeon;
  for (int cy = 0; cy < kMapSize; ++cy) {
    for (int cx = 0; cx < kMapSize; ++cx) masks[cy * kMapSize + cx] = static_cast<unsigned char>(d.trueMap[cy][cx]);
  }
  const auto hopAt = [&](int cx, int cy) {
    const int n = ArmedAt(s, cx, cy);
    return n < 0 ? Hop{Hop::Pass} : HopOf(*s.eventList, n);
  };
  return (x == tx && y == ty) || !walk::PathOn(masks, x, y, tx, ty, hopAt, true).empty();
}

// Sets crystal k lit or not in the states alone (for the search below).
inline void SetCrystal(CEventList& events, const Crystals& c, int k, bool lit) {
  events.eventState[c.lit + k] = lit ? EventArmed : EventOff;
  events.eventState[c.unlit + k] = lit ? EventOff : EventArmed;
}
inline int LitMask(const CEventList& events, const Crystals& c) {
  int mask = 0;
  for (int k = 0; k < c.count; ++k) mask |= events.eventState[c.lit + k] == EventArmed ? 1 << k : 0;
  return mask;
}

// Walks to (tx, ty), first turning the crystals to the fewest changes that
// open a way there from the last crystal changed, each changed by playing
// its scene.
inline void ToThroughCrystals(const Scenes& s, Walk& w, const Crystals& c, int tx, int ty) {
  CEventList& events = *s.eventList;
  const int x = s.dungeon->GetX(), y = s.dungeon->GetY();
  if (WayThere(s, x, y, tx, ty)) return;
  const int before = LitMask(events, c);
  const auto cellOf = [&](int k, bool lit) {
    const int code = events.eventLocation[(lit ? c.lit : c.unlit) + k];
    return std::pair<int, int>{code % 10000 / 100, code % 100};
  };
  int best = -1;
  for (int changes = 1; changes <= c.count && best < 0; ++changes) {
    for (int mask = 0; mask < (1 << c.count) && best < 0; ++mask) {
      if (__builtin_popcount(mask ^ before) != changes) continue;
      int last = -1;
      bool reached = true;
      for (int k = 0; k < c.count; ++k) {
        if (((mask ^ before) >> k & 1) == 0) continue;
        const auto [cx, cy] = cellOf(k, before >> k & 1);
        reached = reached && WayThere(s, x, y, cx, cy);
        last = k;
      }
      for (int k = 0; k < c.count; ++k) SetCrystal(events, c, k, mask >> k & 1);
      const auto [lx, ly] = cellOf(last, mask >> last & 1);
      if (reached && WayThere(s, lx, ly, tx, ty)) best = mask;
      for (int k = 0; k < c.count; ++k) SetCrystal(events, c, k, before >> k & 1);
    }
  }
  ASSERT_GE(best, 0) << "no setting of the crystals opens a way to " << tx << "," << ty;
  for (int k = 0; k < c.count; ++k) {
    if (((best ^ before) >> k & 1) == 0) continue;
    const auto [cx, cy] = cellOf(k, before >> k & 1);
    w.Play(cx, cy, "post_floor" + std::to_string(s.dungeon->floor) + "_crystal" + std::to_string(k + 1) + ".png");
    if (::testing::Test::HasFatalFailure()) return;
  }
  ASSERT_EQ(LitMask(events, c), best);
}

// The arrival scene on the cell the party stands on, played out.
inline void Arrive(const Scenes& s, Walk& w, int floor) {
  CEventList& events = *s.eventList;
  for (int i = 0; i < 120 && !events.running; ++i) w.Frame(0);
  ASSERT_EQ(events.running, 1) << floor;
  w.Frames(90);
  w.Dump("post_floor" + std::to_string(floor) + "_arrival_card.png");
  w.Settle();
  EXPECT_EQ(events.eventState[floor * 100], EventDone) << floor;
  EXPECT_GE(s.party->deepestFloor, floor);
}

// Floor 21 from its arrival to floor 22's landing: the start scene, the
// circle, Vardessa, the first rod, the sunflower, the muscari guardian, up.
inline void PlayFloorTwentyOne(const Scenes& s, Walk& w) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  Arrive(s, w, 21);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(events.eventState[2105], EventArmed);
  EXPECT_EQ(events.eventState[136], EventArmed);
  w.Play(24, 14, "post_floor21_event2105_circle.png");
  w.Play(41, 32, "post_floor21_event2108_vardessa.png");
  EXPECT_EQ(party.joined[cast::kVardessa], 1);
  for (int rod : script::kRodEvents) EXPECT_EQ(events.eventState[rod], EventArmed) << rod;
  w.Play(16, 20, "post_floor21_event2109_rod.png");
  w.Play(16, 24, "post_floor21_event2110_sunflower.png");
  w.Play(25, 21, "post_floor21_event2111_guardian.png");
  for (int n : {2105, 2108, 2109, 2110, 2111}) EXPECT_EQ(events.eventState[n], EventDone) << n;
  w.Climb(24, 47, "post_floor21_event2104_stairs.png");
  ASSERT_EQ(s.dungeon->floor, 22);
}

// Floor 22 from its arrival to floor 23's landing: the relay point, the
// teleport that carries the party home and opens its way back onto the
// kyrus guardian's cell, the guardian, the rod, the three star switches
// (the far two once crystal 3 is lit), the pair they open and the stairs.
inline void PlayFloorTwentyTwo(const Scenes& s, Walk& w) {
  CEventList& events = *s.eventList;
  Arrive(s, w, 22);
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(22, 47, "post_floor22_event2208_relay.png");
  EXPECT_EQ(events.eventState[2214], EventArmed);
  const struct {
    int x, y;
    const char* picture;
  } kScenes[] = {
      {3, 48, "post_floor22_event2210_teleport.png"}, {4, 48, "post_floor22_event2209_guardian.png"},
      {8, 33, "post_floor22_event2205_rod.png"},      {5, 16, "post_floor22_event2257_switch.png"},
      {27, 9, "post_floor22_event2259_switch.png"},   {39, 34, "post_floor22_event2258_switch.png"},
  };
  for (const auto& scene : kScenes) {
    SCOPED_TRACE(scene.picture);
    ToThroughCrystals(s, w, kFloor22Crystals, scene.x, scene.y);
    if (::testing::Test::HasFatalFailure()) return;
    w.Play(scene.x, scene.y, scene.picture);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(events.eventState[2211], EventArmed);
  for (int n : {2205, 2209, 2257, 2258, 2259}) EXPECT_EQ(events.eventState[n], EventDone) << n;
  ToThroughCrystals(s, w, kFloor22Crystals, 24, 4);
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(24, 4, "post_floor22_event2206_stairs.png");
  ASSERT_EQ(s.dungeon->floor, 23);
}

// Floor 23 from its arrival to floor 24's landing: the relay point, the
// rod, the fleabane, and the stairs up across the floor of warping corners.
inline void PlayFloorTwentyThree(const Scenes& s, Walk& w) {
  CEventList& events = *s.eventList;
  Arrive(s, w, 23);
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(24, 6, "post_floor23_event2303_relay.png");
  w.Play(42, 20, "post_floor23_event2305_rod.png");
  w.Play(42, 34, "post_floor23_event2306_fleabane.png");
  for (int n : {2303, 2305, 2306}) EXPECT_EQ(events.eventState[n], EventDone) << n;
  EXPECT_EQ(events.eventState[2304], EventArmed);
  w.Climb(7, 30, "post_floor23_event2302_stairs.png");
  ASSERT_EQ(s.dungeon->floor, 24);
}

// The gate's ids of the restart points of floors 22 and 24.
inline constexpr int kFloor22Restart = 18;
inline constexpr int kFloor24Restart = 20;

// Floor 24 from its arrival to floor 25's landing: the relay point, the
// pyracantha guardian and Kelmarow on the arrival's side; home, floor 22
// again for the rhododendron behind the circle the guardian opened; floor
// 24 again through the flower circle, the rod, the switch, the crystals to
// the number gates, Prasmoor's battle and join, and the stairs behind the
// circles the switch opened.
inline void PlayFloorTwentyFour(const Scenes& s, Walk& w) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  Arrive(s, w, 24);
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(7, 33, "post_floor24_event2403_relay.png");
  w.Play(8, 39, "post_floor24_event2406_guardian.png");
  w.Play(0, 18, "post_floor24_event2430_kelmarow.png");
  EXPECT_EQ(party.joined[cast::kKelmarow], 1);
  for (int n : {2403, 2406, 2430}) EXPECT_EQ(events.eventState[n], EventDone) << n;

  w.TownLeg(kFloor22Restart);
  if (::testing::Test::HasFatalFailure()) return;
  ToThroughCrystals(s, w, kFloor22Crystals, 32, 33);
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(32, 33, "post_floor22_event2207_rhododendron.png");
  EXPECT_EQ(events.eventState[2207], EventDone);
  w.TownLeg(kFloor24Restart);
  if (::testing::Test::HasFatalFailure()) return;

  w.Play(46, 33, "post_floor24_event2405_rod.png");
  w.Play(24, 25, "post_floor24_event2423_switch.png");
  // The crystals to the sum of the gate on the way, then Prasmoor.
  ToThroughCrystals(s, w, kFloor24Crystals, 15, 18);
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(15, 18, "post_floor24_event2429_prasmoor.png");
  EXPECT_EQ(party.joined[cast::kPrasmoor], 1);
  for (int n : {2405, 2423, 2429}) EXPECT_EQ(events.eventState[n], EventDone) << n;
  ToThroughCrystals(s, w, kFloor24Crystals, 22, 33);
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(22, 33, "post_floor24_event2402_stairs.png");
  ASSERT_EQ(s.dungeon->floor, 25);
}

// Floor 25 from its arrival: the relay point, the iris guardian by the
// teleports; then home, the restart point of floor 22, down its stairs to
// floor 21, through Vardessa's circle to Gastova, and the four crest
// guardians behind their gates.

inline void PlayFloorTwentyFive(const Scenes& s, Walk& w) {
  CEventList& events = *s.eventList;
  Arrive(s, w, 25);
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(25, 30, "post_floor25_event2503_relay.png");
  w.Play(28, 4, "post_floor25_event2505_guardian.png");
  for (int n : {2503, 2505}) EXPECT_EQ(events.eventState[n], EventDone) << n;
  EXPECT_EQ(events.eventState[2504], EventArmed);
}

inline void PlayBackOnFloorTwentyOne(const Scenes& s, Walk& w) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  w.TownLeg(kFloor22Restart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(24, 47, "post_floor22_event2201_stairs.png");
  ASSERT_EQ(s.dungeon->floor, 21);
  w.Play(24, 10, "post_floor21_event2125_gastova.png");
  EXPECT_EQ(party.joined[cast::kGastova], 1);
  const struct {
    int x, y;
    const char* picture;
  } kGuardians[] = {
      {20, 3, "post_floor21_event2126_crest.png"},
      {21, 4, "post_floor21_event2127_crest.png"},
      {27, 4, "post_floor21_event2128_crest.png"},
      {28, 3, "post_floor21_event2129_crest.png"},
  };
  for (const auto& g : kGuardians) {
    w.Play(g.x, g.y, g.picture);
    if (::testing::Test::HasFatalFailure()) return;
  }
  for (int n = 2125; n <= 2129; ++n) EXPECT_EQ(events.eventState[n], EventDone) << n;
}

// The whole story from floor 21's arrival, floor by floor and back to floor
// 21's crest guardians.
inline void PlayTheStory(const Scenes& s, Walk& w) {
  for (auto* play : {PlayFloorTwentyOne, PlayFloorTwentyTwo, PlayFloorTwentyThree, PlayFloorTwentyFour,
                     PlayFloorTwentyFive, PlayBackOnFloorTwentyOne}) {
    play(s, w);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// What the story leaves: the scenes, rods, flowers, guardians and switches
// done, the relay points' twins armed, the four who joined, floor 25 the
// deepest.
inline void ExpectTheStoryDone(const Scenes& s) {
  const CEventList& events = *s.eventList;
  const CParty& party = *s.party;
  for (int n : {2100, 2105, 2108, 2109, 2110, 2111, 2125, 2126, 2127, 2128, 2129, 2200, 2205, 2207, 2208, 2209,
                2257, 2258, 2259, 2300, 2303, 2305, 2306, 2400, 2403, 2405, 2406, 2429, 2430, 2500, 2503, 2505}) {
    EXPECT_EQ(events.eventState[n], EventDone) << n;
  }
  for (int n : {2214, 2304, 2404, 2504}) EXPECT_EQ(events.eventState[n], EventArmed) << n;
  for (int c : {cast::kGastova, cast::kVardessa, cast::kPrasmoor, cast::kKelmarow}) EXPECT_EQ(party.joined[c], 1) << c;
  EXPECT_EQ(party.deepestFloor, 25);
}

}  // namespace post_game_story
