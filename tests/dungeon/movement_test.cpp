// Walls, steps, the automap and the step animation.
#include "dungeon_fixture.h"

namespace {

// Each side bit is tried with its own facing and with the opposite one, so a check that only asks
// whether the mask is non-zero would fail. The facings 4 and -1 name no side: they must give 0
// even with all four bits set (15), rather than index past a table or shift by a bad amount.
TEST_F(DungeonTest, CanMoveReadsOneSideOfThePartysCell) {
  struct Case {
    int mask, facing, open;
  } cases[] = {
      {WallOpenUp, FacingUp, 1},       {WallOpenUp, FacingDown, 0},      {WallOpenRight, FacingRight, 1},
      {WallOpenRight, FacingLeft, 0},  {WallOpenDown, FacingDown, 1},    {WallOpenDown, FacingUp, 0},
      {WallOpenLeft, FacingLeft, 1},   {WallOpenLeft, FacingRight, 0},   {15, FacingUp, 1},
      {15, 4, 0},                      {15, -1, 0},                      {0, FacingDown, 0},
  };
  for (const Case& c : cases) {
    OpenFloor(1, 10, 10);
    dungeon.trueMap[10][10] = c.mask;
    EXPECT_EQ(dungeon.CanMove(c.facing), c.open) << c.mask << " " << c.facing;
  }
}

// All four sides are open here, so the refusal has to come from the coordinates and not from the
// walls. With 50 cells a side, 49 is the last index: from x = 49 a step right would land on 50.
TEST_F(DungeonTest, CanMoveNeverLeavesTheGrid) {
  struct Case {
    int x, y, facing;
  } cases[] = {{0, 5, FacingLeft}, {49, 5, FacingRight}, {5, 0, FacingUp}, {5, 49, FacingDown}};
  for (const Case& c : cases) {
    OpenFloor(1, c.x, c.y);
    // The maps are indexed row first, [y][x]. The edge cases have x and y unequal, so a swapped
    // index would open the wrong cell.
    dungeon.trueMap[c.y][c.x] = 15;
    EXPECT_EQ(dungeon.CanMove(c.facing), 0) << c.x << "," << c.y;
  }
}

// Neighbours are revealed through the open sides of the revealed cell. With WallOpenUp |
// WallOpenLeft, row 9 column 10 and row 10 column 9 become explored, while right and down stay as
// they were.
TEST_F(DungeonTest, RevealMarksTheCellAndOnlyItsOpenNeighbours) {
  struct Case {
    int mask;
    bool up, right, down, left;
  } cases[] = {
      {0, false, false, false, false},      {WallOpenUp, true, false, false, false},
      {WallOpenRight, false, true, false, false}, {WallOpenDown, false, false, true, false},
      {WallOpenLeft, false, false, false, true},  {WallOpenUp | WallOpenLeft, true, false, false, true},
      {15, true, true, true, true},
  };
  for (const Case& c : cases) {
    OpenFloor(1, 10, 10);
    dungeon.trueMap[10][10] = c.mask;
    dungeon.Reveal(10, 10);
    EXPECT_EQ(dungeon.observMap[10][10], kExplored);
    EXPECT_EQ(dungeon.observMap[9][10] == kExplored, c.up) << c.mask;
    EXPECT_EQ(dungeon.observMap[10][11] == kExplored, c.right) << c.mask;
    EXPECT_EQ(dungeon.observMap[11][10] == kExplored, c.down) << c.mask;
    EXPECT_EQ(dungeon.observMap[10][9] == kExplored, c.left) << c.mask;
    // The diagonal cell touches both the upper and the left neighbour, so it would turn explored
    // if revealing spread on from a neighbour.
    EXPECT_NE(dungeon.observMap[9][9], kExplored);
  }
}

// The corners have all sides open, yet only two neighbours of each exist: (1, 0) and (0, 1) for
// the first, (49, 48) and (48, 49) for the last. Each neighbour needs its own bounds check, since
// a column of -1 or 50 would run into an adjoining row.
TEST_F(DungeonTest, RevealOnTheEdgeWritesNothingOutsideTheGrid) {
  OpenFloor(1, 0, 0);
  dungeon.trueMap[0][0] = 15;
  dungeon.trueMap[49][49] = 15;
  dungeon.Reveal(0, 0);
  dungeon.Reveal(49, 49);
  // Here the cell itself is off the grid on both axes, so the call must return without reading its
  // walls or marking it.
  dungeon.Reveal(-1, 60);
  EXPECT_EQ(dungeon.observMap[0][1], kExplored);
  EXPECT_EQ(dungeon.observMap[1][0], kExplored);
  EXPECT_EQ(dungeon.observMap[48][49], kExplored);
  EXPECT_EQ(dungeon.observMap[49][48], kExplored);
  EXPECT_EQ(dungeon.x, 0);  // the fields after the maps are untouched
}

TEST_F(DungeonTest, AStepTakesTenFramesAfterTheOneThatStartsIt) {
  OpenFloor(1, 10, 10);
  Corridor(10, 10, 12);
  // Set beforehand so that the 0 expected after the step proves that arriving clears it, which
  // lets the new cell's events be looked up.
  dungeon.cellChecked = 1;
  kit::test::ScriptRandom({0, 0});
  Frame({ButtonRight});
  EXPECT_EQ(dungeon.mode, ModeStep);
  EXPECT_EQ(dungeon.facing, FacingRight);
  // The starting frame leaves the counter at 0 and the next nine raise it to 9. The party still
  // stands on x = 10 throughout; only the tenth moves it and resets the counter.
  for (int s = 1; s <= 9; ++s) {
    Frame();
    EXPECT_EQ(dungeon.stepFrame, s);
    EXPECT_EQ(dungeon.x, 10);
  }
  Frame();
  EXPECT_EQ(dungeon.x, 11);
  EXPECT_EQ(dungeon.mode, ModeIdle);
  EXPECT_EQ(dungeon.stepFrame, 0);
  EXPECT_EQ(dungeon.cellChecked, 0);
  EXPECT_EQ(dungeon.observMap[10][11], kExplored);
  // Arrival reveals from the new cell: (12, 10) is seen through the open right side of (11, 10),
  // though the party has not been there.
  EXPECT_EQ(dungeon.observMap[10][12], kExplored);
}

// Both sides are open, so the outcome rests only on the order in which the directions are tried.
TEST_F(DungeonTest, UpAndLeftTogetherStepUp) {
  OpenFloor(1, 10, 10);
  dungeon.trueMap[10][10] = WallOpenUp | WallOpenLeft;
  dungeon.cellChecked = 1;
  Frame({ButtonUp, ButtonLeft});
  EXPECT_EQ(dungeon.facing, FacingUp);
  EXPECT_EQ(dungeon.mode, ModeStep);
}

// A refused direction must not turn the party either: with every side closed and all four buttons
// held, the facing stays at the right it started with.
TEST_F(DungeonTest, AClosedDirectionChangesNothingAndTheNextIsTried) {
  struct Case {
    int mask;
    std::initializer_list<int> buttons;
    int mode, facing;
  } cases[] = {
      {WallOpenLeft, {ButtonUp, ButtonLeft}, ModeStep, FacingLeft},
      {WallOpenRight, {ButtonDown, ButtonRight}, ModeStep, FacingRight},
      {WallOpenDown, {ButtonRight, ButtonDown}, ModeStep, FacingDown},
      {0, {ButtonUp, ButtonDown, ButtonLeft, ButtonRight}, ModeIdle, FacingRight},
  };
  for (const Case& c : cases) {
    OpenFloor(1, 10, 10);
    // The case before may have left a step under way, and a new one starts only from idle.
    dungeon.mode = ModeIdle;
    dungeon.facing = FacingRight;
    dungeon.trueMap[10][10] = c.mask;
    dungeon.cellChecked = 1;
    Frame(c.buttons);
    EXPECT_EQ(dungeon.mode, c.mode) << c.mask;
    EXPECT_EQ(dungeon.facing, c.facing) << c.mask;
  }
}

// The x of the party's own tile (its shadow first, then the tile) as drawn.
int OwnTileX(const std::vector<TraceCall>& calls, int tile) {
  // The shadow lies ten pixels under its tile, at y 184 against 174, and is skipped by that y.
  // This holds only for steps left or right, which leave y unscrolled.
  for (const std::string& a : ArgsOf(calls, "DrawImage")) {
    int x, y, image, transparent;
    if (std::sscanf(a.c_str(), "%d,%d,%d,%d", &x, &y, &image, &transparent) == 4 && image == tile && y != 184) {
      return x;
    }
  }
  // Far outside the 232 to 280 the caller expects, so a missing tile fails the comparison.
  return -1000;
}

TEST_F(DungeonTest, TheViewScrollsAWholeCellOverTheStep) {
  // The scroll is 48 * s / 9 rounded down: s = 4 gives 21 and s = 9 the full 48. The old cell is
  // then already where it belongs once x goes up by one.
  const int offsets[] = {0, 5, 10, 16, 21, 26, 32, 37, 42, 48};
  // Which of a facing's three pictures is shown: frames 0-2 take the second, 3-5 the first, 6-9
  // the third.
  const int sprite[] = {1, 1, 1, 0, 0, 0, 2, 2, 2, 2};
  OpenFloor(1, 10, 10);
  Corridor(10, 10, 11);
  dungeon.observMap[10][10] = kExplored;
  // Made-up handles that tell what was drawn: 9000 plus a cell's wall mask for tiles, 9100 plus
  // facing * 3 plus picture for the party.
  for (int k = 0; k < 16; ++k) dungeon.mapGrid[k] = 9000 + k;
  for (int k = 0; k < 12; ++k) dungeon.charaSymbol[k] = 9100 + k;
  dungeon.mode = ModeStep;
  dungeon.facing = FacingRight;
  for (int s = 0; s <= 9; ++s) {
    dungeon.stepFrame = s;
    kit::test::StartRecording();
    dungeon.DrawFloor();
    dungeon.DrawPartySymbol();
    const auto calls = ParseTrace(kit::test::StopRecording());
    EXPECT_EQ(OwnTileX(calls, 9000 + WallOpenRight), 280 - offsets[s]) << s;
    const auto draws = ArgsOf(calls, "DrawImage");
    // The party is drawn last, over the floor, and keeps its place on the screen while the floor
    // moves beneath it.
    EXPECT_EQ(draws.back(), "300,146," + std::to_string(9100 + FacingRight * 3 + sprite[s]) + ",1") << s;
  }
}

// Rows are drawn on a slant: the cell above lies 48 right and 36 up of the party's, so a step up
// moves the floor 48 left and 36 down. Frame 9 shows the whole distance.
TEST_F(DungeonTest, StepScrollByFacing) {
  struct Case {
    int facing, dx, dy;
  } cases[] = {
      {FacingRight, -48, 0}, {FacingLeft, 48, 0}, {FacingUp, -48, 36}, {FacingDown, 48, -36}};
  OpenFloor(1, 10, 10);
  dungeon.trueMap[10][10] = 15;
  dungeon.observMap[10][10] = kExplored;
  for (int k = 0; k < 16; ++k) dungeon.mapGrid[k] = 9000 + k;
  for (const Case& c : cases) {
    dungeon.mode = ModeStep;
    dungeon.facing = c.facing;
    dungeon.stepFrame = 9;
    kit::test::StartRecording();
    dungeon.DrawFloor();
    const auto draws = ArgsOf(ParseTrace(kit::test::StopRecording()), "DrawImage");
    // Only one cell is explored, which leaves its shadow and then the tile over it.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1], std::to_string(280 + c.dx) + "," + std::to_string(174 + c.dy) + ",9015,1");
    EXPECT_EQ(draws[0], std::to_string(280 + c.dx) + "," + std::to_string(184 + c.dy) + ",9015,1");
  }
}

// The neighbour has open walls and an armed event, so it is only its unexplored state that keeps
// all three drawings away from it.
TEST_F(DungeonTest, AnUnexploredCellDrawsNoTileNoSymbolAndNoMark) {
  OpenFloor(1, 10, 10);
  dungeon.trueMap[10][11] = 15;
  events.eventLocation[150] = 11110;  // floor 1, (11, 10)
  events.eventState[150] = EventArmed;
  kit::test::StartRecording();
  dungeon.DrawFloor();
  for (int row = 0; row < kMapSize; ++row) dungeon.DrawSymbolRow(row);
  dungeon.DrawMap();
  const auto calls = ParseTrace(kit::test::StopRecording());
  EXPECT_EQ(CountOp(calls, "DrawImageRotated"), 0);
  EXPECT_EQ(CountOp(calls, "DrawImage"), 2);  // the black screen and the party's mark
}

// Symbols come in rising event number, and the done event 125 between the two armed ones adds
// nothing.
TEST_F(DungeonTest, TwoArmedEventsOnOneCellDrawBothSymbolsAndTwoMarks) {
  OpenFloor(1, 10, 10);
  dungeon.observMap[10][11] = kExplored;
  dungeon.miniEventSymbol = 9200;
  // Entry 0 is left without a picture, so event 126, whose symbol is 0, still makes a draw call,
  // with handle 0.
  for (int k = 1; k < kSymbolCount; ++k) events.symbolImage[k] = 9300 + k;
  events.eventLocation[124] = events.eventLocation[126] = events.eventLocation[125] = 11110;
  events.eventState[124] = events.eventState[126] = EventArmed;
  events.eventState[125] = EventDone;
  events.eventSymbol[124] = 4;
  events.eventSymbol[126] = 0;
  kit::test::StartRecording();
  dungeon.DrawSymbolRow(10);
  dungeon.DrawMap();
  const auto calls = ParseTrace(kit::test::StopRecording());
  // The cell (11, 10) lies one column right of the party's: (328, 174).
  EXPECT_EQ(ArgsOf(calls, "DrawImageRotated"),
            (std::vector<std::string>{"328,174,1,0,9304,1,0", "328,174,1,0,0,1,0"}));
  int marks = 0;
  // Both marks fall on the same spot with the same picture, so they have to be counted rather than
  // looked up.
  for (const std::string& a : ArgsOf(calls, "DrawImage")) marks += a == "188,100,9200,1";
  EXPECT_EQ(marks, 2);
}

}  // namespace
