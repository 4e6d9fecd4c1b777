// The template members of floors 11-13 as rows: their figures are checked
// against one another and against the event tables, and each kind is played
// through the factory.
#include <algorithm>
#include <map>
#include <string>

#include "events/fail_safe.h"
#include "events/floor11/colour_switch.h"
#include "events/post_game_battles.h"
#include "floors11_13_fixture.h"
#include "party/item_defs.h"

namespace floors11_13 {
namespace {

using script::BarrierTile;
using script::Chest;
using script::FailSafeTerminal;
using script::Stairs;
using script::SwitchEvent;

// ---- Stairs ---------------------------------------------------------------------

TEST_F(FloorsTest, TwentyOneStairsOfWhichOnlyFloorElevensSixAscentsRaiseTheDeepestFloor) {
  const auto stairs = RowsOf<Stairs>();
  ASSERT_EQ(stairs.size(), 21u);
  int raising = 0;
  for (const auto& [n, s] : stairs) {
    SCOPED_TRACE(n);
    // Event numbers carry their floor in the hundreds, so 1207 / 100 gives floor 12.
    const int from = n / 100;
    EXPECT_EQ(s.to.floor, s.to.up ? from + 1 : from - 1);
    EXPECT_EQ(events.eventSymbol[n], s.to.up ? SymbolStairsUp : SymbolStairsDown);
    // One start value lies below floor 12 and one above it, so the loop shows both that an ascent
    // raises the record and that it never lowers it: 11 becomes 12, while 15 stays 15.
    for (int deepest : {11, 15}) {
      party.deepestFloor = deepest;
      ASSERT_NE(StartOnCell(n), nullptr);
      EXPECT_EQ(Script().lastImage, 0);
      // Decide confirms the stairs on this frame; the 72 frames counted next run with no button
      // held.
      Frame({ButtonDecide});
      EXPECT_EQ(RunToEnd({}), 72);
      EXPECT_EQ(dungeon.floor, s.to.floor);
      EXPECT_EQ(Here(), Cell(s.to.x, s.to.y));
      EXPECT_EQ(dungeon.cellChecked, s.to.up ? 0 : 1);
      EXPECT_EQ(dungeon.facing, FacingDown);
      EXPECT_EQ(events.eventState[n], EventArmed);
      // Ascents from floors 12 and 13 leave the record alone even where it is lower than the floor
      // reached: stairs from 12 to 13 with a record of 11 still leave 11. Floor 13's start scene
      // raises it instead.
      const bool raises = from == 11 && s.to.up;
      EXPECT_EQ(party.deepestFloor, raises && deepest < 12 ? 12 : deepest);
      // Counting only the pass that starts at 11 adds each raising stairs once, not once per start
      // value.
      raising += raises && deepest == 11;
    }
  }
  EXPECT_EQ(raising, 6);
}

// For each stairs, the rows of the floor it leads to are searched for stairs that return to the
// floor it came from, and the nearest of them is measured against the landing.
TEST_F(FloorsTest, EveryLandingLiesBesideStairsBackAnd1207OnTheStairsThemselves) {
  for (const auto& [n, s] : RowsOf<Stairs>()) {
    SCOPED_TRACE(n);
    const Cell landing(s.to.x, s.to.y);
    // Landings on floor 14 are held against event 1400 and skip the search for stairs back.
    if (s.to.floor == 14) {
      // Floor 14's arrival scene starts on the landing.
      EXPECT_EQ(FloorOf(1400), 14);
      EXPECT_EQ(landing, CellOf(1400));
      EXPECT_EQ(landing, Cell(26, 9));
      continue;
    }
    // Landings on floor 13 must match the start scene's cell, and they still go on to the search
    // below.
    if (s.to.floor == 13) {
      EXPECT_EQ(FloorOf(1300), 13);
      EXPECT_EQ(landing, CellOf(1300));
    }
    // If no stairs lead back, these values stay as they are and the distance checks fail, since
    // they accept only 0 or 1.
    int nearest = 99;
    int back = -1;
    for (const auto& [m, t] : RowsOf<Stairs>({s.to.floor})) {
      if (t.to.floor != n / 100) continue;
      const int d = Distance(CellOf(m), landing);
      // The comma keeps both assignments under the one condition, so the number remembered always
      // belongs to the smallest distance. On a tie the first row found stays.
      if (d < nearest) nearest = d, back = m;
    }
    if (n == 1207) {
      EXPECT_EQ(back, 1108);
      EXPECT_EQ(nearest, 0);
    } else {
      EXPECT_EQ(nearest, 1) << "nearest stairs back " << back;
    }
  }
}

TEST_F(FloorsTest, CancelledStairsLeaveThePartyAndWriteNothing) {
  ASSERT_NE(StartOnCell(1103), nullptr);
  party.deepestFloor = 11;
  // A single frame with cancel ends the event, before any floor change or write to the record.
  Frame({ButtonCancel});
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(dungeon.floor, 11);
  EXPECT_EQ(Here(), CellOf(1103));
  EXPECT_EQ(party.deepestFloor, 11);
  EXPECT_EQ(dungeon.cellChecked, 1);
}

// ---- Switches and barriers ---------------------------------------------------------

// The map symbol of a barrier names its variable and passing value.
int SymbolOf(const BarrierTile& b) {
  const int colour = b.variable - colour_switch::kRed;  // 0 red, 1 green, 2 blue
  // Symbols run in pairs by colour, with the barrier that passes at 1 before the one that passes
  // at 0. A green barrier that passes at 0 gives 2 * 1 + 1, three places after SymbolRedOn. This
  // needs the colour variables and the symbols to keep their consecutive order.
  return SymbolRedOn + 2 * colour + (b.pass == 0 ? 1 : 0);
}

TEST_F(FloorsTest, EachBarriersSymbolNamesItsVariableAndItsPassingValue) {
  const auto barriers = RowsOf<BarrierTile>({11, 12});
  EXPECT_EQ(barriers.size(), 17u);
  for (const auto& [n, b] : barriers) {
    SCOPED_TRACE(n);
    EXPECT_EQ(events.eventSymbol[n], SymbolOf(b));
    // Each barrier is tried with both values, so each one is seen to let the party through once
    // and to push it back once.
    for (int value : {0, 1}) {
      events.eventState[b.variable] = value;
      ASSERT_NE(StartOnCell(n), nullptr);
      // The push goes against the facing, so the facing is fixed before the first frame to make
      // the expected cell known.
      dungeon.facing = FacingUp;
      const Cell on = Here();
      if (value == b.pass) {
        Frame();
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(Here(), on);
      } else {
        EXPECT_EQ(RunToEnd({}), 82);
        // Facing up, the party came from the cell below.
        EXPECT_EQ(Here(), Cell(on.first, on.second + 1));
      }
      EXPECT_EQ(events.eventState[n], EventArmed);
    }
  }
}

TEST_F(FloorsTest, EachColourSwitchTogglesTheVariableItsColourLineNames) {
  const std::map<std::string, int> kColour = {
      {"赤いスイッチ…みたいね。", colour_switch::kRed},
      {"緑のスイッチ…みたいね。", colour_switch::kGreen},
      {"青いスイッチ…みたいね。", colour_switch::kBlue}};
  int colour = 0;
  for (const auto& [n, sw] : RowsOf<SwitchEvent>({11, 12})) {
    SCOPED_TRACE(n);
    EXPECT_EQ(events.eventSymbol[n], SymbolEvent);
    // Rows without sets are the colour switches, which flip a single variable. A row with sets is
    // expected to put all three variables to 1.
    if (sw.sets.empty()) {
      ++colour;
      ASSERT_EQ(sw.toggles.size(), 1u);
      // The lookup throws on a line missing from the table, so a switch with an unknown colour
      // line fails here.
      EXPECT_EQ(kColour.at(sw.pages[1].line[0]), sw.toggles[0]);
      EXPECT_EQ(sw.shows, sw.toggles[0]);
      EXPECT_EQ(sw.secondChara, colour_switch::kHembrelChara);
    }
    // All three variables start equal, so a change to the wrong one shows. From 1, a red switch
    // must leave 0, 1, 1; from 0, it must leave 1, 0, 0.
    for (int before : {0, 1}) {
      for (int v = colour_switch::kRed; v <= colour_switch::kBlue; ++v) events.eventState[v] = before;
      ASSERT_NE(StartOnCell(n), nullptr);
      EXPECT_EQ(Script().lastImage, 2);
      EXPECT_GT(PlayToEnd(), 0);
      for (int v = colour_switch::kRed; v <= colour_switch::kBlue; ++v) {
        const bool toggled = !sw.toggles.empty() && sw.toggles[0] == v;
        const bool set = !sw.sets.empty();
        // Setting is tested before toggling: a row with sets expects 1 whatever the start value,
        // and only other rows compare the toggled variable.
        EXPECT_EQ(events.eventState[v], set ? 1 : toggled ? 1 - before : before) << v;
      }
      EXPECT_EQ(events.eventState[n], EventArmed);
    }
  }
  EXPECT_EQ(colour, 4);
}

// Unlike the crystals, a colour switch shows its state lines with the
// portraits at rest, however early step 10 was pressed.
TEST_F(FloorsTest, AColourSwitchShowsItsStateLinesAtRestHoweverEarlyStepTenWasPressed) {
  for (const int n : {1112, 1209, 1212, 1218}) {
    SCOPED_TRACE(n);
    ASSERT_NE(StartOnCell(n), nullptr);
    // The first press passes step 0, and the second falls on the first frame of step 10, the
    // earliest it can come.
    Frame({ButtonDecide});
    Frame({ButtonDecide});
    ASSERT_EQ(Script().step, 20);
    // A crystal pressed equally early reaches step 20 with the counter at 1. Here it is already 4,
    // the end of the slide, which puts the right portrait at 356 - 4 * 4 = 340.
    EXPECT_EQ(Script().frameCounter, 4);
    EXPECT_TRUE(Has(ArgsOf(Frame(), "DrawImage"), "340,30," + std::to_string(Script().image[2]) + ",1"));
    EXPECT_GT(PlayToEnd(), 0);
  }
}

// ---- Fail-safe terminals and the door ------------------------------------------------

// The x of the left shutter as drawn this frame, or 1 when none is drawn.
int LeftShutterX(const std::vector<TraceCall>& calls, int black) {
  // The left shutter is looked for at negative x only, so 1 cannot be mistaken for a position.
  int x = 1;
  for (const auto& a : ArgsOf(calls, "DrawImage")) {
    const std::string tail = ",0," + std::to_string(black) + ",1";
    // The length is tested first because the unsigned subtraction would wrap on a shorter text and
    // make compare throw. The leading minus sign picks out the shutter on the left, and stoi then
    // reads x up to the first comma.
    if (a.size() > tail.size() && a.compare(a.size() - tail.size(), tail.size(), tail) == 0 && a[0] == '-') {
      x = std::stoi(a);
    }
  }
  return x;
}

TEST_F(FloorsTest, ATerminalClosesIn48FramesWaitsForTwoPressesAndIsItsLockReleased) {
  for (int n : script::kFailSafeLocks) {
    SCOPED_TRACE(n);
    ASSERT_NE(StartOnCell(n), nullptr);
    EXPECT_EQ(Script().lastImage, 1);
    int blackFrom = -1;
    for (int f = 1; f <= 48; ++f) {
      // Decide is held throughout to show that presses do not shorten the closing.
      const auto calls = Frame({ButtonDecide});
      const int x = LeftShutterX(calls, system.blackScreen);
      ASSERT_EQ(x, 10 * f - 640) << f;
      // The first frame on which x + 640 reaches 320 is kept. As x is 10 * f - 640, that is 10 * f
      // >= 320, so frame 32.
      if (blackFrom < 0 && x + 640 >= 320) blackFrom = f;
    }
    EXPECT_EQ(blackFrom, 32);
    EXPECT_EQ(Script().step, 10);
    EXPECT_EQ(FramesInStep(10, {}), 48);
    const auto waiting = Frame();
    // The expected text begins with the digit zero, while the door's screen is matched with the
    // letter O. The two strings are not interchangeable.
    EXPECT_TRUE(Has(ArgsOf(waiting, "DrawTextFormat"), "310,80,16777215,\"0FF\""));
    bool nameAt424 = false;
    // Searching backwards from position 0 is a prefix test: the name's place is checked, its
    // colour and wording are not.
    for (const auto& a : ArgsOf(waiting, "DrawTextFormat")) nameAt424 = nameAt424 || a.rfind("424,31,", 0) == 0;
    EXPECT_TRUE(nameAt424);
    EXPECT_EQ(Script().step, 20);
    Frame({ButtonDecide});
    const auto releasing = Frame();
    EXPECT_TRUE(Has(ArgsOf(releasing, "DrawTextFormat"), "310,80,16777215,\"ON\""));
    // The first press changes only the screen. The lock's state is still armed here and is found
    // done once the second press has played out.
    EXPECT_EQ(events.eventState[n], EventArmed);
    Frame({ButtonDecide});
    EXPECT_EQ(RunToEnd({}), 96);
    EXPECT_EQ(events.eventState[n], EventDone);
  }
}

TEST_F(FloorsTest, TheDoorSetsThePartyBackWhileALockIsClosedAndOpensWithAllFour) {
  for (int released : {3, 4}) {
    SCOPED_TRACE(released);
    // All four locks are written on each pass, so nothing carries over from the one before. With
    // three released, the last lock in the list is the closed one.
    for (int k = 0; k < 4; ++k) events.eventState[script::kFailSafeLocks[k]] = k < released ? EventDone : EventArmed;
    ASSERT_NE(StartOnCell(1221), nullptr);
    EXPECT_EQ(Script().lastImage, 5);
    EXPECT_EQ(CellOf(1221), Cell(25, 20));
    EXPECT_EQ(FramesInStep(0, {}), 48);
    EXPECT_EQ(FramesInStep(10, {}), 48);
    const auto screen = Frame();
    const auto texts = ArgsOf(screen, "DrawTextFormat");
    EXPECT_TRUE(Has(texts, "160,80,16777215,\"ON\""));
    EXPECT_TRUE(Has(texts, std::string("430,80,16777215,\"") + (released == 4 ? "ON" : "OFF") + "\""));
    Frame({ButtonDecide});
    // The step back to (25, 21) happens on the frame of the press, before steps 30 and 40 run.
    EXPECT_EQ(Here(), released == 4 ? Cell(25, 20) : Cell(25, 21));
    EXPECT_EQ(FramesInStep(30, {}), 48);
    EXPECT_EQ(FramesInStep(40, {}), 48);
    EXPECT_EQ(Script().step, released == 4 ? 300 : 100);
    EXPECT_GT(PlayToEnd(), 0);
    // A refused door stays armed and can be tried again; only opening it marks it done.
    EXPECT_EQ(events.eventState[1221], released == 4 ? EventDone : EventArmed);
  }
}

// ---- Relay points, the tile back, the rematches ------------------------------------------

TEST_F(FloorsTest, EachRelayPointIsDoneAndArmsTheTwinOnItsCell) {
  for (int n : {1227, 1302}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(CellOf(n), CellOf(n + 1));
    EXPECT_EQ(events.eventSymbol[n], SymbolRelay);
    // The twin is switched off first, so that finding it armed afterwards proves the relay point
    // did it.
    events.eventState[n + 1] = EventOff;
    ASSERT_NE(StartOnCell(n), nullptr);
    // Decide counts from the frame the notice stands opaque, the 28th.
    EXPECT_EQ(RunToEnd({ButtonDecide}), 28);
    EXPECT_EQ(events.eventState[n], EventDone);
    EXPECT_EQ(events.eventState[n + 1], EventArmed);
    ASSERT_NE(StartOnCell(n + 1), nullptr);
    EXPECT_EQ(RunToEnd({}), 1);
    EXPECT_EQ(events.eventState[n + 1], EventArmed);
  }
}

TEST_F(FloorsTest, TheTileAtTheHallsFootLeadsBesideTheTeleporterIn81Frames) {
  ASSERT_NE(StartOnCell(1319), nullptr);
  // The length equals the teleporter's own: 40 frames, one that moves the party, and 40 more.
  EXPECT_EQ(RunToEnd({}), 81);
  EXPECT_EQ(Here(), Cell(25, 26));
  EXPECT_EQ(Distance(Here(), CellOf(1318)), 1);
  EXPECT_EQ(events.eventSymbol[1319], SymbolWarp);
}

TEST_F(FloorsTest, TheTwoRematchesOfFloor12FightBattles62And63AfterTheEnding) {
  const auto battles = RowsOf<script::ForcedBattle>();
  // The checks below index both rows directly, so a wrong count has to stop the test here.
  ASSERT_EQ(battles.size(), 2u);
  EXPECT_EQ(battles[0].first, 1241);
  EXPECT_EQ(battles[0].second.battle.battleId, 62);
  EXPECT_EQ(battles[1].first, 1242);
  EXPECT_EQ(battles[1].second.battle.battleId, 63);
  for (const auto& [n, b] : battles) {
    EXPECT_EQ(events.eventSymbol[n], SymbolBattle);
    EXPECT_EQ(b.star, script::kPostGameStar);
    EXPECT_TRUE(std::find(std::begin(script::kPostGameBattles), std::end(script::kPostGameBattles), n) !=
                std::end(script::kPostGameBattles));
  }
}

// ---- Chests ------------------------------------------------------------------------

TEST_F(FloorsTest, TheChestsOfEachFloorGiveTheirPointsAndItemsOnce) {
  struct FloorChests {
    int floor, chests, points, items;
  };
  // Chests less items leaves those that give points: 16 - 11 = 5 on floor 11, and 2 each on floors
  // 12 and 13.
  constexpr FloorChests kFloors[] = {{11, 16, 53000, 11}, {12, 8, 20000, 6}, {13, 14, 25000, 12}};
  for (const FloorChests& f : kFloors) {
    SCOPED_TRACE(f.floor);
    const auto chests = RowsOf<Chest>({f.floor});
    EXPECT_EQ(static_cast<int>(chests.size()), f.chests);
    int points = 0;
    int items = 0;
    for (const auto& [n, c] : chests) {
      SCOPED_TRACE(n);
      EXPECT_EQ(c.chestY, script::kChestHigh);
      EXPECT_EQ(events.eventSymbol[n], SymbolEvent);
      // Starting from 100 rather than 0 shows that a chest adds to the points instead of
      // overwriting them.
      party.skillPts = 100;
      // A negative item number has no place in the owned counts, so it must not be used as an
      // index.
      const int before = c.item >= 0 ? party.itemOwned[c.item] : 0;
      ASSERT_NE(StartOnCell(n), nullptr);
      const std::string notice = OpenChest();
      ASSERT_EQ(ended, 1);
      EXPECT_EQ(events.eventState[n], EventDone);
      if (c.item == script::kSkillPointsItem) {
        points += party.skillPts - 100;
        EXPECT_EQ(notice, "16777215,\"SkillPts." + std::to_string(party.skillPts - 100) + "獲得！\"");
      } else {
        ++items;
        EXPECT_EQ(party.itemOwned[c.item], before + 1);
        EXPECT_EQ(party.itemSeen[c.item], 1);
        // A chest's own name, where it has one, takes precedence over the item table's in the
        // notice.
        const std::string name = c.name != nullptr ? c.name : kItemDefs[c.item].name;
        EXPECT_EQ(notice, "16777215,\"「" + name + "」獲得！\"");
      }
    }
    EXPECT_EQ(points, f.points);
    EXPECT_EQ(items, f.items);
  }
}

TEST_F(FloorsTest, Chest1342NamesItsCrystalAsNoOtherChestDoes) {
  // Only one chest names its item otherwise than the item table.
  int named = 0;
  for (const auto& [n, c] : RowsOf<Chest>()) {
    if (c.name == nullptr) continue;
    ++named;
    EXPECT_EQ(n, 1342);
    std::string table = kItemDefs[c.item].name;
    const std::string own = c.name;
    ASSERT_EQ(table.size(), own.size());
    // The two characters take six bytes in UTF-8, three each. Replacing the last six bytes of the
    // table's name must give the chest's name, so the two differ in nothing but their ending.
    EXPECT_EQ(table.replace(table.size() - 6, 6, "結晶"), own);
  }
  // Without this count the test would pass if no chest had a name of its own.
  EXPECT_EQ(named, 1);
}

}  // namespace
}  // namespace floors11_13
