// Pictures: PNG kinds, corrupt files, handles, cells, sub-images and capture.
#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "kit_fixture.h"
#include "png_writer.h"

namespace {

using png_writer::WriteRawPng;

// A file that cannot be opened gives an empty vector, because the iterator over a failed stream
// equals the end at once. Callers notice it by the size, the contents or a failed decode.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Empty bytes still create the file, which keeps the empty case of UnreadablePicturesGiveMinusOne
// apart from its missing one.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A backdrop that is not black, so a pixel the draw skipped differs from one it painted black.
constexpr unsigned int kBack = 0x123456;

// Index 0 has alpha 0 in the transparency list; index 1 lies past the end of that list and so
// counts as opaque. Its entry 10, 20, 30 reads back as 0x0A141E.
TEST_F(KitTest, PaletteWithTransparentIndex) {
  std::string path = TempPath("palette.png");
  ASSERT_TRUE(WriteRawPng(path, 2, 1, 8, PNG_COLOR_TYPE_PALETTE, {{0, 1}},
                          {{255, 0, 255}, {10, 20, 30}}, {0}));
  int pic = LoadImageFile(path.c_str());
  ASSERT_GT(pic, 0);
  FillScreen(kBack);
  DrawImage(0, 0, pic, 1);
  EXPECT_EQ(At(0, 0), kBack);
  EXPECT_EQ(At(1, 0), 0x0A141Eu);
  DrawImage(0, 1, pic, 0);  // flag 0 shows the key colour
  EXPECT_EQ(At(0, 1), 0xFF00FFu);
}

TEST_F(KitTest, RgbColourKeyAndGreyKey) {
  std::string rgb = TempPath("rgbkey.png"), grey = TempPath("greykey.png");
  png_color_16 key{};
  key.red = 0;
  key.green = 255;
  key.blue = 0;
  ASSERT_TRUE(WriteRawPng(rgb, 2, 1, 8, PNG_COLOR_TYPE_RGB, {{0, 255, 0, 1, 2, 3}}, {}, {}, &key));
  // libpng keeps a grey key in its own field, apart from red, green and blue. The other sample,
  // 200, spreads over all three channels as 0xC8C8C8.
  png_color_16 greyKey{};
  greyKey.gray = 7;
  ASSERT_TRUE(WriteRawPng(grey, 2, 1, 8, PNG_COLOR_TYPE_GRAY, {{7, 200}}, {}, {}, &greyKey));
  FillScreen(kBack);
  DrawImage(0, 0, LoadImageFile(rgb.c_str()), 1);
  DrawImage(0, 1, LoadImageFile(grey.c_str()), 1);
  EXPECT_EQ(At(0, 0), kBack);
  EXPECT_EQ(At(1, 0), 0x010203u);
  EXPECT_EQ(At(0, 1), kBack);
  EXPECT_EQ(At(1, 1), 0xC8C8C8u);
}

// PNG stores 16-bit samples high byte first. Red 0x12FF also tells cutting from rounding: scaled
// to the nearest 8-bit value it would be 0x13, not 0x12.
TEST_F(KitTest, SixteenBitAndGreyAlpha) {
  std::string deep = TempPath("deep.png"), ga = TempPath("greyalpha.png");
  // 16-bit RGBA: each channel keeps its high byte.
  ASSERT_TRUE(WriteRawPng(deep, 1, 1, 16, PNG_COLOR_TYPE_RGB_ALPHA,
                          {{0x12, 0xFF, 0x34, 0x00, 0x56, 0x80, 0xFF, 0xFF}}));
  ASSERT_TRUE(WriteRawPng(ga, 1, 1, 8, PNG_COLOR_TYPE_GRAY_ALPHA, {{100, 255}}));
  FillScreen(0);
  DrawImage(0, 0, LoadImageFile(deep.c_str()), 1);
  DrawImage(1, 0, LoadImageFile(ga.c_str()), 1);
  EXPECT_EQ(At(0, 0), 0x123456u);
  EXPECT_EQ(At(1, 0), 0x646464u);
}

TEST_F(KitTest, UnreadablePicturesGiveMinusOne) {
  std::string good = TempPath("good.png");
  std::vector<std::uint32_t> px(64 * 64, 0xFF336699);
  ASSERT_TRUE(WritePngFile(good.c_str(), px.data(), 64, 64, true));
  std::vector<std::uint8_t> bytes = ReadBytes(good);
  // The damage below indexes byte 16 and starts at byte 40, so the good file has to be longer than
  // that.
  ASSERT_GT(bytes.size(), 60u);

  std::vector<std::vector<std::uint8_t>> bad;
  bad.push_back({});                                                  // empty
  bad.emplace_back(bytes.begin(), bytes.begin() + 8);                 // signature only
  bad.emplace_back(bytes.begin(), bytes.begin() + bytes.size() / 2);  // truncated
  bad.push_back(bytes);
  // The signature and header chunk fill the first 33 bytes and stay intact, so the header still
  // reads well and only what follows is damaged. XOR with a nonzero value changes each byte it
  // touches.
  for (std::size_t i = 40; i < bad.back().size(); i += 7) bad.back()[i] ^= 0x5A;  // corrupt data
  bad.push_back(bytes);
  // The width starts at byte 16, after 8 bytes of signature, 4 of length and 4 of chunk type,
  // highest byte first. So 64 becomes 0x7F000040, while the chunk's checksum stays that of the old
  // header.
  bad.back()[16] = 0x7F;                                 // width of 2 billion in the header
  bad.push_back(std::vector<std::uint8_t>(1000, 0xAB));  // not a PNG at all
  for (std::size_t i = 0; i < bad.size(); ++i) {
    std::string path = TempPath("bad" + std::to_string(i) + ".png");
    WriteBytes(path, bad[i]);
    // The load itself has to report the damage, even though the pixels of a picture may be decoded
    // only at its first draw.
    EXPECT_EQ(LoadImageFile(path.c_str()), -1) << "case " << i;
  }
  EXPECT_EQ(LoadImageFile(TempPath("missing.png").c_str()), -1);
  EXPECT_EQ(LoadImageFile(nullptr), -1);
  // The undamaged file still loads, so the failures above come from the damage and not from the
  // folder or the writer.
  EXPECT_GT(LoadImageFile(good.c_str()), 0);
}

TEST_F(KitTest, HandlesArePositiveNeverReusedAndBadOnesAreIgnored) {
  int a = MakePicture(1, 1, {0xFFFFFFFF});
  int b = MakePicture(1, 1, {0xFFFFFFFF});
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(ReleaseImage(a), 0);
  // Made right after a is released, when a table that recycles its slots would hand out the same
  // number again.
  int c = MakePicture(1, 1, {0xFFFFFFFF});
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);

