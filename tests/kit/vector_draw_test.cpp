// The vectorised drawing loops, four pixels wide and the widest the processor
// has, against the plain one-pixel-at-a-time loops: every scene is drawn each
// way over the same busy screen and must come out bit for bit the same, for
// each kind of picture, blend, brightness and filter.
// The scenes reach the screen's edges, the pictures' edge texels and every row
// length from 1 to 17, so that groups of pixels end at each possible place.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "kit_fixture.h"

namespace {

struct PictureKind {
  const char* name;
  int w, h;
  int alpha;  // 0 opaque, 1 mixed alpha, 2 holes of alpha 0
};

constexpr PictureKind kPictures[] = {
    {"2x2", 2, 2, 0},      {"3x5 alpha", 3, 5, 1}, {"32x32 alpha", 32, 32, 1},
    {"17x4 holes", 17, 4, 2}, {"1x4", 1, 4, 1},    {"4x1", 4, 1, 0},
    {"4x4 alpha", 4, 4, 1},   {"6x9 holes", 6, 9, 2},    {"40x5 alpha", 40, 5, 1},
    {"9x8 alpha", 9, 8, 1},
};

struct BlendKind {
  int mode, param;
  int r, g, b;
};

constexpr BlendKind kBlends[] = {
    {0, 255, 255, 255, 255}, {1, 128, 255, 255, 255}, {2, 255, 255, 255, 255},
    {2, 200, 90, 200, 255},  {3, 255, 255, 128, 0},   {4, 255, 255, 255, 255},
    {1, 255, 40, 80, 120},   {2, 100, 255, 255, 255}, {2, 255, 200, 60, 255},
};

// Picture p turned about its point (cx, cy) at every scale and angle, spread
// over the screen and past its edges, every other one mirrored.
void EveryScaleAndAngle(int p, int cx, int cy, std::initializer_list<double> scales,
                        std::initializer_list<double> angles) {
  int i = 0;
  for (double s : scales)
    for (double a : angles) {
      const int x = (i * 131) % 700 - 30, y = (i * 71) % 540 - 30;
      DrawImageRotatedAt(x, y, cx, cy, s, a, p, 1, i % 2);
      ++i;
    }
}

// Scenes of several draws of picture p, each a series that covers one kind of case.
const std::vector<std::pair<const char*, std::function<void(int)>>>& Scenes() {
  static const std::vector<std::pair<const char*, std::function<void(int)>>> scenes = {
      {"row lengths",
       [](int p) {
         for (int n = 1; n <= 17; ++n) {
           DrawImageStretched(20 * n, 10, 20 * n + n, 10 + n + 2, p, 1);
           DrawImageStretched(20 * n + n, 40, 20 * n, 40 + 3, p, 1);  // reversed
           DrawImageStretched(kScreenWidth - n + 5, 60 + 4 * n, kScreenWidth + 5, 63 + 4 * n, p, 1);
           DrawImageStretched(-5, 60 + 4 * n, n - 5, 63 + 4 * n, p, 1);
         }
       }},
      {"turned",
       [](int p) {
         const double angles[] = {0.0, 0.3, kPi / 2, 2.0, -1.1, kPi};
         const double scales[] = {0.4, 1.0, 1.7, 7.5, -3.0};
         int i = 0;
         for (double a : angles)
           for (double s : scales) {
             DrawImageRotated(40 + (i * 97) % 600, 30 + (i * 53) % 420, s, a, p, 1);
             ++i;
           }
       }},
      {"clipped by the screen's edges",
       [](int p) {
         const int at[][2] = {{0, 0}, {639, 479}, {-6, 250}, {645, 100}, {300, -4}, {320, 483}};
         for (const auto& xy : at) {
           DrawImageRotated(xy[0], xy[1], 9.3, 0.7, p, 1);
           DrawImageRotatedAt(xy[0], xy[1], -3, 2, 2.2, -2.5, p, 1, 1);
         }
       }},
      {"scaled far up",
       [](int p) {
         int w = 0, h = 0;
         GetImageSize(p, &w, &h);
         const double fit = 120.0 / std::max(w, h);  // 120 pixels across
         DrawImageRotated(320, 240, 40.0, 0.25, p, 1);
         DrawImageRotated(100, 400, -fit, 4.0, p, 1, 1);
         DrawImageRotated(630, 60, fit * 0.8, 1.0, p, 1);
       }},
      {"magnified past a texel a group",  // the loops that hand out texels from blocks
       [](int p) {
         EveryScaleAndAngle(p, 1, 2, {15.0, 15.01, 16.0, 23.7, -17.0, 64.0},
                            {0.0, kPi / 2, kPi / 4, 3.0, -0.2});
         DrawImageStretched(40, 300, 600, 470, p, 1);
         DrawImageStretched(630, 20, 10, 290, p, 1);  // reversed both ways
       }},
      {"magnified 2.5 to 15 times",  // the loops that hand out texels from blocks of 8 x 8
       [](int p) {
         EveryScaleAndAngle(p, 2, 3, {2.5, 2.51, 3.3, 4.0, 7.9, 14.9, -5.2},
                            {0.0, 0.3, kPi / 2, 2.0, -1.1, kPi});
       }},
      {"unturned, up to two texels a pixel",  // the loops that hand out texels from two rows
       [](int p) {
         const double scales[] = {1.0, 1.003, 1.6, 2.9, 7.0, -1.25, 0.5, 0.501, 0.73, -0.6};
         int i = 0;
         for (double s : scales)
           for (double a : {0.0, kPi}) {
             const int x = (i * 173) % 720 - 40, y = (i * 89) % 540 - 30;
             DrawImageRotatedAt(x, y, 3, 1, s, a, p, 1, i % 3 == 0);
             ++i;
           }
         DrawImageStretched(-20, 200, 660, 260, p, 1);
         DrawImageStretched(500, 300, 20, 330, p, 1);  // reversed
       }},
      {"quads",
       [](int p) {
         DrawImageQuad(10, 10, 150, 40, 140, 150, 30, 125, p, 1);
         DrawImageQuad(600, 20, 450, 30, 480, 160, 630, 170, p, 1);  // the other winding
         DrawImageQuad(-50, 400, 100, 430, 80, 520, -20, 500, p, 1);
       }},
  };
  return scenes;
}

class VectorDraw : public KitTest {
 protected:
  void TearDown() override {
    kit::test::UseDrawLoops(kit::test::DrawLoops::Widest);
    KitTest::TearDown();
  }

