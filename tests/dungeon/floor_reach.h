// The floors' walls as the dungeon compiles them, and the cells a party can
// reach over them: for the tests of the floors' layouts and barriers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dungeon/floor_map.h"

namespace floor_reach {

using Masks = std::vector<unsigned char>;
using Cells = std::set<std::pair<int, int>>;

// Floor `floor`'s walls, one open-side mask a cell.
inline Masks Compile(int floor) {
  Masks masks(kMapCells);
  std::string error;
  EXPECT_TRUE(CompileFloorMap(FloorMapDrawing(floor), masks.data(), &error)) << floor << ": " << error;
  return masks;
}

// Every cell reachable on foot from (x, y): a side counts only where the cell
// stepped from has it open, and no cell of `shut` is stepped onto. `moves`,
// where given, names the cells a scripted move carries the party to from a
// cell; they count as steps too.
inline Cells Reachable(const Masks& masks, int x, int y, const Cells& shut = {},
                       const std::function<std::vector<std::pair<int, int>>(int, int)>& moves = nullptr) {
  static constexpr struct {
    int bit, dx, dy;
  } kSides[] = {{WallOpenUp, 0, -1}, {WallOpenRight, 1, 0}, {WallOpenDown, 0, 1}, {WallOpenLeft, -1, 0}};
  Cells seen{{x, y}};
  std::queue<std::pair<int, int>> open;
  open.push({x, y});
  while (!open.empty()) {
    const auto [cx, cy] = open.front();
    open.pop();
    for (const auto& s : kSides) {
      const int nx = cx + s.dx, ny = cy + s.dy;
      if (!(masks[cy * kMapSize + cx] & s.bit) || nx < 0 || ny < 0 || nx >= kMapSize || ny >= kMapSize) continue;
      if (shut.count({nx, ny})) continue;
      if (seen.insert({nx, ny}).second) open.push({nx, ny});
    }
    if (!moves) continue;
    for (const auto& to : moves(cx, cy)) {
      if (!shut.count(to) && seen.insert(to).second) open.push(to);
    }
  }
  return seen;
}

}  // namespace floor_reach
