// The story of floors 11 to 13 as the play-throughs walk it: what each
// event's cell does to a walk, the state floor 10's stairs leave, and the
// scenes in the story's order with what each must leave.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "../upper_floors/upper_story.h"
#include "../walk.h"
#include "events/binary_teleporter.h"
#include "events/floor_members.h"
#include "party/party.h"

namespace floors11_13_story {

using walk::HopRow;
using walk::Walk;

// The landing the crystals' code sends the teleporter to, as its script
// reads it.
inline std::pair<int, int> TeleporterLanding(const CEventList& events) {
  for (const script::MemberRow& row : script::FloorMembers(13)) {
    if (const auto* t = std::get_if<script::BinaryTeleporter>(&row.member)) {
      const script::CodeLanding* l = script::LandingOfCode(*t, script::TeleporterCode(events, *t));
      return {l->x, l->y};
    }
  }
  return {25, 25};
}

// Stairs are declined on the way; barriers let the party by at their value;
// chests, shards, memos and the lounging scene after the boss are played on
// the way only where no other way is left; the crystals, the teleporter and
// every scene wait for their own leg.
inline constexpr HopRow kHops[] = {
    {.what = HopRow::Stairs, .first = 1100, .last = 1111},
    // The red switch stands in the corridor to the terminal's dead end: the
    // way back presses it again.
    {.what = HopRow::Aside, .first = 1112},
    {.what = HopRow::Gate, .first = 1113, .open = {{1202, 1}}},
    {.what = HopRow::Gate, .first = 1114, .last = 1116, .open = {{1201, 1}}},
    {.what = HopRow::Gate, .first = 1117, .open = {{1202, 1}}},
    {.what = HopRow::Gate, .first = 1118, .open = {{1200, 0}}},
    {.what = HopRow::Gate, .first = 1119, .open = {{1200, 1}}},
    {.what = HopRow::Gate, .first = 1120, .open = {{1200, 0}}},
    {.what = HopRow::Aside, .first = 1122},
    {.what = HopRow::Aside, .first = 1126, .last = 1141},
    {.what = HopRow::Stairs, .first = 1203, .last = 1208},
    {.what = HopRow::Gate, .first = 1210, .open = {{1200, 1}}},
    {.what = HopRow::Gate, .first = 1211, .open = {{1201, 1}}},
    {.what = HopRow::Gate, .first = 1213, .open = {{1200, 0}}},
    {.what = HopRow::Gate, .first = 1214, .open = {{1200, 1}}},
    {.what = HopRow::Gate, .first = 1215, .open = {{1202, 1}}},
    {.what = HopRow::Gate, .first = 1216, .open = {{1201, 1}}},
    {.what = HopRow::Gate, .first = 1217, .open = {{1201, 0}}},
    {.what = HopRow::Gate, .first = 1219, .open = {{1202, 0}}},
    {.what = HopRow::Gate, .first = 1220, .open = {{1200, 0}}},
    {.what = HopRow::Aside, .first = 1225},
    {.what = HopRow::Stairs, .first = 1226},
    {.what = HopRow::Pass, .first = 1228},
    {.what = HopRow::Aside, .first = 1230},
    {.what = HopRow::Aside, .first = 1233, .last = 1240},
    {.what = HopRow::Stairs, .first = 1301},
    {.what = HopRow::Pass, .first = 1303},
    {.what = HopRow::Aside, .first = 1320, .last = 1331},
    {.what = HopRow::Stairs, .first = 1332},
    {.what = HopRow::Aside, .first = 1334, .last = 1347},
};

inline walk::HopOf HopOf() {
  const walk::HopOf mine = walk::HopsOf(kHops);
  return [mine](const CEventList& events, int n) {
    return n < 1100 ? upper_story::HopOf(events, n) : mine(events, n);
  };
}

// ---- Floor 13's hall ----------------------------------------------------------

// The seven crystals stand on the hall's ring, so the ways across the hall
// step onto them: each crossing plays the crystal, which is asked to switch
// only when its bit differs from `wanted` (crystal k at k - 1) and left as it
// is otherwise.
inline constexpr int kFirstCrystal = 1304;
inline constexpr int kLastCrystal = 1310;
inline constexpr int kFirstBit = 1311;
inline constexpr int kWantedBits[] = {1, 0, 1, 1, 0, 0, 1};  // code 77

class HallWalk {
 public:
  // `wanted`: the bit of each crystal, as kWantedBits.
  HallWalk(const Scenes& s, Walk& w, std::span<const int> wanted = kWantedBits)
      : s_(s), w_(w), hops_(HopOf()), wanted_(wanted) {}

