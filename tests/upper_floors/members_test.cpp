// The members of the shared templates on floors 7-10, run through the
// factory: the warp maze, the stairs, the relay points, the chests and the
// butterflies. Their figures are checked against one another and against
// the event tables, not against copies of them.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../events/cell_script_fixture.h"
#include "warp_rows.h"

namespace {

using Cell = CellScriptTest::Cell;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class MembersTest : public CellScriptTest {};

// These two lead to each other, so their landings are checked against each other's cells and not
// through WarpOf.
constexpr int kLateWarps[] = {921, 922};

// Returns the landing as a Cell, so that it can be compared with CellOf and used as a map key.
Cell Landing(int eventNo) {
  const floor7::WarpLanding w = floor7::WarpOf(eventNo);
  return {w.x, w.y};
}

// ---- Warp tiles ---------------------------------------------------------------

TEST_F(MembersTest, EveryWarpTileWhitensFor40FramesMovesOnThe41stAndEndsOnThe81st) {
  for (int n = floor7::kFirstWarp; n <= floor7::kLastWarp; ++n) {
    SCOPED_TRACE(n);
    ASSERT_NE(StartOnCell(n), nullptr);
    // Set to a known direction before the warp, so the check at the end shows that the move leaves
    // the facing alone.
    dungeon.facing = FacingLeft;
    const Cell from = CellOf(n);
    EXPECT_EQ(Script().lastImage, 0);
    for (int f = 1; f <= 40; ++f) {
      const auto calls = Frame({ButtonDecide});
      // The white grows by 7 a frame, from 7 on the first to 280 on the fortieth. Decide is held
      // all the while and must not shorten it.
      ASSERT_TRUE(Has(ArgsOf(calls, "SetBlend"), "2," + std::to_string(7 * f))) << f;
      ASSERT_EQ(Cell(dungeon.x, dungeon.y), from) << f;
    }
    Frame();
    EXPECT_EQ(Cell(dungeon.x, dungeon.y), Landing(n));
    EXPECT_EQ(dungeon.observMap[dungeon.y][dungeon.x], kExplored);
    // The count closes at 40 rising, 1 for the move and 40 falling, 81 frames in all.
    EXPECT_EQ(RunToEnd({}), 40);
    // A warp stays armed after use, so the tile works again the next time it is stepped on.
    EXPECT_EQ(events.eventState[n], EventArmed);
    EXPECT_EQ(dungeon.facing, FacingLeft);
    EXPECT_EQ(dungeon.cellChecked, 1);
  }
}

TEST_F(MembersTest, TheMazeHasTwelvePairsAndItsOneWayTilesGatherOnFewCells) {
  // The cells are gathered in a loop of their own because a tile's partner may have a higher
  // number; looking partners up while filling the map would miss those.
  std::map<Cell, int> tileOn;
  for (int n = floor7::kFirstWarp; n <= floor7::kLastWarp; ++n) {
    EXPECT_EQ(FloorOf(n), 7);
    EXPECT_EQ(events.eventSymbol[n], SymbolWarp);
    tileOn[CellOf(n)] = n;
  }
  int paired = 0;
  std::map<Cell, int> gathered;
  for (int n = floor7::kFirstWarp; n <= floor7::kLastWarp; ++n) {
    const auto partner = tileOn.find(Landing(n));
    if (partner != tileOn.end()) {
      // A tile landing on a tile lands on its partner, which leads back.
      EXPECT_EQ(Landing(partner->second), CellOf(n)) << n;
      // Both ends of a pair pass here, so twelve pairs give 24.
      ++paired;
    } else {
      // A landing on no tile is a one-way warp; the map counts how many of them share that cell.
      ++gathered[Landing(n)];
    }
  }
  EXPECT_EQ(paired, 24);
  EXPECT_EQ(gathered[Cell(13, 15)], 14);
  EXPECT_EQ(gathered[Cell(35, 15)], 3);
  EXPECT_EQ(gathered[Cell(24, 16)], 2);
}

TEST_F(MembersTest, FloorNinesLatePairOpensItsPartnerOnFirstUseAndLeadsBack) {
  // The partner starts switched off, so the armed state seen after one frame is the work of 921.
  events.eventState[922] = EventOff;
  ASSERT_NE(StartOnCell(921), nullptr);
  Frame();
  EXPECT_EQ(events.eventState[922], EventArmed);
  // One frame is already spent above, so 80 remain of the 81; 922 is run from its start and takes
  // the full 81.
  EXPECT_EQ(RunToEnd({}), 80);
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), CellOf(922));
  ASSERT_NE(StartOnCell(922), nullptr);
  EXPECT_EQ(RunToEnd({}), 81);
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), CellOf(921));
  for (int n : kLateWarps) EXPECT_EQ(events.eventState[n], EventArmed);
}

