// The members of the shared templates on floors 14-17, run through the
// factory: stairs, relay points, chests, crest guardians and their circles,
// the warp pair of floor 15, the blocks of floor 16 and the warp maze of
// floor 17. Their figures are checked against one another and against the
// event tables.
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "../events/cell_script_fixture.h"
#include "events/floor_members.h"

namespace {

using Cell = CellScriptTest::Cell;

// Shares the fixture's event table, party and dungeon among the tests of every template; each test
// sets the states it depends on itself.
class Floors14To17Members : public CellScriptTest {};

// Takes the floor from the event number by integer division, 1526 / 100 giving 15, and searches
// that floor's rows. The result is null both when no row has the number and when the row holds
// another template, so a non-null result also proves the template's type.
template <typename T>
const T* RowOf(int eventNo) {
  const script::MemberRow* row = script::FindMember(script::FloorMembers(eventNo / 100), eventNo);
  return row != nullptr ? std::get_if<T>(&row->member) : nullptr;
}

// ---- Stairs ---------------------------------------------------------------------

constexpr int kStairs[] = {1401, 1402, 1501, 1504, 1601, 1613, 1701, 1773};
// The stairs up that the stairs down of floors 14-17 lead back beside.
constexpr int kStairsUpBelow[] = {1332, 1402, 1504, 1613};

// Checks each staircase's row against the event table first, then plays it and compares where the
// party ends up with that same row. The direction flag chooses which landing rule applies.
TEST_F(Floors14To17Members, StairsUpLandOnTheArrivalAboveAndLookItUpStairsDownLandBesideTheStairsUpBelow) {
  for (int n : kStairs) {
    SCOPED_TRACE(n);
    const script::Stairs* stairs = RowOf<script::Stairs>(n);
    ASSERT_NE(stairs, nullptr);
    const int from = n / 100;
    const int up = stairs->to.up;
    EXPECT_EQ(stairs->to.floor, from + (up ? 1 : -1));
    EXPECT_EQ(events.eventSymbol[n], up ? SymbolStairsUp : SymbolStairsDown);
    ASSERT_NE(StartOnCell(n), nullptr);
    EXPECT_EQ(Script().lastImage, 0);
    Frame({ButtonDecide});
    // Decide has already answered the question, so the 72 frames count only what follows the
    // answer and need no further button.
    EXPECT_EQ(RunToEnd({}), 72);
    EXPECT_EQ(dungeon.floor, stairs->to.floor);
    const Cell landing(dungeon.x, dungeon.y);
    EXPECT_EQ(landing, Cell(stairs->to.x, stairs->to.y));
    // Going up leaves the landing cell still to be looked up, which lets the arrival scene there
    // start. Going down marks it as checked, so nothing on the landing cell starts by itself.
    EXPECT_EQ(dungeon.cellChecked, up ? 0 : 1);
    EXPECT_EQ(dungeon.facing, FacingDown);
    EXPECT_EQ(events.eventState[n], EventArmed);
    // Stairs 1773 lead to floor 18, beyond the floors covered here, so their landing is left out
    // of this comparison and given as plain coordinates in the next test.
    if (up && stairs->to.floor <= 17) {
      EXPECT_EQ(landing, CellOf(stairs->to.floor * 100));
    }
    if (!up) {
      // Beside the stairs up of the floor below, which lead back here.
      bool beside = false;
      // A match must lie on the floor landed on, lead up to the floor just left and be exactly one
      // step away, counted as the sum of both axis distances. For 1401 that can only be 1332: the
      // stairs go down to floor 13, and 1332 must lead back up to 14.
      for (int m : kStairsUpBelow) {
        const script::Stairs* back = RowOf<script::Stairs>(m);
        ASSERT_NE(back, nullptr) << m;
        const Cell c = CellOf(m);
        const int d = std::abs(c.first - landing.first) + std::abs(c.second - landing.second);
        beside = beside || (FloorOf(m) == stairs->to.floor && back->to.up && back->to.floor == from && d == 1);
      }
      EXPECT_TRUE(beside);
    }
  }
}

// Gives the landings as fixed coordinates, so a wrong figure in a row is caught here even though
// the test above, which compares the party with that same row, would accept it.
TEST_F(Floors14To17Members, TheWayUpFromFourteenAndOutOfSeventeen) {
  ASSERT_NE(StartOnCell(1402), nullptr);
  Frame({ButtonDecide});
  RunToEnd({});
  EXPECT_EQ(dungeon.floor, 15);
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), Cell(42, 46));
  EXPECT_EQ(dungeon.cellChecked, 0);
  ASSERT_NE(StartOnCell(1773), nullptr);
  Frame({ButtonDecide});
  RunToEnd({});
  EXPECT_EQ(dungeon.floor, 18);
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), Cell(25, 6));
  EXPECT_EQ(dungeon.cellChecked, 0);
  // Floor 17's stairs down land on the boss's cell of floor 16 without
  // starting it.
  ASSERT_NE(StartOnCell(1701), nullptr);
  Frame({ButtonDecide});
  RunToEnd({});
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), CellOf(1612));
  EXPECT_EQ(dungeon.cellChecked, 1);
}

