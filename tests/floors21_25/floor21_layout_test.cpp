// Floor 21's layout keeps its story in order: from the arrival the floor
// opens only through the star gates; Gastova's room only through
// Vardessa's circle; each crest guardian only through its crest gate.
#include <gtest/gtest.h>

#include <utility>
#include <span>
#include <vector>

#include "../dungeon/floor_reach.h"

namespace {

using floor_reach::Cells;
using Cell = std::pair<int, int>;

constexpr Cell kArrival = {24, 4};
constexpr Cell kStarGates[] = {{24, 5}, {24, 6}};
constexpr Cell kCircle[] = {{24, 14}, {24, 13}};
constexpr Cell kCrestGates[] = {{18, 5}, {22, 6}, {26, 6}, {30, 5}};
constexpr Cell kGuardians[] = {{20, 3}, {21, 4}, {27, 4}, {28, 3}};
constexpr Cell kGastova = {24, 10};
constexpr Cell kStairsUp = {24, 47};
constexpr Cell kTeleportLanding = {26, 3};

Cells Shut(std::initializer_list<std::span<const Cell>> groups) {
  Cells shut;
  for (auto g : groups) shut.insert(g.begin(), g.end());
  return shut;
}

TEST(Floor21Layout, WithoutTheStarGatesTheArrivalKeepsToItsCorridor) {
  const auto masks = floor_reach::Compile(21);
  const Cells reach = floor_reach::Reachable(masks, kArrival.first, kArrival.second,
                                             Shut({kStarGates, kCircle, kCrestGates}));
  EXPECT_EQ(reach, (Cells{{24, 4}, {24, 3}, {25, 3}, kTeleportLanding}));
}

TEST(Floor21Layout, PastTheStarGatesTheFloorButNotGastovaNorTheGuardians) {
  const auto masks = floor_reach::Compile(21);
  // From just past the gates, with the circle and the crest gates shut.
  const Cells reach = floor_reach::Reachable(masks, 24, 7, Shut({kStarGates, kCircle, kCrestGates}));
  EXPECT_TRUE(reach.count(kStairsUp));
  EXPECT_TRUE(reach.count({16, 20}));  // the first rod's spot
  EXPECT_TRUE(reach.count({25, 21}));  // the muscari guardian
  EXPECT_TRUE(reach.count({41, 32}));  // Vardessa
  EXPECT_FALSE(reach.count(kGastova));
  EXPECT_FALSE(reach.count(kArrival));
  for (const Cell& g : kGuardians) EXPECT_FALSE(reach.count(g)) << g.first << "," << g.second;
}

TEST(Floor21Layout, EachCrestGateLeadsIntoItsGuardiansPocketAlone) {
  const auto masks = floor_reach::Compile(21);
  for (size_t i = 0; i < std::size(kCrestGates); ++i) {
    const Cell gate = kCrestGates[i];
    // Set down beyond the gate (one cell up), the pocket holds its guardian only.
    const Cells pocket = floor_reach::Reachable(masks, gate.first, gate.second - 1, Shut({kCrestGates}));
    for (size_t j = 0; j < std::size(kGuardians); ++j) {
      EXPECT_EQ(pocket.count(kGuardians[j]) == 1, i == j) << i << " " << j;
    }
    EXPECT_FALSE(pocket.count(kArrival));
  }
}

TEST(Floor21Layout, GastovasRoomOpensOnlyOntoTheCircle) {
  const auto masks = floor_reach::Compile(21);
  const Cells room = floor_reach::Reachable(masks, kGastova.first, kGastova.second, Shut({kCircle}));
  EXPECT_FALSE(room.count(kStairsUp));
  EXPECT_FALSE(room.count(kArrival));
  EXPECT_LT(room.size(), 25u);
}

}  // namespace
