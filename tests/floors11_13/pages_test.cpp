// The pages of floor 12's boss scene up to Wembric's theft and of floor 13's
// song scene: every page has the lines its step calls for, in step order, and
// Quenlith's silence on floor 13 is the longer one the scene gives her.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "events/dialogue_check.h"
#include "events/event_factory.h"

namespace floors11_13_pages_test {

// The pages of the first table an event registered, by step (stride 10).
std::map<int, const script::Page*> FirstTableOf(int eventNo) {
  std::map<int, const script::Page*> pages;
  int last = -1;
  for (const script::RegisteredPage& r : script::RegisteredPages()) {
    if (r.eventNo != eventNo) continue;
    if (r.index <= last) break;  // the next table starts again from 0
    last = r.index;
    if (r.page->count > 0) pages[r.index * 10] = r.page;
  }
  return pages;
}

std::map<int, int> LineCounts(const std::map<int, const script::Page*>& pages) {
  std::map<int, int> counts;
  for (const auto& [step, page] : pages) counts[step] = page->count;
  return counts;
}

TEST(Floors11To13Pages, TheBossScenesPagesUpToTheTheftHaveTheirLineCounts) {
  FloorScripts(12);
  // Steps 0-570, the battle's hand-off steps 260 and 270 drawing no page.
  const int lines[] = {1, 1, 3, 4, 3, 2, 4, 2, 2, 3, 3, 2, 3, 3, 4, 4, 1, 2, 4, 1, 3, 4, 1, 2, 3, 2,
                       2, 2, 2, 4, 4, 4, 2, 1, 4, 2, 4, 2, 3, 4, 3, 3, 4, 3, 1, 2, 1, 1, 1, 2, 3, 2, 3, 2, 2, 3};
  std::map<int, int> expected;
  int step = 0;
  for (int n : lines) {
    if (step == 260) step = 280;
    expected[step] = n;
    step += 10;
  }
  EXPECT_EQ(LineCounts(FirstTableOf(1224)), expected);
}

TEST(Floors11To13Pages, TheSongScenesPagesHaveTheirLinesAndQuenlithsSilenceRunsFiveDots) {
  FloorScripts(13);
  const std::map<int, const script::Page*> pages = FirstTableOf(1333);
  EXPECT_EQ(LineCounts(pages), (std::map<int, int>{{0, 2},
                                                   {10, 2},
                                                   {20, 2},
                                                   {30, 1},
                                                   {40, 2},
                                                   {50, 2},
                                                   {60, 3},
                                                   {70, 1},
                                                   {80, 3},
                                                   {90, 1},
                                                   {100, 1},
                                                   {110, 2},
                                                   {120, 3}}));
  ASSERT_TRUE(pages.count(90));
  EXPECT_EQ(std::string(pages.at(90)->line[0]), "……………。");
  ASSERT_TRUE(pages.count(100));
  EXPECT_EQ(std::string(pages.at(100)->line[0]), "……お嬢様？");
}

}  // namespace floors11_13_pages_test
