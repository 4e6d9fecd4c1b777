// Transparent draws skip the screen pixels whose samples reach only fully
// transparent texels. That must change no pixel: random turned, scaled,
// stretched and quad draws of pictures with transparent margins come out bit
// for bit as when every covered pixel is blended, in every blend mode, with
// nearest and bilinear sampling, on the plain and the vector loops.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kit_fixture.h"

namespace {

enum class Shape { Box, Disc, Diagonal, AntiDiagonal };

struct Margins {
  const char* name;
  int w, h;
  int left, top, right, bottom;  // fully transparent texels at each side
  Shape shape = Shape::Box;      // the ink within them
};

// The ink reaches the edges in one direction or none; one picture has a
// single texel of ink, one has none at all; the others leave the corners
// of their box clear, one corner pair or all four.
constexpr Margins kInkPictures[] = {
    {"wide margins", 24, 20, 7, 5, 9, 6},
    {"ink at the left and top", 9, 7, 0, 0, 4, 3},
    {"ink at the right and bottom", 8, 11, 3, 6, 0, 0},
    {"one texel", 5, 5, 2, 2, 2, 2},
    {"no ink", 6, 4, 6, 4, 0, 0},
    {"thin ring", 33, 33, 1, 1, 1, 1},
    {"disc", 21, 17, 2, 1, 0, 3, Shape::Disc},
    {"diagonal", 16, 12, 1, 0, 2, 1, Shape::Diagonal},
    {"anti-diagonal", 13, 19, 0, 2, 3, 0, Shape::AntiDiagonal},
};

bool InShape(const Margins& m, int x, int y) {
  const int x0 = m.left, y0 = m.top, w = m.w - m.left - m.right, h = m.h - m.top - m.bottom;
  const int dx = 2 * (x - x0) + 1 - w, dy = 2 * (y - y0) + 1 - h;  // doubled, from the centre
  switch (m.shape) {
    case Shape::Disc: return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
    case Shape::Diagonal: return std::abs(dx * h - dy * w) <= 2 * std::max(w, h);
    case Shape::AntiDiagonal: return std::abs(dx * h + dy * w) <= 2 * std::max(w, h);
    default: return true;
  }
}

// Inside the margins soft alpha down to 1, with holes of 0, and bright colour,
// so that even the faintest sample of the ink shows.
std::vector<std::uint32_t> Pixels(const Margins& m) {
  std::vector<std::uint32_t> px;
  std::uint32_t s = 77;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      s = s * 1664525u + 1013904223u;
      const bool ink = x >= m.left && x < m.w - m.right && y >= m.top && y < m.h - m.bottom &&
                       InShape(m, x, y);
      std::uint32_t a = 0;
      if (ink) a = (s >> 24) % 5 == 0 ? 0 : (s >> 24) % 4 == 0 ? 1 : 0x40 + (s >> 26);
      // Transparent texels keep a colour of their own: only alpha may decide.
      px.push_back(a << 24 | (s >> 4 & 0xFFFFFF) | 0x808080u);
    }
  return px;
}

struct InkBlend {
  int mode, param;
  int r, g, b;
};

constexpr InkBlend kInkBlends[] = {
    {0, 255, 255, 255, 255}, {1, 160, 255, 255, 255}, {2, 255, 255, 255, 255},
    {2, 90, 200, 120, 40},   {3, 255, 255, 255, 255}, {3, 200, 255, 128, 0},
    {4, 255, 255, 255, 255}, {1, 255, 40, 80, 120},
};

constexpr double kPi = 3.14159265358979323846;