  // A screen with a different colour in every pixel nearby.
  void Background() {
    SetBlend(0, 0);
    SetBrightness(255, 255, 255);
    DrawImage(0, 0, background_, 0);
  }

  void Draw(kit::test::DrawLoops loops, int pic, const BlendKind& b, int filter,
            const std::function<void(int)>& scene, std::vector<std::uint32_t>* out) {
    kit::test::UseDrawLoops(loops);
    Background();
    SetBlend(b.mode, b.param);
    SetBrightness(b.r, b.g, b.b);
    SetFilterMode(filter);
    scene(pic);
    CopyScreen(out);
  }

  // The background: a different colour in every pixel nearby.
  void BusyBackground() {
    std::vector<std::uint32_t> bg;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i)
      bg.push_back(0xFF000000u | (static_cast<std::uint32_t>(i) * 2654435761u >> 8));
    background_ = MakePicture(kScreenWidth, kScreenHeight, bg);
  }

  int background_ = -1;
};

std::vector<std::uint32_t> Pixels(const PictureKind& k) {
  std::vector<std::uint32_t> px;
  std::uint32_t s = 5;
  for (int i = 0; i < k.w * k.h; ++i) {
    s = s * 1664525u + 1013904223u;
    std::uint32_t a = 255;
    if (k.alpha == 1) a = (s >> 24) % 3 == 0 ? 255 : s >> 24;
    if (k.alpha == 2) a = i % 3 == 0 ? 0 : 255;
    px.push_back(a << 24 | (s >> 4 & 0xFFFFFF));
  }
  return px;
}

TEST_F(VectorDraw, MatchesThePlainLoops) {
  using kit::test::DrawLoops;
  BusyBackground();
  ASSERT_GT(background_, 0);
  std::vector<std::uint32_t> plain, fast;  // kept: fresh screens each time cost page faults
  for (const PictureKind& k : kPictures) {
    int pic = MakePicture(k.w, k.h, Pixels(k));
    ASSERT_GT(pic, 0);
    for (const BlendKind& b : kBlends)
      for (int filter : {0, 1})
        for (const auto& [name, scene] : Scenes()) {
          Draw(DrawLoops::Plain, pic, b, filter, scene, &plain);
          for (DrawLoops loops : {DrawLoops::FourWide, DrawLoops::EightWide, DrawLoops::Widest}) {
            Draw(loops, pic, b, filter, scene, &fast);
            int first = -1;
            EXPECT_EQ(DifferentPixels(plain, fast, &first), 0)
                << k.name << ", blend " << b.mode << "/" << b.param << ", filter " << filter
                << ", " << name << ", loops " << static_cast<int>(loops) << ": first at ("
                << first % kScreenWidth << ", " << first / kScreenWidth << ")";
          }
        }
  }
}

