// Pictures are decoded when first drawn: the load reads only the file's chunk
// list. What the load refuses, what fails later, and how a late failure acts.
#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "../png_chunks.h"
#include "kit_fixture.h"
#include "png_writer.h"

namespace late_decode_test {

using png_chunks::Big32;
using png_chunks::ChunkAt;
using png_chunks::Crc;
using png_chunks::FixCrc;
using png_chunks::PutBig32;

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A chunk inserted before the chunk `before`.
std::vector<std::uint8_t> WithChunk(std::vector<std::uint8_t> png, const char* type,
                                    std::vector<std::uint8_t> data, bool rightCrc,
                                    const char* before = "IEND") {
  std::vector<std::uint8_t> chunk(12 + data.size());
  PutBig32(chunk.data(), static_cast<std::uint32_t>(data.size()));
  std::copy(type, type + 4, chunk.begin() + 4);
  std::copy(data.begin(), data.end(), chunk.begin() + 8);
  std::uint32_t crc = Crc(chunk.data() + 4, data.size() + 4);
  PutBig32(chunk.data() + 8 + data.size(), rightCrc ? crc : ~crc);
  png.insert(png.begin() + static_cast<std::ptrdiff_t>(ChunkAt(png, before)), chunk.begin(),
             chunk.end());
  return png;
}

class LateDecodeTest : public ColdKitTest {
 protected:
  std::vector<std::uint8_t> Good(int w = 6, int h = 4) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010203u);
    std::string path = TempPath("late_good.png");
    EXPECT_TRUE(WritePngFile(path.c_str(), px.data(), w, h, true));
    return ReadAll(path);
  }

  int Load(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::string path = TempPath(name);
    WriteAll(path, bytes);
    return LoadImageFile(path.c_str());
  }
};

TEST_F(LateDecodeTest, DamagedDataFailsAtTheFirstDrawAndActsAsReleasedAfter) {
  std::vector<std::uint8_t> png = Good(6, 4);
  ASSERT_NE(ChunkAt(png, "IDAT"), 0u);
  png = png_chunks::WithDamagedImageData(png);
  PngImage image;
  ASSERT_FALSE(DecodePng(png.data(), png.size(), &image));

  const std::string path = TempPath("late_damaged.png");
  WriteAll(path, png);
  const int pic = LoadImageFile(path.c_str());
  ASSERT_GT(pic, 0);
  int w = 0, h = 0;
  EXPECT_EQ(GetImageSize(pic, &w, &h), 0);  // from the header, before any decode
  EXPECT_EQ(w, 6);
  EXPECT_EQ(h, 4);
  const int sub = SubImage(1, 1, 2, 2, pic);
  ASSERT_GT(sub, 0);

  FillScreen(0x102030);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(DrawImage(0, 0, pic, 0), -1);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "vorrendal: cannot read picture '" + path + "'\n");
  EXPECT_EQ(At(0, 0), 0x102030u);

  // From then on the picture, and what shares its pixels, act as released.
  w = h = 77;
  EXPECT_EQ(GetImageSize(pic, &w, &h), -1);
  EXPECT_EQ(w, 77);
  EXPECT_EQ(GetImageSize(sub, &w, &h), -1);
  EXPECT_EQ(DrawImageRotated(5, 5, 1.0, 0.0, sub, 1), -1);
  EXPECT_EQ(SubImage(0, 0, 1, 1, pic), -1);
  EXPECT_EQ(CaptureScreenRect(0, 0, 4, 4, pic), -1);
  EXPECT_EQ(ReleaseImage(pic), -1);
  EXPECT_EQ(At(5, 5), 0x102030u);
  // The next load still counts up.
  EXPECT_GT(MakePicture(1, 1, {0xFFFFFFFF}), sub);
}

