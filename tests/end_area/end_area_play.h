// The walk of the end area's play-through: floors 26 to 30 from floor 26's
// landing, as floor 25's stairs up leave the party, to floor 30's doors,
// every random battle fought where it comes and every scripted battle won by
// the party with decide, the superbosses with a player's orders; the maze,
// the circles, the star gates, the forced steps, the teleports and the doors
// taken where the way needs them.
#pragma once

#include <initializer_list>
#include <string>

#include "battle/enemy.h"

#include "../floor_replay.h"
#include "../walk.h"
#include "dungeon/event_list.h"
#include "events/steps.h"
#include "party/party.h"

namespace end_area_play {

using walk::HopRow;

// The party raised at the shrine to level 2000 and trained (attack and
// defence +1000 %, HP +4000 %), so that decide alone wins every random
// battle of floors 26-30 and the battles of Nuvaresk and the guardian under
// both runs' dice, with TP for every random battle of the walk (a drained
// party goes home). At level 999 so trained the guardian outlasts it under
// the program's dice; trained +2000 % instead, some random battles of floor
// 30 never end.
inline constexpr int kLevel = 2000;
inline constexpr int kBonus = 1000;
inline constexpr int kTp = 999;

inline bool SixStars(const CEventList& events) {
  for (int s : events.party->star) {
    if (s < 1 || s > 9) return false;
  }
  return true;
}
inline bool EveryoneJoined(const CEventList& events) {
  for (int k = 0; k < kCharaCount; ++k) {
    if (events.party->joined[k] != 1) return false;
  }
  return true;
}

constexpr walk::StateIs kSwitchesDone[] = {{2707, 2}, {2708, 2}, {2709, 2}, {2710, 2}};

inline constexpr HopRow kHops[] = {
    {.what = HopRow::Stairs, .first = 2501, .last = 2502},
    {.what = HopRow::Pass, .first = 2504},
    {.what = HopRow::Stairs, .first = 2601, .last = 2602},
    {.what = HopRow::Pass, .first = 2604},
    {.what = HopRow::Warp, .first = 2605, .x = 3, .y = 3},
    {.what = HopRow::Warp, .first = 2606, .x = 24, .y = 24},
    {.what = HopRow::Warp, .first = 2607, .x = 10, .y = 26},
    {.what = HopRow::Warp, .first = 2608, .x = 21, .y = 26},
    {.what = HopRow::Warp, .first = 2609, .x = 4, .y = 48},
    {.what = HopRow::Warp, .first = 2610, .x = 3, .y = 38},
    {.what = HopRow::Warp, .first = 2611, .x = 27, .y = 34},
    {.what = HopRow::Warp, .first = 2612, .x = 16, .y = 35},
    {.what = HopRow::Warp, .first = 2613, .x = 24, .y = 48},
    {.what = HopRow::Warp, .first = 2614, .x = 19, .y = 48},
    {.what = HopRow::Warp, .first = 2615, .x = 48, .y = 44},
    {.what = HopRow::Warp, .first = 2616, .x = 13, .y = 43},
    {.what = HopRow::Warp, .first = 2617, .x = 42, .y = 43},
    {.what = HopRow::Warp, .first = 2618, .x = 21, .y = 36},
    {.what = HopRow::Warp, .first = 2619, .x = 32, .y = 12},
    {.what = HopRow::Warp, .first = 2620, .x = 32, .y = 36},
    {.what = HopRow::Warp, .first = 2621, .x = 48, .y = 19},
    {.what = HopRow::Warp, .first = 2622, .x = 41, .y = 33},
    {.what = HopRow::Warp, .first = 2623, .x = 26, .y = 8},
    {.what = HopRow::Warp, .first = 2624, .x = 37, .y = 0},
    {.what = HopRow::Aside, .first = 2626, .last = 2640},
    {.what = HopRow::Stairs, .first = 2701, .last = 2702},
    {.what = HopRow::Pass, .first = 2704},
    {.what = HopRow::Warp, .first = 2705, .x = 26, .y = 8, .opens = SixStars},
    {.what = HopRow::Warp, .first = 2706, .x = 26, .y = 7, .opens = SixStars},
    {.what = HopRow::Warp, .first = 2711, .x = 21, .y = 26},
    {.what = HopRow::Warp, .first = 2712, .x = 28, .y = 26},
    {.what = HopRow::Warp, .first = 2713, .x = 23, .y = 8, .open = {kSwitchesDone[0], kSwitchesDone[1], kSwitchesDone[2], kSwitchesDone[3]}},
    {.what = HopRow::Warp, .first = 2714, .x = 23, .y = 7, .open = {kSwitchesDone[0], kSwitchesDone[1], kSwitchesDone[2], kSwitchesDone[3]}},
    {.what = HopRow::Aside, .first = 2715, .last = 2728},
    {.what = HopRow::Stairs, .first = 2801, .last = 2802},
    {.what = HopRow::Forced, .first = 2803, .last = 2848},
    {.what = HopRow::Aside, .first = 2849, .last = 2866},
    {.what = HopRow::Stairs, .first = 2901, .last = 2902},
    {.what = HopRow::Warp, .first = 2903, .x = 23, .y = 47},
    {.what = HopRow::Warp, .first = 2904, .x = 3, .y = 3},
    {.what = HopRow::Warp, .first = 2905, .x = 36, .y = 37},
    {.what = HopRow::Warp, .first = 2906, .x = 4, .y = 12},
    {.what = HopRow::Warp, .first = 2907, .x = 32, .y = 44},
    {.what = HopRow::Warp, .first = 2908, .x = 2, .y = 38},
    {.what = HopRow::Warp, .first = 2909, .x = 42, .y = 7},
    {.what = HopRow::Warp, .first = 2910, .x = 12, .y = 43},
    {.what = HopRow::Warp, .first = 2911, .x = 42, .y = 45},
    {.what = HopRow::Warp, .first = 2912, .x = 17, .y = 47},
    {.what = HopRow::Warp, .first = 2913, .x = 29, .y = 49},
    {.what = HopRow::Warp, .first = 2914, .x = 23, .y = 11},
    {.what = HopRow::Pass, .first = 2916},
    {.what = HopRow::Forced, .first = 2917, .last = 2937},
    {.what = HopRow::Aside, .first = 2938, .last = 2949},
    {.what = HopRow::Stairs, .first = 3001},
    {.what = HopRow::Pass, .first = 3003},
    {.what = HopRow::Warp, .first = 3004, .x = 29, .y = 8, .opens = EveryoneJoined},
    {.what = HopRow::Warp, .first = 3005, .x = 28, .y = 12, .opens = EveryoneJoined},
    {.what = HopRow::Warp, .first = 3006, .x = 19, .y = 8, .open = {{2126, 2}, {2127, 2}, {2128, 2}, {2129, 2}}},
    {.what = HopRow::Warp, .first = 3007, .x = 20, .y = 12, .open = {{2126, 2}, {2127, 2}, {2128, 2}, {2129, 2}}},
    {.what = HopRow::Warp, .first = 3008, .x = 24, .y = 17, .open = {{3010, 2}, {3011, 2}}},
    {.what = HopRow::Warp, .first = 3009, .x = 24, .y = 16, .open = {{3010, 2}, {3011, 2}}},
};
inline const walk::HopOf kHopOf = walk::HopsOf(kHops);

// What event 2100 arms of floors 26-30 when the post-game opens.
inline void ArmTheEndArea(CEventList& events) {
  for (int n = 2600; n <= 3099; ++n) events.eventState[n] = EventOff;
  constexpr struct {
    int first, last;
  } kArmed[] = {{2600, 2603}, {2605, 2605}, {2607, 2640}, {2700, 2703}, {2705, 2729}, {2800, 2866},
                {2900, 2915}, {2917, 2949}, {3000, 3002}, {3004, 3012}};
  for (const auto& run : kArmed) {
    for (int n = run.first; n <= run.last; ++n) events.eventState[n] = EventArmed;
  }
}

// The slot as floor 25's stairs up leave the party: the town's scenes seen,
// the post-game opened (2100 done, its set armed), floor 21's four battles won, characters 0-38
// joined and raised, all six stars earned, the deepest floor 25.
inline void ShapeTheStart(const Scenes& s) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  party.Load(kDataSlot, &events);
  // The town's introductions long seen.
  for (int n : {0, 1, 2, 3, 5, 6}) events.eventState[n] = EventDone;
  events.eventState[2100] = EventDone;
  ArmTheEndArea(events);
  for (int n = 2126; n <= 2129; ++n) events.eventState[n] = EventDone;
  for (int c = 0; c < kCharaCount - 1; ++c) script::JoinChara(events, c);
  for (int& star : party.star) star = 1;
  floor_replay::RaiseJoined(*s.town, kLevel, kTp, kBonus);
  party.deepestFloor = 25;
}