// One frame with cancel must be enough to end the script, with floor and cell untouched.
TEST_F(Floors14To17Members, CancelAtTheQuestionLeavesThePartyOnTheStairs) {
  ASSERT_NE(StartOnCell(1504), nullptr);
  Frame({ButtonCancel});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(dungeon.floor, 15);
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), CellOf(1504));
}

// ---- Relay points ---------------------------------------------------------------

TEST_F(Floors14To17Members, EachRelayPointIsDoneOnceAndArmsTheTwinOnItsCell) {
  for (int n : {1404, 1502, 1602, 1774}) {
    SCOPED_TRACE(n);
    ASSERT_NE(RowOf<script::RelayPoint>(n), nullptr);
    ASSERT_NE(RowOf<script::RelayTwin>(n + 1), nullptr);
    EXPECT_EQ(CellOf(n + 1), CellOf(n));
    EXPECT_EQ(events.eventSymbol[n], SymbolRelay);
    EXPECT_EQ(events.eventSymbol[n + 1], SymbolRelay);
    // Turned off beforehand, so that finding it armed afterwards proves the relay point's own
    // scene armed it.
    events.eventState[n + 1] = EventOff;
    ASSERT_NE(StartOnCell(n), nullptr);
    // Decide is held through the whole opening step, which must still last its 24 frames.
    EXPECT_EQ(FramesInStep(0, {ButtonDecide}), 24);
    // The button stays down from the opening step, so these three frames must not count as an
    // answer. Only after the empty frame below does a new press end the scene.
    for (int f = 1; f <= 3; ++f) Frame({ButtonDecide});
    ASSERT_EQ(ended, 0);
    Frame();
    Frame({ButtonDecide});
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(events.eventState[n], EventDone);
    EXPECT_EQ(events.eventState[n + 1], EventArmed);
    // The twin shows its footer and ends within a single frame. It stays armed, unlike the relay
    // point, so it can be used again on every later visit.
    ASSERT_NE(Start(n + 1), nullptr);
    EXPECT_TRUE(HasFooter(Frame()));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(events.eventState[n + 1], EventArmed);
  }
}

// ---- Chests ---------------------------------------------------------------------

std::string NoticeText(const std::vector<TraceCall>& calls) {
  // The text runs from the first quote to the last: in 182,162,5,"ab" the quotes are at 10 and 13,
  // so two characters are taken from 11.
  for (const auto& a : ArgsOf(calls, "DrawTextFormat")) {
    // 182,162,colour,"text"
    if (a.rfind("182,162,", 0) == 0) return a.substr(a.find('"') + 1, a.rfind('"') - a.find('"') - 1);
  }
  // Empty means that this frame drew no notice; the chest test keeps asking on each frame until it
  // gets one.
  return "";
}

