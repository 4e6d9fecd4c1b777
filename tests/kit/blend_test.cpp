// Blend modes, the parameter clamp, brightness and the transparency flag, pixel
// by pixel. The figures follow the formulas of docs/kit.md: with D the screen,
// S the premultiplied source, div255(x) = x / 255 rounded half up,
//   S' = div255(S x brightness), Sp = div255(S' x p), ea = div255(A x p),
//   alpha: Sp + div255(D x (255 - ea)); add: min(255, D + Sp);
//   subtract: max(0, D - Sp); multiply: (D x S') >> 8 + div255(D x (255 - A)).
#include "kit/kit_internal.h"
#include "kit_fixture.h"

namespace {

constexpr unsigned int kScreen = 0x6040A0;     // (96, 64, 160)
constexpr std::uint32_t kSource = 0xFFC08040;  // (192, 128, 64), opaque

struct BlendCase {
  int mode, param;
  std::uint32_t expected;
};

void PrintTo(const BlendCase& c, std::ostream* os) {
  *os << "mode " << c.mode << " param " << c.param;
}

class Blend : public KitTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(Blend, OnePixelOverAKnownScreen) {
  const BlendCase& c = GetParam();
  int pic = MakePicture(1, 1, {kSource});
  ASSERT_GT(pic, 0);
  FillScreen(kScreen);
  SetBlend(c.mode, c.param);
  DrawImage(10, 20, pic, 1);
  EXPECT_EQ(At(10, 20), c.expected) << "mode " << c.mode << " param " << c.param;
  EXPECT_EQ(At(11, 20), kScreen);
}

INSTANTIATE_TEST_SUITE_P(
    ClampedParameter, Blend,
    ::testing::Values(
        // none ignores the parameter
        BlendCase{0, -5, 0xC08040}, BlendCase{0, 0, 0xC08040}, BlendCase{0, 128, 0xC08040},
        BlendCase{0, 3000, 0xC08040},
        // alpha: below 0 counts as 0 and draws nothing, above 255 as 255
        BlendCase{1, -5, kScreen}, BlendCase{1, 0, kScreen}, BlendCase{1, 128, 0x906070},
        BlendCase{1, 255, 0xC08040}, BlendCase{1, 3000, 0xC08040},
        // add saturates at 255 (red 96 + 192)
        BlendCase{2, -5, kScreen}, BlendCase{2, 0, kScreen}, BlendCase{2, 128, 0xC080C0},
        BlendCase{2, 255, 0xFFC0E0}, BlendCase{2, 3000, 0xFFC0E0},
        // subtract floors at 0
        BlendCase{3, -5, kScreen}, BlendCase{3, 0, kScreen}, BlendCase{3, 128, 0x000080},
        BlendCase{3, 255, 0x000060}, BlendCase{3, 3000, 0x000060},
        // multiply: D x S / 256 whatever the parameter
        BlendCase{4, -5, 0x482028}, BlendCase{4, 0, 0x482028}, BlendCase{4, 128, 0x482028},
        BlendCase{4, 3000, 0x482028}));

struct BrightnessCase {
  int r, g, b, mode, param;
  std::uint32_t expected;
};

void PrintTo(const BrightnessCase& c, std::ostream* os) {
  *os << "brightness " << c.r << "," << c.g << "," << c.b << " mode " << c.mode;
}

class Brightness : public KitTest, public ::testing::WithParamInterface<BrightnessCase> {};

TEST_P(Brightness, MultipliesTheSourceColour) {
  const BrightnessCase& c = GetParam();
  int pic = MakePicture(1, 1, {kSource});
  FillScreen(kScreen);
  SetBrightness(c.r, c.g, c.b);
  SetBlend(c.mode, c.param);
  DrawImage(0, 0, pic, 1);
  EXPECT_EQ(At(0, 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Channels, Brightness,
                         ::testing::Values(BrightnessCase{255, 255, 255, 0, 0, 0xC08040},
                                           BrightnessCase{128, 255, 0, 0, 0, 0x608000},
                                           // each channel clamped to 0..255
                                           BrightnessCase{-5, 300, 128, 0, 0, 0x008020},
                                           // brightness first, then the blend parameter
                                           BrightnessCase{128, 255, 0, 2, 128, 0x9080A0},
                                           BrightnessCase{170, 170, 170, 4, 0, 0x30151A}));

TEST_F(KitTest, BrightnessAndBlendPersistAcrossFrames) {
  int pic = MakePicture(1, 1, {kSource});
  SetBlend(2, 128);
  SetBrightness(128, 255, 0);
  PresentScreen();
  ClearScreen();
  PresentScreen();
  ClearScreen();
  DrawImage(0, 0, pic, 1);
  // brightened (96, 128, 0), then added at 128 over black
  EXPECT_EQ(At(0, 0), 0x304000u);
}

// What a test reads back is what the next draw takes: clamped, and an
// unknown blend mode is none.
TEST_F(KitTest, TheCurrentDrawSettingsAreTheClampedCallsBefore) {
  SetBlend(2, 128);
  SetBrightness(-5, 300, 77);
  kit::test::DrawSettings now = kit::test::CurrentDrawSettings();
  EXPECT_EQ(now.blend, 2);
  EXPECT_EQ(now.param, 128);
  EXPECT_EQ(now.r, 0);
  EXPECT_EQ(now.g, 255);
  EXPECT_EQ(now.b, 77);
  SetBlend(9, -3);
  now = kit::test::CurrentDrawSettings();
  EXPECT_EQ(now.blend, 0);
  EXPECT_EQ(now.param, 0);
}

TEST_F(KitTest, RectanglesAndLinesTakeTheBlendAndBrightness) {
  FillScreen(kScreen);
  SetBlend(1, 128);
  DrawRect(0, 0, 1, 1, 0xC08040, 1);
  EXPECT_EQ(At(0, 0), 0x906070u);
  SetBlend(0, 0);
  SetBrightness(128, 255, 0);
  DrawSegment(5, 5, 8, 5, 0xC08040, 1);
  EXPECT_EQ(At(5, 5), 0x608000u);
  EXPECT_EQ(At(7, 5), 0x608000u);
  EXPECT_EQ(At(8, 5), kScreen);  // the end point is left out
}

struct AlphaCase {
  int transparent, mode, param;
  std::uint32_t half, clear;  // results of the half and the fully transparent pixel
};

void PrintTo(const AlphaCase& c, std::ostream* os) {
  *os << "transparent " << c.transparent << " mode " << c.mode << " param " << c.param;
}

class AlphaChannel : public KitTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(AlphaChannel, HonouredOnlyWithTheTransparencyFlag) {
  const AlphaCase& c = GetParam();
  int pic = MakePicture(2, 1, {0x80C08040, 0x00FFFFFF});  // half and fully transparent
  FillScreen(kScreen);
  SetBlend(c.mode, c.param);
  DrawImage(0, 0, pic, c.transparent);
  EXPECT_EQ(At(0, 0), c.half);
  EXPECT_EQ(At(1, 0), c.clear);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, AlphaChannel,
    ::testing::Values(AlphaCase{1, 0, 0, 0x906070, kScreen},    // alpha 128 over the screen
                      AlphaCase{0, 0, 0, 0xC08040, 0xFFFFFF},   // drawn opaque
                      AlphaCase{1, 1, 128, 0x785088, kScreen},  // alpha 128 at opacity 128
                      AlphaCase{0, 1, 128, 0x906070, 0xB0A0D0},
                      AlphaCase{1, 2, 255, 0xC080C0, kScreen}));

// Text glyph runs arrive as coverage masks: coverage is the source alpha of the
// text colour, under the same blend and brightness.
TEST_F(KitTest, CoverageMasksBlendLikePictures) {
  const std::uint8_t mask[2 * 2] = {255, 128, 0, 64};
  FillScreen(kScreen);
  kit::detail::DrawCoverage(10, 10, 2, 2, mask, 2, 0xC08040);
  EXPECT_EQ(At(10, 10), 0xC08040u);
  EXPECT_EQ(At(11, 10), 0x906070u);  // coverage 128: as alpha 128
  EXPECT_EQ(At(10, 11), kScreen);
  SetBlend(1, 128);
  kit::detail::DrawCoverage(20, 20, 1, 1, mask, 2, 0xC08040);
  EXPECT_EQ(At(20, 20), 0x906070u);
  SetBlend(0, 0);
  SetBrightness(128, 255, 0);
  kit::detail::DrawCoverage(30, 30, 1, 1, mask, 2, 0xC08040);
  EXPECT_EQ(At(30, 30), 0x608000u);
  // Clipped at the screen's edges, wherever the mask starts.
  kit::detail::DrawCoverage(-1, -1, 2, 2, mask, 2, 0xFFFFFF);
  kit::detail::DrawCoverage(639, 479, 2, 2, mask, 2, 0xFFFFFF);
  EXPECT_EQ(At(0, 0), 0x687078u);  // coverage 64 of (128, 255, 0)
  EXPECT_EQ(At(639, 479), 0x80FF00u);
}

}  // namespace
