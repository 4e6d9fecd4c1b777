// A text narrowed into a width: drawn as DrawTextFormat draws it while it
// fits, pressed across (never past x + width, as tall as before) when not.
#include <algorithm>
#include <string>
#include <vector>

#include "kit_fixture.h"

namespace narrowed_text_test {

class NarrowedText : public KitTest {
 protected:
  static constexpr const char* kText = "EXP 2100000000";
  static constexpr int kX = 100, kY = 200;

  // The columns and rows with a pixel other than the background, on the
  // screen drawn so far: [left, right) and [top, bottom).
  struct Ink {
    int left = kScreenWidth, right = 0, top = kScreenHeight, bottom = 0;
  };
  static Ink InkOf(unsigned int background) {
    Ink ink;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if ((At(x, y) & 0xFFFFFFu) == background) continue;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x + 1);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y + 1);
      }
    }
    return ink;
  }
};

TEST_F(NarrowedText, FitsAsDrawnElsePressedIntoTheWidth) {
  const int width = TextPixelWidth(kText);
  ASSERT_GT(width, 60) << "a font to draw with";
  FillScreen(0x102040u);
  DrawTextFormat(kX, kY, 0xFFFFFFu, "%s", kText);
  std::vector<std::uint32_t> plain;
  CopyScreen(&plain);
  const Ink full = InkOf(0x102040u);
  EXPECT_EQ(full.right, kX + width) << "the width is where the ink ends";

  // Wide enough: the very same pixels.
  for (int room : {width, width + 30}) {
    FillScreen(0x102040u);
    EXPECT_EQ(DrawTextNarrowed(kX, kY, room, 0xFFFFFFu, kText), 0);
    EXPECT_EQ(FirstDifference(plain, kit::test::BackScreen()), -1) << room;
  }

  // Too narrow: the ink ends at x + width, starts and stands as before.
  for (int room : {width - 1, width * 3 / 4, width / 2}) {
    FillScreen(0x102040u);
    EXPECT_EQ(DrawTextNarrowed(kX, kY, room, 0xFFFFFFu, kText), 0);
    const Ink pressed = InkOf(0x102040u);
    EXPECT_EQ(pressed.left, full.left) << room;
    EXPECT_LE(pressed.right, kX + room) << room;
    EXPECT_GE(pressed.right, kX + room - 1) << room;
    EXPECT_EQ(pressed.top, full.top) << room;
    EXPECT_EQ(pressed.bottom, full.bottom) << room;
  }

  // No room, or no text: nothing drawn.
  FillScreen(0x102040u);
  EXPECT_EQ(DrawTextNarrowed(kX, kY, 0, 0xFFFFFFu, kText), 0);
  EXPECT_EQ(DrawTextNarrowed(kX, kY, 50, 0xFFFFFFu, ""), 0);
  EXPECT_EQ(InkOf(0x102040u).right, 0);
  EXPECT_EQ(TextPixelWidth(""), 0);
}

TEST_F(NarrowedText, IsTracedWithItsWidth) {
  kit::test::StartRecording();
  DrawTextNarrowed(kX, kY, 40, 0xFFFFFFu, kText);
  const std::vector<std::string> calls = kit::test::StopRecording();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rfind("DrawTextNarrowed\t100,200,40,16777215,\"EXP 2100000000\"", 0), 0u) << calls[0];
}

}  // namespace narrowed_text_test
