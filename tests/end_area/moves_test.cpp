// Floors 26-30's moves: the teleport maze and tiles, the forced steps, the
// star gates, the sealed circles and their switches, and the doors.
#include <string>

#include "end_area_fixture.h"
#include "party/party.h"

namespace {

using script::Door;
using script::ForcedStepTile;
using script::StarGate;
using script::TeleportTile;

// Cells are pairs of x and y, so `first` is x and `second` is y, while the maps are indexed the
// other way round, [y][x]. Frame counts matter in these tests: one Frame call is one frame of the
// script under way.
class MovesTest : public EndAreaTest {
 protected:
  // Steps onto a move's cell along `facing`, runs it with decide on its
  // first frame and returns where the party stands at the end.
  Cell Pass(int eventNo, int facing) {
    // EXPECT stands here because gtest's ASSERT macros return without a value, which a function
    // returning a Cell cannot do. A failed start is therefore reported and the frames below still
    // run.
    EXPECT_NE(StartAt(eventNo), nullptr);
    // The facing is set after the start and before the first frame, so the script has it from its
    // first step on. It decides which way a push or a refusal moves the party.
    dungeon.facing = facing;
    Frame({ButtonDecide});
    RunUntilEnd();
    return Party();
  }
};

// The three tables run in parallel: index i gives a facing and the step of one cell it stands for.
// y grows downwards, so index 1, FacingDown, adds (0, 1) and leads from (10, 10) to (10, 11).
constexpr int kFacings[] = {FacingLeft, FacingDown, FacingRight, FacingUp};
constexpr int kDx[] = {-1, 0, 1, 0};
constexpr int kDy[] = {0, 1, 0, -1};

// ---- Teleports ------------------------------------------------------------------

TEST_F(MovesTest, TheMazesTwentyTilesLeadOntoTheirPartnersCellsIn81FramesAndOnlyThere) {
  for (int n = 2605; n <= 2624; ++n) {
    SCOPED_TRACE(n);
    // An odd number pairs with the next even one and an even number with the one before: 2605
    // gives 2606 and 2606 gives 2605.
    const int partner = n % 2 ? n + 1 : n - 1;
    const TeleportTile* tile = RowAs<TeleportTile>(n);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(Cell(tile->x, tile->y), CellOf(partner));
    // The list names each event with a space after it, so equality also proves that nothing but
    // the partner lies on the landing cell.
    EXPECT_EQ(EventsOn(26, CellOf(partner)), std::to_string(partner) + " ");
    EXPECT_EQ(events.eventSymbol[n], SymbolWarp);

    // Switched off anew before each tile, or the arming done by an earlier pass would still be
    // there for the check at the end of this one.
    events.eventState[2606] = EventOff;
    ASSERT_NE(StartAt(n), nullptr);
    dungeon.facing = FacingRight;
    // The whole map is cleared first, so the mark found on the landing cell below can only come
    // from this teleport.
    for (auto& row : dungeon.observMap)
      for (int& v : row) v = kUnexplored;
    for (int f = 1; f <= 40; ++f) Frame();
    EXPECT_EQ(Party(), CellOf(n));
    // The 41st frame moves the party. Decide and cancel are both pressed on it to show that
    // neither cuts the effect short: 40 frames before, this one and 40 after still make 81.
    Frame({ButtonDecide, ButtonCancel});
    EXPECT_EQ(Party(), CellOf(partner));
    EXPECT_EQ(dungeon.observMap[tile->y][tile->x], 1);
    EXPECT_EQ(RunUntilEnd(), 40);  // calls 42-81
    EXPECT_EQ(dungeon.facing, FacingRight);
    EXPECT_EQ(events.eventState[n], EventArmed);
    // Only the tile at (24, 24) opens the way back from (3, 3).
    EXPECT_EQ(events.eventState[2606], n == 2605 || n == 2606 ? EventArmed : EventOff);
  }
}

TEST_F(MovesTest, FloorTwentySevensTwoTilesLeadOneWayOntoEmptyCellsAndFloorTwentyNinesSixPairsOntoPartners) {
  for (int n : {2711, 2712}) {
    const TeleportTile* tile = RowAs<TeleportTile>(n);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(EventsOn(27, {tile->x, tile->y}), "") << n;
  }
  EXPECT_EQ(Pass(2711, FacingUp), Cell(21, 26));
  EXPECT_EQ(Pass(2712, FacingUp), Cell(28, 26));
  // Same pairing as in the maze, 2903 with 2904 up to 2913 with 2914. The facing left does not
  // shift the landing: the party stands on the partner's cell itself.
  for (int n = 2903; n <= 2914; ++n) {
    const int partner = n % 2 ? n + 1 : n - 1;
    EXPECT_EQ(Pass(n, FacingLeft), CellOf(partner)) << n;
    EXPECT_EQ(EventsOn(29, CellOf(partner)), std::to_string(partner) + " ") << n;
  }
}

// ---- Forced steps ---------------------------------------------------------------

TEST_F(MovesTest, EveryForcedStepTileEnteredFromEachSideCarriesThePartyOneCellOnIn81Frames) {
  // Counted so that the test cannot pass on an empty or shortened table. The total of 67 takes in
  // 2823, which is counted before it is skipped, so 66 tiles are really stepped on.
  int tiles = 0;
  for (int floor : {28, 29}) {
    for (const script::MemberRow& row : script::FloorMembers(floor)) {
      if (!std::holds_alternative<ForcedStepTile>(row.member)) continue;
      const int n = row.eventNo;
      ++tiles;
      EXPECT_EQ(events.eventSymbol[n], SymbolBlueOn) << n;
      if (n == 2823) continue;  // shares 2822's cell and never starts
      for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(std::to_string(n) + " facing " + std::to_string(kFacings[i]));
        const Cell from = CellOf(n);
        const Cell to = {from.first + kDx[i], from.second + kDy[i]};
        // No event of the floor lies where a push lands.
        EXPECT_EQ(EventsOn(floor, to), "");
        ASSERT_NE(StartAt(n), nullptr);
        dungeon.facing = kFacings[i];
        // Cleared for each of the four directions, so the mark checked after the push belongs to
        // this push and not to an earlier one.
        dungeon.observMap[to.second][to.first] = kUnexplored;
        std::vector<TraceCall> first = Frame();
        // The blend's second argument is 7 on frame 1 and reaches 280, forty times as much, on
        // frame 41, the very frame on which the party is moved.
        EXPECT_TRUE(Has(ArgsOf(first, "SetBlend"), "2,7"));
        for (int f = 2; f <= 40; ++f) Frame();
        EXPECT_EQ(Party(), from);
        const auto push = Frame();
        EXPECT_TRUE(Has(ArgsOf(push, "SetBlend"), "2,280"));
        EXPECT_EQ(Party(), to);
        EXPECT_EQ(dungeon.observMap[to.second][to.first], 1);
        EXPECT_EQ(RunUntilEnd(), 40);
        EXPECT_EQ(dungeon.facing, kFacings[i]);
        // The flag must be 1 at the end. The next test sets it to 0 whenever it wants the dungeon
        // to look at the cell and start its event.
        EXPECT_EQ(dungeon.cellChecked, 1);
        EXPECT_EQ(events.eventState[n], EventArmed);
      }
    }
  }
  EXPECT_EQ(tiles, 67);
}