  // A negative number, zero, a released handle and one never given out. The sizes preset to 77 and
  // 88 show that a failed query leaves its outputs alone.
  for (int bad : {-1, 0, a, 999999}) {
    int w = 77, h = 88;
    EXPECT_EQ(GetImageSize(bad, &w, &h), -1);
    EXPECT_EQ(w, 77);
    EXPECT_EQ(h, 88);
    DrawImage(0, 0, bad, 0);
    DrawImageMirrored(0, 0, bad, 0);
    DrawImageRotated(5, 5, 1.0, 0.0, bad, 1);
    DrawImageRotatedAt(5, 5, 0, 0, 1.0, 0.0, bad, 1);
    DrawImageStretched(0, 0, 9, 9, bad, 0);
    DrawImageQuad(0, 0, 9, 0, 9, 9, 0, 9, bad, 0);
    CaptureScreenRect(0, 0, 9, 9, bad);
    EXPECT_EQ(SubImage(0, 0, 1, 1, bad), -1);
    ReleaseImage(bad);
  }
  EXPECT_EQ(At(0, 0), 0u);
  EXPECT_EQ(At(5, 5), 0u);
}

TEST_F(KitTest, SubImagesOutliveTheirParent) {
  // The low byte numbers the pixels 1 to 6 row by row, so a colour on the screen names its source.
  // The sub-image from (1, 0) holds 2, 3 over 5, 6; the one from (2, 1) is cut from 5 x 5 to the
  // single pixel 6.
  int parent = MakePicture(3, 2,
                           {0xFF000001, 0xFF000002, 0xFF000003,  //
                            0xFF000004, 0xFF000005, 0xFF000006});
  int sub = SubImage(1, 0, 2, 2, parent);
  int cut = SubImage(2, 1, 5, 5, parent);  // cut at the right and bottom edges
  ASSERT_GT(sub, 0);
  ASSERT_GT(cut, 0);
  // Column 3 is one past the last. A start outside or an empty size is refused, whereas a size
  // that only reaches too far is cut.
  EXPECT_EQ(SubImage(3, 0, 1, 1, parent), -1);  // starts outside
  EXPECT_EQ(SubImage(-1, 0, 1, 1, parent), -1);
  EXPECT_EQ(SubImage(0, 0, 0, 1, parent), -1);
  int w = 0, h = 0;
  GetImageSize(cut, &w, &h);
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 1);
  // Released before the first draw of either part, so their pixels cannot depend on the parent's
  // handle.
  ReleaseImage(parent);
  DrawImage(10, 10, sub, 0);
  DrawImage(20, 20, cut, 0);
  EXPECT_EQ(At(10, 10), 2u);
  EXPECT_EQ(At(11, 11), 6u);
  EXPECT_EQ(At(12, 10), 0u);
  EXPECT_EQ(At(20, 20), 6u);
  EXPECT_EQ(At(21, 20), 0u);
}

