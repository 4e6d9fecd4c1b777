// A picture multiplied over a copy of another, both of the screen's size and
// drawn whole at the origin (the town's backdrop over its wallpaper), leaves
// the very screen that drawing both pictures in two halves leaves:
// the first time, again, after any of the two draws' inputs changed, and
// with the screen drawn on or looked at between them; with one render thread
// and with several.
#include <vector>

#include "kit_fixture.h"

namespace screen_product_test {

class ScreenProductTest : public KitTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    kit::test::UseRenderThreads(GetParam());
  }
  void TearDown() override {
    SetBrightness(255, 255, 255);
    kit::test::UseRenderThreads(0);
    KitTest::TearDown();
  }

  struct Scene {
    int under = -1, over = -1;
    int transparent = 0;
    bool rectBetween = false;
    bool lookBetween = false;  // a pixel read between the two draws
    int r = 255, g = 255, b = 255;  // the multiplied draw's brightness
  };

  // A picture drawn in two halves, top and bottom: no whole draw.
  static void DrawHalves(int image, int transparent) {
    const int top = SubImage(0, 0, kScreenWidth, kScreenHeight / 2, image);
    const int bottom = SubImage(0, kScreenHeight / 2, kScreenWidth, kScreenHeight / 2, image);
    DrawImage(0, 0, top, transparent);
    DrawImage(0, kScreenHeight / 2, bottom, transparent);
    ReleaseImage(top);
    ReleaseImage(bottom);
  }

  // The frame, with both pictures drawn whole or in two halves.
  static std::vector<std::uint32_t> Draw(const Scene& s, bool halves) {
    ClearScreen();
    if (halves) {
      DrawHalves(s.under, 0);
    } else {
      DrawImage(0, 0, s.under, 0);
    }
    if (s.rectBetween) DrawRect(100, 100, 300, 200, 0x204060, 1);
    const std::uint32_t seen = s.lookBetween ? kit::test::ScreenPixel(320, 240) : 0;
    SetBrightness(s.r, s.g, s.b);
    SetBlend(4, 0);
    if (halves) {
      DrawHalves(s.over, s.transparent);
    } else {
      DrawImage(0, 0, s.over, s.transparent);
    }
    SetBlend(0, 0);
    SetBrightness(255, 255, 255);
    std::vector<std::uint32_t> screen;
    CopyScreen(&screen);
    screen.push_back(seen);
    return screen;
  }

  static void ExpectAsDrawnAfresh(const Scene& s, const char* what) {
    const std::vector<std::uint32_t> whole = Draw(s, false);
    const std::vector<std::uint32_t> halves = Draw(s, true);
    EXPECT_EQ(FirstDifference(halves, whole.data()), -1) << what;
  }
};

TEST_P(ScreenProductTest, LeavesTheScreenAsTheDrawsDoWhateverChanged) {
  Scene s;
  s.under = MakePicture(kScreenWidth, kScreenHeight, PatternPixels(kScreenWidth, kScreenHeight, 1));
  s.over = MakePicture(kScreenWidth, kScreenHeight, PatternPixels(kScreenWidth, kScreenHeight, 2));
  ASSERT_GT(s.under, 0);
  ASSERT_GT(s.over, 0);
  ExpectAsDrawnAfresh(s, "first");
  ExpectAsDrawnAfresh(s, "again");
  s.r = 200;
  s.g = 150;
  s.b = 90;
  ExpectAsDrawnAfresh(s, "brightness");
  s.r = 100;
  ExpectAsDrawnAfresh(s, "another brightness");
  s.r = s.g = s.b = 255;
  s.transparent = 1;
  ExpectAsDrawnAfresh(s, "with alpha");
  s.transparent = 0;
  s.rectBetween = true;
  ExpectAsDrawnAfresh(s, "a rectangle between");
  s.rectBetween = false;
  s.lookBetween = true;
  ExpectAsDrawnAfresh(s, "looked at between");
  s.lookBetween = false;
  ExpectAsDrawnAfresh(s, "back as it was");
  // The multiplied picture captured into: its pixels change in place.
  ClearScreen();
  DrawRect(0, 0, 320, 480, 0xFF8040, 1);
  ASSERT_EQ(CaptureScreenRect(0, 0, kScreenWidth, kScreenHeight, s.over), 0);
  ExpectAsDrawnAfresh(s, "captured into");
  ClearScreen();
  DrawRect(0, 0, 640, 100, 0x30C0A0, 1);
  ASSERT_EQ(CaptureScreenRect(0, 0, kScreenWidth, kScreenHeight, s.over), 0);  // into its own pixels now
  ExpectAsDrawnAfresh(s, "captured into again");
  s.under = MakePicture(kScreenWidth, kScreenHeight, PatternPixels(kScreenWidth, kScreenHeight, 3));
  ExpectAsDrawnAfresh(s, "another picture beneath");
}

INSTANTIATE_TEST_SUITE_P(RenderThreads, ScreenProductTest, ::testing::Values(1, 3));

}  // namespace screen_product_test