// How a player fights the three superbosses: Hembrel takes Calvessa's place
// in the front row on Calvessa's first turn (Calvessa's blows count the
// guard whole, Hembrel's spell a quarter of the spirit alone), and takes the
// place of any member who falls while she waits; each blow is of the kind
// the target's guard lets through:
// - the spells 魔柱旋 (Hembrel, magic 250 %, a quarter of the spirit,
//   about 6,500,000) and 魔弾三連 (Drubelle, magic 180 %, half the spirit,
//   about 3,700,000) count no defence: they go at enemy slot 0;
// - 三槍撃 (Quenlith, attack 200 % x 1.6, about 6,500,000) and 千刃乱舞
//   (Tolvanne, attack 100 % x 5.5, about 7,300,000), half the defence and
//   no spirit, go at the mage of battle 78 (slot 1) while it stands, else at
//   slot 0;
// - a member short of SP for the spell focuses, a silenced one strikes.
// Battle 77 (kind 275: defence and spirit 180,000, 64,000,000 HP) and battle
// 79 (kind 278 at no wins: 200,000, 100,000,000 HP) fall to all four. In
// battle 78 the knight (defence 1,000,000,000) takes only the spells and the
// mage (spirit 1,000,000,000) only the blows. The pair falls together: a
// worn guardian (below 100,000,000) whose partner stands hale sinks to one
// hit point, and the last one standing rises again with 10,000,000 if it was
// worn, else 70,000,000; so the blows spare the worn mage until the knight
// is worn too. Random battles are fought with decide alone.
struct Skill {
  int chara, slot, sp;
};
inline constexpr Skill kBlows[] = {{2, 0, 24}, {3, 1, 48}};  // no spirit counted
inline constexpr Skill kMagic[] = {{4, 4, 52}, {1, 0, 16}};  // no defence counted
inline constexpr int kReserve = 4;                           // the reserve slot Hembrel stands in
inline constexpr int kGivesWay = 0;                          // Calvessa
inline constexpr int kWorn = 100000000;                      // the pair's worn mark
inline constexpr int kFloorThirtyRestart = 25;               // the gate's id of floor 30's restart point

