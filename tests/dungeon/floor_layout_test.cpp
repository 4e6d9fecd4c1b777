// The validator of the shipped floor layouts: every floor compiles, keeps its
// border closed, and every cell the game sends the party to or places an
// event on is open and reachable on foot from each of the floor's arrival
// cells, under the one-way rule of the wall test.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/event_placement.h"
#include "dungeon/floor_map.h"
#include "floor_reach.h"

namespace {

struct Cell {
  int floor;
  int x;
  int y;
};

// Where the gate's restart points put the party.
constexpr Cell kRestartCells[] = {
    {2, 39, 17},  {3, 24, 4},   {4, 21, 47},  {4, 28, 47},  {5, 24, 31},  {7, 24, 10},
    {9, 27, 12},  {9, 18, 11},  {12, 32, 45}, {13, 25, 19}, {14, 26, 11}, {15, 45, 47},
    {16, 22, 25}, {17, 25, 3},  {18, 24, 43}, {20, 24, 9},  {22, 22, 47}, {23, 24, 6},
    {24, 7, 33},  {25, 25, 30}, {26, 2, 2},   {27, 28, 4},  {29, 28, 4},  {30, 24, 2},
};

// Where the gate's entry and the stairs set the party down, beside the
// floor-start scenes (whose cells are event cells).
constexpr Cell kArrivalCells[] = {
    {1, 19, 19},  {1, 40, 18},  {2, 12, 18},  {3, 24, 10},  {3, 22, 39},  {3, 26, 39},  {4, 22, 49},
    {4, 27, 49},  {4, 27, 9},   {5, 17, 33},  {5, 24, 44},  {5, 31, 19},  {6, 9, 44},   {6, 32, 6},   {6, 48, 10},  {7, 24, 1},   {8, 42, 31},  {9, 23, 11},
    {10, 26, 25}, {10, 16, 40}, {10, 29, 19}, {10, 34, 22}, {10, 1, 49},  {10, 32, 37},
    {11, 34, 24}, {11, 26, 25}, {11, 17, 41}, {11, 1, 49},  {11, 32, 36}, {11, 29, 19},
    {11, 23, 24}, {11, 45, 47}, {11, 44, 6},  {11, 49, 47}, {11, 13, 49}, {11, 32, 31},
    {12, 23, 24}, {12, 44, 46}, {12, 44, 6},  {12, 48, 48}, {12, 13, 48}, {12, 32, 31},
    {17, 25, 4},  {28, 25, 2},
};

// Moves that scripts make within a floor, which walking alone cannot: each
// is open once its event runs (the order in which that happens is each
// floor's own story test below).
struct ScriptedMove {
  int floor;
  int x, y;    // the event's cell
  int tx, ty;  // where it sets the party down
};
constexpr ScriptedMove kScriptedMoves[] = {
    {2, 10, 20, 10, 22},  // the ice bridge over the collapsed passage (event 213)
    {3, 44, 30, 44, 28},  {3, 44, 28, 44, 30},  // the circles of the blue moon's crest (310, 311)
    {4, 27, 5, 27, 7},    {4, 27, 7, 27, 5},    // the warps the dolls keep shut (411, 412)
    {5, 24, 34, 24, 36},  {5, 24, 36, 24, 34},  // the circles of the red sun's crest (504, 505)
    {5, 16, 31, 17, 32},  {5, 17, 32, 16, 31},  // the circles of the green wind's crest (506, 507)
    {5, 33, 19, 33, 18},  {5, 32, 17, 31, 17},  {5, 30, 18, 30, 19},  // teleport tiles 523-525
    {6, 45, 1, 4, 33},    // the trap warp back to the arrival (603)
};

using floor_reach::Compile;
using floor_reach::Masks;

// Every cell reachable on foot from (x, y): a side counts only where the
// cell stepped from has it open. With `floor`, the floor's scripted moves
// count as steps too.
std::set<std::pair<int, int>> Reachable(const Masks& masks, int x, int y, int floor = 0) {
  return floor_reach::Reachable(masks, x, y, {}, [floor](int cx, int cy) {
    std::vector<std::pair<int, int>> to;
    for (const ScriptedMove& m : kScriptedMoves) {
      if (m.floor == floor && m.x == cx && m.y == cy) to.push_back({m.tx, m.ty});
    }
    return to;
  });
}

struct FloorCells {
  std::vector<std::pair<int, int>> arrivals;
  std::vector<std::pair<int, int>> required;  // arrivals included
};

FloorCells CellsOf(int floor) {
  FloorCells cells;
  for (const EventPlacement& p : kFloorEventPlacements) {
    if (p.first / 100 != floor) continue;
    cells.required.push_back({p.x, p.y});
    // The floor-start scene stands where the stairs from below set the party down.
    if (p.first == floor * 100) cells.arrivals.push_back({p.x, p.y});
  }
  for (const Cell& c : kRestartCells) {
    if (c.floor == floor) cells.arrivals.push_back({c.x, c.y});
  }
  for (const Cell& c : kArrivalCells) {
    if (c.floor == floor) cells.arrivals.push_back({c.x, c.y});
  }
  cells.required.insert(cells.required.end(), cells.arrivals.begin(), cells.arrivals.end());
  return cells;
}

class FloorLayout : public ::testing::TestWithParam<int> {};

TEST_P(FloorLayout, CompilesWithAClosedBorder) {
  const Masks masks = Compile(GetParam());
  for (int y = 0; y < kMapSize; ++y) {
    for (int x = 0; x < kMapSize; ++x) {
      const int v = masks[y * kMapSize + x];
      ASSERT_LE(v, 15);
      EXPECT_FALSE(y == 0 && (v & WallOpenUp)) << x << "," << y;
      EXPECT_FALSE(y == kMapSize - 1 && (v & WallOpenDown)) << x << "," << y;
      EXPECT_FALSE(x == 0 && (v & WallOpenLeft)) << x << "," << y;
      EXPECT_FALSE(x == kMapSize - 1 && (v & WallOpenRight)) << x << "," << y;
    }
  }
}

TEST_P(FloorLayout, EveryNamedCellIsOpenAndReachableFromEachArrival) {
  const int floor = GetParam();
  const Masks masks = Compile(floor);
  const FloorCells cells = CellsOf(floor);
  ASSERT_FALSE(cells.arrivals.empty());
  for (const auto& [x, y] : cells.required) {
    EXPECT_NE(masks[y * kMapSize + x], 0) << "closed cell " << x << "," << y;
  }
  for (const auto& [ax, ay] : cells.arrivals) {
    const auto reach = Reachable(masks, ax, ay, floor);
    for (const auto& cell : cells.required) {
      EXPECT_TRUE(reach.count(cell)) << "from " << ax << "," << ay << " to " << cell.first << ","
                                     << cell.second;
    }
  }
}

// Walking is worth it: most of a floor is corridors and rooms, not one field.
TEST_P(FloorLayout, IsMoreCorridorThanField) {
  const Masks masks = Compile(GetParam());
  int open = 0, crossings = 0;
  for (unsigned char v : masks) {
    open += v != 0;
    crossings += v == 15;
  }
  EXPECT_GT(open, kMapCells / 3);
  EXPECT_LT(crossings, open / 4);
}

INSTANTIATE_TEST_SUITE_P(Floors, FloorLayout, ::testing::Range(1, kLastFloor + 1));

bool Open(const Masks& masks, int x, int y, int side) { return (masks[y * kMapSize + x] & side) != 0; }

// Floor 2: the collapsed passage shuts the way to Vestrane and the stairs up
// until Glimova bridges it; a one-way drop leads back out.
TEST(FloorRules, FloorTwosPassageIsShutUntilTheBridge) {
  const Masks masks = Compile(2);
  EXPECT_EQ(masks[21 * kMapSize + 10], 0);  // the gap
  EXPECT_FALSE(Open(masks, 10, 20, WallOpenDown));
  EXPECT_NE(masks[20 * kMapSize + 10], WallOpenUp | WallOpenDown);  // the scene's guard does not hold
  const auto onFoot = Reachable(masks, 39, 17);
  for (const auto& cell : std::vector<std::pair<int, int>>{{10, 22}, {12, 17}, {12, 18}, {12, 19}}) {
    EXPECT_FALSE(onFoot.count(cell)) << cell.first << "," << cell.second;
  }
  // Out of the far side by the drop above Vestrane, not back the same way.
  EXPECT_TRUE(Open(masks, 12, 17, WallOpenUp));
  EXPECT_FALSE(Open(masks, 12, 16, WallOpenDown));
  EXPECT_TRUE(Reachable(masks, 12, 18).count({39, 17}));
}

// Floor 2's story in order: each scene's cell is reachable from the one
// before, by walking alone until Glimova has joined (event 210), with the
// bridge after.
TEST(FloorRules, FloorTwosStoryCellsFollowOneAnotherInOrder) {
  const Masks masks = Compile(2);
  const struct {
    int eventNo, x, y, bridge;
  } story[] = {
      {200, 39, 17, 0}, {202, 38, 17, 0}, {205, 26, 18, 0}, {207, 42, 40, 0}, {208, 9, 35, 0},
      {209, 21, 29, 0}, {210, 42, 40, 0}, {211, 26, 18, 1}, {213, 10, 20, 1}, {214, 12, 17, 1},
      {222, 12, 19, 1},
  };
  for (size_t i = 1; i < std::size(story); ++i) {
    const auto& from = story[i - 1];
    const auto& to = story[i];
    const auto reach = Reachable(masks, from.x, from.y, to.bridge ? 2 : 0);
    EXPECT_TRUE(reach.count({to.x, to.y})) << from.eventNo << " to " << to.eventNo;
  }
}

// Floors 3-5: what a sealed circle or warp keeps shut lies beyond it, out of
// reach on foot from the floor's arrival until the guardian or the dolls
// fall.
TEST(FloorRules, SealedCirclesAndWarpsShutOffWhatLiesBeyond) {
  const struct {
    int floor;
    int fromX, fromY;  // the floor's arrival
    std::vector<std::pair<int, int>> beyond;
  } kSealed[] = {
      {3, 24, 2, {{44, 28}}},
      {4, 27, 3, {{27, 7}, {27, 9}, {27, 10}}},  // the join scene and the stairs up
      {5, 24, 26, {{17, 32}, {18, 33}, {17, 33}, {24, 36}, {24, 43}, {24, 44}}},
  };
  for (const auto& s : kSealed) {
    const auto onFoot = Reachable(Compile(s.floor), s.fromX, s.fromY);
    for (const auto& cell : s.beyond) {
      EXPECT_FALSE(onFoot.count(cell)) << s.floor << ": " << cell.first << "," << cell.second;
    }
  }
}

TEST(FloorLayoutTables, NameEveryFloorEvent) {
  int events = 0;
  for (const EventPlacement& p : kFloorEventPlacements) events += p.last - p.first + 1;
  EXPECT_EQ(events, 1119);
}

}  // namespace
