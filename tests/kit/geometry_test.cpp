// Where pictures land: plain, mirrored, turned, scaled, stretched and mapped
// onto quads, and the half-open ends of rectangles. A 2 x 2 picture with four
// colours shows every turn and flip.
#include <cmath>

#include "kit_fixture.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

class Geometry : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // top-left red, top-right green, bottom-left blue, bottom-right white
    pic_ = MakePicture(
        2, 2, {0xFF000000 | kRed, 0xFF000000 | kGreen, 0xFF000000 | kBlue, 0xFF000000 | kWhite});
    ASSERT_GT(pic_, 0);
  }

  // The 2 x 2 block at (x, y), row by row.
  std::vector<std::uint32_t> Block(int x, int y, int size = 2) {
    std::vector<std::uint32_t> out;
    for (int j = 0; j < size; ++j)
      for (int i = 0; i < size; ++i) out.push_back(At(x + i, y + j));
    return out;
  }

  // Pixels of the screen that are not black.
  int Covered() {
    int n = 0;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) n += kit::test::BackScreen()[i] != 0;
    return n;
  }

  int pic_ = -1;
};

TEST_F(Geometry, PlainAndMirrored) {
  DrawImage(10, 10, pic_, 0);
  EXPECT_EQ(Block(10, 10), (std::vector<std::uint32_t>{kRed, kGreen, kBlue, kWhite}));
  DrawImageMirrored(20, 10, pic_, 0);
  EXPECT_EQ(Block(20, 10), (std::vector<std::uint32_t>{kGreen, kRed, kWhite, kBlue}));
  EXPECT_EQ(Covered(), 8);
}

struct TurnCase {
  double scale, angle;
  std::vector<std::uint32_t> block;  // the 2 x 2 block at (99, 99)
};

void PrintTo(const TurnCase& c, std::ostream* os) {
  *os << "scale " << c.scale << " angle " << c.angle;
}

