// The validator of the shipped floor layouts: every floor compiles, keeps its
// border closed, and every cell the game sends the party to or places an
// event on is open and reachable from each of the floor's arrival cells, on
// foot under the one-way rule of the wall test and by the floor's scripted
// moves, never walking over a cell whose script moves the party; and what a
// floor keeps shut until a state shuts something off without shutting off
// what opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../walk.h"
#include "dungeon/dungeon.h"
#include "dungeon/event.h"
#include "dungeon/event_list.h"
#include "dungeon/event_placement.h"
#include "dungeon/event_states.h"
#include "dungeon/floor_map.h"
#include "dungeon_fixture.h"
#include "events/floor01/standard_set.h"
#include "events/floor_members.h"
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
    {17, 25, 4},  {18, 24, 47}, {19, 24, 40}, {26, 25, 2},  {27, 24, 2},  {28, 25, 2},  {29, 24, 2},
    // the stairs down of floors 22-25, beside the stairs up below
    {21, 24, 46}, {22, 24, 5},  {23, 7, 31},  {24, 22, 32},
};

// Moves that scripts make within a floor, which walking alone cannot, where
// the warp tiles armed from the start (below) do not tell them: each is
// open once its event runs (the order in which that happens is each floor's
// own story test below). A warp tile (the automap's warp symbol) that the
// standard set arms is a move too, to where its own script sets the party
// down; one that a side story arms later (floor 5's teleport tiles, floor
// 9's late pair) is an ordinary cell until then. The cells of the moves are
// not walked through.
// The floors whose warp tiles the standard set arms from the start.
constexpr int kLastStandardFloor = 10;