// Adding to white and taking away from black change nothing, and the vector
// loops pass over groups of such pixels: over stripes of white, black and
// busy colour, 23 pixels wide so that groups straddle them, additive and
// subtractive draws still match the plain loops.
TEST_F(VectorDraw, WhiteAndBlackStripesMatchThePlainLoops) {
  using kit::test::DrawLoops;
  std::vector<std::uint32_t> bg;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    const int stripe = (i % kScreenWidth + i / kScreenWidth / 7) / 23 % 3;
    const std::uint32_t busy = static_cast<std::uint32_t>(i) * 2654435761u >> 8;
    bg.push_back(0xFF000000u | (stripe == 0 ? 0xFFFFFFu : stripe == 1 ? 0u : busy));
  }
  background_ = MakePicture(kScreenWidth, kScreenHeight, bg);
  ASSERT_GT(background_, 0);
  std::vector<std::uint32_t> plain, fast;
  for (const PictureKind& k : {kPictures[0], kPictures[2], kPictures[3]}) {
    const int pic = MakePicture(k.w, k.h, Pixels(k));
    ASSERT_GT(pic, 0);
    for (const BlendKind& b : kBlends) {
      if (b.mode != 2 && b.mode != 3) continue;
      for (const auto& [name, scene] : Scenes()) {
        Draw(DrawLoops::Plain, pic, b, 1, scene, &plain);
        for (DrawLoops loops : {DrawLoops::FourWide, DrawLoops::EightWide, DrawLoops::Widest}) {
          Draw(loops, pic, b, 1, scene, &fast);
          const int first = FirstDifference(plain, fast.data());
          EXPECT_EQ(first, -1)
              << k.name << ", blend " << b.mode << "/" << b.param << ", " << name << ", loops "
              << static_cast<int>(loops) << ": first at (" << first % kScreenWidth << ", "
              << first / kScreenWidth << ")";
        }
      }
    }
  }
}

// Adding or taking away a dim picture faded and tinted, the modulation rounds
// its darkest texels to 0 (with brightness 100 and parameter 80, every value
// up to 3) and the vector loops pass over groups of pixels whose texels are
// all so dark. Dim texels from 0 to 4, 3 or 2 a channel, black ones below
// them, a bright square among
// them and bright texels alone here and there (so that a group may reach
// one through a single pixel's single texel), drawn at each tint right at
// those limits and unmodulated (where only black counts): the loops still
// match the plain ones.
TEST_F(VectorDraw, DimTexelsOfTintedFadedDrawsMatchThePlainLoops) {
  using kit::test::DrawLoops;
  BusyBackground();
  ASSERT_GT(background_, 0);
  std::vector<std::uint32_t> dim;
  for (std::uint32_t y = 0; y < 24; ++y)
    for (std::uint32_t x = 0; x < 24; ++x) {
      const bool bright = (x >= 14 && x < 18 && y >= 5 && y < 9) || (x % 5 == 2 && y % 7 == 3);
      const bool black = y >= 16;  // what an unmodulated draw passes over
      const std::uint32_t b = bright ? 200 : black ? 0 : (x + 2 * y) % 5,
                          g = bright ? 90 : black ? 0 : (3 * x + y) % 4,
                          r = bright ? 255 : black ? 0 : (x * y) % 3;
      dim.push_back(0xFF000000u | r << 16 | g << 8 | b);
    }
  const int pic = MakePicture(24, 24, dim);
  ASSERT_GT(pic, 0);
  const BlendKind tints[] = {
      {2, 80, 255, 100, 100}, {2, 120, 100, 175, 255}, {2, 255, 255, 255, 255},
      {3, 80, 100, 255, 175}, {2, 255, 100, 100, 100},
  };
  std::vector<std::uint32_t> plain, fast;
  for (const BlendKind& b : tints)
    for (const auto& [name, scene] : Scenes()) {
      Draw(DrawLoops::Plain, pic, b, 1, scene, &plain);
      for (DrawLoops loops : {DrawLoops::FourWide, DrawLoops::EightWide, DrawLoops::Widest}) {
        Draw(loops, pic, b, 1, scene, &fast);
        const int first = FirstDifference(plain, fast.data());
        EXPECT_EQ(first, -1) << "blend " << b.mode << "/" << b.param << " at (" << b.r << ", "
                             << b.g << ", " << b.b << "), " << name << ", loops "
                             << static_cast<int>(loops) << ": first at (" << first % kScreenWidth
                             << ", " << first / kScreenWidth << ")";
      }
    }
}

