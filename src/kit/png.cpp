#include "kit/png.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace {

constexpr png_uint_32 kMaxSide = 16384;
constexpr std::size_t kMaxPixels = std::size_t{1}
                                   << 24;  // a corrupt header must not take gigabytes

struct MemoryReader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t n) {
  auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (n > r->size - r->pos) png_error(png, "truncated");
  std::memcpy(out, r->data + r->pos, n);
  r->pos += n;
}

// libpng reports errors by longjmp; warnings are not worth a line on stderr.
void Quiet(png_structp, png_const_charp) {}

void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// The part of decoding that may longjmp. Everything with a destructor lives in
// the caller, so the jump skips no C++ object.
// Where the rows go: a new image, or the caller's pixels of a known size.
struct Destination {
  PngImage* image = nullptr;
  int width = 0, height = 0;
  std::uint32_t* pixels = nullptr;
};

bool DecodeRows(png_structp png, png_infop info, MemoryReader* reader, const Destination& out,
                std::vector<png_bytep>* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, reader, ReadFromMemory);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, nullptr, nullptr, nullptr);
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
  if (static_cast<std::size_t>(w) * h > kMaxPixels) return false;

  png_set_expand(png);  // palette to RGB, low-bit grey to 8 bits, tRNS to alpha
  png_set_strip_16(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png);
  png_set_bgr(png);  // little-endian 0xAARRGGBB words are B, G, R, A in memory
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) return false;

  std::uint32_t* pixels = out.pixels;
  if (out.image) {
    out.image->width = static_cast<int>(w);
    out.image->height = static_cast<int>(h);
    out.image->pixels.assign(static_cast<std::size_t>(w) * h, 0);
    pixels = out.image->pixels.data();
  } else if (static_cast<png_uint_32>(out.width) != w ||
             static_cast<png_uint_32>(out.height) != h) {
    return false;
  }
  rows->resize(h);
  for (png_uint_32 y = 0; y < h; ++y)
    (*rows)[y] = reinterpret_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * w);
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);
  return true;
}

bool Decode(const std::uint8_t* data, std::size_t size, const Destination& out) {
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  MemoryReader reader{data, size, 0};
  std::vector<png_bytep> rows;
  bool ok = DecodeRows(png, info, &reader, out, &rows);
  png_destroy_read_struct(&png, &info, nullptr);
  return ok;
}

std::uint32_t LoadBig32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

bool IsLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The bit depths libpng accepts for each colour type.
bool ValidDepth(int colour, int depth) {
  switch (colour) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

}  // namespace

bool DecodePng(const std::uint8_t* data, std::size_t size, PngImage* out) {
  if (!out) return false;
  PngImage image;
  Destination to;
  to.image = &image;
  if (!Decode(data, size, to)) return false;
  *out = std::move(image);
  return true;
}

bool DecodePngInto(const std::uint8_t* data, std::size_t size, int width, int height,
                   std::uint32_t* pixels) {
  if (!pixels || width <= 0 || height <= 0) return false;
  Destination to;
  to.width = width;
  to.height = height;
  to.pixels = pixels;
  return Decode(data, size, to);
}

bool ReadPngSize(const std::uint8_t* data, std::size_t size, int* width, int* height) {
  constexpr std::size_t kSignature = 8, kChunkFrame = 12, kHeaderLength = 13;
  if (!data || size < kSignature || png_sig_cmp(data, 0, kSignature) != 0) return false;
  std::size_t at = kSignature;
  bool header = false, palette = false, imageData = false;
  png_uint_32 w = 0, h = 0;
  int colour = 0;
  while (true) {
    if (size - at < kChunkFrame) return false;  // cut short before IEND
    const std::uint8_t* chunk = data + at;
    const std::uint32_t length = LoadBig32(chunk);
    if (length > 0x7FFFFFFFu || length > size - at - kChunkFrame) return false;
    const std::uint8_t* type = chunk + 4;
    if (!IsLetter(type[0]) || !IsLetter(type[1]) || !IsLetter(type[2]) || !IsLetter(type[3]))
      return false;
    const bool critical = type[0] <= 'Z';
    if (critical) {
      const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, length + 4);
      if (crc != LoadBig32(type + 4 + length)) return false;
    }
    const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
    if (!header) {  // IHDR comes first
      if (!is("IHDR") || length != kHeaderLength) return false;
      const std::uint8_t* f = type + 4;
      w = LoadBig32(f);
      h = LoadBig32(f + 4);
      const int depth = f[8];
      colour = f[9];
      if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
      if (static_cast<std::size_t>(w) * h > kMaxPixels) return false;
      if (!ValidDepth(colour, depth) || f[10] != 0 || f[11] != 0 || f[12] > 1) return false;
      header = true;
    } else if (is("IEND")) {
      break;
    } else if (is("IDAT")) {
      if (colour == 3 && !palette) return false;
      imageData = true;
    } else if (is("PLTE")) {
      palette = true;
    } else if (is("IHDR") || (critical && !imageData)) {
      // A second header; or a critical chunk that libpng does not know, which
      // it refuses ahead of the image data (and skips after it).
      return false;
    }
    at += kChunkFrame + length;
  }
  if (!imageData) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

namespace {

bool EncodeRows(png_structp png, png_infop info, std::FILE* f, const std::uint32_t* pixels, int w,
                int h, bool alpha, std::vector<png_byte>* row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
               alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 3);  // dumps are written while the game runs
  png_write_info(png, info);
  const int channels = alpha ? 4 : 3;
  row->resize(static_cast<std::size_t>(w) * channels);
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* src = pixels + static_cast<std::size_t>(y) * w;
    png_byte* dst = row->data();
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = src[x];
      *dst++ = static_cast<png_byte>(p >> 16);
      *dst++ = static_cast<png_byte>(p >> 8);
      *dst++ = static_cast<png_byte>(p);
      if (alpha) *dst++ = static_cast<png_byte>(p >> 24);
    }
    png_write_row(png, row->data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool WritePngFile(const char* path, const std::uint32_t* pixels, int w, int h, bool alpha) {
  if (!path || !pixels || w <= 0 || h <= 0) return false;
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row;
  bool ok = info && EncodeRows(png, info, f, pixels, w, h, alpha, &row);
  if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}