struct ScriptedMove {
  int floor;
  int x, y;    // the event's cell
  int tx, ty;  // where it sets the party down
};
constexpr ScriptedMove kScriptedMoves[] = {
    {2, 10, 20, 10, 22},  // the ice bridge over the collapsed passage (event 213)
    {3, 44, 30, 44, 28},  {3, 44, 28, 44, 30},  // the circles of the blue moon's crest (310, 311)
    {4, 27, 5, 27, 7},    {4, 27, 7, 27, 5},    // the warps the dolls keep shut (411, 412), armed by the story
    // Floor 18's teleport tiles (1805-1807).
    {18, 30, 16, 25, 0},  {18, 40, 26, 14, 22}, {18, 1, 45, 14, 22},
    // Floor 19's outbound tiles (1907-1910, 1916) and their return tiles (1911-1915).
    {19, 1, 15, 22, 43},  {19, 23, 7, 23, 43},  {19, 26, 7, 25, 43},  {19, 32, 8, 26, 43},  {19, 24, 14, 24, 43},
    {19, 22, 43, 1, 15},  {19, 23, 43, 23, 7},  {19, 25, 43, 26, 7},  {19, 26, 43, 32, 8},  {19, 24, 43, 24, 14},
    // Floor 20's sealed circles across the corridor (2002-2009) and the
    // warp pair the ending opens (2038, 2039).
    {20, 24, 34, 24, 33}, {20, 24, 33, 24, 34}, {20, 24, 32, 24, 31}, {20, 24, 31, 24, 32},
    {20, 24, 30, 24, 29}, {20, 24, 29, 24, 30}, {20, 24, 28, 24, 27}, {20, 24, 27, 24, 28},
    {20, 45, 32, 24, 42}, {20, 24, 42, 45, 32},
    // Floor 21: the star gates of the entrance (2102, 2103), Vardessa's circle (2106, 2107), the teleport
    // and its way back (2112, 2113), the crest gates (2130-2133), which carry the party on either way.
    {21, 24, 5, 24, 6}, {21, 24, 6, 24, 5}, {21, 24, 14, 24, 13}, {21, 24, 13, 24, 14}, {21, 25, 23, 26, 3},
    {21, 26, 3, 25, 23}, {21, 18, 5, 18, 4}, {21, 18, 5, 18, 6}, {21, 22, 6, 22, 5}, {21, 22, 6, 22, 7},
    {21, 26, 6, 26, 5}, {21, 26, 6, 26, 7}, {21, 30, 5, 30, 4}, {21, 30, 5, 30, 6},
    // Floor 22: the star gates (2203, 2204), the teleport and its way back (2210, 2211), the sealed
    // circles (2212-2216, 2260, 2261) and the riddle gates in pairs (2225-2256).
    {22, 24, 45, 24, 44}, {22, 24, 44, 24, 45}, {22, 3, 48, 22, 47}, {22, 24, 49, 3, 48}, {22, 34, 33, 33, 33},
    {22, 33, 33, 34, 33}, {22, 41, 45, 41, 46}, {22, 41, 46, 41, 45}, {22, 24, 34, 24, 33},
    {22, 24, 33, 24, 34}, {22, 20, 36, 20, 35}, {22, 20, 35, 20, 36}, {22, 28, 36, 28, 35},
    {22, 28, 35, 28, 36}, {22, 14, 33, 15, 33}, {22, 15, 33, 14, 33}, {22, 15, 36, 15, 37},
    {22, 15, 37, 15, 36}, {22, 15, 30, 15, 29}, {22, 15, 29, 15, 30}, {22, 7, 22, 8, 22}, {22, 8, 22, 7, 22},
    {22, 33, 29, 33, 30}, {22, 33, 30, 33, 29}, {22, 33, 36, 33, 37}, {22, 33, 37, 33, 36},
    {22, 24, 26, 24, 27}, {22, 24, 27, 24, 26}, {22, 30, 24, 30, 25}, {22, 30, 25, 30, 24},
    {22, 18, 13, 18, 14}, {22, 18, 14, 18, 13}, {22, 10, 14, 10, 15}, {22, 10, 15, 10, 14},
    {22, 30, 17, 30, 19}, {22, 30, 19, 30, 17}, {22, 32, 14, 33, 14}, {22, 33, 14, 32, 14},
    {22, 24, 12, 24, 13}, {22, 24, 13, 24, 12}, {22, 24, 8, 24, 9}, {22, 24, 9, 24, 8},
    // Floor 23: the warps of the corners and edges (2307-2315).
    {23, 1, 1, 24, 3}, {23, 24, 1, 24, 3}, {23, 48, 1, 24, 3}, {23, 48, 21, 24, 3}, {23, 24, 30, 24, 3},
    {23, 1, 21, 24, 3}, {23, 2, 2, 47, 47}, {23, 1, 48, 47, 47}, {23, 48, 48, 47, 47},
    // Floor 24: the sealed circles (2407, 2408, 2424, 2425), and the number gates (2415-2422) and flower
    // circles (2426-2428), which carry the party on either way.
    {24, 3, 18, 4, 18}, {24, 4, 18, 3, 18}, {24, 31, 27, 31, 26}, {24, 31, 27, 31, 28}, {24, 17, 44, 16, 44},
    {24, 17, 44, 18, 44}, {24, 17, 44, 17, 43}, {24, 17, 44, 17, 45}, {24, 17, 27, 17, 26},
    {24, 17, 27, 17, 28}, {24, 48, 26, 47, 26}, {24, 48, 26, 49, 26}, {24, 34, 29, 34, 28},
    {24, 34, 29, 34, 30}, {24, 29, 20, 29, 19}, {24, 29, 20, 29, 21}, {24, 24, 15, 24, 14},
    {24, 24, 15, 24, 16}, {24, 35, 23, 35, 22}, {24, 35, 23, 35, 24}, {24, 22, 36, 22, 37},
    {24, 22, 37, 22, 36}, {24, 15, 27, 15, 26}, {24, 15, 27, 15, 28}, {24, 15, 24, 14, 24},
    {24, 15, 24, 16, 24}, {24, 15, 15, 15, 14}, {24, 15, 15, 15, 16},
    // Floor 25: the teleport and its way back (2506, 2507), the sealed circles (2508-2515) and the
    // teleport pairs (2516-2523).
    {25, 29, 2, 24, 30}, {25, 24, 30, 29, 2}, {25, 24, 18, 25, 18}, {25, 25, 18, 24, 18}, {25, 37, 30, 37, 31},
    {25, 37, 31, 37, 30}, {25, 25, 43, 24, 43}, {25, 24, 43, 25, 43}, {25, 12, 30, 12, 31},
    {25, 12, 31, 12, 30}, {25, 25, 21, 23, 1}, {25, 23, 1, 25, 21}, {25, 34, 31, 34, 18}, {25, 34, 18, 34, 31},
    {25, 24, 40, 44, 45}, {25, 44, 45, 24, 40}, {25, 15, 30, 10, 25}, {25, 10, 25, 15, 30},
    // Floor 26's teleport maze, each tile onto its partner (2605-2624).
    {26, 24, 24, 3, 3},   {26, 3, 3, 24, 24},   {26, 21, 26, 10, 26}, {26, 10, 26, 21, 26},
    {26, 3, 38, 4, 48},   {26, 4, 48, 3, 38},   {26, 16, 35, 27, 34}, {26, 27, 34, 16, 35},
    {26, 19, 48, 24, 48}, {26, 24, 48, 19, 48}, {26, 13, 43, 48, 44}, {26, 48, 44, 13, 43},
    {26, 21, 36, 42, 43}, {26, 42, 43, 21, 36}, {26, 32, 36, 32, 12}, {26, 32, 12, 32, 36},
    {26, 41, 33, 48, 19}, {26, 48, 19, 41, 33}, {26, 37, 0, 26, 8},   {26, 26, 8, 37, 0},
    // Floor 27: the star gates (2705, 2706), the one-way tiles (2711, 2712) and
    // the sealed circles (2713, 2714).
    {27, 26, 7, 26, 8},   {27, 26, 8, 26, 7},   {27, 3, 26, 21, 26},  {27, 19, 43, 28, 26},
    {27, 23, 7, 23, 8},   {27, 23, 8, 23, 7},
    // Floor 29's six teleport pairs (2903-2914).
    {29, 3, 3, 23, 47},   {29, 23, 47, 3, 3},   {29, 4, 12, 36, 37},  {29, 36, 37, 4, 12},
    {29, 2, 38, 32, 44},  {29, 32, 44, 2, 38},  {29, 12, 43, 42, 7},  {29, 42, 7, 12, 43},
    {29, 17, 47, 42, 45}, {29, 42, 45, 17, 47}, {29, 23, 11, 29, 49}, {29, 29, 49, 23, 11},
    // Floor 30's doors, each onto the other cell of its pair (3004-3009).
    {30, 28, 12, 29, 8},  {30, 29, 8, 28, 12},  {30, 20, 12, 19, 8},  {30, 19, 8, 20, 12},
    {30, 24, 16, 24, 17}, {30, 24, 17, 24, 16},
};

