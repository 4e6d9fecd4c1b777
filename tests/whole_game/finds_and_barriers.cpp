#include "finds_and_barriers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>

#include "../end_area/end_area_play.h"
#include "../floor_replay.h"
#include "../floors11_13/floors11_13_story.h"
#include "../floors14_17/floors14_17_story.h"
#include "../floors18_20/story.h"
#include "dungeon/event_states.h"
#include "events/floor_members.h"
#include "events/templates.h"
#include "party/cast.h"
#include "party/party.h"
#include "town/town.h"

namespace whole_game_test {

using walk::Hop;
using walk::HopRow;

namespace {

constexpr int kFinal = 46;
constexpr int kStrengthenedFinal = 68;


// One floor's visit: entered from the town at the gate's restart point
// `restart` (0: from the floor the last visit left the party on), then up or
// down the stairs at (upX, upY) where given; its chests opened in the order
// given, with the warps that lead to them (0 ends the list); then, where `hunt` names items (-1 none), random battles fought on
// the spot until each has dropped, resting through restart point
// `huntRestart`. On floor 13, where `code` is given, the crystals of the
// hall are set to it on the way around the ring and the teleporter taken to
// the code's landing first.
struct Visit {
  int floor = 0;
  int restart = 0;
  int upX = -1, upY = -1;
  int code = -1;
  std::array<int, 10> finds = {};
  std::array<int, 4> hunt = {-1, -1, -1, -1};
  int huntRestart = 0;
};

// The chests of the items the story's way left: one chest for each item
// that more than one chest holds, the nearer to the way.
constexpr Visit kLowerVisits[] = {
    {.floor = 1, .restart = 1, .finds = {118}, .hunt = {0, 12, -1, -1}, .huntRestart = 1},
    {.floor = 2, .restart = 2, .finds = {219}},
    {.floor = 3, .restart = 3, .finds = {318, 321}},
    {.floor = 4, .upX = 24, .upY = 9, .finds = {425}},
    {.floor = 5, .restart = 6, .finds = {521}, .hunt = {33, -1, -1, -1}, .huntRestart = 6},
    {.floor = 6, .upX = 18, .upY = 33, .finds = {608, 609, 611}},
    {.floor = 7, .upX = 48, .upY = 9, .finds = {765, 766, 768}},
    {.floor = 8, .upX = 24, .upY = 0, .finds = {813, 814}},
    {.floor = 9, .restart = 8, .finds = {909, 912}},
    {.floor = 10, .upX = 24, .upY = 11, .finds = {1023, 1027, 1026}},
};

constexpr Visit kUpperVisits[] = {
    // Floor 11 has no restart point: down from floor 12's and back up.
    {.floor = 11, .restart = 10, .upX = 23, .upY = 25, .finds = {1133, 1137, 1140}},
    {.floor = 12, .upX = 23, .upY = 25, .finds = {1239, 1240}},
    {.floor = 13, .restart = 11, .finds = {1339}},
    // Chests 30 and 59, and the landing of 64.
    {.floor = 13, .restart = 11, .code = 59, .finds = {1343, 1342, 1344}},
    {.floor = 13, .restart = 11, .code = 64, .finds = {1347, 1346}},
    {.floor = 14, .restart = 12, .finds = {1418}},
    {.floor = 15, .restart = 13, .finds = {1507, 1513}},
    {.floor = 16, .restart = 14, .finds = {1614, 1616, 1617, 1618, 1622, 1624}},
    {.floor = 17, .restart = 15, .hunt = {71, -1, -1, -1}, .huntRestart = 15},
    {.floor = 18, .restart = 16, .finds = {1812}},
    // Chest 1919 lies past the outbound warp at 1,15: its return tile, which
    // the outbound one arms, leads there.
    {.floor = 19, .upX = 24, .upY = 48, .finds = {1921, 1922, 1930, 1931, 1907, 1919}},
    // Floor 20's chests by the stairs from floor 19: from its restart point
    // the way there crosses the barriers' talks.
    {.floor = 20, .upX = 24, .upY = 39, .finds = {2012, 2017}},
};

// Floor 20's four items that no chest holds: only its own enemies drop them.
constexpr Visit kLastVisit = {.floor = 20, .restart = 17, .hunt = {92, 96, 97, 98}, .huntRestart = 17};

bool IsChest(int n) {
  const script::MemberRow* row = script::FindMember(script::FloorMembers(n / 100), n);
  return row != nullptr && std::holds_alternative<script::Chest>(row->member);
}

bool AllFound(const CParty& party, const std::array<int, 4>& items) {
  for (int item : items) {
    if (item >= 0 && party.itemSeen[item] == 0) return false;
  }
  return true;
}

// Floor 13's crystals set to `code` (crystal k its bit k - 1) from its
// restart point, and its teleporter taken from there.
void TeleportByCode(const Scenes& s, walk::Walk& w, int code) {
  CEventList& events = *s.eventList;
  constexpr int kRestartX = 25, kRestartY = 19;
  std::array<int, floors11_13_story::kLastCrystal - floors11_13_story::kFirstCrystal + 1> wanted{};
  for (size_t k = 0; k < wanted.size(); ++k) wanted[k] = code >> k & 1;
  floors11_13_story::HallWalk hall(s, w, wanted);
  for (size_t k = 0; k < wanted.size(); ++k) {
    if (events.eventState[floors11_13_story::kFirstBit + k] == wanted[k]) continue;
    const int at = events.eventLocation[floors11_13_story::kFirstCrystal + k];
    hall.WalkTo(at / 100 % 100, at % 100);
    if (::testing::Test::HasFatalFailure()) return;
  }
  hall.WalkTo(kRestartX, kRestartY);
  if (::testing::Test::HasFatalFailure()) return;
  w.Play(25, 25, "floor13_teleporter_" + std::to_string(code) + ".png");
  const std::pair<int, int> landing = floors14_17_story::TeleporterLanding(events);
  EXPECT_EQ(s.dungeon->GetX(), landing.first);
  EXPECT_EQ(s.dungeon->GetY(), landing.second);
}

// A hunt's random battles: fought where an enemy may drop an item not yet
// found, else left at the first command by escape.
walk::Walk::Order HuntOrder(const CBattle& b) {
  if (b.battleId != 0) return {};
  for (const auto& e : b.enemy) {
    if (e != nullptr && e->dropItem != kNoItem && e->dropChance > 0 && b.party->itemSeen[e->dropItem] == 0) return {};
  }
  return {.command = CommandEscape};
}

void PlayVisit(const Scenes& s, walk::Walk& w, const Visit& v, bool first) {
  CDungeon& dungeon = *s.dungeon;
  CEventList& events = *s.eventList;
  const std::string floor = "floor" + std::to_string(v.floor);
  SCOPED_TRACE(floor);
  if (first) {
    LoadAndEnter(s, w, v.restart);
  } else if (v.restart > 0) {
    w.TownLeg(v.restart);
    if (::testing::Test::HasFatalFailure()) return;
    w.Settle();
  }
  if (::testing::Test::HasFatalFailure()) return;
  if (v.upX >= 0) w.Climb(v.upX, v.upY, floor + "_stairs_finds.png");
  if (::testing::Test::HasFatalFailure()) return;
  if (v.code >= 0) TeleportByCode(s, w, v.code);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(dungeon.floor, v.floor);
  bool dumped = false;
  for (int n : v.finds) {
    if (n == 0) break;
    // A chest the way of an earlier span opened is not visited again.
    if (IsChest(n) && events.eventState[n] == EventDone) continue;
    const int at = events.eventLocation[n];
    ASSERT_EQ(at / 10000, v.floor) << n;
    ASSERT_EQ(events.eventState[n], EventArmed) << n;
    // One chest of a floor shown: the others play the same frames.
    if (!dumped) {
      w.Play(at / 100 % 100, at % 100, floor + "_event" + std::to_string(n) + "_chest.png");
      dumped = true;
    } else {
      w.WalkTo(at / 100 % 100, at % 100);
      w.Settle();
    }
    if (::testing::Test::HasFatalFailure()) return;
    if (IsChest(n)) {
      EXPECT_EQ(events.eventState[n], EventDone) << n;
    }
  }
  if (v.hunt[0] >= 0) {
    CParty& party = *s.party;
    // Each member in front counts every battle met; the party, those won.
    const CChara& first = party.Chara(party.formation[0]);
    const int frames = w.FrameCount(), met = first.battleCount, won = party.battleCount;
    w.orders = HuntOrder;
    FightUntil(s, w, [&party, &v] { return AllFound(party, v.hunt); }, v.huntRestart);
    w.orders = nullptr;
    if (::testing::Test::HasFatalFailure()) return;
    std::printf("%s's drops found in %d frames: %d battles met, %d won\n", floor.c_str(), w.FrameCount() - frames,
                first.battleCount - met, party.battleCount - won);
  }
}

void PlayVisits(const Scenes& s, walk::Walk& w, std::span<const Visit> visits) {
  bool first = true;
  for (const Visit& v : visits) {
    PlayVisit(s, w, v, first);
    if (::testing::Test::HasFatalFailure()) return;
    first = false;
  }
}

// The final event from the cell below its own, played to the town, the
// stars it gives checked.
void PlayTheEndingAgain(const Scenes& s, walk::Walk& w, int battleId) {
  w.WalkTo(24, 5);
  if (::testing::Test::HasFatalFailure()) return;
  floors18_20_story::PlayTheEnding(s, w, battleId);
}

// How a player fights the strengthened final battle. Its boss sheds a phase
// at each loss of a million hit points, summoning a guard at each of the
// first three; from the third on (the third guard stands in slot 3) its own
// hit points are raised back to a million for each guard standing, so the
// guards fall first, the boss after them. Hembrel takes Calvessa's place on
// Calvessa's first turn and the place of any member who falls while she
// waits; the mages cast the spells that count no defence, Quenlith and
// Tolvanne strike with theirs, and a member short of SP focuses, as on
// floor 30.
walk::Walk::Order StrengthenedFinalOrder(const CBattle& b) {
  if (b.battleId != kStrengthenedFinal) return {};
  int target = 0;
  if (b.enemy[0] == nullptr || b.enemy[3] != nullptr) {
    for (int slot : {1, 2, 3, 0}) {
      if (b.enemy[slot] != nullptr) {
        target = slot;
        break;
      }
    }
  }
  return end_area_play::PartyOrder(b, target, target);
}

// At the mansion, the party the orders above are for: Calvessa, Drubelle,
// Quenlith and Tolvanne in front, Hembrel first in reserve.
void FormTheFinalParty(const Scenes& s, walk::Walk& w) {
  constexpr int kFront[] = {cast::kCalvessa, cast::kDrubelle, cast::kQuenlith, cast::kTolvanne};
  const int* formation = s.party->formation;
  for (int slot = 0; slot < kFrontSlots; ++slot) {
    if (formation[slot] != kFront[slot]) PutInFront(s, w, slot, kFront[slot]);
    if (::testing::Test::HasFatalFailure()) return;
  }
  if (formation[end_area_play::kReserve] != cast::kHembrel) PutInFront(s, w, end_area_play::kReserve, cast::kHembrel);
}

}  // namespace

walk::HopOf EveryFloorHops() {
  const walk::HopOf low = walk::HopsOf(kFloorsOneTwo, {Hop::Aside});
  const walk::HopOf middle = FloorsElevenToThirteenHops();
  const walk::HopOf upper = floors14_17_story::HopOf();
  const walk::HopOf top = walk::HopsOf(floors18_20_story::kHops);
  return [=](const CEventList& events, int n) -> Hop {
    if (n < 300) return low(events, n);
    if (n < 500) return FloorsThreeToSixHop(events, n);
    // Floor 13 by both blocks' rows: the chests and notes of its story's,
    // the teleporter and its tile of the climb's.
    if (n >= 1300 && n < 1400 && upper(events, n).what != Hop::Block) return upper(events, n);
    if (n < 1400) return middle(events, n);
    if (n < 1800) return upper(events, n);
    if (const std::optional<Hop> hop = GateOrTileHop(events, n / 100, n)) return *hop;
    return top(events, n);
  };
}

void PlayTheLowerFinds(const Scenes& s, walk::Walk& w) {
  PlayVisits(s, w, kLowerVisits);
  if (::testing::Test::HasFatalFailure()) return;
  floor_replay::HomeAndSave(s, w, 1);
}

void PlayTheUpperFinds(const Scenes& s, walk::Walk& w) {
  PlayVisits(s, w, kUpperVisits);
  if (::testing::Test::HasFatalFailure()) return;
  floor_replay::HomeAndSave(s, w, 1);
}

void PlayTheLastFinds(const Scenes& s, walk::Walk& w) {
  CParty& party = *s.party;
  PlayVisit(s, w, kLastVisit, true);
  if (::testing::Test::HasFatalFailure()) return;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(party.itemSeen[i], 1) << "item " << i << " not found";
  // Rested, the fallen back in the formation, before the final battle.
  w.TownLeg(floors18_20_story::kFloor20Restart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  PlayTheEndingAgain(s, w, kFinal);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(party.star[2], 1);
  floor_replay::SaveAtTheRecordHouse(s, w, 1);
}

void EnterFloorTwentyAsTheFinalParty(const Scenes& s, walk::Walk& w) {
  LoadToTheTown(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  FormTheFinalParty(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  walk::EnterAtRestart(s, w, floors18_20_story::kFloor20Restart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  ASSERT_EQ(s.dungeon->floor, 20);
}

void PlayTheBarriers(const Scenes& s, walk::Walk& w) {
  CEventList& events = *s.eventList;
  CParty& party = *s.party;
  EnterFloorTwentyAsTheFinalParty(s, w);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(script::CountStars(party, 0), 5);
  // Each talk takes its barrier down, and a second run would put it back.
  // The first is reached through the gates of two stars, the last from the
  // way below; past it the gates of five and four stars lead to the pocket
  // of the other two, whose only other way out is the last talk's cell:
  // the party goes home from there.
  const struct {
    int eventNo, x, flag;
  } kTalks[] = {{2042, 27, 2046}, {2045, 21, 2049}, {2044, 23, 2048}, {2043, 25, 2047}};
  for (const auto& t : kTalks) {
    w.Play(t.x, 25, "floor20_event" + std::to_string(t.eventNo) + "_barrier.png");
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(events.eventState[t.flag], 1) << t.eventNo;
  }
  w.TownLeg(floors18_20_story::kFloor20Restart);
  if (::testing::Test::HasFatalFailure()) return;
  w.Settle();
  w.orders = StrengthenedFinalOrder;
  PlayTheEndingAgain(s, w, kStrengthenedFinal);
  w.orders = nullptr;
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(party.star[5], 1);
  EXPECT_EQ(party.joined[32], 1);
  EXPECT_EQ(party.joined[33], 1);
  floor_replay::SaveAtTheRecordHouse(s, w, 1);
}

}  // namespace whole_game_test
