// The story of floors 14 to 17 as the play-through walks it: what each
// event's cell does to a walk, the slot floor 13's stairs leave (floors
// 11-13's story done), the scenes in the story's order and what the saved
// slot must hold.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "../floor_replay.h"
#include "../raise_party.h"
#include "../walk.h"
#include "events/binary_teleporter.h"
#include "events/floor01/standard_set.h"
#include "events/floor_members.h"
#include "events/steps.h"
#include "party/party.h"

namespace floors14_17_story {

using walk::HopRow;
using walk::Walk;

// Raised so that decide alone wins every battle of these floors, with TP for
// every random battle of the walk: at 450 Selvinde's battle (29) on floor 14
// never ends, at 600 all four floors are won; 999 wins the random battles
// sooner, which keeps the run short.
inline constexpr int kLevel = 999;
inline constexpr int kTp = 999;
inline constexpr int kFloor13Restart = 11;  // the gate's id of floor 13's restart point
// Floor 13's crystals as its story leaves them: lit 1, 3, 4 and 7, the
// teleporter's code 77 to the stairs' pocket.
inline constexpr int kLitCrystals[] = {1311, 1313, 1314, 1317};

// Where floor 13's teleporter sets the party down under the crystals' code.
inline std::pair<int, int> TeleporterLanding(const CEventList& events) {
  const script::MemberRow* row = script::FindMember(script::FloorMembers(13), 1318);
  const auto* t = row != nullptr ? std::get_if<script::BinaryTeleporter>(&row->member) : nullptr;
  const script::CodeLanding* l = t != nullptr ? script::LandingOfCode(*t, script::TeleporterCode(events, *t)) : nullptr;
  return l != nullptr ? std::pair<int, int>{l->x, l->y} : std::pair<int, int>{-1, -1};
}

// The rows of the walk's hops: stairs declined, warps and open circles taken
// where they shorten the way, blocks shut until their orb, chests aside,
// relay twins passed; the maze's landings from its own rows.
inline std::span<const HopRow> HopRows() {
  static const std::vector<HopRow> rows = [] {
    std::vector<HopRow> r = {
        {.what = HopRow::Stairs, .first = 1301},
        {.what = HopRow::Stairs, .first = 1332},
        {.what = HopRow::Pass, .first = 1303},
        {.what = HopRow::Warp, .first = 1318, .landing = TeleporterLanding},
        {.what = HopRow::Warp, .first = 1319, .x = 25, .y = 26},
        {.what = HopRow::Stairs, .first = 1401, .last = 1402},
        {.what = HopRow::Stairs, .first = 1501},
        {.what = HopRow::Stairs, .first = 1504},
        {.what = HopRow::Stairs, .first = 1601},
        {.what = HopRow::Stairs, .first = 1613},
        {.what = HopRow::Stairs, .first = 1701},
        {.what = HopRow::Stairs, .first = 1773},
        {.what = HopRow::Pass, .first = 1405},
        {.what = HopRow::Pass, .first = 1503},
        {.what = HopRow::Pass, .first = 1603},
        {.what = HopRow::Pass, .first = 1775},
        {.what = HopRow::Aside, .first = 1414, .last = 1419},
        {.what = HopRow::Aside, .first = 1506, .last = 1515},
        {.what = HopRow::Aside, .first = 1614, .last = 1624},
    };
    for (int b = 1604; b <= 1607; ++b) {
      r.push_back({.what = HopRow::Gate, .first = b, .open = {{b + 4, EventDone}}});
    }
    for (int floor = 15; floor <= 17; ++floor) {
      for (const script::MemberRow& row : script::FloorMembers(floor)) {
        if (const auto* c = std::get_if<script::SealedCircle>(&row.member)) {
          r.push_back({.what = HopRow::Warp, .first = row.eventNo, .x = c->x, .y = c->y,
                       .open = {{c->guards[0], EventDone}}});
        }
        if (const auto* t = std::get_if<script::TeleportTile>(&row.member)) {
          r.push_back({.what = HopRow::Warp, .first = row.eventNo, .x = t->x, .y = t->y});
        }
      }
    }
    return r;
  }();
  return rows;
}

inline walk::HopOf HopOf() { return walk::HopsOf(HopRows()); }

// The states and party as floors 11-13 leave them: the standard set and the
// floor-10 arrival's arming, the four story events whose last arms 1406, the
// floor-13 scene that arms 1413, the six shard finds; floor 13's story done,
// its relay point set and its crystals spelling the stairs' code; the six
// old hands' 3000 battles; the party of floors 1-13 raised at the shrine;
// deepest floor 13.
inline void AsFloorThirteenLeavesIt(const Scenes& s) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  party.Load(kDataSlot);
  for (int n = 0; n < 3100; ++n) events.eventState[n] = EventOff;
  ArmStandardSet(events);
  const struct {
    int first, last;
  } kArmedBy1000[] = {{1400, 1404}, {1411, 1411}, {1414, 1421}, {1500, 1502}, {1504, 1504},
                      {1506, 1528}, {1600, 1602}, {1604, 1630}, {1700, 1774}};
  for (const auto& run : kArmedBy1000) {
    for (int n = run.first; n <= run.last; ++n) events.eventState[n] = EventArmed;
  }
  for (int n : {1000, 918, 1021, 1123, 1124, 324, 618, 774, 917, 1122, 1230}) events.eventState[n] = EventDone;
  // Floor 13: read, opened and seen; the crystals, the teleporter and its
  // tile, the stairs and the relay's twin stay armed.
  for (int n = 1300; n <= 1347; ++n) events.eventState[n] = EventDone;
  for (int n = 1311; n <= 1317; ++n) events.eventState[n] = EventOff;
  for (int n : kLitCrystals) events.eventState[n] = 1;
  for (int n : {1301, 1303, 1304, 1305, 1306, 1307, 1308, 1309, 1310, 1318, 1319, 1332}) {
    events.eventState[n] = EventArmed;
  }
  for (int n : {1406, 1413}) events.eventState[n] = EventArmed;
  for (int c : {2, 3, 4, 5, 7, 9, 10, 20, 21, 22}) script::JoinChara(events, c);
  floor_replay::RaiseJoined(*s.town, kLevel, kTp);
  for (int c : {0, 1, 2, 3, 4, 6}) party.Chara(c).battleCount = 500;
  party.deepestFloor = 13;
}