TEST_F(MovesTest, OnTheSharedCellTheDungeonStarts2822And2823Never) {
  EXPECT_EQ(CellOf(2822), Cell(25, 31));
  EXPECT_EQ(CellOf(2823), Cell(25, 31));
  // Both are armed, so the state of neither explains why 2822 is the one that starts.
  events.eventState[2822] = events.eventState[2823] = EventArmed;
  for (int visit = 0; visit < 3; ++visit) {
    dungeon.SetPosition(28, 25, 31);
    // These fields put the dungeon back to idle with its cell unchecked and no event running, as
    // on a fresh arrival. Without the reset the second and third visits would begin from what the
    // last event left.
    dungeon.active = 1;
    dungeon.mode = ModeIdle;
    dungeon.cellChecked = 0;
    events.running = 0;
    // The base fixture's Frame is named on purpose: here the dungeon itself has to find the event
    // on the cell, where StartAt would be told its number.
    DungeonTest::Frame();
    ASSERT_EQ(events.running, 1);
    // The cast gives null for a script of another type, so the assert below also proves that the
    // event is one of the table's members.
    const auto* started = dynamic_cast<script::MemberScript*>(events.currentEvent.get());
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->EventNo(), 2822);
    RunUntilEnd();
  }
}

// ---- Star gates -----------------------------------------------------------------

