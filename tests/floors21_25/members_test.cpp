// The members of the shared templates on floors 21-25, checked against one
// another and against the event tables: stairs land beside their partner
// stairs or on the next floor's arrival, star gates and teleport pairs lead
// to each other, chests give what their notices say, guardians fight their
// own battles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <variant>

#include "../upper_floors/upper_floors_fixture.h"
#include "dungeon/event_placement.h"
#include "events/floor21/post_game_start.h"
#include "events/floor_members.h"
#include "party/equip.h"

namespace {

using script::MemberRow;
using Cell = std::pair<int, int>;

constexpr int kFirstFloor = 21;
constexpr int kLastFloor = 25;

// One placement row covers a range of event numbers that share a cell, and the first row that
// holds the number wins. A number without a row gives {-1, -1}.
Cell PlacedCell(int eventNo) {
  for (const EventPlacement& p : kFloorEventPlacements) {
    if (eventNo >= p.first && eventNo <= p.last) return {p.x, p.y};
  }
  return {-1, -1};
}
// Counts steps along the two axes, so 1 means directly beside and a diagonal neighbour is already
// 2 away.
int Distance(Cell a, Cell b) { return std::abs(a.first - b.first) + std::abs(a.second - b.second); }

// The event number alone picks the floor's table; the result is null when that table has no row
// for it.
const MemberRow* RowOf(int eventNo) {
  return script::FindMember(script::FloorMembers(script::FloorOfEvent(eventNo)), eventNo);
}
// Null both when the event has no row and when its row holds another template, so it also serves
// to ask whether a number is a T at all.
template <class T>
const T* As(int eventNo) {
  const MemberRow* row = RowOf(eventNo);
  return row != nullptr ? std::get_if<T>(&row->member) : nullptr;
}

// Every row of floors 21-25 whose template is T.
template <class T, class F>
void ForEach(F f) {
  for (int floor = kFirstFloor; floor <= kLastFloor; ++floor) {
    for (const MemberRow& row : script::FloorMembers(floor)) {
      // A return inside f, including the one a failed ASSERT makes, ends the work on this row
      // only; the remaining rows are still visited.
      if (const T* t = std::get_if<T>(&row.member)) f(row.eventNo, *t);
    }
  }
}

// ---- Stairs --------------------------------------------------------------------

TEST(PostGameRows, StairsUpLandOnTheNextArrivalAndStairsDownBesideTheStairsUp) {
  // The counts keep the test from passing on tables that have lost their stairs, since the checks
  // in the lambda run only for rows that exist.
  int up = 0;
  int down = 0;
  // Floor 20 and 26 lie outside this block: their cells are the ones the
  // area's neighbours place there.
  ForEach<script::Stairs>([&](int n, const script::Stairs& s) {
    SCOPED_TRACE(n);
    const int floor = script::FloorOfEvent(n);
    if (s.to.up) {
      ++up;
      EXPECT_EQ(s.to.floor, floor + 1);
      // A floor's arrival is the event numbered floor * 100, so the stairs up from floor 21 must
      // land on the cell of event 2200.
      EXPECT_EQ(Cell(s.to.x, s.to.y), PlacedCell(s.to.floor * 100)) << "not the arrival's cell";
      return;
    }
    ++down;
    EXPECT_EQ(s.to.floor, floor - 1);
    // Floor 21's stairs lead to floor 20, whose rows are not walked here; that landing is checked
    // against a fixed cell at the end of the test.
    if (s.to.floor < kFirstFloor) return;
    // The stairs up of the floor below that lead here.
    int partner = -1;
    // The partner is found by where it leads, not by its number: for stairs down from floor 23 it
    // is the stairs on floor 22 that go up to 23.
    for (const MemberRow& row : script::FloorMembers(s.to.floor)) {
      const auto* other = std::get_if<script::Stairs>(&row.member);
      if (other != nullptr && other->to.up && other->to.floor == floor) partner = row.eventNo;
    }
    ASSERT_NE(partner, -1);
    EXPECT_EQ(Distance({s.to.x, s.to.y}, PlacedCell(partner)), 1);
  });
  EXPECT_EQ(up, 5);
  EXPECT_EQ(down, 5);
  // Floor 21's way down lands beside floor 20's stairs up at (24, 6).
  EXPECT_EQ(Distance({As<script::Stairs>(2101)->to.x, As<script::Stairs>(2101)->to.y}, {24, 6}), 1);
}

// ---- Relay points ----------------------------------------------------------------

TEST(PostGameRows, EachRelayPointHasOneTwinOnItsCellThatWaitsForIt) {
  int relays = 0;
  ForEach<script::RelayPoint>([&](int n, const script::RelayPoint&) {
    ++relays;
    int twins = 0;
    ForEach<script::RelayTwin>([&](int twin, const script::RelayTwin&) {
      // Cells carry no floor, and the same coordinates can occur on several floors, so the floor
      // has to match as well.
      if (PlacedCell(twin) != PlacedCell(n) || script::FloorOfEvent(twin) != script::FloorOfEvent(n)) return;
      ++twins;
      // Relay and twin share a cell, so only the relay may be armed at the start.
      EXPECT_FALSE(post_game_start::IsArmedBy2100(twin)) << twin;
    });
    EXPECT_EQ(twins, 1) << n;
    EXPECT_TRUE(post_game_start::IsArmedBy2100(n)) << n;
  });
  EXPECT_EQ(relays, 4);
}

// ---- Star gates and teleports -------------------------------------------------------

TEST(PostGameRows, StarGatesComeInPairsLeadingOntoEachOther) {
  int gates = 0;
  ForEach<script::StarGate>([&](int n, const script::StarGate& g) {
    SCOPED_TRACE(n);
    ++gates;
    // Takes the next number if it is a star gate, otherwise the one before: 2102 finds 2103, and
    // 2103 falls back to 2102. This holds only while the numbers of two pairs do not touch.
    const int partner = As<script::StarGate>(n + 1) != nullptr ? n + 1 : n - 1;
    EXPECT_EQ(Distance(PlacedCell(n), PlacedCell(partner)), 1);
    const auto* other = As<script::StarGate>(partner);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Cell(g.x, g.y), PlacedCell(partner));
    EXPECT_EQ(g.threshold, other->threshold);
    EXPECT_EQ(g.bounded, 1);
  });
  EXPECT_EQ(gates, 4);
  EXPECT_EQ(As<script::StarGate>(2102)->threshold, 3);
  EXPECT_EQ(As<script::StarGate>(2203)->threshold, 4);
}

