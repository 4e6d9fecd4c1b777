/*
 * Checks the glyph masks and metrics behind the text drawing: which face file is chosen, that
 * characters have ink, how wide they are, and how the edge mask follows from the body mask. The
 * tests share one Font, which the fixture closes after each of them; the last test builds its own
 * because it needs another style.
 */
#include "kit/font.h"

#include <gtest/gtest.h>

#include <numeric>

using kit::detail::Font;
using kit::detail::Glyph;

namespace {

Font& GameFont() {
  static Font font;  // closed by each test's end, opened again by the next
  font.SetStyle(3);
  font.SetWeight(4);
  font.SetPixelSize(15);
  font.SetFace("HG創英角ﾎﾟｯﾌﾟ体");
  return font;
}

class FontTest : public ::testing::Test {
 protected:
  void TearDown() override { GameFont().Close(); }
};

// The int 0 makes the sum an int, so it does not wrap at 255 as a byte would.
int Ink(const std::vector<std::uint8_t>& mask) { return std::accumulate(mask.begin(), mask.end(), 0); }

}  // namespace

TEST_F(FontTest, TheRoundedFaceStandsInForTheWindowsOne) {
  EXPECT_NE(GameFont().PrimaryFile().find("MTLmr3m"), std::string::npos) << GameFont().PrimaryFile();
}

TEST_F(FontTest, EveryScriptTheGameUsesHasInk) {
  const char32_t chars[] = {U'A', U'7', U'%', U'あ', U'ア', U'ｷ', U'ｰ', U'ﾞ', U'漢', U'％',
                            U'★', U'…', U'▼', U'○', U'×', U'「', U'々', U'Ｚ', U'０'};
  for (char32_t c : chars) {
    const Glyph* g = GameFont().Get(c);
    ASSERT_NE(g, nullptr);
    EXPECT_GT(Ink(g->body), 0) << static_cast<std::uint32_t>(c);
    EXPECT_GT(g->advance, 0) << static_cast<std::uint32_t>(c);
  }
}

TEST_F(FontTest, FullWidthCharactersAreOneEmWide) {
  for (char32_t c : {U'あ', U'漢', U'　', U'★'}) {
    EXPECT_EQ(GameFont().Get(c)->advance, 15) << static_cast<std::uint32_t>(c);
  }
  EXPECT_LT(GameFont().Get(U'ｷ')->advance, 15);
  EXPECT_EQ(Ink(GameFont().Get(U'　')->body), 0);
  EXPECT_GT(GameFont().Ascent(), 8);
  EXPECT_LE(GameFont().Ascent(), 15);
}

TEST_F(FontTest, EdgeIsTheBodyGrownByOnePixel) {
  const Glyph& g = *GameFont().Get(U'口');
  ASSERT_EQ(g.edge.size(), static_cast<std::size_t>((g.width + 2) * (g.height + 2)));
  const int ew = g.width + 2;
  for (int y = 0; y < g.height + 2; ++y) {
    for (int x = 0; x < ew; ++x) {
      int m = 0;
      // The edge mask has a one-pixel border, so its (x, y) lies over body (x - 1, y - 1), and the
      // 3 by 3 block around that runs from x - 2 to x. Edge (0, 0) thus sees body (0, 0) alone.
      for (int by = y - 2; by <= y; ++by) {
        for (int bx = x - 2; bx <= x; ++bx) {
          if (bx >= 0 && by >= 0 && bx < g.width && by < g.height) m = std::max<int>(m, g.body[by * g.width + bx]);
        }
      }
      ASSERT_EQ(g.edge[y * ew + x], m) << x << "," << y;
    }
  }
}

TEST_F(FontTest, StyleWithoutAntialiasingIsTwoLevel) {
  Font font;
  font.SetStyle(0);
  font.SetPixelSize(15);
  const Glyph& g = *font.Get(U'あ');
  EXPECT_TRUE(g.edge.empty());
  for (std::uint8_t v : g.body) EXPECT_TRUE(v == 0 || v == 255);
}