TEST_F(LateDecodeTest, TheLoadRefusesWhatTheChunkListShowsIsBroken) {
  const std::vector<std::uint8_t> good = Good();
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  auto changed = [&](const char* what, auto change) {
    std::vector<std::uint8_t> b = good;
    change(&b);
    cases.push_back({what, std::move(b)});
  };
  changed("header CRC", [](auto* b) { (*b)[29] ^= 1; });
  changed("data CRC", [](auto* b) { (*b)[ChunkAt(*b, "IDAT") + 9] ^= 1; });
  changed("no IEND", [](auto* b) { b->resize(ChunkAt(*b, "IEND")); });
  changed("depth 3", [](auto* b) {
    (*b)[24] = 3;
    FixCrc(b, 8);
  });
  changed("interlace 2", [](auto* b) {
    (*b)[28] = 2;
    FixCrc(b, 8);
  });
  changed("palette type without PLTE", [](auto* b) {
    (*b)[24] = 8;
    (*b)[25] = 3;
    FixCrc(b, 8);
  });
  cases.push_back({"unknown critical chunk", WithChunk(good, "ZZZZ", {1, 2}, true, "IDAT")});
  cases.push_back({"second header", WithChunk(good, "IHDR", {good.begin() + 16, good.begin() + 29}, true)});
  cases.push_back({"critical chunk with a bad CRC", WithChunk(good, "PLTE", {1, 2, 3}, false)});
  changed("no IDAT", [](auto* b) {
    const std::size_t at = ChunkAt(*b, "IDAT");
    b->erase(b->begin() + static_cast<std::ptrdiff_t>(at),
             b->begin() + static_cast<std::ptrdiff_t>(at + 12 + Big32(&(*b)[at])));
  });
  for (std::size_t i = 0; i < cases.size(); ++i) {
    PngImage image;
    EXPECT_FALSE(DecodePng(cases[i].bytes.data(), cases[i].bytes.size(), &image)) << cases[i].what;
    EXPECT_EQ(Load("late_bad" + std::to_string(i) + ".png", cases[i].bytes), -1) << cases[i].what;
  }
  // libpng drops an ancillary chunk whose CRC is wrong and reads on, and skips
  // a critical chunk it does not know after the image data: so does the load.
  for (const auto& bytes : {WithChunk(good, "tEXt", {'a', 0, 'b'}, false),
                            WithChunk(good, "ZZZZ", {1, 2}, true)}) {
    const int pic = Load("late_text.png", bytes);
    ASSERT_GT(pic, 0);
    EXPECT_EQ(DrawImage(0, 0, pic, 0), 0);
    EXPECT_EQ(At(1, 0), 0x010203u);
  }
}

// The chunk-list check never refuses a file that the decoder reads, and gives
// the decoder's size: every byte of a small PNG changed in turn.
TEST_F(LateDecodeTest, EveryFileTheDecoderReadsPassesTheCheckWithItsSize) {
  const std::vector<std::uint8_t> good = WithChunk(Good(5, 3), "tEXt", {'k', 0, 'v', 'v'}, true);
  int decoded = 0, refused = 0;
  for (std::size_t i = 0; i < good.size(); ++i) {
    for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
      std::vector<std::uint8_t> b = good;
      b[i] ^= flip;
      PngImage image;
      int w = 0, h = 0;
      const bool reads = DecodePng(b.data(), b.size(), &image);
      const bool passes = ReadPngSize(b.data(), b.size(), &w, &h);
      if (reads) {
        ++decoded;
        EXPECT_TRUE(passes) << "byte " << i;
        EXPECT_EQ(w, image.width) << "byte " << i;
        EXPECT_EQ(h, image.height) << "byte " << i;
      }
      if (!passes) ++refused;
    }
  }
  EXPECT_GT(decoded, 0);  // the ancillary and trailing bytes
  EXPECT_GT(refused, 0);
}

// The shipped kinds (8-bit RGB and RGBA) are decoded without libpng's row
// transforms: every filter type, odd widths and noisy pixels, against libpng.
bool WriteFiltered(const std::string& path, int w, int h, bool alpha, int filter,
                   const std::vector<png_byte>& samples) {
  const std::size_t stride = static_cast<std::size_t>(w) * (alpha ? 4 : 3);
  std::vector<std::vector<png_byte>> rows;
  for (int y = 0; y < h; ++y) rows.emplace_back(samples.begin() + y * stride, samples.begin() + (y + 1) * stride);
  return png_writer::WriteRawPng(path, w, h, 8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, rows, {}, {},
                                 nullptr, filter);
}