class Turn : public Geometry, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turn, AboutTheCentre) {
  const TurnCase& c = GetParam();
  DrawImageRotated(100, 100, c.scale, c.angle, pic_, 1);
  EXPECT_EQ(Block(99, 99), c.block);
  EXPECT_EQ(Covered(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, Turn,
    ::testing::Values(TurnCase{1.0, 0.0, {kRed, kGreen, kBlue, kWhite}},
                      // a quarter turn clockwise: the left column becomes the top row
                      TurnCase{1.0, kPi / 2, {kBlue, kRed, kWhite, kGreen}},
                      TurnCase{1.0, -kPi / 2, {kGreen, kWhite, kRed, kBlue}},
                      // a negative scale is a half turn
                      TurnCase{-1.0, 0.0, {kWhite, kBlue, kGreen, kRed}},
                      TurnCase{1.0, kPi, {kWhite, kBlue, kGreen, kRed}}));

TEST_F(Geometry, ScaleZeroDrawsNothing) {
  DrawImageRotated(100, 100, 0.0, 0.3, pic_, 1);
  EXPECT_EQ(Covered(), 0);
}

TEST_F(Geometry, ScaledUpAboutTheCentre) {
  DrawImageRotated(100, 100, 2.0, 0.0, pic_, 1);
  EXPECT_EQ(Block(98, 98, 4), (std::vector<std::uint32_t>{kRed, kRed, kGreen, kGreen,    //
                                                          kRed, kRed, kGreen, kGreen,    //
                                                          kBlue, kBlue, kWhite, kWhite,  //
                                                          kBlue, kBlue, kWhite, kWhite}));
  EXPECT_EQ(Covered(), 16);
}

TEST_F(Geometry, TurnedAboutAPointOutsideThePicture) {
  // Picture point (-10, 0) on (50, 60): unturned, the picture's corner is at (60, 60).
  DrawImageRotatedAt(50, 60, -10, 0, 1.0, 0.0, pic_, 1);
  EXPECT_EQ(Block(60, 60), (std::vector<std::uint32_t>{kRed, kGreen, kBlue, kWhite}));
  ClearScreen();
  // A quarter turn clockwise carries the picture 10 pixels below the pivot,
  // its x axis pointing down and its y axis pointing left.
  DrawImageRotatedAt(50, 60, -10, 0, 1.0, kPi / 2, pic_, 1);
  EXPECT_EQ(Block(48, 70), (std::vector<std::uint32_t>{kBlue, kRed, kWhite, kGreen}));
  EXPECT_EQ(Covered(), 4);
}

TEST_F(Geometry, RotatedMirror) {
  DrawImageRotated(100, 100, 1.0, 0.0, pic_, 1, 1);
  EXPECT_EQ(Block(99, 99), (std::vector<std::uint32_t>{kGreen, kRed, kWhite, kBlue}));
}

struct StretchCase {
  int x1, y1, x2, y2;
  int x, y;                          // where the block is read
  std::vector<std::uint32_t> block;  // 2 x 2 at (x, y)
  int covered;
};

void PrintTo(const StretchCase& c, std::ostream* os) {
  *os << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
}

class Stretch : public Geometry, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(Stretch, IntoTheHalfOpenRectangle) {
  const StretchCase& c = GetParam();
  DrawImageStretched(c.x1, c.y1, c.x2, c.y2, pic_, 1);
  if (!c.block.empty()) {
    EXPECT_EQ(Block(c.x, c.y), c.block);
  }
  EXPECT_EQ(Covered(), c.covered);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, Stretch,
    ::testing::Values(
        StretchCase{10, 10, 12, 12, 10, 10, {kRed, kGreen, kBlue, kWhite}, 4},
        StretchCase{12, 10, 10, 12, 10, 10, {kGreen, kRed, kWhite, kBlue}, 4},  // x reversed
        StretchCase{10, 12, 12, 10, 10, 10, {kBlue, kWhite, kRed, kGreen}, 4},  // y reversed
        StretchCase{10, 10, 14, 16, 12, 13, {kWhite, kWhite, kWhite, kWhite}, 24},
        StretchCase{10, 10, 14, 16, 13, 15, {kWhite, 0, 0, 0}, 24},  // last pixel (13, 15)
        StretchCase{10, 10, 10, 16, 0, 0, {}, 0},                    // zero width
        StretchCase{10, 10, 14, 10, 0, 0, {}, 0}));                  // zero height

TEST_F(Geometry, QuadInBothWindings) {
  // Clockwise on the screen: the picture as stretched to 4 x 4.
  DrawImageQuad(10, 10, 14, 10, 14, 14, 10, 14, pic_, 1);
  EXPECT_EQ(Block(10, 10, 4), (std::vector<std::uint32_t>{kRed, kRed, kGreen, kGreen,    //
                                                          kRed, kRed, kGreen, kGreen,    //
                                                          kBlue, kBlue, kWhite, kWhite,  //
                                                          kBlue, kBlue, kWhite, kWhite}));
  EXPECT_EQ(Covered(), 16);
  ClearScreen();
  // The other winding: top-left corner at the bottom, so the picture is flipped.
  DrawImageQuad(10, 14, 14, 14, 14, 10, 10, 10, pic_, 1);
  EXPECT_EQ(Block(10, 10, 4), (std::vector<std::uint32_t>{kBlue, kBlue, kWhite, kWhite,  //
                                                          kBlue, kBlue, kWhite, kWhite,  //
                                                          kRed, kRed, kGreen, kGreen,    //
                                                          kRed, kRed, kGreen, kGreen}));
  EXPECT_EQ(Covered(), 16);
}

TEST_F(Geometry, QuadDiagonalIsDrawnOnce) {
  int one = MakePicture(1, 1, {0xFF010101});
  SetBlend(2, 255);
  DrawImageQuad(100, 100, 140, 104, 135, 150, 98, 141, one, 1);
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i)
    ASSERT_LE(kit::test::BackScreen()[i], 0x010101u) << "pixel " << i << " drawn twice";
  EXPECT_GT(Covered(), 1500);
}

TEST_F(Geometry, RectangleEnds) {
  DrawRect(10, 10, 13, 12, kWhite, 1);
  EXPECT_EQ(At(10, 10), kWhite);
  EXPECT_EQ(At(12, 11), kWhite);
  EXPECT_EQ(At(13, 10), 0u);
  EXPECT_EQ(At(10, 12), 0u);
  EXPECT_EQ(Covered(), 6);
  ClearScreen();
  DrawRect(13, 10, 10, 12, kWhite, 1);  // inverted: nothing
  DrawRect(10, 12, 13, 10, kWhite, 0);
  EXPECT_EQ(Covered(), 0);
}

TEST_F(Geometry, OutlineCoversEachBorderPixelOnce) {
  SetBlend(2, 255);
  DrawRect(20, 20, 25, 24, 0x101010, 0);
  EXPECT_EQ(Covered(), 14);  // 5 + 5 + 2 + 2
  for (auto [x, y] : {std::pair{20, 20}, {24, 20}, {20, 23}, {24, 23}, {20, 21}, {24, 22}})
    EXPECT_EQ(At(x, y), 0x101010u) << x << "," << y;
  EXPECT_EQ(At(21, 21), 0u);
}

TEST_F(Geometry, ClippedAtEveryScreenEdge) {
  int big = MakePicture(2, 2, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF});
  DrawImageStretched(-100000, -5, 100000, 3, big, 0);
  EXPECT_EQ(Covered(), kScreenWidth * 3);
  ClearScreen();
  DrawImageRotated(320, 240, 2000.0, 0.7, big, 1);
  EXPECT_EQ(Covered(), kScreenWidth * kScreenHeight);
  ClearScreen();
  DrawImage(638, 479, big, 0);
  DrawImage(-1, -1, big, 0);
  DrawImage(-2147483647, 2147483647, big, 0);
  EXPECT_EQ(Covered(), 3);
}

