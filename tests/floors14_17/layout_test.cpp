// What the walls of floors 15-17 keep behind the scripts of those floors:
// floor 16's boss and stairs up behind the blocks, floor 15's south-west
// corner walked into without its warp, floor 17's stairs up beyond the maze.
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "../dungeon/floor_reach.h"
#include "dungeon/event_placement.h"
#include "events/floor_members.h"

namespace {

using floor_reach::Cells;
using Cell = std::pair<int, int>;

Cell CellOf(int n) {
  for (const EventPlacement& p : kFloorEventPlacements) {
    if (p.first <= n && n <= p.last) return {p.x, p.y};
  }
  return {-1, -1};
}

TEST(Floors14To17Layout, TheBossAndTheStairsUpOfFloor16LieBeyondOneBlockOfEachSide) {
  const auto masks = floor_reach::Compile(16);
  const Cell arrival = CellOf(1600);
  const int kBlocks[] = {1604, 1605, 1606, 1607};
  // 1604 and 1605 face the arrival's side, 1606 and 1607 the boss's.
  const struct {
    std::vector<int> lifted;
    bool through;
  } kCases[] = {
      {{}, false},          {{1604}, false},      {{1604, 1605}, false}, {{1606, 1607}, false},
      {{1604, 1606}, true}, {{1605, 1607}, true}, {{1604, 1607}, true},  {{1605, 1606}, true},
  };
  for (const auto& c : kCases) {
    Cells shut;
    for (int b : kBlocks) {
      bool lifted = false;
      for (int l : c.lifted) lifted = lifted || l == b;
      if (!lifted) shut.insert(CellOf(b));
    }
    const Cells reach = floor_reach::Reachable(masks, arrival.first, arrival.second, shut);
    EXPECT_EQ(reach.count(CellOf(1612)) == 1, c.through) << c.lifted.size();
    EXPECT_EQ(reach.count(CellOf(1613)) == 1, c.through) << c.lifted.size();
    // The four orbs are walked to with every block standing.
    for (int orb = 1608; orb <= 1611; ++orb) EXPECT_TRUE(reach.count(CellOf(orb))) << orb;
  }
}

TEST(Floors14To17Layout, Floor15sSouthWestCornerIsWalkedIntoWithoutItsWarpAndTheWayBackLandsOpen) {
  const auto masks = floor_reach::Compile(15);
  const Cell arrival = CellOf(1500);
  const Cells warps = {CellOf(1528), CellOf(1529)};
  const Cells reach = floor_reach::Reachable(masks, arrival.first, arrival.second, warps);
  EXPECT_TRUE(reach.count(CellOf(1505)));
  // 1529 sets the party down below 1528, on an open cell joined to the floor.
  EXPECT_TRUE(reach.count({CellOf(1528).first, CellOf(1528).second + 1}));
  EXPECT_TRUE(reach.count({CellOf(1529).first, CellOf(1529).second + 1}));
}

TEST(Floors14To17Layout, Floor17sStairsUpLieBeyondTheMazeAndAreReachedOverItsTiles) {
  const auto masks = floor_reach::Compile(17);
  const Cell arrival = CellOf(1700);
  Cells tiles;
  std::vector<std::pair<Cell, Cell>> jumps;
  for (int n = 1702; n <= 1772; ++n) {
    const auto* row = script::FindMember(script::FloorMembers(17), n);
    ASSERT_NE(row, nullptr);
    const auto& tile = std::get<script::TeleportTile>(row->member);
    tiles.insert(CellOf(n));
    jumps.push_back({CellOf(n), {tile.x, tile.y}});
  }
  // On foot alone, never onto a tile: the stairs up stay out of reach.
  EXPECT_FALSE(floor_reach::Reachable(masks, arrival.first, arrival.second, tiles).count(CellOf(1773)));
  const Cells reach = floor_reach::Reachable(
      masks, arrival.first, arrival.second, {},
      [&](int x, int y) {
        std::vector<Cell> to;
        for (const auto& [from, landing] : jumps) {
          if (from == Cell(x, y)) to.push_back(landing);
        }
        return to;
      },
      tiles);
  EXPECT_TRUE(reach.count(CellOf(1773)));
  EXPECT_TRUE(reach.count(CellOf(1774)));
}

}  // namespace