// The floor's start scene on the cell the party stands on: card and talk.
inline void Arrive(const Scenes& s, Walk& w, int floor) {
  for (int i = 0; i < 120 && !s.eventList->running; ++i) w.Frame(0);
  ASSERT_EQ(s.eventList->running, 1) << floor;
  w.Frames(90);
  w.Dump("floor" + std::to_string(floor) + "_event" + std::to_string(floor * 100) + "_card.png");
  w.Frames(100);
  w.Dump("floor" + std::to_string(floor) + "_event" + std::to_string(floor * 100) + "_talk.png");
  w.Settle();
  EXPECT_EQ(s.eventList->eventState[floor * 100], EventDone);
  EXPECT_EQ(s.party->deepestFloor, floor);
}

// Off the cell one step `away` and back onto it until the event there has
// started (a random battle on the way back takes the cell's look-up), its
// scene dumped and played out.
inline void BackOnto(const Scenes& s, Walk& w, int eventNo, char away, char back, const std::string& picture) {
  for (int tries = 0; tries < 8 && !(s.eventList->running && w.Started() == eventNo); ++tries) {
    w.Step(away);
    if (w.Busy()) w.Settle();
    w.Step(back);
    if (w.Busy() && !(s.eventList->running && w.Started() == eventNo)) w.Settle();
  }
  ASSERT_EQ(w.Started(), eventNo);
  ASSERT_EQ(s.eventList->running, 1);
  w.Frames(6);
  w.Dump(picture);
  w.Settle();
}