// The floors above the standard set whose teleport tiles are rows armed from
// the start, so that their landings are moves; a floor's binary teleporter is
// a move to every landing of its rows, any code being one the crystals can
// spell.
constexpr int kRowMoveFloors[] = {13};

// The forced-step tiles: stepped onto, each carries the party one cell on.
constexpr struct {
  int first, last;
} kForcedSteps[] = {{2803, 2848}, {2917, 2937}};

// What a floor keeps shut until a state: the cell of `event` (a sealed
// circle or warp, a barrier, a passage a scene opens) is not stepped onto
// until every `open` condition holds. Floors 11 and 12's barriers are the
// barrier test's.
struct UntilState {
  int event;
  walk::StateIs open[4];
};
constexpr UntilState kShutUntil[] = {
    {213, {{210, EventDone}}},                                            // the bridge, once Glimova has joined
    {310, {{415, EventDone}}},                                            // the crest's guardian
    {411, {{308, EventDone}, {408, EventDone}, {409, EventDone}, {410, EventDone}}},  // the dolls
    {412, {{308, EventDone}, {408, EventDone}, {409, EventDone}, {410, EventDone}}},
    {504, {{605, EventDone}}},  {505, {{605, EventDone}}},               // the red sun's guardian
    {506, {{508, EventDone}}},  {507, {{508, EventDone}}},               // the green wind's
    {706, {{704, EventDone}, {705, EventDone}}},                          // floor 7's two switches
    {707, {{704, EventDone}, {705, EventDone}}},
    {1007, {{1202, 1}}},        {1008, {{1202, 0}}},                     // floor 10's barriers by colour
    {1010, {{1200, 0}}},        {1011, {{1201, 0}}},  {1012, {{1201, 0}}},
    {1014, {{1201, 1}}},        {1015, {{1202, 0}}},
    {1516, {{1421, EventDone}}},  {1517, {{1421, EventDone}}},           // the Cattleya crest's guardian
    {1518, {{1421, EventDone}}},  {1519, {{1421, EventDone}}},
    {1520, {{1420, EventDone}}},  {1521, {{1420, EventDone}}},           // the Dracaena crest's
    {1522, {{1526, EventDone}}},  {1523, {{1526, EventDone}}},           // the Aster crest's
    {1524, {{1526, EventDone}}},  {1525, {{1526, EventDone}}},
    {1604, {{1608, EventDone}}},  {1605, {{1609, EventDone}}},           // floor 16's blocks, by their orbs
    {1606, {{1610, EventDone}}},  {1607, {{1611, EventDone}}},
    {1625, {{1527, EventDone}}},  {1626, {{1527, EventDone}}},           // the Lily crest's, on floor 15
    {1627, {{1527, EventDone}}},  {1628, {{1527, EventDone}}},
    {1629, {{1527, EventDone}}},  {1630, {{1527, EventDone}}},
    {2002, {{1903, EventDone}}}, {2003, {{1903, EventDone}}},            // floor 20's circles by their guardians
    {2004, {{1905, EventDone}}}, {2005, {{1905, EventDone}}},
    {2006, {{1904, EventDone}}}, {2007, {{1904, EventDone}}},
    {2008, {{1906, EventDone}}}, {2009, {{1906, EventDone}}},
    // Vardessa's circle, once her four rods stand; the crest gates, once their guardians fall
    {2106, {{2109, EventDone}, {2205, EventDone}, {2305, EventDone}, {2405, EventDone}}},
    {2107, {{2109, EventDone}, {2205, EventDone}, {2305, EventDone}, {2405, EventDone}}},
    {2130, {{2111, EventDone}}},  {2131, {{2406, EventDone}}},  {2132, {{2505, EventDone}}},  {2133, {{2209, EventDone}}},
    // floor 22's crest circles, and the pair its three star switches open
    {2212, {{2406, EventDone}}},  {2213, {{2406, EventDone}}},  {2215, {{2505, EventDone}}},  {2216, {{2505, EventDone}}},
    {2260, {{2257, EventDone}, {2258, EventDone}, {2259, EventDone}}},
    {2261, {{2257, EventDone}, {2258, EventDone}, {2259, EventDone}}},
    // floor 24's flower circles, each for its flower
    {2426, {{2110, EventDone}}},  {2427, {{2207, EventDone}}},  {2428, {{2306, EventDone}}},
    // floor 25's iris pair
    {2508, {{2505, EventDone}}},  {2509, {{2505, EventDone}}},
    {2713, {{2707, EventDone}, {2708, EventDone}, {2709, EventDone}, {2710, EventDone}}},  // floor 27's four switches
    {2714, {{2707, EventDone}, {2708, EventDone}, {2709, EventDone}, {2710, EventDone}}},
    {3008, {{3010, EventDone}, {3011, EventDone}}},                       // the first two superbosses
    {3009, {{3010, EventDone}, {3011, EventDone}}},
};