// A member's order as the floor-30 party fights: a fallen member's place
// taken by the one in reserve, Calvessa giving way to Hembrel on her first
// turn, the mages' spells at `magicTarget`, the others' blows at
// `blowTarget`; a member short of SP for the spell focuses, a silenced one
// strikes; with `holdBlows` the blows wait and the member focuses.
inline walk::Walk::Order PartyOrder(const CBattle& b, int magicTarget, int blowTarget, bool holdBlows = false) {
  const CParty& party = *b.party;
  // A fallen member's place taken by the one in reserve.
  if (party.formation[kReserve] != kEmptySlot) {
    for (int slot = 0; slot < kFrontSlots; ++slot) {
      if (party.formation[slot] == kEmptySlot) return {.command = CommandSwap, .front = slot, .reserve = kReserve};
    }
  }
  const int k = party.formation[b.actorSlot];
  const int sp = b.party->Chara(k).sp;
  if (k == kGivesWay && party.formation[kReserve] != kEmptySlot) {
    return {.command = CommandSwap, .front = b.actorSlot, .reserve = kReserve};
  }
  // Silenced, a member can only strike.
  const bool silenced = b.partyAilment[b.actorSlot][AilmentSilence] != 0;
  for (const Skill& magic : kMagic) {
    if (k != magic.chara || b.enemy[magicTarget] == nullptr || silenced) continue;
    if (sp < magic.sp) return {.command = CommandFocus};
    return {.command = CommandSpell, .spell = magic.slot, .target = magicTarget};
  }
  if (holdBlows) return {.command = CommandFocus};
  for (const Skill& blow : kBlows) {
    if (k == blow.chara && sp >= blow.sp && !silenced) return {.command = CommandSpell, .spell = blow.slot, .target = blowTarget};
  }
  return {.command = CommandAttack, .target = blowTarget};
}

// The orders above for any battle: `pair` where the knight stands in enemy
// slot 0 and the mage in slot 1, worn below `worn`.
inline walk::Walk::Order PairedGuardOrder(const CBattle& b, bool pair, int worn) {
  const int target = pair && b.enemy[1] != nullptr ? 1 : 0;
  // The worn mage spared until the knight is worn too.
  const bool spare = pair && target == 1 && b.enemy[0] != nullptr && b.enemy[1]->hp < worn && b.enemy[0]->hp >= worn;
  return PartyOrder(b, 0, target, spare);
}

inline walk::Walk::Order SuperbossOrder(const CBattle& b) {
  if (b.battleId < 77 || b.battleId > 79) return {};
  return PairedGuardOrder(b, b.battleId == 78, kWorn);
}