class InkClip : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    std::vector<std::uint32_t> bg;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i)
      bg.push_back(0xFF000000u | (static_cast<std::uint32_t>(i) * 2654435761u >> 8));
    background_ = MakePicture(kScreenWidth, kScreenHeight, bg);
    ASSERT_GT(background_, 0);
  }
  void TearDown() override {
    kit::test::ClipToInk(true);
    kit::test::UseDrawLoops(kit::test::DrawLoops::Widest);
    KitTest::TearDown();
  }

  // Random draws of picture p from the seed, over a busy screen.
  void Scene(int p, std::uint32_t seed, const InkBlend& b, int filter, int transparent) {
    SetBlend(0, 0);
    SetBrightness(255, 255, 255);
    DrawImage(0, 0, background_, 0);
    SetBlend(b.mode, b.param);
    SetBrightness(b.r, b.g, b.b);
    SetFilterMode(filter);
    std::uint32_t s = seed;
    auto next = [&s](int n) {
      s = s * 1664525u + 1013904223u;
      return static_cast<int>((s >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int i = 0; i < 40; ++i) {
      const int x = next(760) - 60, y = next(600) - 60;
      const double scale = (next(2) ? 1 : -1) * (0.3 + next(2000) / 100.0 * (next(3) ? 0.2 : 1.0));
      const double angle = next(4) == 0 ? kPi / 2 * next(4) : next(6283) / 1000.0;
      switch (next(5)) {
        case 0: DrawImageRotated(x, y, scale, angle, p, transparent, next(2)); break;
        case 1:
          DrawImageRotatedAt(x, y, next(40) - 10, next(40) - 10, scale, angle, p, transparent,
                             next(2));
          break;
        case 2:
          DrawImageStretched(x, y, x + next(300) - 100, y + next(300) - 100, p, transparent);
          break;
        case 3:
          DrawImageQuad(x, y, x + next(200), y + next(40), x + next(200), y + next(200), x,
                        y + next(200), p, transparent);
          break;
        default: DrawImage(x, y, p, transparent); break;
      }
    }
  }

  // The scene drawn with every covered pixel blended, kept, then drawn with
  // the ink clip; the first pixel where they part, or -1. The kept screen
  // goes into one buffer for the whole test: a fresh 1.2 MB copy per scene
  // is all new pages under the sanitizers.
  int FirstDifference(kit::test::DrawLoops loops, int p, std::uint32_t seed, const InkBlend& b,
                      int filter, int transparent = 1) {
    Shot(false, loops, p, seed, b, filter, transparent);
    CopyScreen(&all_);
    Shot(true, loops, p, seed, b, filter, transparent);
    return KitTest::FirstDifference(all_, kit::test::BackScreen());
  }

  void Shot(bool clip, kit::test::DrawLoops loops, int p, std::uint32_t seed, const InkBlend& b,
            int filter, int transparent) {
    kit::test::ClipToInk(clip);
    kit::test::UseDrawLoops(loops);
    Scene(p, seed, b, filter, transparent);
  }

  int background_ = -1;
  std::vector<std::uint32_t> all_;
};

TEST_F(InkClip, RandomDrawsComeOutAsWhenEveryCoveredPixelIsBlended) {
  using kit::test::DrawLoops;
  for (const Margins& m : kInkPictures) {
    const int pic = MakePicture(m.w, m.h, Pixels(m));
    ASSERT_GT(pic, 0);
    std::uint32_t seed = 1;
    for (const InkBlend& b : kInkBlends)
      for (int filter : {0, 1})
        for (DrawLoops loops : {DrawLoops::Plain, DrawLoops::Widest}) {
          ++seed;
          const int first = FirstDifference(loops, pic, seed, b, filter);
          EXPECT_EQ(first, -1)
              << m.name << ", blend " << b.mode << "/" << b.param << ", filter " << filter
              << ", loops " << static_cast<int>(loops) << ": first at (" << first % kScreenWidth
              << ", " << first / kScreenWidth << ")";
        }
  }
}

// Adding or taking away black changes nothing, whatever the texel's alpha:
// add and subtract draws pass over black texels as over transparent ones, in
// transparent and opaque draws, of pictures with and without alpha. The
// pictures above with their transparent texels made black, fully opaque or
// half transparent; the alpha blend shows that other modes still draw them.
std::vector<std::uint32_t> BlackForTransparent(const Margins& m, bool opaque) {
  std::vector<std::uint32_t> px = Pixels(m);
  for (std::uint32_t& c : px) {
    if ((c >> 24) == 0) c = opaque ? 0xFF000000u : 0x80000000u;
    else if (opaque) c |= 0xFF000000u;
  }
  return px;
}

TEST_F(InkClip, RandomBlackTexelsAddedComeOutAsWhenEveryCoveredPixelIsBlended) {
  using kit::test::DrawLoops;
  for (const Margins& m : kInkPictures) {
    if (m.shape == Shape::Box && m.left + m.top + m.right + m.bottom < 8) continue;
    for (bool opaque : {true, false}) {
      const int pic = MakePicture(m.w, m.h, BlackForTransparent(m, opaque));
      ASSERT_GT(pic, 0);
      std::uint32_t seed = 100;
      for (const InkBlend& b : kInkBlends) {
        if (b.mode == 0 || b.mode == 4) continue;
        for (int transparent : {0, 1})
          for (int filter : {0, 1})
            for (DrawLoops loops : {DrawLoops::Plain, DrawLoops::Widest}) {
              ++seed;
              const int first = FirstDifference(loops, pic, seed, b, filter, transparent);
              EXPECT_EQ(first, -1)
                  << m.name << (opaque ? ", opaque" : ", half transparent") << ", blend "
                  << b.mode << "/" << b.param << ", transparent " << transparent << ", filter "
                  << filter << ", loops " << static_cast<int>(loops) << ": first at ("
                  << first % kScreenWidth << ", " << first / kScreenWidth << ")";
            }
      }
    }
  }
}

// Bilinear sampling reaches one texel's footprint past the ink: a 4 x 1
// picture with one white texel, magnified 8 times and added to black, ramps
// out over the transparent texels' pixels on both sides.
TEST_F(InkClip, BilinearFootprintReachesPastTheInk) {
  const int pic = MakePicture(4, 1, {0x00FFFFFF, 0xFFFFFFFF, 0x00FFFFFF, 0x00FFFFFF});
  ASSERT_GT(pic, 0);
  SetBlend(2, 255);
  SetFilterMode(1);
  DrawImageStretched(0, 0, 32, 8, pic, 1);
  // Pixel x samples texel (x + 0.5) / 8; the white texel spans pixels 8-15.
  EXPECT_EQ(At(3, 3), 0x000000u);
  EXPECT_EQ(At(4, 3), 0x0F0F0Fu);  // 16/256 of the white, rounded down
  EXPECT_EQ(At(12, 3), 0xEFEFEFu);  // 240/256
  EXPECT_EQ(At(17, 3), 0x4F4F4Fu);  // 80/256
  EXPECT_EQ(At(19, 3), 0x0F0F0Fu);
  EXPECT_EQ(At(20, 3), 0x000000u);
}

// A picture written after its first draw (a screen capture) draws its new ink.
TEST_F(InkClip, ACapturedPictureDrawsWhatWasCaptured) {
  const int pic = CreateBlankImage(16, 16, 1);
  ASSERT_GT(pic, 0);
  SetBlend(2, 255);
  DrawImage(100, 100, pic, 1);  // nothing to draw yet
  EXPECT_EQ(At(105, 105), 0u);
  SetBlend(0, 255);
  DrawRect(0, 0, 16, 16, 0x203040u, 1);
  CaptureScreenRect(0, 0, 16, 16, pic, 0);
  ClearScreen();
  SetBlend(2, 255);
  DrawImage(100, 100, pic, 1);
  EXPECT_EQ(At(105, 105), 0x203040u);
  EXPECT_EQ(At(99, 105), 0u);
}

// Cells of one sheet keep ink boxes of their own.
TEST_F(InkClip, CellsOfOneSheetDrawTheirOwnInk) {
  // Two 4 x 4 cells side by side: the left with ink in its top-left texel,
  // the right in its bottom-right texel.
  std::vector<std::uint32_t> px(8 * 4, 0x00000000u);
  px[0] = 0xFF102030u;
  px[3 * 8 + 7] = 0xFF405060u;
  const std::string path = TempPath("cells.png");
  ASSERT_TRUE(WritePngFile(path.c_str(), px.data(), 8, 4, true));
  int cells[2] = {-1, -1};
  ASSERT_EQ(LoadImageCells(path.c_str(), 2, 2, 1, 4, 4, cells), 0);
  SetBlend(1, 255);
  DrawImageStretched(0, 0, 40, 40, cells[0], 1);
  DrawImageStretched(100, 0, 140, 40, cells[1], 1);
  EXPECT_EQ(At(5, 5), 0x102030u);
  EXPECT_EQ(At(135, 35), 0x405060u);
  EXPECT_EQ(At(105, 5), 0u);
}

}  // namespace