// The warps of floors 14-17, which the floor-10 arrival arms with the rest of
// those floors: floor 15's circles and warp pair (1529 opens on 1528's first
// use, so it is reached only by then), floor 16's circles and floor 17's
// maze. Floor 16's blocks share the warp symbol but only push back: they are
// shut cells above.
constexpr std::pair<int, int> kLaterWarps[] = {{1516, 1525}, {1528, 1529}, {1625, 1630}, {1702, 1772}};

// Warp tiles armed from the start that a state disarms for good: walked over
// from then on.
constexpr UntilState kDisarmedBy[] = {
    {603, {{418, EventDone}}},  // floor 6's trap warp, by floor 4's switch
};

using floor_reach::Cells;
using floor_reach::Compile;
using floor_reach::Masks;

using Moves = std::vector<ScriptedMove>;

// Every cell reachable from (x, y) over `masks`, by `moves` too, never
// walking over a move cell, and stepping on no cell of `shut`.
Cells Reachable(const Masks& masks, int x, int y, const Moves& moves, const Cells& shut = {},
                const Cells& forced = {}) {
  Cells moveCells;
  for (const ScriptedMove& m : moves) moveCells.insert({m.x, m.y});
  return floor_reach::Reachable(
      masks, x, y, shut,
      [&](int cx, int cy) {
        std::vector<std::pair<int, int>> to;
        for (const ScriptedMove& m : moves) {
          if (m.x == cx && m.y == cy) to.push_back({m.tx, m.ty});
        }
        return to;
      },
      moveCells, forced);
}

