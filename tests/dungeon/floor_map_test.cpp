// The compiler of the wall drawings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/floor_map.h"

namespace {

// A closed 50 x 50 drawing with the given lines replaced.
std::vector<std::string> ClosedDrawing() {
  // Even lines hold corners and horizontal walls, odd lines hold cells and their sides. With a map
  // size of 50 that gives 2 * 50 + 1 = 101 lines of 50 * 3 + 1 = 151 characters.
  std::vector<std::string> lines;
  for (int i = 0; i <= 2 * kMapSize; ++i) {
    std::string line;
    for (int c = 0; c < kMapSize; ++c) line += i % 2 == 0 ? "+--" : "|##";
    line += i % 2 == 0 ? "+" : "|";
    lines.push_back(line);
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text = "\n";
  for (const auto& l : lines) text += l + "\n";
  return text;
}

// Replaces the characters of a line from `at` on.
void Put(std::vector<std::string>* lines, int line, int at, const std::string& what) {
  (*lines)[line].replace(at, what.size(), what);
}

TEST(FloorMapCompiler, WallsOpenBothWaysOrOneWay) {
  struct Case {
    int line, at;
    std::string wall;
    int first, second;  // the masks of cell (1, 1) and its neighbour right or below
  } cases[] = {
      {3, 6, " ", WallOpenRight, WallOpenLeft}, {3, 6, ">", WallOpenRight, 0},
      {3, 6, "<", 0, WallOpenLeft},             {4, 4, "  ", WallOpenDown, WallOpenUp},
      {4, 4, "vv", WallOpenDown, 0},            {4, 4, "^^", 0, WallOpenUp},
  };
  for (const Case& c : cases) {
    // Each case starts from a fully closed drawing, so the one opening put in accounts for every
    // bit expected in the two masks.
    auto lines = ClosedDrawing();
    Put(&lines, c.line, c.at, c.wall);
    unsigned char masks[kMapCells];
    std::string error;
    // A failed ASSERT leaves the test here, before the uninitialised masks could be read.
    ASSERT_TRUE(CompileFloorMap(Join(lines), masks, &error)) << error;
    // An odd line changes a side, so the neighbour is cell (1, 2) at index 52; an even line
    // changes a horizontal wall, so it is cell (2, 1) at index 101.
    const int second = c.line % 2 == 1 ? 1 * kMapSize + 2 : 2 * kMapSize + 1;
    EXPECT_EQ(masks[1 * kMapSize + 1], c.first) << c.wall;
    EXPECT_EQ(masks[second], c.second) << c.wall;
  }
}

TEST(FloorMapCompiler, RefusesFaultsAndSaysWhere) {
  struct Case {
    int line, at;
    std::string put;
    std::string error;
  } cases[] = {
      {0, 4, "  ", "line 1, column 5: the border must stay closed"},
      {100, 1, "^^", "line 101, column 2: the border must stay closed"},
      {5, 0, " ", "line 6, column 1: the border must stay closed"},
      {5, 150, ">", "line 6, column 151: the border must stay closed"},
      {4, 3, "x", "line 5, column 4: a corner must be '+'"},
      {4, 4, "-=", "line 5, column 5: a wall must be \"--\", \"  \", \"vv\" or \"^^\""},
      {7, 9, "/", "line 8, column 10: a side must be '|', ' ', '>' or '<'"},
  };
  for (const Case& c : cases) {
    auto lines = ClosedDrawing();
    Put(&lines, c.line, c.at, c.put);
    unsigned char masks[kMapCells];
    std::string error;
    EXPECT_FALSE(CompileFloorMap(Join(lines), masks, &error));
    EXPECT_EQ(error, c.error);
  }
  auto lines = ClosedDrawing();
  // Leaves 150 characters; a wrong length is reported at column 1.
  lines[9].pop_back();
  unsigned char masks[kMapCells];
  std::string error;
  EXPECT_FALSE(CompileFloorMap(Join(lines), masks, &error));
  EXPECT_EQ(error, "line 10, column 1: a line must be 151 characters long");
  // The "+" follows the last newline and so forms a 102nd line.
  EXPECT_FALSE(CompileFloorMap(Join(ClosedDrawing()) + "+", masks, &error));
  EXPECT_FALSE(CompileFloorMap("", masks, &error));
}

TEST(FloorMapCompiler, EveryShippedFloorHasADrawing) {
  EXPECT_EQ(FloorMapDrawing(0), nullptr);
  EXPECT_EQ(FloorMapDrawing(31), nullptr);
  for (int floor = 1; floor <= kLastFloor; ++floor) EXPECT_NE(FloorMapDrawing(floor), nullptr);
}

}  // namespace