// Unturned draws magnified down weigh each picture row across once for all
// the screen rows that sample it. A ring of ink with dots outside it (so
// that the draws keep to the ring's cut-cornered box and its runs, and a
// picture row's screen rows draw spans that widen and narrow from one row to
// the next), two pictures one after the other at the same rows, magnified
// down 1.3 to 9 times and across from half to 2.6 times, reversed either
// way and reaching past the screen's edges: the loops match the plain ones.
TEST_F(VectorDraw, UnturnedDrawsMagnifiedDownMatchThePlainLoops) {
  using kit::test::DrawLoops;
  BusyBackground();
  ASSERT_GT(background_, 0);
  auto ring = [](int w, int h, std::uint32_t seed) {
    std::vector<std::uint32_t> px;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        seed = seed * 1664525u + 1013904223u;
        const int dx = 2 * x - w + 1, dy = 2 * y - h + 1, d = dx * dx + dy * dy;
        const bool ink = (d > h * h / 3 && d < h * h * 4 / 5) || (x % 13 == 1 && y % 11 == 2);
        const std::uint32_t a = seed >> 24 | 0x40;
        px.push_back(ink ? a << 24 | (seed >> 4 & 0xFFFFFF) : 0u);
      }
    return px;
  };
  const int first = MakePicture(40, 36, ring(40, 36, 7)), second = MakePicture(33, 48, ring(33, 48, 11));
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  auto scene = [&](int) {
    const int boxes[][4] = {
        {10, 5, 90, 330},     {200, 470, 130, 30},   {-30, -200, 40, 130},  {610, 100, 690, 150},
        {300, 60, 404, 108},  {500, 400, 430, 200},  {40, 300, 60, 620},    {120, 20, 140, 80},
    };
    for (const auto& b : boxes) {
      DrawImageStretched(b[0], b[1], b[2], b[3], first, 1);
      DrawImageStretched(b[0] + 3, b[1], b[2] + 9, b[3], second, 1);
    }
  };
  std::vector<std::uint32_t> plain, fast;
  for (const BlendKind& b : kBlends) {
    Draw(DrawLoops::Plain, first, b, 1, scene, &plain);
    for (DrawLoops loops : {DrawLoops::FourWide, DrawLoops::Widest}) {
      Draw(loops, first, b, 1, scene, &fast);
      const int at = FirstDifference(plain, fast.data());
      EXPECT_EQ(at, -1) << "blend " << b.mode << "/" << b.param << ", loops " << static_cast<int>(loops)
                        << ": first at (" << at % kScreenWidth << ", " << at / kScreenWidth << ")";
    }
  }
}