  // To (x, y) over the crystals; an event armed there plays out.
  void WalkTo(int x, int y) {
    CDungeon& dungeon = *s_.dungeon;
    for (int guard = 0; guard < 2000; ++guard) {
      if (w_.Busy()) {
        PlayOut();
        continue;
      }
      if (dungeon.GetX() == x && dungeon.GetY() == y) return;
      unsigned char masks[kMapCells];
      for (int cy = 0; cy < kMapSize; ++cy) {
        for (int cx = 0; cx < kMapSize; ++cx) masks[cy * kMapSize + cx] = static_cast<unsigned char>(dungeon.trueMap[cy][cx]);
      }
      const std::string path = walk::PathOn(masks, dungeon.GetX(), dungeon.GetY(), x, y, [this](int cx, int cy) {
        const int n = w_.ArmedAt(cx, cy);
        if (n >= kFirstCrystal && n <= kLastCrystal) return walk::Hop{walk::Hop::Pass};
        return n < 0 ? walk::Hop{walk::Hop::Pass} : hops_(*s_.eventList, n);
      }, true);
      ASSERT_FALSE(path.empty()) << "no way from " << dungeon.GetX() << "," << dungeon.GetY() << " to " << x << "," << y;
      w_.Step(path[0]);
    }
    FAIL() << "never reached " << x << "," << y;
  }

 private:
  // A crystal under the party is played to its wanted bit; anything else is
  // the walk's to settle.
  void PlayOut() {
    CEventList& events = *s_.eventList;
    const int n = w_.ArmedAt(s_.dungeon->GetX(), s_.dungeon->GetY());
    if (!(events.running && n >= kFirstCrystal && n <= kLastCrystal && !s_.battle->IsActive())) {
      w_.Settle();
      return;
    }
    const int bit = kFirstBit + n - kFirstCrystal;
    const bool toggle = events.eventState[bit] != wanted_[n - kFirstCrystal];
    for (int i = 0; i < 2000 && events.running; ++i) {
      if (events.currentEvent->step == 50) {
        w_.Frame(toggle ? kPadButton1 : kPadButton2);
      } else {
        w_.Frame(i % 2 ? kPadButton1 : 0);
      }
    }
    w_.Settle();
  }
  const Scenes& s_;
  Walk& w_;
  walk::HopOf hops_;
  std::span<const int> wanted_;
};

// The states and party as the play-through of floors 7 to 10 leaves them,
// on floor 11's landing: floor 10's arrival has armed floors 11 to 13, the
// blue switch is on, floor 10's terminal and the souls' scenes of floors 9
// and 10 are done, and Hembrel and Pirrow have fought past 200 battles. The
// cell is not yet looked up, as floor 10's stairs leave it.
inline void FloorElevenAsTheStoryLeavesIt(const Scenes& s) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  upper_story::FloorSevenAsTheStoryLeavesIt(s);
  constexpr struct {
    int first, last;
  } kArmedByTheArrival[] = {{1002, 1017}, {1021, 1035}, {1100, 1141}, {1203, 1224}, {1226, 1227}, {1229, 1230}, {1233, 1240},
                            {1300, 1302}, {1304, 1310}, {1318, 1332}, {1334, 1347}};
  for (const auto& run : kArmedByTheArrival) {
    for (int n = run.first; n <= run.last; ++n) events.eventState[n] = EventArmed;
  }
  for (int n : {700, 704, 705, 760, 761, 763, 773, 800, 803, 804, 805, 806, 900, 908, 918, 1000, 1017, 1018, 1021}) {
    events.eventState[n] = EventDone;
  }
  for (int n = 1200; n <= 1202; ++n) events.eventState[n] = 0;
  events.eventState[1202] = 1;
  for (int n = 1311; n <= 1317; ++n) events.eventState[n] = 0;
  // Pirrow has joined on floor 1; a slot keeps the records of the joined.
  script::JoinChara(events, 5);
  party.Chara(4).battleCount = 250;
  party.Chara(5).battleCount = 250;
  party.deepestFloor = 10;
}

