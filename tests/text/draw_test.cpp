/*
 * Draws text on a headless screen and judges it by the pixels it leaves or, for the buffer limit,
 * by the recorded draw lines. The fixture starts the platform with one fixed font and a cleared
 * screen before each test and ends it afterwards. The pixel tests compare whole screen copies, or
 * sample one pixel known to lie inside a glyph.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/kit.h"
#include "kit/kit_test.h"

namespace {

using kit::test::ScreenPixel;

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(kit::test::InitHeadless(), 0);
    SetFontStyle(3);
    SetFontWeight(4);
    SetFontPixelSize(15);
    SetFontFace("HG創英角ﾎﾟｯﾌﾟ体");
    ClearScreen();
  }
  void TearDown() override { EndPlatform(); }

  static std::vector<std::uint32_t> Screen() {
    const std::uint32_t* p = kit::test::BackScreen();
    // Copied, so that later draws cannot change a picture already taken.
    return std::vector<std::uint32_t>(p, p + kScreenWidth * kScreenHeight);
  }

  // Where white "■" drawn at (100, 100) on black is fully white.
  static std::pair<int, int> SolidPixel() {
    ClearScreen();
    DrawTextFormat(100, 100, 0xFFFFFF, "■");
    for (int y = 100; y < 120; ++y) {
      for (int x = 100; x < 120; ++x) {
        // Partly covered edge pixels are passed over, since they would not show the drawn colour
        // exactly. The probe text stays on the screen, so callers clear it before drawing.
        if (ScreenPixel(x, y) == 0xFFFFFF) return {x, y};
      }
    }
    return {-1, -1};
  }

  // The changed pixels' bounding box: x1, y1, x2, y2 (half-open).
  static std::array<int, 4> Changed(const std::vector<std::uint32_t>& before) {
    // Starts inside out, so the first changed pixel sets all four sides: (5, 7) alone gives {5, 7,
    // 6, 8}. If nothing changed, the box stays like this.
    std::array<int, 4> box{kScreenWidth, kScreenHeight, -1, -1};
    const std::vector<std::uint32_t> after = Screen();
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (after[y * kScreenWidth + x] == before[y * kScreenWidth + x]) continue;
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1), std::max(box[3], y + 1)};
      }
    }
    return box;
  }
};

}  // namespace

TEST_F(Text, TopLeftOfTheTextIsAtXY) {
  DrawRect(0, 0, kScreenWidth, kScreenHeight, 0x808080, 1);  // grey, so the dark edge shows
  const std::vector<std::uint32_t> before = Screen();
  DrawTextFormat(100, 200, 0xFFFFFF, "■■");
  const std::array<int, 4> box = Changed(before);
  EXPECT_GE(box[0], 100);
  EXPECT_LE(box[0], 102);
  EXPECT_GE(box[1], 200);
  EXPECT_LE(box[1], 205);
  // Two characters 15 pixels wide end at 130; two more pixels are allowed, so the limit is 132.
  EXPECT_LE(box[2], 100 + 2 * 15 + 2);
  EXPECT_LE(box[3], 200 + 15 + 2);
  // The edge is dark, left of the square's bright body.
  const int y = (box[1] + box[3]) / 2;
  // The background is 0x80 grey, so green below 0x30 shows the dark edge and green above 0xC0 the
  // white body.
  EXPECT_LT(Channel(ScreenPixel(box[0], y), 8), 0x30);
  EXPECT_GT(Channel(ScreenPixel(box[0] + 1, y), 8), 0xC0);
}

TEST_F(Text, EmptyTextDrawsNothing) {
  DrawRect(0, 0, kScreenWidth, kScreenHeight, 0x808080, 1);
  const std::vector<std::uint32_t> before = Screen();
  EXPECT_EQ(DrawTextFormat(10, 10, 0xFFFFFF, "%s", ""), 0);
  EXPECT_EQ(DrawTextFormat(10, 10, 0xFFFFFF, "　"), 0);  // U+3000 has no ink
  EXPECT_EQ(Screen(), before);
}

TEST_F(Text, BlendAndBrightnessApplyToText) {
  const auto [x, y] = SolidPixel();
  ASSERT_GE(x, 0);
  const struct {
    int blend, param, r, g, b;
    unsigned int colour;
    std::uint32_t expected;
  } cases[] = {
      {1, 0, 255, 255, 255, 0xFFFFFF, 0x000000},    // alpha 0: nothing
      {1, -5, 255, 255, 255, 0xFFFFFF, 0x000000},   // clamped to 0
      {0, 0, 255, 0, 0, 0xFFFFFF, 0xFF0000},        // brightness tints
      {0, 0, 255, 255, 255, 0x00FF00, 0x00FF00},    // the colour argument
      {0, 0, 128, 128, 128, 0xFFFFFF, 0x808080},
  };
  for (const auto& c : cases) {
    ClearScreen();
    SetBlend(c.blend, c.param);
    SetBrightness(c.r, c.g, c.b);
    DrawTextFormat(100, 100, c.colour, "■");
    SetBlend(0, 0);
    SetBrightness(255, 255, 255);
    const std::uint32_t got = ScreenPixel(x, y);
    for (int shift : {0, 8, 16}) {
      EXPECT_NEAR(Channel(got, shift), Channel(c.expected, shift), 1)
          << "blend " << c.blend << "," << c.param << " brightness " << c.r << " colour " << c.colour;
    }
  }
}

TEST_F(Text, HalfAlphaDrawsHalf) {
  const auto [x, y] = SolidPixel();
  ASSERT_GE(x, 0);
  ClearScreen();
  DrawTextFormat(100, 100, 0xFFFFFF, "■★あ");
  const std::vector<std::uint32_t> full = Screen();
  ClearScreen();
  SetBlend(1, 128);
  DrawTextFormat(100, 100, 0xFFFFFF, "■★あ");
  SetBlend(0, 0);
  const std::vector<std::uint32_t> half = Screen();
  int inked = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      const int f = Channel(full[i], shift);
      if (f) ++inked;
      // Over black only the text's own share remains: a channel of 255 becomes 255 * 128 / 255 =
      // 128 and one of 100 becomes 50, give or take one for rounding.
      EXPECT_NEAR(Channel(half[i], shift), f * 128 / 255, 1) << i;
    }
  }
  // Counts lit channels, not pixels; without it two black screens would pass the loop above.
  EXPECT_GT(inked, 100);
}

TEST_F(Text, FormatsIntoABoundedBuffer) {
  kit::test::StartRecording();
  // 12.25 is exact in binary, so one decimal is a tie, which is expected to round to the even
  // digit: 12.2.
  DrawTextFormat(0, 0, 0xFFFFFF, "%.1f％", 12.25f);
  DrawTextFormat(0, 0, 0xFFFFFF, "%dF", 30);
  DrawTextFormat(0, 0, 0xFFFFFF, "%s", std::string(3000, 'a').c_str());
  std::string wide;
  for (int i = 0; i < 1500; ++i) wide += "あ";
  // The x makes the text fill the limit exactly: 1 + 1023 * 2 = 2047 bytes. In UTF-8 the same text
  // is 3070 bytes, so the cut is counted in Shift-JIS.
  DrawTextFormat(0, 0, 0xFFFFFF, "x%s", wide.c_str());
  const std::vector<std::string> lines = kit::test::StopRecording();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("\"12.2％\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"30F\""), std::string::npos) << lines[1];
  // 2,047 Shift-JIS bytes and the terminating zero.
  EXPECT_NE(lines[2].find('"' + std::string(2047, 'a') + '"'), std::string::npos);
  EXPECT_EQ(lines[2].find(std::string(2048, 'a')), std::string::npos);
  std::string cut = "x";
  for (int i = 0; i < 1023; ++i) cut += "あ";
  EXPECT_NE(lines[3].find('"' + cut + '"'), std::string::npos);
}

TEST_F(Text, CachedGlyphsDrawTheSame) {
  DrawTextFormat(50, 60, 0xFFCC00, "ＨＰ ｷｰ %d/%d", 120, 300);
  const std::vector<std::uint32_t> first = Screen();
  for (int i = 0; i < 3; ++i) {
    // Without this, soft glyph edges would blend with the text of the previous round and differ
    // from the first picture.
    ClearScreen();
    DrawTextFormat(50, 60, 0xFFCC00, "ＨＰ ｷｰ %d/%d", 120, 300);
  }
  EXPECT_EQ(Screen(), first);
}