TEST_F(MovesTest, TheStarGatesLetOnlySixStarsThroughAndPushEveryoneElseBack) {
  for (int n : {2705, 2706}) {
    const StarGate* gate = RowAs<StarGate>(n);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(Cell(gate->x, gate->y), CellOf(n == 2705 ? 2706 : 2705));
  }
  // Every star counts except one, so a single member without a star is enough to refuse the whole
  // party.
  for (int& s : party.star) s = 1;
  party.star[4] = 0;
  // A refusal pushes one cell against the facing. 2705 lies at (26, 7), so facing down ends at
  // (26, 6); 2706 lies at (26, 8), so facing up ends at (26, 9).
  EXPECT_EQ(Pass(2705, FacingDown), Cell(26, 6));
  EXPECT_EQ(Pass(2706, FacingUp), Cell(26, 9));
  party.star[4] = 10;  // out of the counted range
  EXPECT_EQ(Pass(2705, FacingDown), Cell(26, 6));
  // 9 is the highest star that counts. With it the gates carry the party onto each other's cells,
  // (26, 8) and (26, 7).
  party.star[4] = 9;
  EXPECT_EQ(Pass(2705, FacingDown), Cell(26, 8));
  EXPECT_EQ(Pass(2706, FacingUp), Cell(26, 7));
  EXPECT_EQ(dungeon.facing, FacingUp);
  EXPECT_EQ(events.eventState[2705], EventArmed);
}

TEST_F(MovesTest, TheInscriptionFadesInOverEightFramesOnlyWhileTheWorkEntryIsBelowEight) {
  system.work[0] = 0;
  ASSERT_NE(StartAt(2705), nullptr);
  for (int f = 1; f <= 9; ++f) {
    const auto calls = Frame();
    // The alpha grows by 32 a frame: 32 on frame 1, 224 on frame 7, 256 on frame 8. Frame 9 stays
    // at 256 and shows that it stops there.
    const int alpha = 32 * (f < 8 ? f : 8);
    EXPECT_TRUE(Has(ArgsOf(calls, "SetBlend"), "1," + std::to_string(alpha))) << f;
    EXPECT_TRUE(Has(ArgsOf(calls, "DrawTextFormat"), "90,150,16777215,\"六つの星を持たぬもの、\"")) << f;
  }
  Frame({ButtonDecide});
  RunUntilEnd();
  // The entry is left at 8, the value with which the door test below gets full alpha on its first
  // frame.
  EXPECT_EQ(system.work[0], 8);
}

// ---- Circle switches and sealed circles ----------------------------------------

TEST_F(MovesTest, TheCirclesRefuseUntilAllFourSwitchesAreDoneInAnyOrder) {
  for (int n = 2707; n <= 2710; ++n) events.eventState[n] = EventArmed;
  // 2709 is left out and the rest are done out of number order, so the refusal that follows is due
  // to the one missing switch.
  for (int n : {2710, 2708, 2707}) {
    ASSERT_NE(StartAt(n), nullptr);
    EXPECT_EQ(Script().lastImage, 2);
    EXPECT_EQ(PlaySteps(500), "0 10 20 30 40 50 60 ");
    EXPECT_EQ(events.eventState[n], EventDone);
  }
  ASSERT_NE(StartAt(2713), nullptr);
  // The refusal takes its own branch, steps 100 and 110, and leaves the party on the circle's
  // cell.
  EXPECT_EQ(PlaySteps(500), "0 100 110 ");
  EXPECT_EQ(Party(), CellOf(2713));
  ASSERT_NE(StartAt(2709), nullptr);
  PlaySteps(500);
  // Once the fourth switch is done both circles work, each leading to the other, and both stay
  // armed for further use.
  for (auto [n, to] : {std::pair{2713, 2714}, std::pair{2714, 2713}}) {
    ASSERT_NE(StartAt(n), nullptr);
    EXPECT_EQ(PlaySteps(500), "0 10 20 30 ");
    EXPECT_EQ(Party(), CellOf(to));
    EXPECT_EQ(events.eventState[n], EventArmed);
  }
}

