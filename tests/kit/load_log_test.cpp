// The log of the main thread's loading work names each piece (what it was,
// its file, its frame), the parts of a piece under it, and adds up, over the
// outermost pieces, to what LoadWorkMs counts.
#include <numeric>

#include "kit_fixture.h"

namespace load_log_test {

using kit::test::LoadEntry;
using kit::test::LoadKind;

class LoadLogTest : public ColdKitTest {
 protected:
  void TearDown() override {
    kit::test::LogLoads(false);
    KitTest::TearDown();
  }
};

TEST_F(LoadLogTest, NamesEachLoadWithItsPartsAndFrame) {
  const std::string path = TempPath("logged.png");
  const std::vector<std::uint32_t> argb = PatternPixels(24, 16, 3);
  ASSERT_TRUE(WritePngFile(path.c_str(), argb.data(), 24, 16, true));
  kit::test::LogLoads(true);
  ClearScreen();
  const long long frame = kit::test::FrameNumber();
  const double work = kit::test::LoadWorkMs();
  const int image = LoadImageFile(path.c_str());
  ASSERT_GT(image, 0);
  DrawImage(0, 0, image, 1);  // its first draw decodes it
  kit::test::BackScreen();
  const std::vector<LoadEntry> loads = kit::test::TakeLoads();
  const struct {
    LoadKind kind;
    int depth;
  } expected[] = {{LoadKind::PictureRead, 0}, {LoadKind::ArchiveRead, 1}, {LoadKind::PictureDecode, 0}};
  ASSERT_EQ(loads.size(), std::size(expected));
  double outermost = 0;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(loads[i].kind, expected[i].kind);
    EXPECT_EQ(loads[i].depth, expected[i].depth);
    EXPECT_EQ(loads[i].path, path);
    EXPECT_EQ(loads[i].frame, frame);
    EXPECT_GE(loads[i].ms, 0.0);
    if (i > 0) {
      EXPECT_GE(loads[i].startMs, loads[i - 1].startMs);
    }
    if (loads[i].depth == 0) outermost += loads[i].ms;
  }
  EXPECT_LE(loads[1].ms, loads[0].ms);  // a part within its load
  EXPECT_NEAR(outermost, kit::test::LoadWorkMs() - work, 1e-6);
  EXPECT_STREQ(kit::test::LoadKindName(LoadKind::PictureDecode), "picture decode");
  EXPECT_TRUE(kit::test::TakeLoads().empty());  // taken once
  ReleaseImage(image);
}

TEST_F(LoadLogTest, LogsNothingWhileOff) {
  const std::string path = TempPath("unlogged.png");
  const std::vector<std::uint32_t> argb = PatternPixels(8, 8, 4);
  ASSERT_TRUE(WritePngFile(path.c_str(), argb.data(), 8, 8, true));
  kit::test::LogLoads(true);
  const int first = LoadImageFile(path.c_str());
  kit::test::LogLoads(false);  // drops what was logged too
  const double work = kit::test::LoadWorkMs();
  const int second = LoadImageFile(path.c_str());
  EXPECT_GT(kit::test::LoadWorkMs(), work);  // still counted
  EXPECT_TRUE(kit::test::TakeLoads().empty());
  ReleaseImage(first);
  ReleaseImage(second);
}

}  // namespace load_log_test