// The walk of floor 2's story before the bridge (moves of floor 0: none).
Cells Reachable(const Masks& masks, int x, int y, int floor = 0) {
  Moves moves;
  for (const ScriptedMove& m : kScriptedMoves) {
    if (m.floor == floor) moves.push_back(m);
  }
  return Reachable(masks, x, y, moves);
}

// The named cells some arrival does not reach, as "from X,Y to X,Y".
std::vector<std::string> Unreached(const Masks& masks, const std::vector<std::pair<int, int>>& arrivals,
                                   const std::vector<std::pair<int, int>>& required, const Moves& moves,
                                   const Cells& shut = {}, const Cells& forced = {}) {
  std::vector<std::string> out;
  for (const auto& [ax, ay] : arrivals) {
    const Cells reach = Reachable(masks, ax, ay, moves, shut, forced);
    for (const auto& [x, y] : required) {
      if (!reach.count({x, y})) {
        out.push_back("from " + std::to_string(ax) + "," + std::to_string(ay) + " to " + std::to_string(x) + "," +
                      std::to_string(y));
      }
    }
  }
  return out;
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

std::pair<int, int> CellOfEvent(int n) {
  for (const EventPlacement& p : kFloorEventPlacements) {
    if (p.first <= n && n <= p.last) return {p.x, p.y};
  }
  return {-1, -1};
}

// The cells of a floor's forced-step tiles.
Cells ForcedCellsOf(int floor) {
  Cells cells;
  for (const auto& run : kForcedSteps) {
    for (int n = run.first; n <= run.last; ++n) {
      if (n / kEventsPerFloor == floor) cells.insert(CellOfEvent(n));
    }
  }
  return cells;
}

// The shut cells of a floor under `holds`: the cells of its rows whose
// conditions do not all hold.
Cells ShutOn(int floor, const std::function<bool(const walk::StateIs&)>& holds) {
  Cells shut;
  for (const UntilState& row : kShutUntil) {
    if (row.event / kEventsPerFloor != floor) continue;
    bool open = true;
    for (const walk::StateIs& c : row.open) open = open && (c.index < 0 || holds(c));
    if (!open) shut.insert(CellOfEvent(row.event));
  }
  return shut;
}
bool HasShutRows(int floor) {
  for (const UntilState& row : kShutUntil) {
    if (row.event / kEventsPerFloor == floor) return true;
  }
  return false;
}
Moves RowMovesOf(int floor) {
  Moves moves;
  if (std::find(std::begin(kRowMoveFloors), std::end(kRowMoveFloors), floor) == std::end(kRowMoveFloors)) return moves;
  for (const script::MemberRow& row : script::FloorMembers(floor)) {
    const auto [x, y] = CellOfEvent(row.eventNo);
    if (const auto* tile = std::get_if<script::TeleportTile>(&row.member)) moves.push_back({floor, x, y, tile->x, tile->y});
    if (const auto* t = std::get_if<script::BinaryTeleporter>(&row.member)) {
      for (const script::CodeLanding& l : t->landings) moves.push_back({floor, x, y, l.x, l.y});
    }
  }
  return moves;
}

// As a floor stands when the party first arrives: every switch variable 0,
// nothing done.
bool HoldsAtTheStart(const walk::StateIs& c) { return c.value == 0; }

// The floors with the dungeon's scenes wired, so that the warp tiles' own
// scripts say where they land.
class FloorLayout : public DungeonTest, public ::testing::WithParamInterface<int> {
 protected:
  FloorLayout() { events.SetSystem(&system)->SetKeyInput(&keys)->SetParty(&party)->SetBattle(&battle); }

  // The floor's moves: the table's, and where each warp tile armed from the
  // start sets the party down as its script runs with every state done (a
  // sealed circle's guards fallen) from its cell, but, with `disarmed`, the
  // tiles a state disarms for good. The floors above the standard set's
  // state their moves in the table as their scripts come.
  Moves MovesOf(int floor, bool disarmed) {
    Moves moves;
    for (const ScriptedMove& m : kScriptedMoves) {
      if (m.floor == floor) moves.push_back(m);
    }
    if (floor > kLastStandardFloor) {
      const Moves rows = RowMovesOf(floor);
      moves.insert(moves.end(), rows.begin(), rows.end());
      for (const auto& [first, last] : kLaterWarps) {
        if (first / kEventsPerFloor != floor) continue;
        for (int n = first; n <= last; ++n) {
          const auto [x, y] = CellOfEvent(n);
          const auto [tx, ty] = LandingOf(floor, n, x, y);
          EXPECT_FALSE(tx == x && ty == y) << "warp " << n << " does not move the party";
          moves.push_back({floor, x, y, tx, ty});
        }
      }
      return moves;
    }
    CEventList start;
    ArmStandardSet(start);
    for (int n = floor * kEventsPerFloor; n < (floor + 1) * kEventsPerFloor; ++n) {
      if (events.eventSymbol[n] != SymbolWarp || start.eventState[n] != EventArmed) continue;
      bool disarmable = false;
      for (const UntilState& d : kDisarmedBy) disarmable = disarmable || d.event == n;
      if (disarmed && disarmable) continue;
      const auto [x, y] = CellOfEvent(n);
      const auto [tx, ty] = LandingOf(floor, n, x, y);
      EXPECT_FALSE(tx == x && ty == y) << "warp tile " << n << " does not move the party";
      moves.push_back({floor, x, y, tx, ty});
    }
    return moves;
  }

  // A floor as the party first finds it: its walls, the floor-start scene's
  // cell, its moves and its gates shut at the start.
  struct AtTheStart {
    Masks masks;
    std::pair<int, int> arrival;
    Moves moves;
    Cells shut;
    Cells forced;
    Cells Reach(const Cells& shutCells) const {
      return Reachable(masks, arrival.first, arrival.second, moves, shutCells, forced);
    }
  };
  AtTheStart StartOf(int floor) {
    return {Compile(floor), CellOfEvent(floor * kEventsPerFloor), MovesOf(floor, false), ShutOn(floor, HoldsAtTheStart),
            ForcedCellsOf(floor)};
  }

 private:
  std::pair<int, int> LandingOf(int floor, int n, int x, int y) {
    for (int& state : events.eventState) state = EventDone;
    dungeon.SetPosition(floor, x, y);
    dungeon.active = 0;
    events.currentEvent = nullptr;
    events.CreateEventScript(n);
    if (events.currentEvent == nullptr) {
      ADD_FAILURE() << "no script for warp tile " << n;
      return {x, y};
    }
    events.running = 1;
    int ended = 0;
    for (int frame = 0; frame < 1000 && !ended; ++frame) ended = events.currentEvent->Run();
    EXPECT_EQ(ended, 1) << "warp tile " << n << " never ends";
    events.currentEvent.reset();
    events.running = 0;
    return {dungeon.GetX(), dungeon.GetY()};
  }
};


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
  // What the floor asks for once every gate has opened and every trap is
  // disarmed: the cells of its events and arrivals, and where its moves set
  // the party down; a move's own cell is only passed through.
  const Moves moves = MovesOf(floor, true);
  const Cells forced = ForcedCellsOf(floor);
  std::vector<std::pair<int, int>> required;
  for (const auto& cell : cells.required) {
    bool moveCell = forced.count(cell) != 0;
    for (const ScriptedMove& m : moves) moveCell = moveCell || (m.x == cell.first && m.y == cell.second);
    if (!moveCell) required.push_back(cell);
  }
  for (const ScriptedMove& m : moves) {
    // A move never sets the party down in rock.
    EXPECT_NE(masks[m.ty * kMapSize + m.tx], 0) << "move from " << m.x << "," << m.y << " into rock";
    required.push_back({m.tx, m.ty});
  }
  for (const std::string& miss : Unreached(masks, cells.arrivals, required, moves, {}, forced)) ADD_FAILURE() << miss;
}