TEST(PostGameRows, ATeleportThatArmsItsWayBackAndThatWayLeadToEachOther) {
  int arms = 0;
  ForEach<script::TeleportTile>([&](int n, const script::TeleportTile& t) {
    // A negative arms means the teleport arms no other event, so it has no way back to check here.
    if (t.arms < 0) return;
    SCOPED_TRACE(n);
    ++arms;
    const auto* back = As<script::TeleportTile>(t.arms);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Cell(back->x, back->y), PlacedCell(n));
    // Floor 22's arm sets the party down on the relay point instead, a
    // few steps from the way back.
    const int relayOf2210 = 2208;
    EXPECT_EQ(Cell(t.x, t.y), PlacedCell(n == 2210 ? relayOf2210 : t.arms));
    // Only the arm stands armed at the start; the way back waits for it.
    EXPECT_TRUE(post_game_start::IsArmedBy2100(n));
    EXPECT_FALSE(post_game_start::IsArmedBy2100(t.arms));
  });
  EXPECT_EQ(arms, 3);
}

TEST(PostGameRows, Floor25sTeleportPairsAreTwoWay) {
  // Each even number pairs with the odd one after it: 2516 with 2517, and so on up to 2522 with
  // 2523.
  for (int n = 2516; n <= 2523; n += 2) {
    SCOPED_TRACE(n);
    const auto* a = As<script::TeleportTile>(n);
    const auto* b = As<script::TeleportTile>(n + 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Cell(a->x, a->y), PlacedCell(n + 1));
    EXPECT_EQ(Cell(b->x, b->y), PlacedCell(n));
  }
}

TEST(PostGameRows, Floor23sTeleportsSendTheCornersToTwoCells) {
  for (int n = 2307; n <= 2315; ++n) {
    const auto* t = As<script::TeleportTile>(n);
    ASSERT_NE(t, nullptr) << n;
    // The six teleports 2307 to 2312 lead to (24, 3), the three from 2313 to 2315 to (47, 47).
    EXPECT_EQ(Cell(t->x, t->y), n <= 2312 ? Cell(24, 3) : Cell(47, 47)) << n;
  }
}

// ---- Sealed circles -----------------------------------------------------------------

