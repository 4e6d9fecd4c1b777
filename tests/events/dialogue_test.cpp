// Every page of every registered script: as many lines as the scene calls
// for, each fitting the balloon.
#include <gtest/gtest.h>

#include <set>

#include "events/dialogue_check.h"
#include "events/event_factory.h"
#include "kit/kit.h"

namespace {

using namespace script;

int TextLines(const Page& page) {
  int n = 0;
  for (const char* line : page.line) n += line != nullptr && line[0] != '\0';
  return n;
}

TEST(Dialogue, EveryPageHasItsLineCountAndEveryLineFitsTheBalloon) {
  // The factory's table names every floor's file of scripts, which brings
  // every script and its registered pages into this program.
  int floors = 0;
  for (int f = 0; f < kScriptFloorCount; ++f) floors += FloorScripts(f) != nullptr;
  EXPECT_GE(floors, 2);

  std::set<int> scripts;
  for (const RegisteredPage& r : RegisteredPages()) {
    const Page& p = *r.page;
    scripts.insert(r.eventNo);
    SCOPED_TRACE("event " + std::to_string(r.eventNo) + " step " + std::to_string(r.index));
    EXPECT_GE(p.count, 0);
    EXPECT_LE(p.count, kMaxLines);
    EXPECT_EQ(TextLines(p), p.count);
    EXPECT_TRUE(p.speaker == L || p.speaker == R);
    EXPECT_TRUE(p.pitch == kLinePitch || p.pitch == kNarrowLinePitch);
    for (const char* line : p.line) {
      if (line != nullptr) {
        EXPECT_LE(SjisWidth(line), kBalloonLineBytes) << line;
      }
    }
  }
  for (int n : {-1, 110, 129}) EXPECT_TRUE(scripts.count(n)) << n;
}

TEST(Dialogue, TheBalloonHoldsFortyBytesOfTheFifteenPixelFont) {
  // 384 pixels of balloon, 40 of them on either side kept clear.
  EXPECT_EQ(kBalloonLineBytes, (384 - 2 * 40) * 2 / 15);
  EXPECT_EQ(SjisWidth("神社のおせんべいが湿気る前に帰りたいわ。"), 40);
}

}  // namespace
