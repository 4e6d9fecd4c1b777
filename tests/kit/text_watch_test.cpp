// The text watch that tests of the real scenes use to find letters a later
// draw covers: the same report whether a frame is drawn call by call or
// recorded and drawn in bands, and no frame drawn only because it watches.
#include <string>
#include <vector>

#include "kit_fixture.h"

namespace text_watch_test {

class TextWatch : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    kit::test::WatchTexts(true);
  }
  void TearDown() override {
    kit::test::WatchTexts(false);
    kit::test::UseRenderThreads(0);
    SetBlend(0, 0);
    KitTest::TearDown();
  }

  // A frame of white texts on dark blue: one left alone; one across the rows
  // where two bands meet (16 rows a band), under a box from the second band's
  // first row down; one half under a black box drawn after it; one wholly
  // under a box; one under a half-dark veil (dimmed, not covered); one cut by
  // the screen's bottom, its visible rows under a text drawn over it. Then
  // the frame is presented.
  static void DrawWatchedFrame() {
    ClearScreen();
    FillScreen(0x102040u);
    ASSERT_EQ(DrawTextFormat(40, 20, 0xFFFFFFu, "そのまま"), 0);
    ASSERT_EQ(DrawTextFormat(40, 120, 0xFFFFFFu, "帯の境目"), 0);
    ASSERT_EQ(DrawTextFormat(40, 200, 0xFFFFFFu, "半分隠す"), 0);
    ASSERT_EQ(DrawTextFormat(40, 260, 0xFFFFFFu, "全部隠す"), 0);
    ASSERT_EQ(DrawTextFormat(40, 330, 0xFFFFFFu, "暗くする"), 0);
    ASSERT_EQ(DrawTextFormat(300, kScreenHeight - 6, 0xFFFFFFu, "端の文字"), 0);
    DrawRect(30, 128, 300, 160, 0x000000u, 1);
    DrawRect(40, 195, 70, 230, 0x000000u, 1);
    DrawRect(30, 250, 200, 300, 0x000000u, 1);
    SetBlend(1, 128);
    DrawRect(30, 320, 200, 370, 0x000000u, 1);
    SetBlend(0, 0);
    ASSERT_EQ(DrawTextFormat(300, kScreenHeight - 8, 0xFF8000u, "■■■■"), 0);
    PresentScreen();
  }
};

// Every text of the frame with its changed and ink pixels, on one render
// thread and in bands on several: the same figures.
TEST_F(TextWatch, ACoveredTextCountsTheSameInBandsAsOnOneThread) {
  struct Counts {
    std::string text;
    int x, y, ink, changed;
    bool operator==(const Counts&) const = default;
  };
  auto frame = [&](int threads) {
    kit::test::UseRenderThreads(threads);
    DrawWatchedFrame();
    std::vector<Counts> counts;
    for (const kit::test::CoveredText& t : kit::test::CoveredTexts(0.1f, true))
      counts.push_back({t.text, t.x, t.y, t.inkPixels, t.changedPixels});
    return counts;
  };
  const std::vector<Counts> one = frame(1);
  ASSERT_EQ(one.size(), 7u);
  for (const Counts& c : one) EXPECT_GT(c.ink, 20) << c.text;
  EXPECT_EQ(one[0].changed, 0);
  EXPECT_GT(one[1].changed, one[1].ink / 10);
  EXPECT_LT(one[1].changed, one[1].ink);
  EXPECT_GT(one[2].changed, one[2].ink / 10);  // reported at the share of a tenth
  EXPECT_LT(one[2].changed, one[2].ink);
  EXPECT_EQ(one[3].changed, one[3].ink);  // white under black: every pixel
  EXPECT_EQ(one[4].changed, 0);
  EXPECT_LT(one[5].ink, one[0].ink / 2);  // cut at the screen's bottom
  EXPECT_GT(one[5].changed, 0);  // its visible rows lie under the squares
  EXPECT_EQ(one[6].changed, 0);
  // Without `all`, only the texts changed in a tenth of their letters.
  const std::vector<kit::test::CoveredText> covered = kit::test::CoveredTexts();
  ASSERT_EQ(covered.size(), 4u);
  EXPECT_EQ(covered[0].text, "帯の境目");
  EXPECT_EQ(covered[1].text, "半分隠す");
  EXPECT_EQ(covered[2].text, "全部隠す");
  EXPECT_EQ(covered[3].text, "端の文字");
  for (int threads : {2, 3, 8}) EXPECT_EQ(frame(threads), one) << threads << " threads";
}

// Watching texts adds no replay of the recorded draws: frames presented and
// cleared unseen are never drawn, and report nothing once dropped; the frame
// a test looks at is drawn once, and its report reads that drawing.
TEST_F(TextWatch, WatchingAloneDrawsNoFrameNobodyLooksAt) {
  kit::test::UseRenderThreads(4);
  const long long before = kit::test::ScreenReplays();
  for (int i = 0; i < 3; ++i) DrawWatchedFrame();
  EXPECT_EQ(kit::test::ScreenReplays(), before);
  kit::test::BackScreen();  // a dump of the presented frame
  EXPECT_EQ(kit::test::ScreenReplays(), before + 1);
  EXPECT_EQ(kit::test::CoveredTexts(0.1f, true).size(), 7u);
  EXPECT_EQ(kit::test::ScreenReplays(), before + 1);

  // Asked without a look first, the report draws the frame itself, once.
  DrawWatchedFrame();
  EXPECT_EQ(kit::test::ScreenReplays(), before + 1);
  EXPECT_EQ(kit::test::CoveredTexts(0.1f, true).size(), 7u);
  EXPECT_EQ(kit::test::CoveredTexts(0.1f, true).size(), 7u);
  EXPECT_EQ(kit::test::ScreenReplays(), before + 2);

  // Cleared before anybody looked: its draws are gone, and so is its report.
  DrawWatchedFrame();
  ClearScreen();
  EXPECT_TRUE(kit::test::CoveredTexts(0.1f, true).empty());
  EXPECT_EQ(kit::test::ScreenReplays(), before + 2);
  EXPECT_EQ(kit::test::ScreenPixel(40, 20), 0u);
  EXPECT_EQ(kit::test::ScreenReplays(), before + 2);  // a cleared screen has nothing to replay
}

}  // namespace text_watch_test