TEST_F(Geometry, BilinearFilteringBlendsNeighbours) {
  int bw = MakePicture(2, 1, {0xFF000000, 0xFFFFFFFF});
  SetFilterMode(1);
  DrawImageStretched(0, 0, 8, 1, bw, 0);
  // Pixel x samples texel (x + 0.5) / 4 - 0.5: clamped black, a ramp, clamped white.
  EXPECT_EQ(At(0, 0), 0u);
  EXPECT_EQ(At(1, 0), 0u);
  EXPECT_EQ(At(2, 0), 0x1F1F1Fu);
  EXPECT_EQ(At(5, 0), 0xDFDFDFu);
  EXPECT_EQ(At(7, 0), 0xFFFFFFu);
  // Inside the picture the four texels come from two rows.
  int ramp = MakePicture(2, 2, {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF});
  DrawImageStretched(0, 10, 8, 18, ramp, 0);
  EXPECT_EQ(At(0, 10), 0u);
  EXPECT_EQ(At(2, 13), 0x1F1F1Fu);
  EXPECT_EQ(At(5, 14), 0xDFDFDFu);
  EXPECT_EQ(At(7, 17), 0xFFFFFFu);
  // Unscaled pictures are never filtered.
  DrawImage(0, 1, bw, 0);
  EXPECT_EQ(At(0, 1), 0u);
  EXPECT_EQ(At(1, 1), 0xFFFFFFu);
}

}  // namespace

