// Every page of the town's scripts: the portraits, the speaker and the number
// of lines of its step, and lines that fit the balloon.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "events/dialogue_check.h"
#include "events/event_factory.h"
#include "events/scene.h"
#include "events/town/prologue_pages.h"
#include "kit/kit.h"

namespace {

// A dialogue step as the scene calls for it: its image slots (0 none), the
// speaker (0 left) and how many lines hold text.
struct Expected {
  // A row such as {12, 3, 5, 1, 1} reads: on step 12, slot 3 stands on the left and slot 5 on the
  // right, the right one speaks, and one line holds text. Slots count from 1 in the order the
  // event loads its pictures, so a number means something else in each script: 3 is Calvessa in
  // event 0 but Wembric in event 7.
  int step, left, right, speaker, lines;
};

// The gaps in the numbers are steps without a page or plain jumps: 9 is a hold under the wipe, 10
// the pause that opens the next scene, 98 the white-out, while 73 goes straight to 80 and 125 to
// 140. No row uses slot 1, which holds the background picture and not a portrait. Step 80 is the
// voice: the right side speaks with no portrait there.
constexpr Expected kEvent0[] = {
    {1, 2, 0, 0, 2}, {2, 2, 0, 0, 4}, {3, 2, 0, 0, 3}, {4, 2, 0, 0, 4}, {5, 2, 0, 0, 3},
    {6, 2, 0, 0, 1}, {7, 2, 0, 0, 3}, {8, 2, 0, 0, 2}, {11, 3, 0, 0, 1}, {12, 3, 5, 1, 1},
    {13, 3, 5, 0, 2}, {14, 3, 5, 1, 2}, {15, 3, 5, 0, 3}, {16, 3, 5, 1, 1}, {17, 3, 5, 0, 4},
    {18, 3, 5, 1, 1}, {19, 3, 5, 0, 2}, {20, 3, 5, 1, 1}, {23, 5, 0, 0, 1}, {24, 5, 4, 1, 2},
    {25, 5, 4, 0, 3}, {26, 5, 4, 1, 2}, {27, 5, 4, 1, 4}, {28, 5, 4, 1, 3}, {29, 5, 4, 0, 2},
    {30, 5, 4, 1, 1}, {31, 5, 4, 0, 1}, {41, 4, 0, 0, 1}, {42, 4, 3, 1, 2}, {43, 4, 3, 0, 2},
    {44, 4, 3, 1, 2}, {45, 4, 3, 0, 1}, {46, 4, 3, 0, 3}, {47, 4, 3, 0, 2}, {48, 4, 3, 1, 2},
    {49, 4, 3, 0, 2}, {50, 4, 5, 1, 3}, {51, 3, 5, 0, 1}, {52, 3, 5, 0, 3}, {53, 3, 4, 1, 2},
    {61, 3, 0, 0, 2}, {62, 3, 5, 1, 3}, {63, 4, 5, 0, 1}, {64, 4, 5, 0, 2}, {65, 4, 5, 1, 3},
    {66, 4, 5, 1, 2}, {67, 3, 5, 0, 1}, {68, 3, 5, 0, 3}, {69, 3, 4, 1, 3}, {70, 3, 4, 1, 2},
    {71, 3, 4, 0, 2}, {72, 3, 5, 1, 2}, {73, 4, 5, 0, 2}, {80, 4, 0, 1, 1}, {81, 3, 0, 0, 2},
    {82, 3, 2, 1, 2}, {83, 3, 2, 0, 2}, {84, 3, 2, 0, 3}, {85, 3, 2, 1, 2}, {86, 4, 2, 0, 2},
    {87, 4, 5, 1, 2}, {88, 2, 5, 0, 4}, {89, 2, 5, 0, 2}, {90, 2, 3, 1, 1}, {91, 2, 3, 0, 3},
    {92, 2, 4, 1, 1}, {93, 2, 4, 0, 2}, {94, 2, 4, 0, 2}, {95, 2, 4, 1, 2}, {96, 3, 4, 0, 2},
    {97, 3, 4, 0, 2}, {111, 7, 0, 0, 1}, {112, 7, 0, 0, 2}, {113, 7, 3, 1, 2}, {114, 7, 3, 0, 3},
    {115, 7, 3, 0, 1}, {116, 7, 8, 1, 2}, {117, 7, 8, 0, 3}, {118, 7, 8, 0, 4}, {119, 7, 4, 1, 2},
    {120, 3, 4, 0, 3}, {121, 3, 7, 1, 3}, {122, 3, 7, 1, 4}, {123, 2, 7, 0, 2}, {124, 2, 7, 1, 2},
    {125, 2, 7, 0, 4}, {140, 2, 7, 0, 3}, {141, 2, 3, 1, 1}, {142, 4, 3, 0, 1}, {143, 4, 7, 1, 2},
    {144, 2, 7, 0, 2}, {145, 2, 8, 1, 2}, {146, 2, 8, 1, 2}, {147, 3, 8, 0, 2}, {148, 3, 2, 1, 2},
    {149, 3, 2, 1, 2}, {150, 5, 2, 0, 1}, {151, 5, 2, 0, 3}, {152, 5, 2, 1, 4}, {153, 5, 2, 1, 2},
    {154, 5, 2, 1, 4}, {155, 8, 2, 0, 1}, {160, 8, 2, 1, 2}, {161, 7, 2, 0, 1}, {162, 7, 3, 1, 2},
    {163, 2, 3, 0, 3}, {164, 2, 7, 1, 3}, {165, 2, 7, 0, 2}, {166, 2, 7, 0, 3}, {167, 2, 7, 0, 2},
    {168, 2, 7, 0, 4}, {169, 2, 7, 0, 3}, {170, 2, 8, 1, 1}, {171, 7, 8, 0, 2}, {172, 7, 3, 1, 2},
    {173, 5, 3, 0, 2}, {174, 5, 2, 1, 2}, {175, 5, 2, 1, 4}, {176, 8, 2, 0, 3}, {177, 8, 5, 1, 3},
    {178, 7, 5, 0, 2}, {179, 7, 4, 1, 4}, {180, 7, 4, 0, 1}, {181, 7, 3, 1, 3}, {182, 7, 3, 1, 3},
    {183, 5, 3, 0, 1}, {184, 5, 4, 1, 1}, {185, 5, 4, 0, 2}, {186, 5, 4, 1, 1}, {187, 5, 4, 1, 2},
    {188, 3, 4, 0, 1}, {189, 3, 4, 1, 2}, {190, 3, 4, 0, 2}, {191, 3, 2, 1, 2}, {192, 4, 2, 0, 2},
    {193, 4, 7, 1, 1}, {194, 5, 7, 0, 1}, {195, 5, 3, 1, 2},
};
// Step 11 is left out because it is the flash, which keeps the lines of step 10 on the screen and
// has none of its own.
constexpr Expected kEvent1[] = {
    {1, 1, 0, 0, 2}, {2, 1, 2, 1, 1}, {3, 1, 2, 0, 3}, {4, 1, 2, 0, 3}, {5, 1, 2, 1, 1},
    {6, 1, 2, 0, 1}, {7, 1, 2, 1, 1}, {8, 1, 2, 0, 1}, {9, 1, 2, 1, 2}, {10, 1, 2, 0, 2},
    {12, 1, 3, 1, 1}, {13, 1, 3, 0, 1}, {14, 1, 3, 0, 2}, {15, 1, 2, 1, 2}, {16, 1, 2, 1, 2},
    {17, 1, 2, 0, 1}, {18, 1, 3, 1, 1}, {19, 2, 3, 0, 3}, {20, 2, 1, 1, 2}, {21, 2, 1, 0, 1},
    {22, 2, 3, 1, 3}, {23, 1, 3, 0, 2}, {24, 1, 3, 1, 3}, {25, 1, 3, 0, 4}, {26, 1, 3, 1, 2},
    {27, 1, 3, 1, 4}, {28, 2, 3, 0, 1}, {29, 2, 1, 1, 1}, {30, 3, 1, 0, 3}, {31, 3, 1, 1, 2},
    {32, 3, 1, 0, 2}, {33, 3, 2, 1, 2}, {34, 1, 2, 0, 2}, {35, 1, 3, 1, 2}, {36, 2, 3, 0, 3},
    {37, 2, 1, 1, 3}, {38, 2, 1, 0, 2},
};
// Step 18 is left out because it is the skill point notice, whose text is drawn in its own box and
// does not come from a page.
constexpr Expected kEvent2[] = {
    {1, 2, 0, 0, 2}, {2, 2, 3, 1, 3}, {3, 1, 3, 0, 2}, {4, 1, 2, 1, 2}, {5, 1, 2, 0, 4},
    {6, 1, 3, 1, 3}, {7, 2, 3, 0, 3}, {8, 2, 3, 0, 1}, {9, 2, 1, 1, 1}, {10, 2, 1, 0, 2},
    {11, 2, 3, 1, 1}, {12, 2, 3, 1, 3}, {13, 2, 3, 0, 2}, {14, 2, 3, 1, 1}, {15, 2, 3, 1, 4},
    {16, 2, 3, 1, 3}, {17, 2, 3, 1, 3}, {19, 1, 3, 0, 1}, {20, 1, 3, 1, 4}, {21, 1, 3, 1, 3},
};
// Steps 1 to 22 run without a gap, as this scene has no step of its own between its pages.
constexpr Expected kEvent3[] = {
    {1, 3, 0, 0, 3}, {2, 3, 1, 1, 3}, {3, 2, 1, 0, 2}, {4, 2, 4, 1, 2}, {5, 1, 4, 0, 2},
    {6, 1, 3, 1, 2}, {7, 1, 3, 0, 2}, {8, 1, 2, 1, 1}, {9, 3, 2, 0, 2}, {10, 3, 1, 1, 4},
    {11, 3, 1, 0, 2}, {12, 3, 1, 1, 4}, {13, 3, 1, 1, 3}, {14, 3, 1, 1, 4}, {15, 3, 1, 0, 2},
    {16, 3, 1, 1, 4}, {17, 3, 1, 1, 4}, {18, 4, 1, 0, 2}, {19, 4, 3, 1, 2}, {20, 4, 3, 1, 3},
    {21, 1, 3, 0, 4}, {22, 1, 2, 1, 1},
};
constexpr Expected kEvent5[] = {
    {1, 2, 0, 0, 1}, {2, 2, 3, 1, 1}, {3, 1, 3, 0, 2}, {4, 1, 3, 1, 2}, {5, 1, 3, 0, 2},
    {6, 1, 3, 1, 2}, {7, 1, 3, 1, 4}, {8, 2, 3, 0, 3}, {9, 2, 3, 1, 4}, {10, 2, 3, 0, 3},
    {11, 2, 3, 1, 4}, {12, 1, 3, 0, 2}, {13, 1, 3, 1, 4}, {14, 1, 3, 1, 4}, {15, 1, 3, 0, 2},
    {16, 1, 3, 1, 2}, {17, 2, 3, 0, 3}, {18, 2, 1, 1, 3},
};
// The steps go by tens here and in event 7, hence the stride of 10 given to ScenePages. Step 10
// has slot 0 on both sides but still names the right as the speaker: a voice from out of sight.
constexpr Expected kEvent6[] = {
    {10, 0, 0, 1, 1}, {20, 1, 0, 0, 1}, {30, 1, 3, 1, 2}, {40, 1, 3, 0, 1}, {50, 1, 2, 1, 2},
    {60, 3, 2, 0, 2}, {70, 3, 2, 0, 3}, {80, 3, 2, 0, 3}, {90, 3, 2, 0, 4}, {100, 3, 1, 1, 1},
    {110, 2, 1, 0, 2}, {120, 2, 3, 1, 3}, {130, 2, 3, 1, 4},
};
// Step 300 is the blank one between 290 and 310, so it has no row. From 310 on slot 3 stands
// alone.
constexpr Expected kEvent7[] = {
    {10, 1, 0, 0, 2}, {20, 1, 3, 1, 2}, {30, 1, 3, 0, 4}, {40, 1, 3, 1, 3}, {50, 2, 3, 0, 3},
    {60, 2, 1, 1, 4}, {70, 2, 1, 1, 4}, {80, 2, 1, 0, 3}, {90, 2, 3, 1, 2}, {100, 2, 3, 1, 2},
    {110, 1, 3, 0, 2}, {120, 1, 2, 1, 3}, {130, 3, 2, 0, 2}, {140, 3, 2, 0, 4}, {150, 3, 2, 0, 4},
    {160, 3, 1, 1, 4}, {170, 2, 1, 0, 2}, {180, 2, 3, 1, 4}, {190, 2, 3, 1, 4}, {200, 4, 3, 0, 1},
    {210, 4, 5, 1, 2}, {220, 3, 5, 0, 2}, {230, 3, 5, 0, 4}, {240, 3, 1, 1, 4}, {250, 3, 1, 0, 2},
    {260, 3, 2, 1, 2}, {270, 1, 2, 0, 4}, {280, 1, 2, 0, 3}, {290, 1, 2, 1, 2}, {310, 3, 0, 0, 2},
    {320, 3, 0, 0, 2}, {330, 3, 0, 0, 2}, {340, 3, 0, 0, 4},
};

struct Found {
  int step;
  // Not owned. It is used long after the loop that collected it, so it must point to a page that
  // outlives that loop.
  const script::Page* page;
};

// The pages of a town scene from the checked ones: step k of its table is
// step number k × stride; the opening and the steps of its own hold no lines.
std::vector<Found> ScenePages(int eventNo, int stride) {
  std::vector<Found> found;
  for (const script::RegisteredPage& r : script::RegisteredPages()) {
    // A page with no lines is dropped, but its index still counts, so the numbers after it do not
    // move: in event 1 index 11 goes and index 12 stays step 12. With stride 10, index 3 becomes
    // step 30. The registered order is kept unsorted, and the caller compares row by row in that
    // order.
    if (r.eventNo == eventNo && r.page->count > 0) found.push_back({r.index * stride, r.page});
  }
  return found;
}

std::vector<Found> PrologueSteps() {
  std::vector<Found> found;
  // Prologue pages carry their own step number, because its jumps fit no fixed stride.
  for (const ProloguePage& p : ProloguePages()) found.push_back({p.step, &p.page});
  return found;
}

TEST(TownPages, EveryStepHasItsPortraitsSpeakerAndLineCountAndEveryLineFits) {
  // The town's file of scripts names every class, which brings their pages
  // into this program.
  EXPECT_NE(FloorScripts(0), nullptr);
  // Each event pairs its expected rows with the pages found in the program. The lists are built
  // here, after the FloorScripts call above, and must be in the same order as the rows.
  const struct {
    int eventNo;
    std::span<const Expected> steps;
    std::vector<Found> pages;
  } kEvents[] = {{0, kEvent0, PrologueSteps()},   {1, kEvent1, ScenePages(1, 1)},
                 {2, kEvent2, ScenePages(2, 1)},  {3, kEvent3, ScenePages(3, 1)},
                 {5, kEvent5, ScenePages(5, 1)},  {6, kEvent6, ScenePages(6, 10)},
                 {7, kEvent7, ScenePages(7, 10)}};
  for (const auto& e : kEvents) {
    // Equal sizes make the shared index below valid for both lists. A page added or lost stops the
    // whole test here, so the events after it are not checked in that run.
    ASSERT_EQ(e.pages.size(), e.steps.size()) << "event " << e.eventNo;
    for (std::size_t i = 0; i < e.pages.size(); ++i) {
      const script::Page& p = *e.pages[i].page;
      const Expected& x = e.steps[i];
      SCOPED_TRACE("event " + std::to_string(e.eventNo) + " step " + std::to_string(x.step));
      EXPECT_EQ(e.pages[i].step, x.step);
      EXPECT_EQ(p.left, x.left);
      EXPECT_EQ(p.right, x.right);
      EXPECT_EQ(p.speaker, x.speaker);
      EXPECT_EQ(p.count, x.lines);
      int lines = 0;
      for (const char* line : p.line) {
        if (line == nullptr) continue;
        // An empty string adds 0 and a null pointer is skipped above, so only lines with text are
        // counted.
        lines += line[0] != '\0';
        // The limit is inclusive: a line exactly as wide as the balloon passes.
        EXPECT_LE(SjisWidth(line), script::kBalloonLineBytes) << line;
      }
      // The page's declared count was compared above; this compares the text itself, so a count of
      // 3 over two filled lines fails even if the table also says 3.
      EXPECT_EQ(lines, x.lines);
    }
  }
}

// Wembric names the rift at step 140 and the others echo the new word; till
// then the onlookers call it a hole in the sky.
TEST(TownPages, ThePrologueNamesTheRiftOnlyFromWembricsWordOn) {
  constexpr int kNamingStep = 140;
  const std::string rift = "裂け目";
  int named = -1;
  for (const ProloguePage& p : ProloguePages()) {
    for (const char* line : p.page.line) {
      if (line == nullptr || std::string(line).find(rift) == std::string::npos) continue;
      // Keeps the first page in table order that has the word; later finds do not replace it.
      if (named < 0) named = p.step;
      // Checked for each line that has the word, so an early use fails even when it comes later in
      // the table. The word on step 125, for example, fails here with the line printed.
      EXPECT_GE(p.step, kNamingStep) << line;
    }
  }
  // Also fails when no page has the word, as the value is then still -1.
  EXPECT_EQ(named, kNamingStep);
}

}  // namespace