// Each chest is started twice: first left shut, which must change nothing, then opened. Rows of
// other templates are skipped, and the totals at the end catch a chest that is missing or has
// changed kind.
TEST_F(Floors14To17Members, TheTwentySevenChestsGiveTheirItemOrPointsAndALeftChestWaits) {
  std::map<int, int> pointsOnFloor;
  int items = 0;
  for (int floor = 14; floor <= 16; ++floor) {
    for (const script::MemberRow& row : script::FloorMembers(floor)) {
      const auto* chest = std::get_if<script::Chest>(&row.member);
      if (chest == nullptr) continue;
      const int n = row.eventNo;
      SCOPED_TRACE(n);
      EXPECT_EQ(events.eventSymbol[n], SymbolEvent);
      // Cleared for each chest, so that the amount added to the floor's sum further down is this
      // chest's alone.
      party.skillPts = 0;
      ASSERT_NE(StartOnCell(n), nullptr);
      EXPECT_EQ(Script().lastImage, 3);
      ASSERT_TRUE(LeaveChestShut());
      EXPECT_EQ(events.eventState[n], EventArmed);
      EXPECT_EQ(party.skillPts, 0);

      // A negative item marks a chest that holds points, so it must not be used as an index. The
      // count is taken before opening because another chest may already have given the same item.
      const int owned = chest->item >= 0 ? party.itemOwned[chest->item] : 0;
      ASSERT_NE(StartOnCell(n), nullptr);
      std::string notice;
      for (int i = 0; i < 200 && !ended; ++i) {
        const auto calls = Frame(i % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
        // Only the first notice found is kept, as later frames may draw it again or draw none.
        if (notice.empty()) notice = NoticeText(calls);
      }
      ASSERT_EQ(ended, 1);
      EXPECT_EQ(events.eventState[n], EventDone);
      if (chest->item >= 0) {
        ++items;
        // The item exists: its notice names it from the table.
        const std::string name = party.equip->name[chest->item];
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(notice, "「" + name + "」獲得！");
        EXPECT_EQ(party.itemOwned[chest->item], owned + 1);
        EXPECT_EQ(party.itemSeen[chest->item], 1);
      } else {
        pointsOnFloor[floor] += party.skillPts;
        EXPECT_EQ(notice, chest->text);
        EXPECT_NE(notice.find(std::to_string(chest->skillPts) + "獲得！"), std::string::npos);
      }
    }
  }
  EXPECT_EQ(items, 20);
  EXPECT_EQ(pointsOnFloor[14], 40000);
  EXPECT_EQ(pointsOnFloor[15], 56000);
  EXPECT_EQ(pointsOnFloor[16], 52000);
  // 1419 and 1621 hold the same item: a party that opens both owns two.
  EXPECT_EQ(RowOf<script::Chest>(1419)->item, RowOf<script::Chest>(1621)->item);
  // Relies on the loop above having opened both chests without the owned counts being cleared in
  // between.
  EXPECT_EQ(party.itemOwned[RowOf<script::Chest>(1419)->item], 2);
}

// ---- Crest guardians and their circles ------------------------------------------

constexpr int kGuardians[] = {1420, 1421, 1526, 1527};

// The crest a guardian's second page names: the text between 「 and 」.
std::string CrestOf(const script::Page& page) {
  // Looks for both brackets on the same line and skips null lines, which a page may have. The
  // first line that has the pair wins.
  for (const char* line : page.line) {
    if (line == nullptr) continue;
    const std::string s = line;
    const auto a = s.find("「");
    const auto b = s.find("」");
    // The closing bracket takes three bytes in UTF-8, so adding 3 keeps it in the result. The
    // brackets are needed, since the circle test puts this string unchanged into the line it
    // expects.
    if (a != std::string::npos && b != std::string::npos) return s.substr(a, b - a + 3);
  }
  return "";
}

TEST_F(Floors14To17Members, EachGuardianFightsItsBattleAndLiftsItsCrestOnlyAtItsLastPage) {
  // Raised before each comparison, so it starts one below the first battle: 1420 is checked
  // against 37 and 1527 against 40.
  int battleId = 36;
  for (int n : kGuardians) {
    SCOPED_TRACE(n);
    const auto* guardian = RowOf<script::GuardianBattle>(n);
    ASSERT_NE(guardian, nullptr);
    // Battles 37-40 in the guardians' order.
    EXPECT_EQ(guardian->battle.battleId, ++battleId);
    EXPECT_EQ(events.eventSymbol[n], SymbolBattle);
    ASSERT_NE(StartOnCell(n), nullptr);
    EXPECT_EQ(Script().lastImage, 3);
    int fought = -1;
    for (int i = 0; i < 2000 && !ended; ++i) {
      Frame(i % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      // The guardian must still be armed while its battle runs, and again in step 80 after it;
      // only the end of the script may set it done. Otherwise its circles would open before the
      // last page is read.
      if (battle.active) {
        fought = battle.battleId;
        EXPECT_EQ(events.eventState[n], EventArmed);
        WinBattle();
      }
      if (!ended && Script().step == 80) {
        EXPECT_EQ(events.eventState[n], EventArmed);
      }
    }
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(fought, battleId);
    EXPECT_EQ(events.eventState[n], EventDone);
    EXPECT_EQ(modeAtEnd, ModeTpCheck);
  }
}

// Checks three things for each circle in turn: that its partner leads back, that it refuses while
// the guardian is not done, and that it carries the party over once it is.
TEST_F(Floors14To17Members, TheSixteenCirclesRefuseNamingTheirGuardiansCrestUntilItIsDoneThenSwapWithTheirPartner) {
  int circles = 0;
  std::map<int, int> perGuard;
  for (int floor = 15; floor <= 16; ++floor) {
    for (const script::MemberRow& row : script::FloorMembers(floor)) {
      const auto* circle = std::get_if<script::SealedCircle>(&row.member);
      if (circle == nullptr) continue;
      const int n = row.eventNo;
      SCOPED_TRACE(n);
      ++circles;
      // The accesses to the first guard below, here and on the partner, count on each circle
      // having one guardian.
      ASSERT_EQ(circle->guards.size(), 1u);
      const int guard = circle->guards[0];
      ++perGuard[guard];
      EXPECT_EQ(events.eventSymbol[n], SymbolWarp);
      // The partner: the circle on the landing cell, one cell away, with the
      // same crest and leading back.
      int partner = -1;
      // The partner is found by cell, not by number: it is the circle on this floor that stands
      // where this one lands. A landing without a circle leaves -1 and stops the test.
      for (const script::MemberRow& other : script::FloorMembers(floor)) {
        if (std::get_if<script::SealedCircle>(&other.member) && CellOf(other.eventNo) == Cell(circle->x, circle->y)) {
          partner = other.eventNo;
        }
      }
      ASSERT_NE(partner, -1);
      const auto* back = RowOf<script::SealedCircle>(partner);
      EXPECT_EQ(back->guards[0], guard);
      EXPECT_EQ(Cell(back->x, back->y), CellOf(n));
      const Cell here = CellOf(n);
      EXPECT_EQ(std::abs(here.first - circle->x) + std::abs(here.second - circle->y), 1);

      // Refused, for an unarmed and for an armed guardian alike; the crest
      // line names the guardian's crest.
      const std::string crest = CrestOf(RowOf<script::GuardianBattle>(guard)->pages[1]);
      ASSERT_FALSE(crest.empty());
      for (int state : {EventOff, EventArmed}) {
        events.eventState[guard] = state;
        ASSERT_NE(StartOnCell(n), nullptr);
        bool named = false;
        for (int i = 0; i < 100 && !ended; ++i) {
          for (const auto& a : ArgsOf(Frame(i % 2 ? std::initializer_list<int>{ButtonDecide}
                                                  : std::initializer_list<int>{}),
                                      "DrawTextFormat")) {
            // Compares the whole draw call, position and colour included, so the crest must appear
            // in exactly this sentence.
            named = named || a == "128,230,16777215,\"ここは" + crest + "で\"";
          }
        }
        ASSERT_EQ(ended, 1);
        EXPECT_TRUE(named);
        EXPECT_EQ(Cell(dungeon.x, dungeon.y), here);
        EXPECT_EQ(events.eventState[n], EventArmed);
      }
      events.eventState[guard] = EventDone;
      ASSERT_NE(StartOnCell(n), nullptr);
      // Set after the start and compared after the move, which shows that the circle keeps the
      // party's facing.
      dungeon.facing = FacingLeft;
      EXPECT_EQ(RunToEnd({}), 82);
      EXPECT_EQ(Cell(dungeon.x, dungeon.y), Cell(circle->x, circle->y));
      EXPECT_EQ(dungeon.facing, FacingLeft);
      EXPECT_EQ(dungeon.cellChecked, 1);
      events.eventState[guard] = EventOff;
    }
  }
  EXPECT_EQ(circles, 16);
  // The Lily crest's guardian stands on floor 15 and opens floor 16's six.
  EXPECT_EQ(perGuard, (std::map<int, int>{{1420, 2}, {1421, 4}, {1526, 4}, {1527, 6}}));
  for (int n = 1625; n <= 1630; ++n) EXPECT_EQ(RowOf<script::SealedCircle>(n)->guards[0], 1527);
}

// ---- The warp pair of floor 15 ----------------------------------------------------

TEST_F(Floors14To17Members, TheWarpBesideTheArrivalOpensTheWayBackAndEachLandsBelowTheOther) {
  events.eventState[1529] = EventOff;
  // Off at first, so that only the run of 1528 can have armed the way back. The order of the two
  // runs matters for that reason.
  ASSERT_NE(StartOnCell(1528), nullptr);
  EXPECT_EQ(RunToEnd({}), 81);
  EXPECT_EQ(events.eventState[1529], EventArmed);
  const Cell other = CellOf(1529);
  // Landing one cell below the other warp, not on it, keeps the party off the tile that would send
  // it back.
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), Cell(other.first, other.second + 1));
  ASSERT_NE(StartOnCell(1529), nullptr);
  EXPECT_EQ(RunToEnd({}), 81);
  const Cell first = CellOf(1528);
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), Cell(first.first, first.second + 1));
  EXPECT_EQ(events.eventState[1528], EventArmed);
  EXPECT_EQ(events.eventState[1529], EventArmed);
}