// Swarms: one picture added again and again at one scale, angle and tint,
// moved by whole pixels, walking off every edge of the screen (so that later
// draws reach rows and columns the first ones were clipped from), tinted and
// faded or not, bilinear and nearest, on one thread and in bands; halfway
// through each swarm the picture's pixels change under a capture. Every
// screen against the plain loops.
TEST_F(VectorDraw, RepeatedAdditiveDrawsMatchThePlainLoops) {
  using kit::test::DrawLoops;
  BusyBackground();
  ASSERT_GT(background_, 0);
  std::vector<std::uint32_t> px;
  std::uint32_t seed = 3;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 28; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int dx = 2 * x - 27, dy = 2 * y - 23;
      const bool ink = dx * dx + dy * dy < 500 || (x % 7 == 3 && y % 5 == 1);
      px.push_back(ink ? (seed >> 24 | 0x20) << 24 | (seed >> 4 & 0xFFFFFF) : 0u);
    }
  const int pic = MakePicture(28, 24, px);
  ASSERT_GT(pic, 0);
  struct Swarm {
    double scale, angle;
  };
  constexpr Swarm kSwarms[] = {{2.7, 0.4}, {1.3, -2.0}, {3.0, 0.0}, {0.8, 1.1}};
  auto scene = [&](int p) {
    for (const Swarm& s : kSwarms) {
      for (int k = 0; k < 24; ++k) {  // each at a heading and distance of its own
        const double heading = 0.9 * k;
        const int step = 6 + k % 5;
        const int x = 320 + static_cast<int>(std::cos(heading) * 14 * step * 3);
        const int y = 240 + static_cast<int>(std::sin(heading) * 14 * step * 2);
        DrawImageRotated(x, y, s.scale, s.angle, p, 1);
        if (k == 11) CaptureScreenRect(300 + k, 200, 328 + k, 224, p, 1);  // the same picture, other pixels
      }
      DrawImageRotated(320, 240, s.scale, s.angle + 0.5, p, 1);  // another draw between swarms
    }
  };
  std::vector<std::uint32_t> plain, fast;
  const BlendKind adds[] = {{2, 255, 255, 255, 255}, {2, 120, 255, 100, 100}, {2, 255, 175, 255, 100}};
  for (int threads : {1, 3}) {
    kit::test::UseRenderThreads(threads);
    for (const BlendKind& b : adds) {
      for (int filter : {1, 0}) {
        const int p = MakePicture(28, 24, px);  // drawn again from its first pixels
        Draw(DrawLoops::Plain, p, b, filter, scene, &plain);
        for (DrawLoops loops : {DrawLoops::FourWide, DrawLoops::EightWide, DrawLoops::Widest}) {
          const int q = MakePicture(28, 24, px);
          Draw(loops, q, b, filter, scene, &fast);
          const int at = FirstDifference(plain, fast.data());
          EXPECT_EQ(at, -1) << threads << " threads, loops " << static_cast<int>(loops) << ", tint " << b.r << "/"
                            << b.g << "/" << b.b << ", fade " << b.param << ", filter " << filter
                            << ": first at (" << at % kScreenWidth << ", " << at / kScreenWidth << ")";
        }
      }
    }
  }
  kit::test::UseRenderThreads(0);
}

// The vector loops tell apart the edge texels: a 2 x 2 picture blown up eight
// times shows the repeated edge, then the ramp between the texel centres.
TEST_F(VectorDraw, EdgeTexelsAndRampOfAnAdditiveDraw) {
  int pic = MakePicture(2, 2, {0xFF000000, 0xFF0000FF, 0xFF000000, 0xFF0000FF});
  FillScreen(0x100000);
  SetFilterMode(1);
  SetBlend(2, 255);
  DrawImageStretched(3, 0, 19, 16, pic, 1);
  // Pixel x samples texel (x - 3 + 0.5) / 8 - 0.5 = (x - 7) / 8 + 1 / 16: the
  // left edge texel up to x = 6, weight 16 + 32 (x - 7) of the right texel up
  // to x = 14, then the right edge texel. Blue is 255 x weight >> 8.
  const std::uint32_t blue[16] = {0, 0, 0, 0, 15, 47, 79, 111, 143, 175, 207, 239, 255, 255, 255, 255};
  for (int x = 3; x < 19; ++x) EXPECT_EQ(At(x, 7), 0x100000u | blue[x - 3]) << "x " << x;
  EXPECT_EQ(At(2, 7), 0x100000u);
  EXPECT_EQ(At(19, 7), 0x100000u);
}

// Scaled up 16 times, every group of pixels samples within one block of
// texels. Blue rises 0, 85, 170, 255 across the texels; pixel x samples
// (x + 0.5) / 16 - 0.5 = (16 x - 120) / 256 texels, so from x = 8 on it is
// 85 c + 85 f / 256 rounded down, with c and f the whole and the 256ths.
TEST_F(VectorDraw, MagnifiedRampComesOutExactly) {
  std::vector<std::uint32_t> px;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) px.push_back(0xFF000000u | static_cast<std::uint32_t>(85 * x));
  int pic = MakePicture(4, 4, px);
  FillScreen(0x100000);
  SetFilterMode(1);
  SetBlend(2, 255);
  DrawImageStretched(0, 0, 64, 64, pic, 1);
  const std::pair<int, std::uint32_t> expected[] = {
      {0, 0},    {7, 0},    {8, 2},     {9, 7},     {23, 82},   {24, 87},
      {39, 167}, {40, 172}, {55, 252},  {56, 255},  {63, 255},
  };
  for (int y : {0, 31, 63})
    for (const auto& [x, blue] : expected) EXPECT_EQ(At(x, y), 0x100000u | blue) << x << "," << y;
  EXPECT_EQ(At(64, 10), 0x100000u);
  EXPECT_EQ(At(10, 64), 0x100000u);
}

}  // namespace