TEST(PostGameRows, SealedCirclesComeInPairsOnNeighbouringCellsWithOneSeal) {
  int circles = 0;
  ForEach<script::SealedCircle>([&](int n, const script::SealedCircle& c) {
    SCOPED_TRACE(n);
    ++circles;
    int partner = -1;
    // The partner is the circle standing on this floor where this one leads; the check below that
    // it leads back makes the link two-way.
    ForEach<script::SealedCircle>([&](int m, const script::SealedCircle&) {
      if (script::FloorOfEvent(m) == script::FloorOfEvent(n) && PlacedCell(m) == Cell(c.x, c.y)) partner = m;
    });
    ASSERT_NE(partner, -1);
    const auto* other = As<script::SealedCircle>(partner);
    EXPECT_EQ(Cell(other->x, other->y), PlacedCell(n));
    EXPECT_EQ(Distance(PlacedCell(n), PlacedCell(partner)), 1);
    // Compares the contents of the two guard lists; giving both ends makes lists of different
    // lengths unequal.
    EXPECT_TRUE(std::equal(c.guards.begin(), c.guards.end(), other->guards.begin(), other->guards.end()));
    EXPECT_TRUE(post_game_start::IsArmedBy2100(n));
    // A crest's circles name the crest of the guardian that holds it.
    const auto* guardian = c.guards.size() == 1 ? As<script::GuardianBattle>(c.guards[0]) : nullptr;
    if (guardian != nullptr) {
      const std::string named = c.refusal[1].line[0];
      const std::string told = guardian->pages[4].line[0];
      // Keeps the line up to and including the closing bracket, which the next line cuts off
      // again: "AB」CD" becomes "AB」" and then "AB". The lengths are in bytes, so the bracket's
      // size is taken from the string itself.
      const std::string crest = told.substr(0, told.find("」") + std::string("」").size());
      EXPECT_NE(named.find(crest.substr(0, crest.size() - std::string("」").size())), std::string::npos) << named;
    }
  });
  EXPECT_EQ(circles, 18);
}

// ---- Chests and guardians ------------------------------------------------------------

TEST(PostGameRows, SixtySevenChestsOfRealItemsOrTheirOwnPointsNotice) {
  int items = 0;
  int points = 0;
  ForEach<script::Chest>([&](int n, const script::Chest& c) {
    SCOPED_TRACE(n);
    EXPECT_EQ(c.chestY, script::kChestHigh);
    // This item number marks a chest of points, whose notice must show the amount it gives. Other
    // numbers must lie in 0 to kItemCount - 1, as they index the equipment columns.
    if (c.item == script::kSkillPointsItem) {
      ++points;
      char notice[64];
      std::snprintf(notice, sizeof notice, "SkillPts.%d獲得！", c.skillPts);
      EXPECT_STREQ(c.text, notice);
    } else {
      ++items;
      EXPECT_GE(c.item, 0);
      EXPECT_LT(c.item, kItemCount);
    }
    // 2316 and 2317 are placed but never armed.
    EXPECT_EQ(post_game_start::IsArmedBy2100(n), n != 2316 && n != 2317);
  });
  EXPECT_EQ(items, 41);
  EXPECT_EQ(points, 26);
}

TEST(PostGameRows, ChestItemsAreTheOnesTheirFiguresName) {
  const CEquip equip;
  const struct {
    int eventNo;
    // A pointer to one of the stat columns, so each case names the figure to look up for the
    // chest's item. 2272 is listed twice because both its attack and its defense are 100.
    int (CEquip::*column)[kItemCount];
    int value;
  } cases[] = {
      {2272, &CEquip::attack, 100}, {2272, &CEquip::defense, 100}, {2274, &CEquip::attack, 88},
      {2275, &CEquip::defense, 88}, {2327, &CEquip::hp, 88},       {2536, &CEquip::hp, 124},
      {2435, &CEquip::defense, 124}, {2533, &CEquip::magic, 124},  {2539, &CEquip::attack, 124},
  };
  for (const auto& c : cases) {
    const auto* chest = As<script::Chest>(c.eventNo);
    ASSERT_NE(chest, nullptr) << c.eventNo;
    EXPECT_EQ((equip.*c.column)[chest->item], c.value) << c.eventNo;
  }
}

TEST(PostGameRows, FourGuardiansEachWithItsOwnBattleAndCrest) {
  const struct {
    int eventNo;
    // The numbers skip 72, which is the battle Prasmoor's event fights on floor 24.
    int battleId;
    const char* crest;
  } cases[] = {{2111, 69, "ムスカリ"}, {2209, 70, "キュラス"}, {2406, 71, "ピラカンサ"}, {2505, 73, "シャガ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.eventNo);
    const auto* g = As<script::GuardianBattle>(c.eventNo);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->battle.battleId, c.battleId);
    EXPECT_STREQ(g->battle.music, "bgm3/戦闘10.OGG");
    // The crest is named before the fight and after it.
    EXPECT_NE(std::string(g->pages[1].line[1]).find(c.crest), std::string::npos);
    EXPECT_NE(std::string(g->pages[4].line[0]).find(c.crest), std::string::npos);
  }
}

// ---- Played through the factory -------------------------------------------------------

