// The moves of floors 7-10 set the party down on open cells of the maps.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dungeon/floor_map.h"
#include "warp_rows.h"

namespace {

// The vector starts zeroed and a drawing that fails to compile is only an EXPECT, so the test goes
// on and cells left unwritten count as closed.
std::vector<unsigned char> Masks(int floor) {
  std::vector<unsigned char> masks(kMapCells);
  std::string error;
  EXPECT_TRUE(CompileFloorMap(FloorMapDrawing(floor), masks.data(), &error)) << error;
  return masks;
}

TEST(UpperLandings, EveryWarpCircleAndStairsLandingIsAnOpenCell) {
  struct Landing {
    int floor, x, y;
  };
  std::vector<Landing> landings = {
      {7, 24, 5},   {7, 24, 7},                                      // the circles
      {9, 24, 15},  {9, 24, 16},                                     // floor 9's late pair
      {6, 48, 10},  {8, 24, 1},   {7, 24, 1},   {9, 26, 12}, {8, 42, 31},  // the stairs
      {10, 23, 26}, {9, 23, 11},  {11, 34, 24}, {11, 26, 25}, {11, 17, 41}, {11, 1, 49},
      {11, 32, 36}, {11, 29, 19},
  };
  // The warp landings come from WarpOf itself, so a changed row is checked here without touching
  // the list above.
  for (int n = floor7::kFirstWarp; n <= floor7::kLastWarp; ++n) {
    const floor7::WarpLanding w = floor7::WarpOf(n);
    landings.push_back({7, w.x, w.y});
  }
  for (const Landing& l : landings) {
    const auto masks = Masks(l.floor);
    // Masks are stored row by row: the landing {7, 24, 5} reads masks[5 * kMapSize + 24], and zero
    // there means a closed cell.
    EXPECT_NE(masks[l.y * kMapSize + l.x], 0) << l.floor << ": " << l.x << "," << l.y;
  }
}

}  // namespace