// ---- The blocks of floor 16 ---------------------------------------------------------

TEST_F(Floors14To17Members, AnArmedBlockPushesThePartyBackOneCellAgainstItsFacingEveryTime) {
  struct Back {
    int facing;
    int dx;
    int dy;
  };
  // Each entry undoes the step that led onto the block. Facing left means x went down by one, so
  // the push adds one; facing up adds one to y, because y grows downwards.
  constexpr Back kBacks[] = {{FacingLeft, 1, 0}, {FacingDown, 0, -1}, {FacingRight, -1, 0}, {FacingUp, 0, 1}};
  for (int n = 1604; n <= 1607; ++n) {
    EXPECT_EQ(events.eventSymbol[n], SymbolWarp);
    for (const Back& b : kBacks) {
      // Puts block and facing into one number, so a failure shows which of the sixteen runs it
      // came from.
      SCOPED_TRACE(n * 10 + b.facing);
      ASSERT_NE(StartOnCell(n), nullptr);
      EXPECT_EQ(Script().lastImage, 0);
      dungeon.facing = b.facing;
      EXPECT_EQ(RunToEnd({}), 82);
      const Cell c = CellOf(n);
      EXPECT_EQ(Cell(dungeon.x, dungeon.y), Cell(c.first + b.dx, c.second + b.dy));
      EXPECT_EQ(dungeon.facing, b.facing);
      EXPECT_EQ(events.eventState[n], EventArmed);
    }
  }
}