// Floors 26 to 30 from floor 26's landing to floor 30's relay point; with
// `fromTheRelay`, from floor 26's restart point beside the landing, its
// relay point already set.
inline void PlayToFloorThirtysRelay(const Scenes& s, walk::Walk& w, bool fromTheRelay = false) {
  CDungeon& dungeon = *s.dungeon;
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  auto arrive = [&](int floor) { w.Arrive(floor, "end_floor" + std::to_string(floor)); };
  // Floor 26: the relay, the maze to Nuvaresk, the stairs up.
  if (fromTheRelay) {
    w.Play(1, 2, "end_floor26_arrival.png", 90);
    EXPECT_EQ(events.eventState[2600], EventDone);
  } else {
    arrive(26);
    if (::testing::Test::HasFatalFailure()) return;
    w.Play(2, 2, "end_floor26_relay.png");
  }
  w.Play(24, 27, "end_floor26_event2625.png");
  ASSERT_EQ(events.eventState[2625], EventDone);
  ASSERT_EQ(party.joined[39], 1);
  w.Climb(25, 1, "end_floor26_stairs.png");
  ASSERT_EQ(dungeon.floor, 27);
  // Floor 27: the relay, the four switches, the circle, the guardian, the gate.
  arrive(27);
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(28, 4, "end_floor27_relay.png");
  w.Play(24, 43, "end_floor27_switch2707.png");
  w.Play(25, 45, "end_floor27_switch2708.png");
  w.Play(25, 31, "end_floor27_switch2709.png");
  w.Play(24, 31, "end_floor27_switch2710.png");
  w.Play(23, 7, "end_floor27_circle2713.png");
  ASSERT_EQ(dungeon.GetX(), 23);
  ASSERT_EQ(dungeon.GetY(), 8);
  w.Play(24, 6, "end_floor27_event2729.png");
  ASSERT_EQ(events.eventState[2729], EventDone);
  w.Play(26, 7, "end_floor27_gate2705.png");
  ASSERT_EQ(dungeon.GetY(), 8);
  w.Climb(24, 1, "end_floor27_stairs.png");
  ASSERT_EQ(dungeon.floor, 28);
  // Floor 28: over the forced steps to the stairs up.
  arrive(28);
  if (::testing::Test::HasFatalFailure()) return;
  w.Climb(25, 1, "end_floor28_stairs.png");
  ASSERT_EQ(dungeon.floor, 29);
  // Floor 29: the relay, over the teleports to the stairs up.
  arrive(29);
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(28, 4, "end_floor29_relay.png");
  w.Climb(24, 1, "end_floor29_stairs.png");
  ASSERT_EQ(dungeon.floor, 30);
  // Floor 30: the relay.
  arrive(30);
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(24, 2, "end_floor30_relay.png");
}

// Each door of floor 30, where it leads, and the superboss beyond it. The
// third door opens once the first two have fallen.
struct Door {
  int door, x, y, landX, landY, boss, bossX, bossY;
};
inline constexpr Door kDoors[] = {
    {3004, 28, 12, 29, 8, 3010, 37, 8}, {3006, 20, 12, 19, 8, 3011, 11, 8}, {3008, 24, 16, 24, 17, 3012, 24, 38}};

// Through door `d` and the superboss beyond it, fought by the plan.
inline void PlayDoor(const Scenes& s, walk::Walk& w, const Door& d) {
  CDungeon& dungeon = *s.dungeon;
  w.orders = SuperbossOrder;
  w.Play(d.x, d.y, "end_floor30_door" + std::to_string(d.door) + ".png");
  ASSERT_EQ(dungeon.GetX(), d.landX) << d.door;
  ASSERT_EQ(dungeon.GetY(), d.landY) << d.door;
  w.Play(d.bossX, d.bossY, "end_floor30_event" + std::to_string(d.boss) + ".png");
  ASSERT_EQ(s.eventList->eventState[d.boss], EventDone);
}

// Floors 26 to 30 from floor 26's landing through the three superbosses
// (`fromTheRelay` as for PlayToFloorThirtysRelay); home to rest after the
// first two doors (battle 77 can drain the party's SP), back at the relay
// point.
inline void PlayTheEndArea(const Scenes& s, walk::Walk& w, bool fromTheRelay = false) {
  PlayToFloorThirtysRelay(s, w, fromTheRelay);
  if (::testing::Test::HasFatalFailure()) return;
  for (const Door& d : kDoors) {
    if (d.door != kDoors[0].door) {
      w.TownLeg(kFloorThirtyRestart);
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_EQ(s.dungeon->floor, 30);
    }
    PlayDoor(s, w, d);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(s.eventList->eventState[3013], 1);
}

}  // namespace end_area_play
