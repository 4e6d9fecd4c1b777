// The talk of floor 1's events 116-128 and 130-136: every page has the
// number of lines its scene calls for, in step order, and every line fits
// the balloon.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "events/dialogue_check.h"
#include "events/event_factory.h"
#include "kit/kit.h"

namespace {

// Lines per page, in step order, of each scene.
const std::map<int, std::vector<int>> kLineCounts = {
    {116, {2, 2, 1, 2, 3, 2, 1, 2, 2, 2, 4, 2, 2, 3, 3, 2, 1, 2, 3, 3, 1, 2, 1, 2, 3, 1, 4, 1, 1}},
    {117, {2, 2, 3, 3, 2, 1, 1, 3, 3, 2, 2, 3, 1, 4, 2, 1, 4, 3, 2, 1, 1, 2, 1, 1, 1, 1, 4, 3, 3, 3, 3}},
    {123, {1, 1, 2, 2, 2, 2, 2, 4, 4, 2, 2, 4, 2, 3, 3, 2, 2}},
    {124, {2, 2, 4, 1, 1}},
    {125, {1, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2, 3, 2, 2, 3, 1, 3, 1, 3, 4, 2}},
    {126, {3, 2}},
    {127, {1, 3, 2, 1, 1, 1, 2, 4, 1, 1, 3, 3, 2}},
    {128, {2, 2, 2, 1, 2, 3, 1, 4, 2, 3, 1, 3, 2, 2, 4, 2, 4}},
    {130, {1, 3, 2, 2, 3, 2, 3, 1, 2}},
    {131, {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 4, 2, 2}},
    {132, {2, 2, 3, 2}},
    {133, {2, 2, 2, 3, 3, 2, 3, 2, 2, 2, 2}},
    {134, {1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 1}},
    {135, {3, 1, 1, 1, 2, 2, 2, 3, 1, 4, 4, 3}},
    {136, {1, 2, 1, 2, 1, 2, 2, 1, 1, 3, 4, 1, 2, 4, 2, 3, 3, 2, 2, 1, 1, 2, 1, 2, 1, 3, 1, 4, 1, 1, 1, 3, 2, 2, 3, 1}},
};
constexpr int kBalloonBytes = 40;

TEST(Floor1Pages, EveryPageHasItsLinesAndEveryLineFits) {
  FloorScripts(1);  // the floor's scripts, and with them their tables
  std::map<int, std::vector<int>> counts;
  for (const script::RegisteredPage& r : script::RegisteredPages()) {
    if (!kLineCounts.count(r.eventNo) || r.page->count == 0) continue;
    counts[r.eventNo].push_back(r.page->count);
    int drawn = 0;
    for (const char* line : r.page->line) {
      if (line == nullptr) continue;
      ++drawn;
      EXPECT_LE(SjisWidth(line), kBalloonBytes) << r.eventNo << ": " << line;
      EXPECT_GT(SjisWidth(line), 0) << r.eventNo << " page " << r.index;
    }
    EXPECT_EQ(drawn, r.page->count) << r.eventNo << " page " << r.index;
  }
  for (const auto& [eventNo, expected] : kLineCounts) EXPECT_EQ(counts[eventNo], expected) << eventNo;
}

}  // namespace