TEST_F(KitTest, CellsAreCutRowByRow) {
  std::string path = TempPath("cells.png");
  std::vector<std::uint32_t> px;
  for (std::uint32_t i = 1; i <= 8; ++i) px.push_back(0xFF000000 | i);
  ASSERT_TRUE(WritePngFile(path.c_str(), px.data(), 4, 2, true));
  int cells[3] = {0, 0, 0};
  // Three cells are asked of a grid that has four, so the last one, pixels 7 and 8, is left out.
  ASSERT_EQ(LoadImageCells(path.c_str(), 3, 2, 2, 2, 1, cells), 0);
  // 2 columns of 2 x 1 cells: cell 2 is the second row's first cell.
  for (int i = 0; i < 3; ++i) DrawImage(0, i, cells[i], 0);
  EXPECT_EQ(At(0, 0), 1u);
  EXPECT_EQ(At(1, 0), 2u);
  EXPECT_EQ(At(0, 1), 3u);
  EXPECT_EQ(At(0, 2), 5u);
  EXPECT_EQ(At(1, 2), 6u);
  // Each cell has its own handle: releasing the first leaves the second drawable.
  EXPECT_EQ(ReleaseImage(cells[0]), 0);
  DrawImage(5, 5, cells[1], 0);
  EXPECT_EQ(At(5, 5), 3u);
  int more[2] = {0, 0};
  // Three columns of 2 pixels need 6, and the sheet is 4 wide. The failure also overwrites the
  // first handle with -1.
  EXPECT_EQ(LoadImageCells(path.c_str(), 2, 3, 1, 2, 1, more), -1);  // 3 columns do not fit
  EXPECT_EQ(more[0], -1);
  EXPECT_EQ(LoadImageCells(TempPath("nothing.png").c_str(), 2, 2, 1, 2, 1, more), -1);
}