// Floors 14 to 17 from floor 14's arrival, as floor 13's stairs leave the
// party, to floor 17's relay point.
inline void PlayFloorsFourteenToSeventeen(const Scenes& s, Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  using Cell = std::pair<int, int>;
  auto at = [&] { return Cell(dungeon.GetX(), dungeon.GetY()); };

  // Floor 14: the arrival, the relay point past the stairs down, Kwellith
  // and Wembric, Selvinde, the chase, Torvish, the guardians, Sevrilla.
  Arrive(s, w, 14);
  w.Play(26, 11, "floor14_event1404_relay.png");
  EXPECT_EQ(events.eventState[1405], EventArmed);
  w.Play(34, 47, "floor14_event1403_kwellith.png", 200);
  w.Play(26, 23, "floor14_event1406_selvinde.png");
  EXPECT_EQ(party.joined[29], 1);
  EXPECT_EQ(events.eventState[1407], EventArmed);
  w.Play(44, 2, "floor14_event1407_chase.png");
  w.Play(11, 11, "floor14_event1408_chase.png");
  w.Play(44, 35, "floor14_event1409_chase.png");
  w.Play(44, 38, "floor14_event1410_jorrith.png");
  EXPECT_EQ(party.joined[26], 1);
  w.Play(16, 36, "floor14_event1411_torvish.png");
  EXPECT_EQ(events.eventState[1412], EventArmed);
  BackOnto(s, w, 1412, 'U', 'D', "floor14_event1412_torvish_joins.png");
  EXPECT_EQ(party.joined[28], 1);
  w.Play(2, 5, "floor14_event1420_guardian.png");
  w.Play(47, 26, "floor14_event1421_guardian.png");
  w.Play(2, 47, "floor14_event1413_sevrilla.png");
  EXPECT_EQ(events.eventState[1505], EventArmed);
  w.Climb(42, 45, "floor14_event1402_stairs.png");
  ASSERT_EQ(dungeon.floor, 15);

  // Floor 15: the arrival, the relay, two guardians, a circle each way,
  // Sevrilla's battle and join.
  Arrive(s, w, 15);
  w.Play(45, 47, "floor15_event1502_relay.png");
  EXPECT_EQ(events.eventState[1503], EventArmed);
  w.Play(32, 41, "floor15_event1526_guardian.png");
  w.Play(18, 22, "floor15_event1527_guardian.png");
  w.Play(27, 38, "floor15_event1520_circle.png");
  EXPECT_EQ(at(), Cell(27, 39));
  // Off the partner's cell away from the first circle, and back onto it.
  BackOnto(s, w, 1521, 'D', 'U', "floor15_event1521_circle_back.png");
  EXPECT_EQ(at(), Cell(27, 38));
  w.Play(2, 47, "floor15_event1505_sevrilla.png");
  EXPECT_EQ(party.joined[25], 1);
  w.Climb(23, 22, "floor15_event1504_stairs.png");
  ASSERT_EQ(dungeon.floor, 16);

  // Floor 16: the arrival, the relay, a block standing, the four orbs, the
  // boss through the lifted blocks.
  Arrive(s, w, 16);
  w.Play(22, 25, "floor16_event1602_relay.png");
  w.WalkTo(23, 27);
  w.Step('R');
  ASSERT_EQ(w.Started(), 1605);
  w.Frames(16);  // the white rising over the block
  w.Dump("floor16_event1605_block.png");
  w.Settle();
  EXPECT_EQ(at(), Cell(23, 27));
  w.Play(6, 6, "floor16_event1608_orb.png");
  w.Play(40, 13, "floor16_event1609_orb.png");
  w.Play(7, 35, "floor16_event1610_orb.png");
  w.Play(28, 48, "floor16_event1611_orb.png");
  for (int n = 1604; n <= 1611; ++n) EXPECT_EQ(events.eventState[n], EventDone) << n;
  w.Play(26, 21, "floor16_event1612_kwellith.png", 200);
  EXPECT_EQ(party.joined[30], 1);
  w.Climb(26, 20, "floor16_event1613_stairs.png");
  ASSERT_EQ(dungeon.floor, 17);

  // Floor 17: the arrival and the maze to the relay point past the stairs up.
  Arrive(s, w, 17);
  w.Play(25, 3, "floor17_event1774_relay.png");
  EXPECT_EQ(events.eventState[1775], EventArmed);
}

// The saved slot folder holds the story of floors 14 to 17.
inline void ExpectSavedSlot(const std::filesystem::path& slot) {
  floor_replay::ExpectSlotStates(slot,
                                 {1400, 1403, 1404, 1406, 1407, 1408, 1409, 1410, 1411, 1412, 1413, 1420, 1421, 1500,
                                  1502, 1505, 1526, 1527, 1600, 1602, 1604, 1605, 1606, 1607, 1608, 1609, 1610,
                                  1611, 1612, 1700, 1774},
                                 {1405, 1503, 1603, 1775});
}

}  // namespace floors14_17_story