// ---- Stairs ---------------------------------------------------------------------

struct StairsCase {
  // The hundreds are the floor the stairs stand on: 1009 / 100 is 10. The landing test relies on
  // this.
  int eventNo;
  int to;
  // 1 when the stairs lead to the higher floor number, as 708 does from 7 to 8.
  int up;
  int raises;  // variant C: the deepest floor becomes at least 11
};
// 1009 also leads to floor 11 but does not raise the deepest floor, so the destination alone does
// not decide it and the raises column is needed.
constexpr StairsCase kStairs[] = {
    {701, 6, 0, 0},   {708, 8, 1, 0},   {801, 7, 0, 0},   {802, 9, 1, 0},   {901, 8, 0, 0},
    {915, 10, 1, 0},  {1001, 9, 0, 0},  {1009, 11, 1, 0}, {1002, 11, 1, 1}, {1003, 11, 1, 1},
    {1004, 11, 1, 1}, {1005, 11, 1, 1}, {1006, 11, 1, 1},
};

TEST_F(MembersTest, EachStairsLeadToItsFloorAndOnlyTheLastFiveRaiseTheDeepestFloor) {
  for (const StairsCase& s : kStairs) {
    SCOPED_TRACE(s.eventNo);
    // Reset for each row, since a raising one leaves 11 behind. From 10 both outcomes can be told
    // apart.
    party.deepestFloor = 10;
    ASSERT_NE(StartOnCell(s.eventNo), nullptr);
    EXPECT_EQ(events.eventSymbol[s.eventNo], s.up ? SymbolStairsUp : SymbolStairsDown);
    // This decide answers the question; the 72 frames counted next are the passage itself.
    Frame({ButtonDecide});
    EXPECT_EQ(RunToEnd({}), 72);
    EXPECT_EQ(dungeon.floor, s.to);
    EXPECT_EQ(dungeon.cellChecked, s.up ? 0 : 1);
    EXPECT_EQ(party.deepestFloor, s.raises ? 11 : 10);
    EXPECT_EQ(events.eventState[s.eventNo], EventArmed);
  }
}

TEST_F(MembersTest, StairsUpLandOnTheNextArrivalAndEveryLandingBesideStairsBack) {
  // The arrival event of each floor reached by stairs up. Floor 11 has no entry, so the rows that
  // lead there skip the arrival check.
  const std::map<int, int> kArrivalOf = {{8, 800}, {9, 900}, {10, 1000}};
  for (const StairsCase& s : kStairs) {
    SCOPED_TRACE(s.eventNo);
    StartOnCell(s.eventNo);
    Frame({ButtonDecide});
    RunToEnd({});
    const Cell landing(dungeon.x, dungeon.y);
    if (s.up && kArrivalOf.count(s.to)) {
      EXPECT_EQ(landing, CellOf(kArrivalOf.at(s.to)));
      EXPECT_EQ(FloorOf(kArrivalOf.at(s.to)), s.to);
    }
    // The table holds no stairs that stand on floors 6 or 11, so a way back could not be found for
    // landings there.
    if (s.to < 7 || s.to > 10) continue;
    // Stairs of the other direction next to the landing lead back.
    bool back = false;
    for (const StairsCase& t : kStairs) {
      const Cell c = CellOf(t.eventNo);
      const int d = std::abs(c.first - landing.first) + std::abs(c.second - landing.second);
      // For 708, which goes up from 7 to 8, the match is 801: it stands on 8, leads to 708 / 100 =
      // 7, goes the other way and lies exactly one cell from the landing, not diagonally.
      back = back || (FloorOf(t.eventNo) == s.to && t.to == s.eventNo / 100 && t.up != s.up && d == 1);
    }
    EXPECT_TRUE(back);
  }
}

