// A file loaded again shares the pixels decoded before: loads stay apart all
// the same (a capture shows only in its own load), and a file whose bytes
// changed is decoded anew.
#include <fstream>
#include <iterator>

#include "../archive/game_folder.h"
#include "kit/work_ahead.h"
#include "kit_fixture.h"

namespace kept_picture_test {

class KeptPictureTest : public ColdKitTest {
 protected:
  std::string Write(const std::string& name, std::uint32_t colour) {
    const std::string path = TempPath(name);
    std::vector<std::uint32_t> px(4 * 3, colour);
    px[5] = 0x80FF0000u;  // one half-transparent pixel, so that both copies are kept
    EXPECT_TRUE(WritePngFile(path.c_str(), px.data(), 4, 3, true));
    return path;
  }
};

TEST_F(KeptPictureTest, LoadsOfOneFileShareTheirPixelsButNotTheirCaptures) {
  const std::string path = Write("kept_a.png", 0xFF102030u);
  const int first = LoadImageFile(path.c_str());
  DrawImage(0, 0, first, 0);  // decoded here
  const int second = LoadImageFile(path.c_str());
  int cells[2] = {0, 0};
  ASSERT_EQ(LoadImageCells(path.c_str(), 2, 2, 1, 2, 3, cells), 0);
  ASSERT_GT(second, first);

  // The screen holds another colour; a capture into the second load shows in
  // its own cells only.
  FillScreen(0x445566);
  EXPECT_EQ(CaptureScreenRect(0, 0, 4, 3, second), 0);
  ClearScreen();
  DrawImage(0, 0, first, 0);
  DrawImage(10, 0, second, 0);
  DrawImage(20, 0, cells[1], 0);
  EXPECT_EQ(At(0, 0), 0x102030u);
  EXPECT_EQ(At(1, 1), 0xFF0000u);  // flag 0 shows the stored colour
  EXPECT_EQ(At(10, 0), 0x445566u);
  EXPECT_EQ(At(11, 1), 0x445566u);
  EXPECT_EQ(At(20, 0), 0x102030u);

  // Released and loaded again, the file still draws as it is stored.
  ReleaseImage(first);
  ReleaseImage(second);
  const int third = LoadImageFile(path.c_str());
  ClearScreen();
  DrawImage(0, 0, third, 1);
  EXPECT_EQ(At(0, 0), 0x102030u);
  EXPECT_EQ(At(1, 1), 0x800000u);
}

TEST_F(KeptPictureTest, AFileThatChangedIsDecodedAnew) {
  const std::string path = Write("kept_b.png", 0xFF0000FFu);
  const int before = LoadImageFile(path.c_str());
  DrawImage(0, 0, before, 0);
  EXPECT_EQ(At(0, 0), 0x0000FFu);
  Write("kept_b.png", 0xFF00FF00u);
  const int after = LoadImageFile(path.c_str());
  DrawImage(0, 1, after, 0);
  EXPECT_EQ(At(0, 1), 0x00FF00u);
  DrawImage(0, 2, before, 0);
  EXPECT_EQ(At(0, 2), 0x0000FFu);
}

// A picture of an archive is read once while its archive stays open: a load
// shares the bytes the loads of the same entry before it read, drawn or not;
// another entry is read for itself, though its bytes are the same; opened
// anew, the archive is read anew.
TEST_F(KeptPictureTest, AnArchivesPictureIsReadOnceUntilTheArchiveIsOpenedAnew) {
  GameFolder folder;
  auto pack = [&](std::uint32_t colour) {
    std::ifstream in(Write("packed.png", colour), std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(in), {}};
    folder.Write("IMG.DXA", PackTree({FileNode("A.PNG", png), FileNode("B.PNG", png)}));
  };
  pack(0xFF0000FFu);
  const long long before = kit::test::AssetFilesRead();
  ReleaseImage(LoadImageFile("img/a.png"));  // never drawn
  const int blue = LoadImageFile("img/A.PNG");
  EXPECT_EQ(kit::test::AssetFilesRead(), before + 1);
  DrawImage(0, 0, blue, 0);
  EXPECT_EQ(At(0, 0), 0x0000FFu);
  const int other = LoadImageFile("img/b.png");
  EXPECT_EQ(kit::test::AssetFilesRead(), before + 2);
  ReleaseImage(blue);
  ReleaseImage(other);

  ReleaseUnreferencedArchives();
  pack(0xFF00FF00u);
  const int green = LoadImageFile("img/a.png");
  EXPECT_EQ(kit::test::AssetFilesRead(), before + 3);
  DrawImage(0, 1, green, 0);
  EXPECT_EQ(At(0, 1), 0x00FF00u);
}

// Blank pictures of one size start from shared cleared pixels: a capture into
// one shows in no other, made before or after it, with or without alpha.
TEST_F(KeptPictureTest, BlanksOfOneSizeStayApartWhenCapturedInto) {
  for (int useAlpha : {0, 1}) {
    SCOPED_TRACE(useAlpha);
    const int first = CreateBlankImage(4, 3, useAlpha);
    const int second = CreateBlankImage(4, 3, useAlpha);
    ASSERT_GT(second, first);
    FillScreen(0x445566);
    ASSERT_EQ(CaptureScreenRect(0, 0, 4, 3, second), 0);
    const int third = CreateBlankImage(4, 3, useAlpha);
    FillScreen(0x778899);
    ClearScreen();
    DrawImage(0, 0, first, 0);
    DrawImage(10, 0, second, 0);
    DrawImage(20, 0, third, 0);
    EXPECT_EQ(At(3, 2), 0u);
    EXPECT_EQ(At(13, 2), 0x445566u);
    EXPECT_EQ(At(23, 2), 0u);
    ReleaseImage(first);
    ReleaseImage(second);
    ReleaseImage(third);
  }
}

// Where a picture's ink lies is worked out once for the file's pixels and
// shared by its loads; a capture gives its own load ink of its own.
TEST_F(KeptPictureTest, ACaptureMovesTheInkOfItsOwnLoadOnly) {
  const std::string path = TempPath("kept_ink.png");
  std::vector<std::uint32_t> px(16 * 16, 0x00000000u);
  px[0] = 0xFF102030u;  // ink in the top-left texel alone
  ASSERT_TRUE(WritePngFile(path.c_str(), px.data(), 16, 16, true));
  const int first = LoadImageFile(path.c_str());
  DrawImageStretched(0, 0, 160, 160, first, 1);  // its ink found here
  EXPECT_EQ(At(5, 5), 0x102030u);
  EXPECT_EQ(At(155, 155), 0u);

  FillScreen(0x445566);
  ASSERT_EQ(CaptureScreenRect(0, 0, 16, 16, first), 0);
  const int second = LoadImageFile(path.c_str());
  ClearScreen();
  DrawImageStretched(0, 0, 160, 160, first, 1);
  DrawImageStretched(200, 0, 360, 160, second, 1);
  EXPECT_EQ(At(5, 5), 0x445566u);
  EXPECT_EQ(At(155, 155), 0x445566u);
  EXPECT_EQ(At(205, 5), 0x102030u);
  EXPECT_EQ(At(355, 155), 0u);
}

// Loads after a frame, decoded ahead in spare time, as on one core: none
// decodes on a worker meanwhile.
class KeptAheadTest : public KeptPictureTest {
 protected:
  void SetUp() override {
    KeptPictureTest::SetUp();
    kit::detail::KeepForSpareTime(true);
    PresentScreen();
    kit::test::UseSpareTime(10000.0);  // whatever a first frame queues
  }
  void TearDown() override {
    kit::detail::KeepForSpareTime(false);
    KeptPictureTest::TearDown();
  }
};

// A picture still held as its file's bytes (queued for spare time) whose file
// a later load has decoded since takes those pixels at its first draw: no
// loading work there, its own decoding dropped, and it stays a load of its
// own.
TEST_F(KeptAheadTest, APictureNotDecodedYetTakesThePixelsOfItsFileDecodedSince) {
  const std::string path = Write("kept_twin.png", 0xFF405060u);
  const int early = LoadImageFile(path.c_str());
  const int late = LoadImageFile(path.c_str());
  DrawImage(0, 0, late, 1);  // decoded here
  const double before = kit::test::LoadWorkMs();
  DrawImage(10, 0, early, 1);
  EXPECT_EQ(kit::test::LoadWorkMs(), before);
  EXPECT_EQ(At(10, 0), 0x405060u);
  EXPECT_EQ(At(11, 1), 0x800000u);
  FillScreen(0x112233);
  ASSERT_EQ(CaptureScreenRect(0, 0, 4, 3, early), 0);
  ClearScreen();
  DrawImage(0, 0, late, 0);
  DrawImage(10, 0, early, 0);
  EXPECT_EQ(At(0, 0), 0x405060u);
  EXPECT_EQ(At(10, 0), 0x112233u);
  // Its own decoding, queued for spare time, is dropped.
  EXPECT_EQ(kit::test::UseSpareTime(10000.0), 0);
}

// A picture decoded ahead but not drawn yet is found by the next load of its
// file, which queues no decoding of its own.
TEST_F(KeptAheadTest, ALoadTakesThePixelsOfItsFileDecodedAheadButNotDrawn) {
  const std::string path = Write("kept_ahead.png", 0xFF607080u);
  const int first = LoadImageFile(path.c_str());
  EXPECT_EQ(kit::test::UseSpareTime(10000.0), 1);
  const int second = LoadImageFile(path.c_str());
  EXPECT_EQ(kit::test::UseSpareTime(10000.0), 0);
  const double before = kit::test::LoadWorkMs();
  DrawImage(0, 0, second, 1);
  DrawImage(10, 0, first, 1);
  EXPECT_EQ(kit::test::LoadWorkMs(), before);
  EXPECT_EQ(At(0, 0), 0x607080u);
  EXPECT_EQ(At(10, 0), 0x607080u);
  EXPECT_EQ(At(11, 1), 0x800000u);
}

}  // namespace kept_picture_test
