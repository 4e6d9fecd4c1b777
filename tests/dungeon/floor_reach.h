// The floors' walls as the dungeon compiles them, and the cells a party can
// reach over them: for the tests of the floors' layouts and barriers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <queue>
#include <set>
#include <string>
#include <tuple>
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

using MovesFrom = std::function<std::vector<std::pair<int, int>>(int, int)>;

// Every cell reachable on foot from (x, y): a side counts only where the cell
// stepped from has it open, and no cell of `shut` is stepped onto. `moves`,
// where given, names the cells a scripted move carries the party to from a
// cell; they count as steps too. A cell of `moveCells` moves the party as it
// arrives on foot, so it is not walked through: from there the party goes on
// only by its moves. Set down on it by a move (the landing's event does not
// start) or starting on it, the party walks off it and takes no move. A cell
// of `forced` carries the party stepping onto it one cell on, the way it
// stepped, whatever the walls there; it is set down on that cell.
inline Cells Reachable(const Masks& masks, int x, int y, const Cells& shut = {}, const MovesFrom& moves = nullptr,
                       const Cells& moveCells = {}, const Cells& forced = {}) {
  static constexpr struct {
    int bit, dx, dy;
  } kSides[] = {{WallOpenUp, 0, -1}, {WallOpenRight, 1, 0}, {WallOpenDown, 0, 1}, {WallOpenLeft, -1, 0}};
  // A move cell is two places: arrived at on foot, and set down on.
  std::set<std::tuple<int, int, bool>> states;
  Cells seen;
  std::queue<std::tuple<int, int, bool>> open;
  auto reach = [&](int cx, int cy, bool setDown) {
    const bool onMoveCell = setDown && moveCells.count({cx, cy});
    if (!states.insert({cx, cy, onMoveCell}).second) return;
    seen.insert({cx, cy});
    open.push({cx, cy, onMoveCell});
  };
  reach(x, y, true);
  while (!open.empty()) {
    const auto [cx, cy, setDown] = open.front();
    open.pop();
    const bool moveCell = moveCells.count({cx, cy}) != 0;
    if (!moveCell || setDown) {
      for (const auto& s : kSides) {
        const int nx = cx + s.dx, ny = cy + s.dy;
        if (!(masks[cy * kMapSize + cx] & s.bit) || nx < 0 || ny < 0 || nx >= kMapSize || ny >= kMapSize) continue;
        if (shut.count({nx, ny})) continue;
        if (forced.count({nx, ny})) {
          const int fx = nx + s.dx, fy = ny + s.dy;
          if (fx < 0 || fy < 0 || fx >= kMapSize || fy >= kMapSize || shut.count({fx, fy})) continue;
          seen.insert({nx, ny});
          reach(fx, fy, true);
          continue;
        }
        reach(nx, ny, false);
      }
    }
    if (!moves || (moveCell && setDown)) continue;
    for (const auto& to : moves(cx, cy)) {
      if (!shut.count(to)) reach(to.first, to.second, true);
    }
  }
  return seen;
}

// A small floor drawn as rows of cells from (0, 0): '#' is rock, any other
// letter an open cell joined to its open neighbours.
inline Masks Drawn(std::initializer_list<const char*> rows) {
  const std::vector<std::string> r(rows.begin(), rows.end());
  auto open = [&](int x, int y) {
    return y >= 0 && y < static_cast<int>(r.size()) && x >= 0 && x < static_cast<int>(r[y].size()) && r[y][x] != '#';
  };
  Masks masks(kMapCells, 0);
  for (int y = 0; y < static_cast<int>(r.size()); ++y) {
    for (int x = 0; x < static_cast<int>(r[y].size()); ++x) {
      if (!open(x, y)) continue;
      unsigned char& m = masks[y * kMapSize + x];
      if (open(x, y - 1)) m |= WallOpenUp;
      if (open(x, y + 1)) m |= WallOpenDown;
      if (open(x - 1, y)) m |= WallOpenLeft;
      if (open(x + 1, y)) m |= WallOpenRight;
    }
  }
  return masks;
}

}  // namespace floor_reach