TEST_F(MembersTest, CancelAtTheQuestionLeavesEverythingAsItWas) {
  ASSERT_NE(StartOnCell(708), nullptr);
  // Cancel ends the event within this one frame, with no fade to wait for.
  Frame({ButtonCancel});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(dungeon.floor, 7);
  EXPECT_EQ(Cell(dungeon.x, dungeon.y), CellOf(708));
  EXPECT_EQ(events.eventState[708], EventArmed);
}

// ---- Relay points ---------------------------------------------------------------

TEST_F(MembersTest, ARelayPointIsDoneOnTheDecideAtFullOpacityAndArmsItsTwin) {
  for (int n : {702, 902, 904}) {
    SCOPED_TRACE(n);
    // The twin n + 1 lies on the same cell and starts switched off, so that its arming by n can be
    // seen.
    events.eventState[n + 1] = EventOff;
    ASSERT_NE(StartOnCell(n), nullptr);
    EXPECT_EQ(CellOf(n + 1), CellOf(n));
    EXPECT_EQ(events.eventSymbol[n], SymbolRelay);
    EXPECT_EQ(events.eventSymbol[n + 1], SymbolRelay);
    EXPECT_EQ(FramesInStep(0, {ButtonDecide}), 24);
    // Decide held on from step 0 does not count here. It takes a frame without the button and then
    // a fresh press to finish the relay point.
    for (int f = 1; f <= 3; ++f) Frame({ButtonDecide});
    ASSERT_EQ(ended, 0);
    Frame({});
    Frame({ButtonDecide});
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(events.eventState[n], EventDone);
    EXPECT_EQ(events.eventState[n + 1], EventArmed);
    // The twin: one whole frame, nothing changed.
    ended = 0;
    // The same party position serves for the twin, which only shows itself: it ends after one
    // frame and stays armed.
    ASSERT_NE(Start(n + 1), nullptr);
    const auto calls = Frame();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(HasFooter(calls));
    EXPECT_EQ(events.eventState[n + 1], EventArmed);
  }
}

// ---- Chests ---------------------------------------------------------------------

constexpr int kChests[] = {765,  766,  767,  768,  769,  770,  771,  812,  813,  814,
                           909,  910,  911,  912,  913,  914,  1022, 1023, 1024, 1025,
                           1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035};

// The text drawn by the notice of the gain, "" when none.
std::string NoticeText(const std::vector<TraceCall>& calls) {
  for (const auto& a : ArgsOf(calls, "DrawTextFormat")) {
    // The prefix "182,162," is eight characters long, so substr(8) leaves the format and its
    // values. Matching at position 0 only keeps out texts that contain these figures further on.
    if (a.rfind("182,162,", 0) == 0) return a.substr(8);
  }
  return "";
}