class PostGameMembersTest : public UpperFloorTest {
 protected:
  // Decide on the gate's notice, then the fade: where the party ends.
  Cell Cross(int eventNo, int facing) {
    const Cell from = PlacedCell(eventNo);
    dungeon.SetPosition(script::FloorOfEvent(eventNo), from.first, from.second);
    dungeon.facing = facing;
    system.work[0] = 0;
    events.eventState[eventNo] = EventArmed;
    ended = 0;
    // An event that does not start gives {-1, -1}, which no expected cell matches.
    if (Start(eventNo) == nullptr) return {-1, -1};
    for (int i = 0; i < 300 && !ended; ++i) Frame(i % 2 ? std::initializer_list<int>{} : std::initializer_list<int>{ButtonDecide});
    return {dungeon.x, dungeon.y};
  }
  void Stars(std::initializer_list<int> entries) {
    // Clears the entries left by an earlier call, so that a shorter list does not keep old stars
    // behind it.
    std::fill(std::begin(party.star), std::end(party.star), 0);
    int i = 0;
    for (int s : entries) party.star[i++] = s;
  }
};

TEST_F(PostGameMembersTest, ThreeBoundedStarsPassGate2102AndAnEntryOfTenDoesNotCount) {
  // Facing down from (24, 4): a refusal sets the party back on (24, 4).
  Stars({1, 1, 1});
  EXPECT_EQ(Cross(2102, FacingDown), Cell(24, 6));
  Stars({1, 1, 10});
  EXPECT_EQ(Cross(2102, FacingDown), Cell(24, 4));
  // The ten still adds nothing, but the entry after it is counted, which makes the three that gate
  // 2102 asks for.
  Stars({1, 1, 10, 1});
  EXPECT_EQ(Cross(2102, FacingDown), Cell(24, 6));
}

TEST_F(PostGameMembersTest, Gate2203NeedsFourStars) {
  // Facing up from the arrival at (24, 46): a refusal sets the party back.
  Stars({1, 1, 1});
  EXPECT_EQ(Cross(2203, FacingUp), Cell(24, 46));
  Stars({1, 1, 1, 1});
  EXPECT_EQ(Cross(2203, FacingUp), Cell(24, 44));
}

TEST_F(PostGameMembersTest, Circle2512RefusesUntilFloor22sGuardianIsBeaten) {
  // An event that is off refuses just as an armed one does; only EventDone opens the circle, and
  // the circle itself stays armed either way.
  for (int guardian : {EventOff, EventArmed, EventDone}) {
    SCOPED_TRACE(guardian);
    events.eventState[2209] = guardian;
    ASSERT_NE(StartAt(2512), nullptr);
    const std::string steps = PlaySteps(200);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(steps, guardian == EventDone ? "0 10 20 30 " : "0 100 110 ");
    EXPECT_EQ(Cell(dungeon.x, dungeon.y), guardian == EventDone ? Cell(24, 43) : Cell(25, 43));
    EXPECT_EQ(events.eventState[2512], EventArmed);
  }
}

TEST_F(PostGameMembersTest, Circle2260HintsUntilAllThreeSwitchesAreUsed) {
  for (int used = 2; used <= 3; ++used) {
    SCOPED_TRACE(used);
    // With used at 2, events 2257 and 2258 are done and 2259 is still armed, so one missing switch
    // is enough for the refusal, which here runs one step further, to 120.
    for (int i = 0; i < 3; ++i) events.eventState[2257 + i] = i < used ? EventDone : EventArmed;
    ASSERT_NE(StartAt(2260), nullptr);
    const std::string steps = PlaySteps(200);
    EXPECT_EQ(steps, used == 3 ? "0 10 20 30 " : "0 100 110 120 ");
    EXPECT_EQ(Cell(dungeon.x, dungeon.y), used == 3 ? Cell(24, 9) : Cell(24, 8));
  }
}

TEST_F(PostGameMembersTest, TheWayBackOfATeleportOpensOnItsFirstUse) {
  for (int arm : {2112, 2210, 2506}) {
    SCOPED_TRACE(arm);
    const int back = As<script::TeleportTile>(arm)->arms;
    // Set off first so that the armed state checked below comes from this use; the teleport itself
    // must stay armed for later trips.
    events.eventState[back] = EventOff;
    ASSERT_NE(StartAt(arm), nullptr);
    PlaySteps(200);
    EXPECT_EQ(ended, 1);
    const auto* t = As<script::TeleportTile>(arm);
    EXPECT_EQ(Cell(dungeon.x, dungeon.y), Cell(t->x, t->y));
    EXPECT_EQ(events.eventState[back], EventArmed);
    EXPECT_EQ(events.eventState[arm], EventArmed);
  }
}

}  // namespace