namespace {

// Turned draws against a per-pixel reference in double precision: every pixel
// whose sample point lies clearly inside a texel shows that texel, every pixel
// clearly outside the picture is untouched. Only pixels within a hair of a
// texel or picture edge may go either way: the 16.16 steps are rounded, which
// moves a sample by up to half a step unit per pixel of distance from the
// pivot, below 0.01 texel on the screen.
TEST_F(Geometry, TurnedDrawsMatchAReference) {
  constexpr int w = 7, h = 5;
  std::vector<std::uint32_t> px;
  for (int i = 0; i < w * h; ++i) px.push_back(0xFF000000u | static_cast<std::uint32_t>(i + 1));
  int pic = MakePicture(w, h, px);
  std::uint32_t seed = 99;
  auto rnd = [&seed](double lo, double hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * (seed >> 8) / 16777216.0;
  };
  for (int round = 0; round < 60; ++round) {
    ClearScreen();
    int x = static_cast<int>(rnd(-200, 840)), y = static_cast<int>(rnd(-200, 680));
    double scale = rnd(0.3, 60) * (round % 3 == 0 ? -1 : 1), angle = rnd(-7, 7);
    int cx = static_cast<int>(rnd(-10, 15)), cy = static_cast<int>(rnd(-10, 15));
    bool at = round % 2 == 1;
    if (at) {
      DrawImageRotatedAt(x, y, cx, cy, scale, angle, pic, 1);
    } else {
      DrawImageRotated(x, y, scale, angle, pic, 1);
    }
    const double pcx = at ? cx : w / 2.0, pcy = at ? cy : h / 2.0;
    const double c = std::cos(angle), s = std::sin(angle);
    int wrong = 0;
    for (int py = 0; py < kScreenHeight; ++py) {
      for (int pxl = 0; pxl < kScreenWidth; ++pxl) {
        double dx = pxl + 0.5 - x, dy = py + 0.5 - y;
        double u = pcx + (c * dx + s * dy) / scale, v = pcy + (-s * dx + c * dy) / scale;
        const double hair = 0.01;
        if (std::fabs(u - std::round(u)) < hair || std::fabs(v - std::round(v)) < hair) continue;
        bool inside = u > 0 && u < w && v > 0 && v < h;
        std::uint32_t want =
            inside ? static_cast<std::uint32_t>(static_cast<int>(v) * w + static_cast<int>(u) + 1)
                   : 0u;
        wrong += At(pxl, py) != want;
      }
    }
    EXPECT_EQ(wrong, 0) << "round " << round << " at (" << x << "," << y << ") scale " << scale
                        << " angle " << angle;
  }
}

// Extreme and degenerate arguments never reach outside the picture or the
// screen (the sanitizer build checks every access).
TEST_F(Geometry, ExtremeArgumentsStayInBounds) {
  int tiny = MakePicture(1, 1, {0x80FFFFFF});
  const int coords[] = {-2147483647, -100000, -1, 0, 1, 320, 639, 640, 100000, 2147483647};
  const double scales[] = {-1e9, -3.5, -1e-7, 0.0, 1e-7, 1e-3, 0.5, 1.0, 55.0, 1e9};
  const double angles[] = {0.0, 1e-9, 1.5707963267948966, -4.0, 1e12, std::nan("")};
  SetFilterMode(1);
  for (int b : {1, 4}) {
    SetBlend(b, 200);
    for (int img : {pic_, tiny}) {
      for (int x : coords) {
        for (int y : coords) {
          DrawImage(x, y, img, 1);
          DrawImageStretched(x, y, -y, x, img, 1);
          DrawImageQuad(x, y, y, x, -x, y, 5, -y, img, 1);
          DrawRect(x, y, -x, -y, 0xFFFFFF, b % 2);
          DrawSegment(x, y, y, 7, 0x123456, b);
        }
        for (double sc : scales)
          for (double an : angles) {
            DrawImageRotated(x, 240, sc, an, img, 1, b % 2);
            DrawImageRotatedAt(320, x, x, -x, sc, an, img, 1);
          }
      }
    }
  }
  SUCCEED();
}

}  // namespace