// Floors 11 to 13 from floor 11's landing to the pocket of floor 13's
// stairs up.
inline void PlayFloorsElevenToThirteen(const Scenes& s, Walk& w) {
  CDungeon& dungeon = *s.dungeon;
  CEventList& events = *s.eventList;
  CParty& party = *s.party;

  // Floor 11: Hembrel's sighting, the shard, Sevrilla, a barrier that
  // pushes back while red is OFF; then the terminal's dead end, entered by
  // Pirrow's hole and the red switch and left by the stairs down and back up.
  w.Play(43, 8, "floor11_event1123_sighting.png");
  EXPECT_EQ(events.eventState[1123], EventDone);
  EXPECT_EQ(events.eventState[1406], EventOff);  // Pirrow's sighting is still to come
  w.Play(22, 15, "floor11_event1122_shard.png");
  EXPECT_EQ(events.eventState[1122], EventDone);
  w.Play(20, 11, "floor11_event1125_sevrilla.png");
  EXPECT_EQ(events.eventState[1232], EventArmed);
  w.WalkTo(18, 11);
  w.Step('L');
  EXPECT_EQ(w.Started(), 1119);
  w.Frames(20);
  w.Dump("floor11_event1119_barrier.png");
  w.Settle();
  EXPECT_EQ(dungeon.GetX(), 18);
  EXPECT_EQ(dungeon.GetY(), 11);
  w.Play(13, 31, "floor11_event1124_black_cat.png");
  EXPECT_EQ(events.eventState[1124], EventDone);
  EXPECT_EQ(events.eventState[1406], EventArmed);  // the last of the four sightings
  w.Play(17, 34, "floor11_event1112_red_switch.png");
  EXPECT_EQ(events.eventState[1200], 1);
  w.Play(17, 30, "floor11_event1121_terminal.png", 110);
  EXPECT_EQ(events.eventState[1121], EventDone);
  w.Climb(32, 37, "floor11_event1111_stairs.png");
  ASSERT_EQ(dungeon.floor, 10);
  w.Climb(32, 36, "floor10_event1005_stairs.png");
  ASSERT_EQ(dungeon.floor, 11);
  w.Climb(44, 47, "floor11_event1104_stairs.png");
  ASSERT_EQ(dungeon.floor, 12);
  EXPECT_EQ(party.deepestFloor, 12);

  // Floor 12: the green and blue switches, the two terminals, the door,
  // the boss, the relay point and Sevrilla again; up to floor 13.
  // The two switches stand one after the other in the corridor north.
  w.Play(44, 34, "floor12_event1209_green_switch.png");
  EXPECT_EQ(events.eventState[1201], 1);
  w.Play(44, 32, "floor12_event1212_blue_switch.png");
  EXPECT_EQ(events.eventState[1202], 0);
  w.Play(0, 33, "floor12_event1222_terminal.png", 110);
  w.Play(4, 49, "floor12_event1223_terminal.png", 110);
  w.Play(25, 20, "floor12_event1221_door.png", 110);
  EXPECT_EQ(events.eventState[1221], EventDone);
  w.Play(25, 16, "floor12_event1224_boss.png");
  EXPECT_EQ(events.eventState[1224], EventDone);
  EXPECT_EQ(events.eventState[1225], EventArmed);
  EXPECT_EQ(party.joined[21], 1);
  EXPECT_EQ(party.joined[22], 1);
  w.Play(32, 45, "floor12_event1227_relay.png");
  EXPECT_EQ(events.eventState[1228], EventArmed);
  w.Play(15, 12, "floor12_event1232_sevrilla.png");
  EXPECT_EQ(events.eventState[1333], EventArmed);
  w.Climb(25, 9, "floor12_event1226_stairs.png");
  ASSERT_EQ(dungeon.floor, 13);

  // Floor 13: the arrival, the relay point, a memo, Sevrilla's song, the
  // crystals set to 77 and the teleporter to the stairs' pocket.
  for (int i = 0; i < 120 && !events.running; ++i) w.Frame(0);
  ASSERT_EQ(events.running, 1);
  w.Frames(90);
  w.Dump("floor13_arrival_card.png");
  w.Settle();
  EXPECT_EQ(events.eventState[1300], EventDone);
  EXPECT_EQ(party.deepestFloor, 13);
  HallWalk hall(s, w);
  hall.WalkTo(25, 19);
  EXPECT_EQ(events.eventState[1302], EventDone);
  EXPECT_EQ(events.eventState[1303], EventArmed);
  hall.WalkTo(45, 8);
  EXPECT_EQ(events.eventState[1333], EventDone);
  EXPECT_EQ(events.eventState[1413], EventArmed);
  hall.WalkTo(6, 35);  // a memo
  for (int n = kFirstCrystal; n <= kLastCrystal; ++n) {
    const int code = events.eventLocation[n] % 10000;
    hall.WalkTo(code / 100, code % 100);
  }
  for (int k = 0; k < 7; ++k) EXPECT_EQ(events.eventState[kFirstBit + k], kWantedBits[k]) << kFirstBit + k;
  hall.WalkTo(25, 26);
  w.Play(25, 25, "floor13_event1318_teleporter.png", 30);
  EXPECT_EQ(dungeon.GetX(), 25);
  EXPECT_EQ(dungeon.GetY(), 6);
}

}  // namespace floors11_13_story