// A forced step takes no notice of the walls where it lands: from every side
// the party can step onto a tile, the cell one on is an open cell.
TEST_P(FloorLayout, EveryForcedStepLandsOnAnOpenCell) {
  const int floor = GetParam();
  const Masks masks = Compile(floor);
  static constexpr struct {
    int bit, dx, dy;
  } kInto[] = {{WallOpenDown, 0, 1}, {WallOpenLeft, -1, 0}, {WallOpenUp, 0, -1}, {WallOpenRight, 1, 0}};
  for (const auto& [x, y] : ForcedCellsOf(floor)) {
    for (const auto& s : kInto) {
      // The cell the party steps from, opening toward the tile.
      const int fx = x - s.dx, fy = y - s.dy;
      if (fx < 0 || fy < 0 || fx >= kMapSize || fy >= kMapSize || !(masks[fy * kMapSize + fx] & s.bit)) continue;
      const int lx = x + s.dx, ly = y + s.dy;
      ASSERT_TRUE(lx >= 0 && ly >= 0 && lx < kMapSize && ly < kMapSize);
      EXPECT_NE(masks[ly * kMapSize + lx], 0) << "tile " << x << "," << y << " lands on rock at " << lx << "," << ly;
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

// Floors 3-5 and 20: what a sealed circle or warp keeps shut lies beyond it,
// out of reach on foot from the floor's arrival until the guardian or the
// dolls fall.
TEST(FloorRules, SealedCirclesAndWarpsShutOffWhatLiesBeyond) {
  const struct {
    int floor;
    int fromX, fromY;  // the floor's arrival
    std::vector<std::pair<int, int>> beyond;
  } kSealed[] = {
      {3, 24, 2, {{44, 28}}},
      {4, 27, 3, {{27, 7}, {27, 9}, {27, 10}}},  // the join scene and the stairs up
      {5, 24, 26, {{17, 32}, {18, 33}, {17, 33}, {24, 36}, {24, 43}, {24, 44}}},
      // Floor 20: each circle of the corridor, the relay point and the final event.
      {20, 24, 38, {{24, 33}, {24, 31}, {24, 29}, {24, 27}, {24, 10}, {24, 5}}},
  };
  for (const auto& s : kSealed) {
    const auto onFoot = Reachable(Compile(s.floor), s.fromX, s.fromY);
    for (const auto& cell : s.beyond) {
      EXPECT_FALSE(onFoot.count(cell)) << s.floor << ": " << cell.first << "," << cell.second;
    }
  }
}

// Floors 27-30: what their moves guard lies beyond them. Walking alone, over
// every cell but those named, the party does not reach floor 27's guardian
// and stairs up (past the sealed circles and the star gates), floor 28's
// and 29's stairs up (past a forced step, or a teleport), nor floor 30's
// three superbosses (past their doors).
TEST(FloorRules, TheEndAreasMovesGuardWhatLiesBeyondThem) {
  const auto cellsOf = [](std::initializer_list<int> firstLast) {
    Cells cells;
    const int* v = firstLast.begin();
    for (size_t i = 0; i + 1 < firstLast.size(); i += 2) {
      for (int n = v[i]; n <= v[i + 1]; ++n) cells.insert(CellOfEvent(n));
    }
    return cells;
  };
  const struct {
    int floor;
    Cells avoided;  // cells not stepped on
    std::vector<std::pair<int, int>> beyond;
  } kGuarded[] = {
      {27, {}, {{24, 6}, {24, 1}, {24, 2}}},
      {28, cellsOf({2803, 2848}), {{25, 1}, {25, 2}}},
      {29, cellsOf({2903, 2914, 2917, 2937}), {{24, 1}, {24, 2}}},
      {30, {}, {{37, 8}, {11, 8}, {24, 38}}},
  };
  for (const auto& g : kGuarded) {
    const auto [x, y] = CellOfEvent(g.floor * kEventsPerFloor);
    const Cells onFoot = floor_reach::Reachable(Compile(g.floor), x, y, g.avoided);
    for (const auto& cell : g.beyond) {
      EXPECT_FALSE(onFoot.count(cell)) << g.floor << ": " << cell.first << "," << cell.second;
    }
  }
}

// The validator on a fixture floor: the goal G lies past the warp tile W,
// which sends the party back to the start; walking over W would reach G, so
// the layout fails.
TEST(FloorLayoutValidator, FailsAFloorWhoseGoalIsReachedOnlyOverAWarpTile) {
  const Masks masks = floor_reach::Drawn({
      "S.W.G",
      "##.##",
  });
  const Moves warp = {{0, 2, 0, 0, 0}};
  EXPECT_EQ(Unreached(masks, {{0, 0}}, {{4, 0}, {2, 1}}, warp),
            (std::vector<std::string>{"from 0,0 to 4,0", "from 0,0 to 2,1"}));
  // Set down on W by another move (from the cell before it), the party walks
  // off W, for W's own script does not start.
  const Moves landing = {{0, 2, 0, 0, 0}, {0, 1, 0, 2, 0}};
  EXPECT_TRUE(Unreached(masks, {{0, 0}}, {{4, 0}, {2, 1}}, landing).empty());
  // Without the warp the same floor passes.
  EXPECT_TRUE(Unreached(masks, {{0, 0}}, {{4, 0}, {2, 1}}, {}).empty());
}


TEST(FloorShutRows, NamePlacedEventsInFloorOrder) {
  int last = 0;
  for (const UntilState& row : kShutUntil) {
    EXPECT_NE(CellOfEvent(row.event).first, -1) << row.event;
    EXPECT_GT(row.event, last);
    last = row.event;
  }
}

// What opens a floor's gates lies on the floor's side of them: every
// condition that is an event placed on the same floor is reachable from the
// floor-start scene while every gate stands as at the start.
TEST_P(FloorLayout, WhatOpensItsGatesIsReachedWhileTheyAreShut) {
  const int floor = GetParam();
  if (!HasShutRows(floor)) return;
  const AtTheStart start = StartOf(floor);
  const Cells reach = start.Reach(start.shut);
  for (const UntilState& row : kShutUntil) {
    if (row.event / kEventsPerFloor != floor) continue;
    for (const walk::StateIs& c : row.open) {
      if (c.index < 0 || c.index / kEventsPerFloor != floor || CellOfEvent(c.index).first < 0) continue;
      EXPECT_TRUE(reach.count(CellOfEvent(c.index))) << row.event << " waits for " << c.index;
    }
  }
}

bool SameConditions(const UntilState& a, const UntilState& b) {
  for (size_t i = 0; i < std::size(a.open); ++i) {
    if (a.open[i].index != b.open[i].index || a.open[i].value != b.open[i].value) return false;
  }
  return true;
}

// Each gate shut at the start shuts something off: opened alone, with the
// gates the same states open (a pair of circles), it lets the party reach
// more than their own cells (unless it lies behind another gate).
TEST_P(FloorLayout, EachGateShutAtTheStartShutsSomethingOff) {
  const int floor = GetParam();
  if (!HasShutRows(floor)) return;
  const AtTheStart start = StartOf(floor);
  const Cells& shut = start.shut;
  const Cells closed = start.Reach(shut);
  for (const UntilState& row : kShutUntil) {
    if (row.event / kEventsPerFloor != floor || !shut.count(CellOfEvent(row.event))) continue;
    Cells others = shut;
    size_t gates = 0;
    for (const UntilState& twin : kShutUntil) {
      if (twin.event / kEventsPerFloor == floor && SameConditions(row, twin)) gates += others.erase(CellOfEvent(twin.event));
    }
    const Cells opened = start.Reach(others);
    if (!opened.count(CellOfEvent(row.event))) continue;  // behind another gate
    EXPECT_GT(opened.size(), closed.size() + gates) << row.event;
  }
}

// Floor 13: the stairs up stand in a pocket that only the teleporter's
// landing at code 77 opens; every other landing lies on the floor's walks.
TEST_F(FloorLayout, Floor13sStairsUpAreReachedOnlyByTheTeleporterAtCode77) {
  const Masks masks = Compile(13);
  const auto arrival = CellOfEvent(1300);
  const auto stairs = CellOfEvent(1332);
  const Cells onFoot = Reachable(masks, arrival.first, arrival.second, Moves{});
  EXPECT_FALSE(onFoot.count(stairs));
  EXPECT_TRUE(onFoot.count(CellOfEvent(1318)));
  const Moves moves = MovesOf(13, true);
  EXPECT_EQ(moves.size(), 20u);  // nineteen landings and the tile back to the hall
  int pocket = 0;
  for (const ScriptedMove& m : moves) {
    const Cells from = Reachable(masks, m.tx, m.ty, Moves{});
    if (!from.count(stairs)) continue;
    ++pocket;
    EXPECT_EQ(std::make_pair(m.tx, m.ty), std::make_pair(25, 6));
    EXPECT_FALSE(onFoot.count({m.tx, m.ty}));
  }
  EXPECT_EQ(pocket, 1);
}

TEST(FloorLayoutTables, NameEveryFloorEvent) {
  int events = 0;
  for (const EventPlacement& p : kFloorEventPlacements) events += p.last - p.first + 1;
  EXPECT_EQ(events, 1119);
}

}  // namespace