// ---- Doors ----------------------------------------------------------------------

TEST_F(MovesTest, EachDoorPairOpensOnlyUnderItsRule) {
  for (int n = 3004; n <= 3009; ++n) {
    const Door* door = RowAs<Door>(n);
    ASSERT_NE(door, nullptr);
    // Doors pair an even number with the next odd one, 3004 with 3005, the reverse of the teleport
    // tiles.
    EXPECT_EQ(Cell(door->x, door->y), CellOf(n % 2 ? n - 1 : n + 1)) << n;
    EXPECT_EQ(events.eventSymbol[n], SymbolBlueOn) << n;
  }
  // A closed case fails only its own door's rule and has the other two fully met; an open case
  // meets its own rule and has nothing of the others. Each door is thus shown to depend on one
  // rule alone.
  const struct {
    int door;
    int joined;
    int floor21Done;  // how many of 2126-2129 are done
    int bossesDone;   // 0: none, 1: only 3010, 2: only 3011, 3: both
    bool opens;
  } kCases[] = {
      {3004, 39, 4, 3, false}, {3004, 40, 0, 0, true},  {3005, 39, 4, 3, false}, {3005, 40, 0, 0, true},
      {3006, 40, 3, 3, false}, {3006, 0, 4, 0, true},   {3007, 40, 3, 3, false}, {3007, 0, 4, 0, true},
      {3008, 40, 4, 1, false}, {3008, 40, 4, 2, false}, {3008, 0, 0, 3, true},   {3009, 40, 4, 1, false},
      {3009, 0, 0, 3, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.door);
    Roster(c.joined);
    // With 3 done, 2126 to 2128 are done and 2129 stays armed, which must still keep 3006 and 3007
    // shut.
    for (int k = 0; k < 4; ++k) events.eventState[2126 + k] = k < c.floor21Done ? EventDone : EventArmed;
    // bossesDone is read as two bits, 1 for 3010 and 2 for 3011. The value 2 leaves 3010 armed and
    // sets 3011 done.
    events.eventState[3010] = c.bossesDone & 1 ? EventDone : EventArmed;
    events.eventState[3011] = c.bossesDone & 2 ? EventDone : EventArmed;
    const Cell from = CellOf(c.door);
    const Cell partner = CellOf(c.door % 2 ? c.door - 1 : c.door + 1);
    // Each case is entered from two sides, since a shut door pushes against the facing: up ends
    // one cell lower, left one cell to the right. An open door ignores the side.
    EXPECT_EQ(Pass(c.door, FacingUp), c.opens ? partner : Cell(from.first, from.second + 1));
    EXPECT_EQ(Pass(c.door, FacingLeft), c.opens ? partner : Cell(from.first + 1, from.second));
    EXPECT_EQ(events.eventState[c.door], EventArmed);
  }
}

TEST_F(MovesTest, ADoorTakes81FramesAfterTheConfirmAndShowsItsInscriptionBefore) {
  Roster(40);
  // At 8 the fade is already over, so the first frame must show the inscription at alpha 256.
  system.work[0] = 8;
  ASSERT_NE(StartAt(3006), nullptr);
  const auto first = Frame();
  const auto texts = ArgsOf(first, "DrawTextFormat");
  EXPECT_TRUE(Has(texts, "90,150,16777215,\"血塗られた怪物を\""));
  EXPECT_TRUE(Has(texts, "90,184,16777215,\"扉は開かれる……\""));
  EXPECT_TRUE(Has(ArgsOf(first, "SetBlend"), "1,256"));
  // The confirm has a frame of its own, which the count below leaves out.
  Frame({ButtonDecide});
  // 40 frames of rising white, the move, 39 of falling white and the end.
  EXPECT_EQ(RunUntilEnd(), 81);
}

}  // namespace