// ---- The warp maze of floor 17 ---------------------------------------------------------

TEST_F(Floors14To17Members, TheMazeHas25PairsAndNoTileLandsOnTheArrivalTheStairsOrTheRelay) {
  std::map<Cell, int> tileOn;
  for (int n = 1702; n <= 1772; ++n) {
    ASSERT_NE(RowOf<script::TeleportTile>(n), nullptr) << n;
    EXPECT_EQ(events.eventSymbol[n], SymbolWarp);
    // Keyed by cell, so two tiles on one cell would merge into one entry. The size of 71, the
    // count of numbers from 1702 to 1772, proves that each has its own cell.
    tileOn[CellOf(n)] = n;
  }
  EXPECT_EQ(tileOn.size(), 71u);
  const std::set<Cell> kept = {CellOf(1700), CellOf(1701), CellOf(1773), CellOf(1774)};
  EXPECT_EQ(kept, (std::set<Cell>{{25, 25}, {25, 24}, {25, 5}, {25, 3}}));
  int paired = 0;
  int ontoTile = 0;
  std::set<Cell> bare;
  std::set<int> reached;
  // Sorts each tile by its landing: on bare floor, on a tile that leads straight back, or on a
  // tile that leads elsewhere. Landing on itself or on a kept cell is an error.
  for (int n = 1702; n <= 1772; ++n) {
    const auto* t = RowOf<script::TeleportTile>(n);
    const Cell to(t->x, t->y);
    EXPECT_NE(to, CellOf(n)) << n;
    EXPECT_EQ(kept.count(to), 0u) << n;
    const auto there = tileOn.find(to);
    if (there == tileOn.end()) {
      bare.insert(to);
      continue;
    }
    reached.insert(there->second);
    const auto* u = RowOf<script::TeleportTile>(there->second);
    // A pair is met once from each end, so the 25 pairs count as 50.
    if (Cell(u->x, u->y) == CellOf(n)) {
      ++paired;
    } else {
      ++ontoTile;
    }
  }
  EXPECT_EQ(paired, 50);
  // Together with the 50 paired ones this makes 62 tiles that land on a tile. The other 9 share
  // the four bare cells listed below.
  EXPECT_EQ(ontoTile, 12);
  EXPECT_EQ(bare, (std::set<Cell>{{25, 30}, {25, 19}, {25, 17}, {25, 11}}));
  // Counts the tiles on which no other tile lands: 53 of the 71 are reached, which leaves 18.
  EXPECT_EQ(71 - static_cast<int>(reached.size()), 18);
}