TEST_F(LateDecodeTest, ShippedKindsDecodeAsLibpngDoesUnderEveryFilter) {
  const int w = 37, h = 9;
  std::uint32_t seed = 12345;
  std::vector<png_byte> samples(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    seed = seed * 1103515245u + 12345u;
    // Smooth ramps with noise, so that every predictor wins somewhere.
    samples[i] = static_cast<png_byte>((i / 4) * 3 + (seed >> 24) % 40);
  }
  const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG,
                         PNG_FILTER_PAETH, PNG_ALL_FILTERS};
  for (bool alpha : {false, true}) {
    for (int filter : filters) {
      const std::string path = TempPath("late_filter.png");
      ASSERT_TRUE(WriteFiltered(path, w, h, alpha, filter, samples));
      const std::vector<std::uint8_t> bytes = ReadAll(path);
      PngImage reference;
      ASSERT_TRUE(DecodePng(bytes.data(), bytes.size(), &reference));
      std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h, 0x12345678u);
      ASSERT_TRUE(DecodePngInto(bytes.data(), bytes.size(), w, h, pixels.data()));
      EXPECT_EQ(pixels, reference.pixels) << "alpha " << alpha << " filter " << filter;
      EXPECT_FALSE(DecodePngInto(bytes.data(), bytes.size(), w + 1, h, pixels.data()));
    }
  }
}

// A wrong zlib checksum of the image data, the file's only fault: where it
// comes after the rows (here in an IDAT chunk of its own, as a packer may
// leave it) the picture shows as decoded and says so, once; where it comes
// with the last row, the picture cannot be read, and says that.
TEST_F(LateDecodeTest, AWrongChecksumOfTheImageDataIsNamedOnce) {
  std::vector<std::uint8_t> png = Good(6, 4);
  const std::size_t idat = ChunkAt(png, "IDAT");
  ASSERT_NE(idat, 0u);
  const std::size_t length = Big32(&png[idat]);
  ASSERT_EQ(ChunkAt(png, "IEND"), idat + 12 + length);  // one IDAT
  std::vector<std::uint8_t> stream(png.begin() + static_cast<std::ptrdiff_t>(idat + 8),
                                   png.begin() + static_cast<std::ptrdiff_t>(idat + 8 + length));
  stream.back() ^= 0x01;  // the last byte of the Adler-32
  const std::vector<std::uint8_t> sum(stream.end() - 4, stream.end());
  std::vector<std::uint8_t> rows(stream.begin(), stream.end() - 4);
  png.erase(png.begin() + static_cast<std::ptrdiff_t>(idat),
            png.begin() + static_cast<std::ptrdiff_t>(idat + 12 + length));
  std::vector<std::uint8_t> oneChunk = WithChunk(png, "IDAT", stream, true);
  std::vector<std::uint8_t> split = WithChunk(WithChunk(png, "IDAT", rows, true), "IDAT", sum, true);

  const std::string path = TempPath("late_checksum.png");
  WriteAll(path, split);
  for (int load = 0; load < 2; ++load) {
    const int pic = LoadImageFile(path.c_str());
    ASSERT_GT(pic, 0);
    FillScreen(0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(DrawImage(0, 0, pic, 0), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              load == 0 ? "vorrendal: damaged picture '" + path + "'" +
                              ": the checksum of its image data is wrong; shown as decoded\n"
                        : "");
    EXPECT_EQ(At(5, 3), 23u * 0x010203u) << "load " << load;  // pixel 23 as written
    ReleaseImage(pic);
  }

  const std::string withTheRows = TempPath("late_checksum_one_chunk.png");
  WriteAll(withTheRows, oneChunk);
  const int pic = LoadImageFile(withTheRows.c_str());
  ASSERT_GT(pic, 0);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(DrawImage(0, 0, pic, 0), -1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "vorrendal: cannot read picture '" + withTheRows + "'\n");
}

}  // namespace late_decode_test