TEST_F(KitTest, CaptureTakesTheScreenAsDrawnSoFar) {
  int blank = CreateBlankImage(4, 3);
  ASSERT_GT(blank, 0);
  DrawImage(0, 0, blank, 1);  // an empty blank picture is opaque black
  // Right and bottom edges are exclusive: the bar covers (10, 10) and (11, 10), and the capture
  // spans 4 x 3, exactly the size of the blank picture.
  DrawRect(10, 10, 12, 11, 0xABCDEF, 1);
  EXPECT_EQ(CaptureScreenRect(10, 10, 14, 13, blank), 0);
  ClearScreen();
  DrawImage(100, 100, blank, 1);
  EXPECT_EQ(At(100, 100), 0xABCDEFu);
  EXPECT_EQ(At(101, 100), 0xABCDEFu);
  EXPECT_EQ(At(102, 100), 0u);

  // Into a picture loaded from a file: the captured part turns opaque.
  int loaded = MakePicture(2, 1, {0x00FFFFFF, 0x00FFFFFF});
  FillScreen(0x010203);
  // Only the first pixel is captured. The second keeps alpha 0 and lets the cleared screen
  // through; had the whole picture turned opaque, it would show white.
  CaptureScreenRect(0, 0, 1, 1, loaded);
  ClearScreen();
  DrawImage(0, 0, loaded, 1);
  EXPECT_EQ(At(0, 0), 0x010203u);
  EXPECT_EQ(At(1, 0), 0u);
}

TEST(PngFile, WritesWhatItReads) {
  std::string path =
      ::testing::TempDir() + "vorrendal_kit_roundtrip" + std::to_string(getpid()) + ".png";
  // Mixed alphas, among them 0 with a colour beneath, show that the round trip neither multiplies
  // colours by alpha nor drops hidden ones.
  std::vector<std::uint32_t> px = {0x80102030, 0xFF405060, 0x00708090, 0x12A0B0C0};
  ASSERT_TRUE(WritePngFile(path.c_str(), px.data(), 2, 2, true));
  std::vector<std::uint8_t> bytes = ReadBytes(path);
  PngImage img;
  ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), &img));
  EXPECT_EQ(img.width, 2);
  EXPECT_EQ(img.height, 2);
  EXPECT_EQ(img.pixels, px);
  // Without alpha the same pixels read back opaque: 0x80102030 becomes 0xFF102030.
  ASSERT_TRUE(WritePngFile(path.c_str(), px.data(), 2, 2, false));
  bytes = ReadBytes(path);
  ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), &img));
  EXPECT_EQ(img.pixels[0], 0xFF102030u);
  std::string why;
  EXPECT_FALSE(WritePngFile("/nonexistent-dir/x.png", px.data(), 2, 2, true, &why));
  EXPECT_EQ(why, "No such file or directory");
  // A device that takes nothing: the reason, and the device left where it is.
  EXPECT_FALSE(WritePngFile("/dev/full", px.data(), 2, 2, true, &why));
  EXPECT_EQ(why, "No space left on device");
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  // Never through a link at the name, nor waiting on a FIFO there: the
  // file a link leads to keeps its bytes.
  const std::string mine = path + ".mine", link = path + ".link", fifo = path + ".fifo";
  // The unnamed stream closes at the end of the statement, so the text is on disk before the link
  // is tried.
  std::ofstream(mine) << "the player's\n";
  std::filesystem::create_symlink(mine, link);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(WritePngFile(link.c_str(), px.data(), 2, 2, true, &why));
  EXPECT_EQ(why, "Too many levels of symbolic links");
  const std::vector<std::uint8_t> kept = ReadBytes(mine);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "the player's\n");
  EXPECT_FALSE(WritePngFile(fifo.c_str(), px.data(), 2, 2, true, &why));
  // This is the error for opening a FIFO for writing without waiting while nobody reads it; a
  // waiting open would hang the test here.
  EXPECT_EQ(why, "No such device or address");
  // Removing a link takes away the link itself, not its target, so it works even after the target
  // is gone.
  for (const std::string& made : {path, mine, link, fifo}) std::filesystem::remove(made);
}

}  // namespace