TEST_F(Floors14To17Members, EveryMazeTileWhitensFor40FramesMovesOnThe41stAndEndsOnThe81st) {
  for (int n = 1702; n <= 1772; ++n) {
    SCOPED_TRACE(n);
    ASSERT_NE(StartOnCell(n), nullptr);
    dungeon.facing = FacingRight;
    // A value that is neither zero nor likely by chance shows that the warp leaves the gauge
    // alone. 12.5 is exact in binary, so plain equality works later.
    const float gauge = dungeon.encounterGauge = 12.5f;
    const Cell from = CellOf(n);
    for (int f = 1; f <= 40; ++f) {
      const auto calls = Frame({ButtonDecide});
      // The blend grows by 7 a frame, from 7 on the first to 280 on the 40th, while the party must
      // still stand on the tile.
      ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(7 * f))) << f;
      ASSERT_EQ(Cell(dungeon.x, dungeon.y), from) << f;
    }
    Frame();
    const auto* t = RowOf<script::TeleportTile>(n);
    EXPECT_EQ(Cell(dungeon.x, dungeon.y), Cell(t->x, t->y));
    // The map is indexed by row first, so y comes before x.
    EXPECT_EQ(dungeon.observMap[t->y][t->x], kExplored);
    // The 40 whitening frames, the one that moves the party and these 40 make up the 81.
    EXPECT_EQ(RunToEnd({}), 40);
    EXPECT_EQ(events.eventState[n], EventArmed);
    EXPECT_EQ(dungeon.facing, FacingRight);
    // The landing cell counts as checked, so a tile there does not start at once. Without this, a
    // pair of tiles would send the party back and forth without end.
    EXPECT_EQ(dungeon.cellChecked, 1);
    EXPECT_EQ(dungeon.encounterGauge, gauge);
  }
}

}  // namespace
