// The talk of floor 2's scenes: every page has the number of lines its scene
// calls for, in step order (steps of a scene's own without lines left out),
// and every line fits the balloon.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "events/dialogue_check.h"
#include "events/event_factory.h"
#include "kit/kit.h"

namespace {

// Lines per page, in step order, of each scene.
const std::map<int, std::vector<int>> kLineCounts = {
    {200, {1, 1, 3, 4, 4, 2, 3, 3, 3, 2}},
    {202, {1, 1, 1, 2, 2, 1, 2, 3, 1, 1, 3, 4, 2, 3, 3, 1, 3, 4, 1, 1, 1}},
    {205, {1, 2, 2, 1, 2, 2, 3, 1, 2, 2}},
    {206, {2, 2}},
    {207, {1, 1, 1, 2, 3, 1, 2, 2, 3, 2, 2, 3, 3, 2, 2, 1, 1, 2, 2, 3, 2, 2, 1, 2, 2, 3, 2, 3, 2, 4, 4, 2}},
    {208, {1, 2, 1, 2, 3, 3, 4, 1, 2, 2, 2, 2, 2, 1, 2, 2, 2, 1, 2, 1, 1, 1, 3, 3, 2, 2, 1}},
    {209, {1, 1, 2, 2, 1, 1, 1, 1, 2, 2, 2, 4, 2}},
    {210, {2, 1, 2, 1, 1, 3, 3, 2, 3, 3, 1, 3, 2, 1, 2, 2, 2, 2, 3, 3, 1, 2, 2, 1, 1}},
    {211, {2, 1, 1, 4, 2, 3, 2, 2, 2, 3, 3, 3, 2, 3, 1, 1, 2, 4, 4, 2, 2, 2, 2, 1, 2, 3, 3, 2, 2, 2, 1, 2, 2, 1,
           2, 2, 2, 3, 1, 1, 1, 1, 2, 3, 1}},
    {212, {2, 2, 1, 2, 1, 2, 2, 4, 3, 1, 2, 1, 1, 1, 1, 2, 2, 2, 3, 1}},
    {213, {1, 1, 2, 2, 1, 2, 2, 1, 3, 1, 2, 1, 1, 1, 1, 2, 2, 4, 1}},
    {214, {1, 1, 1, 1, 2, 3, 2, 3, 2, 2, 2, 3, 2, 2, 2, 3, 2, 2, 2, 2, 3, 4, 1, 1, 2, 2, 2, 3, 2, 3, 3, 2}},
    {221, {1, 1, 1, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 3}},
    {223, {1, 2, 3, 3, 2, 2, 2, 2, 2, 3, 2, 2, 2, 3, 3, 2, 4, 2, 2, 1, 2, 3, 4, 1, 3, 3, 3, 2}},
    {225, {2, 1, 4, 2, 2, 2, 4, 2, 3, 2, 4, 2, 4, 2, 3}},
    {226, {2, 3, 3, 2, 2, 1, 3, 4, 2, 2, 4, 2, 2, 2, 2, 2, 4, 4, 3, 2, 2}},
};
constexpr int kBalloonBytes = 40;

TEST(Floor2Pages, EveryPageHasItsLinesAndEveryLineFits) {
  FloorScripts(2);  // the floor's scripts, and with them their tables
  std::map<int, std::vector<int>> counts;
  for (const script::RegisteredPage& r : script::RegisteredPages()) {
    if (!kLineCounts.count(r.eventNo) || r.page->count == 0) continue;
    counts[r.eventNo].push_back(r.page->count);
    for (const char* line : r.page->line) {
      if (line == nullptr) continue;
      EXPECT_LE(SjisWidth(line), kBalloonBytes) << r.eventNo << ": " << line;
      EXPECT_GT(SjisWidth(line), 0) << r.eventNo << " page " << r.index;
    }
  }
  for (const auto& [eventNo, expected] : kLineCounts) EXPECT_EQ(counts[eventNo], expected) << eventNo;
}

}  // namespace