TEST_F(MembersTest, AnOpenedChestGivesWhatItsNoticeSaysOnceAndALeftOneWaits) {
  int items = 0;
  int points = 0;
  for (int n : kChests) {
    SCOPED_TRACE(n);
    // Left closed: still armed, nothing gained.
    party.skillPts = 0;
    ASSERT_NE(StartOnCell(n), nullptr);
    EXPECT_EQ(Script().lastImage, 3);
    ASSERT_TRUE(LeaveChestShut());
    EXPECT_EQ(events.eventState[n], EventArmed);
    EXPECT_EQ(party.skillPts, 0);

    // Must be as long as party.itemOwned, because std::copy writes one entry here for each entry
    // there.
    int owned[150];
    std::copy(std::begin(party.itemOwned), std::end(party.itemOwned), owned);
    ASSERT_NE(StartOnCell(n), nullptr);
    std::string notice;
    for (int i = 0; i < 200 && !ended; ++i) {
      const auto calls = Frame(i % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      // Keeps the first notice seen; later frames draw it again or draw none and must not
      // overwrite it.
      if (notice.empty()) notice = NoticeText(calls);
    }
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(events.eventState[n], EventDone);
    std::vector<int> gained;
    for (int i = 0; i < 150; ++i) {
      // Comparing the full array also catches a chest that gives a second item or takes one away.
      if (party.itemOwned[i] != owned[i]) gained.push_back(i);
    }
    // skillPts was set to 0 for this chest, so a value above 0 is its gift. A chest gives points
    // or one item, not both.
    if (party.skillPts > 0) {
      ++points;
      EXPECT_TRUE(gained.empty());
      EXPECT_NE(notice.find(std::to_string(party.skillPts) + "獲得！"), std::string::npos) << notice;
    } else {
      ++items;
      ASSERT_EQ(gained.size(), 1u);
      EXPECT_EQ(party.itemOwned[gained[0]], owned[gained[0]] + 1);
      EXPECT_EQ(party.itemSeen[gained[0]], 1);
      EXPECT_NE(notice.find("」獲得！"), std::string::npos) << notice;
    }
  }
  // 23 items and 7 gifts of points make up the 30 chests listed above.
  EXPECT_EQ(items, 23);
  EXPECT_EQ(points, 7);
}

// ---- Butterflies ----------------------------------------------------------------

TEST_F(MembersTest, EachButterflyFightsBattle24AndIsDoneWithTheTpCheck) {
  for (int n : {772, 815, 916, 1020}) {
    SCOPED_TRACE(n);
    ASSERT_NE(StartOnCell(n), nullptr);
    EXPECT_EQ(events.eventSymbol[n], SymbolBattle);
    int battleId = -1;
    for (int i = 0; i < 2000 && !ended; ++i) {
      Frame(i % 2 ? std::initializer_list<int>{ButtonDecide} : std::initializer_list<int>{});
      // Stands in for a won battle: the id is noted first, then the battle is switched off, the
      // events set running and the transition dropped, so the script goes on in the next frame.
      if (battle.active) {
        battleId = battle.battleId;
        battle.active = 0;
        events.running = 1;
        system.transitionMode = TransitionNone;
      }
    }
    ASSERT_EQ(ended, 1);
    EXPECT_EQ(battleId, 24);
    EXPECT_EQ(events.eventState[n], EventDone);
    EXPECT_EQ(modeAtEnd, ModeTpCheck);
  }
}

}  // namespace

namespace {

TEST_F(MembersTest, AStarGateCrossesWithTwoStarsAndSendsBackWithFewer) {
  for (int stars : {1, 2}) {
    for (int n : {919, 920}) {
      // The trace packs both figures into one: 9191 is gate 919 with one star.
      SCOPED_TRACE(n * 10 + stars);
      for (int j = 0; j < 6; ++j) party.star[j] = j < stars ? 1 : 0;
      ASSERT_NE(StartOnCell(n), nullptr);
      dungeon.facing = FacingUp;  // came up from the cell below
      const Cell from = CellOf(n);
      Frame({ButtonDecide});
      EXPECT_EQ(RunToEnd({}), 81);
      const Cell other = CellOf(n == 919 ? 920 : 919);
      // Two stars set the party on the other gate's cell. With one star it goes to y + 1, the cell
      // below, from where it came.
      EXPECT_EQ(Cell(dungeon.x, dungeon.y), stars >= 2 ? other : Cell(from.first, from.second + 1));
      EXPECT_EQ(events.eventState[n], EventArmed);
    }
  }
}

}  // namespace

namespace {

TEST_F(MembersTest, TheSakeFragmentIsKeptWithoutAnItemAndTheFindIsDone) {
  for (int n : {774, 917}) {
    SCOPED_TRACE(n);
    int owned[150];
    std::copy(std::begin(party.itemOwned), std::end(party.itemOwned), owned);
    ASSERT_NE(StartOnCell(n), nullptr);
    EXPECT_EQ(Script().lastImage, 2);
    EXPECT_GT(PlayToEnd(), 0);
    EXPECT_EQ(events.eventState[n], EventDone);
    // The whole item array must be unchanged: the find is recorded by its event state alone.
    EXPECT_TRUE(std::equal(std::begin(owned), std::end(owned), std::begin(party.itemOwned)));
  }
}

}  // namespace
