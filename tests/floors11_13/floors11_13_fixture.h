// Floors 11-13's scripts started through the factory on their own cells.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

#include "../events/cell_script_fixture.h"
#include "events/floor_members.h"
#include "events/members.h"

namespace floors11_13 {

using Cell = std::pair<int, int>;

class FloorsTest : public CellScriptTest {
 protected:
  Cell Here() const { return {dungeon.x, dungeon.y}; }
};

// The rows of these floors holding template T, with their numbers.
template <typename T>
std::vector<std::pair<int, T>> RowsOf(std::initializer_list<int> floors = {11, 12, 13}) {
  std::vector<std::pair<int, T>> rows;
  for (int floor : floors) {
    for (const script::MemberRow& row : script::FloorMembers(floor)) {
      if (const T* v = std::get_if<T>(&row.member)) rows.emplace_back(row.eventNo, *v);
    }
  }
  return rows;
}

inline int Distance(Cell a, Cell b) { return std::abs(a.first - b.first) + std::abs(a.second - b.second); }

}  // namespace floors11_13
