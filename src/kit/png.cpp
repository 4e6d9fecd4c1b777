#include "kit/png.h"

#include <emmintrin.h>
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// A corrupt header must not take gigabytes.
constexpr png_uint_32 kMaxSide = kMostPictureSide;
constexpr std::size_t kMaxPixels = kMostPicturePixels;

bool Fits(png_uint_32 w, png_uint_32 h) {
  return w <= kMaxSide && h <= kMaxSide && static_cast<std::size_t>(w) * h <= kMaxPixels;
}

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

// zlib's word for image data whose checksum disagrees, which libpng passes on
// as a warning once every row is read.
constexpr const char* kBadChecksum = "incorrect data check";

// A warning of the read: a bad checksum is noted where the error pointer says.
void NoteChecksum(png_structp png, png_const_charp message) {
  auto* bad = static_cast<bool*>(png_get_error_ptr(png));
  if (bad && message && std::strstr(message, kBadChecksum)) *bad = true;
}

void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Where the rows go: a new image, or the caller's pixels of a known size.
struct Destination {
  PngImage* image = nullptr;
  int width = 0, height = 0;
  std::uint32_t* pixels = nullptr;
};

// The part of decoding that may longjmp. Everything with a destructor lives in
// the caller, so the jump skips no C++ object.
bool DecodeRows(png_structp png, png_infop info, MemoryReader* reader, const Destination& out,
                std::vector<png_bytep>* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, reader, ReadFromMemory);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, nullptr, nullptr, nullptr);
  if (w == 0 || h == 0 || !Fits(w, h)) return false;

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

bool Decode(const std::uint8_t* data, std::size_t size, const Destination& out,
            bool* badChecksum = nullptr) {
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, badChecksum, Fail, NoteChecksum);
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

// A chunk of the file: its type and data, bounds checked.
struct Chunk {
  const std::uint8_t* type = nullptr;
  const std::uint8_t* data = nullptr;
  std::uint32_t length = 0;
  bool Is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
};

// Steps through the chunks after the signature; false at a chunk that runs past
// the file, has a bad type or, if critical, a bad CRC.
class ChunkWalk {
 public:
  ChunkWalk(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Next(Chunk* out) {
    constexpr std::size_t kChunkFrame = 12;
    if (size_ - at_ < kChunkFrame) return false;
    const std::uint8_t* chunk = data_ + at_;
    const std::uint32_t length = LoadBig32(chunk);
    if (length > 0x7FFFFFFFu || length > size_ - at_ - kChunkFrame) return false;
    const std::uint8_t* type = chunk + 4;
    if (!IsLetter(type[0]) || !IsLetter(type[1]) || !IsLetter(type[2]) || !IsLetter(type[3]))
      return false;
    if (type[0] <= 'Z' &&  // critical
        crc32(crc32(0L, Z_NULL, 0), type, length + 4) != LoadBig32(type + 4 + length))
      return false;
    out->type = type;
    out->data = type + 4;
    out->length = length;
    at_ += kChunkFrame + length;
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 8;
};

// The Paeth filter undone on one row, a pixel's channels at a time in 16-bit
// lanes. The predictor is whichever of left (a), up (b) and up-left (c) lies
// nearest a + b - c, ties going to a, then b: |b - c|, |a - c| and
// |a + b - 2c| are those distances, and the nearest is the one equal to their
// least. Left and up-left count as zero at the row's start.
template <int Bpp>
void UndoPaeth(std::uint8_t* row, const std::uint8_t* up, std::size_t n) {
  const __m128i zero = _mm_setzero_si128();
  auto load = [&](const std::uint8_t* p) {
    std::int32_t v = 0;
    std::memcpy(&v, p, Bpp);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(v), zero);
  };
  auto abs16 = [&](__m128i x) { return _mm_max_epi16(x, _mm_sub_epi16(zero, x)); };
  __m128i a = zero, c = zero;
  for (std::size_t i = 0; i < n; i += Bpp) {
    const __m128i b = load(up + i);
    const __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
    const __m128i pa = abs16(bc), pb = abs16(ac), pc = abs16(_mm_add_epi16(bc, ac));
    const __m128i least = _mm_min_epi16(pa, _mm_min_epi16(pb, pc));
    const __m128i isA = _mm_cmpeq_epi16(pa, least), isB = _mm_cmpeq_epi16(pb, least);
    const __m128i bOrC = _mm_or_si128(_mm_and_si128(isB, b), _mm_andnot_si128(isB, c));
    const __m128i nearest = _mm_or_si128(_mm_and_si128(isA, a), _mm_andnot_si128(isA, bOrC));
    std::int32_t raw = 0;
    std::memcpy(&raw, row + i, Bpp);
    const __m128i out = _mm_add_epi8(_mm_cvtsi32_si128(raw), _mm_packus_epi16(nearest, nearest));
    const std::int32_t bytes = _mm_cvtsi128_si32(out);
    std::memcpy(row + i, &bytes, Bpp);
    a = _mm_unpacklo_epi8(out, zero);
    c = b;
  }
}

// Undoes one row's filter in place, given the row above, already unfiltered
// (zeros above the first row). False for a filter type that does not exist.
template <int Bpp>
bool Unfilter(int type, std::uint8_t* row, const std::uint8_t* up, std::size_t n) {
  switch (type) {
    case 0:
      return true;
    case 1:
      for (std::size_t i = Bpp; i < n; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - Bpp]);
      return true;
    case 2:
      for (std::size_t i = 0; i < n; ++i) row[i] = static_cast<std::uint8_t>(row[i] + up[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < Bpp; ++i) row[i] = static_cast<std::uint8_t>(row[i] + (up[i] >> 1));
      for (std::size_t i = Bpp; i < n; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - Bpp] + up[i]) >> 1));
      return true;
    case 4:
      UndoPaeth<Bpp>(row, up, n);
      return true;
    default:
      return false;
  }
}

// The rows of an 8-bit RGB (Bpp 3) or RGBA (Bpp 4) picture, inflated with their
// filter bytes, unfiltered in place and turned into 0xAARRGGBB words.
template <int Bpp>
bool UnfilterRows(std::uint8_t* raw, int width, int height, std::uint32_t* pixels) {
  const std::size_t n = static_cast<std::size_t>(width) * Bpp;
  std::vector<std::uint8_t> zeros(n, 0);
  const std::uint8_t* up = zeros.data();
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = raw + static_cast<std::size_t>(y) * (n + 1);
    if (!Unfilter<Bpp>(row[0], row + 1, up, n)) return false;
    const std::uint8_t* p = row + 1;
    std::uint32_t* out = pixels + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x, p += Bpp) {
      const std::uint32_t a = Bpp == 4 ? p[3] : 0xFF;
      out[x] = a << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }
    up = row + 1;
  }
  return true;
}

constexpr int kNotPlain = -1;
// Inflate buffers up to this size are kept for the next picture.
constexpr std::size_t kKeptScratch = std::size_t{4} << 20;

// Inflates the image data, the IDAT chunks from `first` on, into raw whole, and
// runs the stream on to its end, as libpng does: false when it is damaged, or
// when it or the IDAT chunks end early (before raw is full, or before the
// stream's own end once it is). Bytes past the rows are thrown away.
bool InflateRows(ChunkWalk* walk, Chunk first, std::uint8_t* raw, std::size_t rawSize) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_out = raw;
  z.avail_out = static_cast<uInt>(rawSize);
  std::uint8_t spill[256];
  bool full = false, ended = false, ok = true;
  for (Chunk c = first; ok && !ended;) {
    z.next_in = const_cast<Bytef*>(c.data);
    z.avail_in = c.length;
    while (ok && !ended && z.avail_in > 0) {
      if (z.avail_out == 0) {
        full = true;
        z.next_out = spill;
        z.avail_out = sizeof spill;
      }
      const int r = inflate(&z, Z_NO_FLUSH);
      ended = r == Z_STREAM_END;
      ok = r == Z_OK || ended;
    }
    if (ok && !ended) ok = walk->Next(&c) && c.Is("IDAT");
  }
  full = full || z.avail_out == 0;
  inflateEnd(&z);
  return ok && ended && full;
}

// The pictures this game ships, 8-bit RGB or RGBA without interlacing or a
// colour key, decoded without libpng's row-by-row transforms: zlib inflates
// every row into one buffer, the filters are undone in place and each row
// becomes pixel words, libpng's to the bit. 1 when decoded; kNotPlain for any
// other kind of file and for any fault, so that libpng decodes it or judges it
// as it always has.
int DecodePlain(const std::uint8_t* data, std::size_t size, int width, int height,
                std::uint32_t* pixels) {
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return kNotPlain;
  ChunkWalk walk(data, size);
  Chunk c;
  if (!walk.Next(&c) || !c.Is("IHDR") || c.length != 13) return kNotPlain;
  const std::uint8_t* f = c.data;
  const int depth = f[8], colour = f[9];
  if (LoadBig32(f) != static_cast<std::uint32_t>(width) ||
      LoadBig32(f + 4) != static_cast<std::uint32_t>(height) || depth != 8 ||
      (colour != 2 && colour != 6) || f[10] != 0 || f[11] != 0 || f[12] != 0)
    return kNotPlain;
  // Up to the image data: a colour key (libpng's transforms make it alpha) or a
  // critical chunk out of place is libpng's.
  do {
    if (!walk.Next(&c)) return kNotPlain;
    if ((c.Is("tRNS") && colour == 2) || (c.type[0] <= 'Z' && !c.Is("PLTE") && !c.Is("IDAT")))
      return kNotPlain;
  } while (!c.Is("IDAT"));

  const int bpp = colour == 6 ? 4 : 3;
  const std::size_t rawSize =
      (static_cast<std::size_t>(width) * bpp + 1) * static_cast<std::size_t>(height);
  // Inflating fills the rows whole before they are read: no zeros first.
  thread_local std::unique_ptr<std::uint8_t[]> kept;
  thread_local std::size_t keptSize = 0;
  std::unique_ptr<std::uint8_t[]> own;
  std::uint8_t* raw = nullptr;
  if (rawSize <= kKeptScratch) {
    if (keptSize < rawSize) {
      kept.reset();
      kept = std::make_unique_for_overwrite<std::uint8_t[]>(rawSize);
      keptSize = rawSize;
    }
    raw = kept.get();
  } else {
    own = std::make_unique_for_overwrite<std::uint8_t[]>(rawSize);
    raw = own.get();
  }
  if (!InflateRows(&walk, c, raw, rawSize)) return kNotPlain;
  // After the rows, libpng reads on to IEND and fails at a broken chunk or a
  // second header; unknown critical chunks it skips there.
  do {
    if (!walk.Next(&c) || c.Is("IHDR")) return kNotPlain;
  } while (!c.Is("IEND"));
  const bool ok = bpp == 4 ? UnfilterRows<4>(raw, width, height, pixels)
                           : UnfilterRows<3>(raw, width, height, pixels);
  return ok ? 1 : kNotPlain;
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
                   std::uint32_t* pixels, bool* badChecksum) {
  if (!pixels || width <= 0 || height <= 0) return false;
  const int plain = DecodePlain(data, size, width, height, pixels);
  if (plain != kNotPlain) return plain == 1;
  // A checksum fault, which the fast path leaves to libpng, is the one
  // damage libpng lets by: only when the rows were read before it showed.
  Destination to;
  to.width = width;
  to.height = height;
  to.pixels = pixels;
  bool bad = false;
  const bool ok = Decode(data, size, to, &bad);
  if (badChecksum) *badChecksum = ok && bad;
  return ok;
}

bool ReadPngSize(const std::uint8_t* data, std::size_t size, int* width, int* height, bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  ChunkWalk walk(data, size);
  Chunk c;
  if (!walk.Next(&c) || !c.Is("IHDR") || c.length != 13) return false;  // IHDR comes first
  const std::uint8_t* f = c.data;
  const png_uint_32 w = LoadBig32(f), h = LoadBig32(f + 4);
  const int depth = f[8], colour = f[9];
  // PNG's own bound on a side; within it, a picture past the kit's limits
  // is whole but too large, which the rest of the file decides.
  constexpr png_uint_32 kPngMostSide = 0x7FFFFFFFu;
  if (w == 0 || h == 0 || w > kPngMostSide || h > kPngMostSide) return false;
  if (!ValidDepth(colour, depth) || f[10] != 0 || f[11] != 0 || f[12] > 1) return false;
  bool palette = false, imageData = false;
  while (true) {
    if (!walk.Next(&c)) return false;  // cut short or damaged before IEND
    if (c.Is("IEND")) break;
    if (c.Is("IDAT")) {
      if (colour == 3 && !palette) return false;
      imageData = true;
    } else if (c.Is("PLTE")) {
      palette = true;
    } else if (c.Is("IHDR") || (c.type[0] <= 'Z' && !imageData)) {
      // A second header; or a critical chunk that libpng does not know, which
      // it refuses ahead of the image data (and skips after it).
      return false;
    }
  }
  if (!imageData) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  if (Fits(w, h)) return true;
  if (tooLarge) *tooLarge = true;
  return false;
}

namespace {

// Where the encoded bytes go, with the errno of the first write that failed:
// libpng's own writer says only that one did.
struct FileWriter {
  std::FILE* file;
  int error = 0;
};

void WriteToFile(png_structp png, png_bytep data, png_size_t n) {
  auto* w = static_cast<FileWriter*>(png_get_io_ptr(png));
  if (std::fwrite(data, 1, n, w->file) == n) return;
  w->error = errno ? errno : EIO;
  png_error(png, "write");
}

void FlushFile(png_structp png) {
  auto* w = static_cast<FileWriter*>(png_get_io_ptr(png));
  if (std::fflush(w->file) == 0) return;
  w->error = errno ? errno : EIO;
  png_error(png, "flush");
}

bool EncodeRows(png_structp png, png_infop info, FileWriter* f, const std::uint32_t* pixels, int w,
                int h, bool alpha, std::vector<png_byte>* row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, f, WriteToFile, FlushFile);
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

bool WritePng(int fd, const char* path, const std::uint32_t* pixels, int w, int h, bool alpha, std::string* why) {
  const auto fail = [why](int error) {
    if (why) *why = std::strerror(error);
    return false;
  };
  FileWriter f{fd >= 0 ? fdopen(fd, "wb") : nullptr};
  if (!f.file) {
    const int error = fd >= 0 ? errno : EBADF;
    if (fd >= 0) close(fd);
    return fail(error);
  }
  if (!path || !pixels || w <= 0 || h <= 0) {
    std::fclose(f.file);
    return fail(EINVAL);
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row;
  bool ok = info && EncodeRows(png, info, &f, pixels, w, h, alpha, &row);
  if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!ok && f.error == 0) f.error = ENOMEM;  // libpng gave up before a write failed
  struct stat written;
  const bool regular = fstat(fileno(f.file), &written) == 0 && S_ISREG(written.st_mode);
  if (std::fclose(f.file) != 0 && f.error == 0) f.error = errno;
  if (f.error == 0) return true;
  // A cut picture left in its place would pass for a whole one. Only the
  // regular file this write made is removed: never a device written to, nor
  // what has taken its name since.
  struct stat there;
  if (regular && ::lstat(path, &there) == 0 && there.st_dev == written.st_dev && there.st_ino == written.st_ino)
    std::remove(path);
  return fail(f.error);
}

bool WritePngFile(const char* path, const std::uint32_t* pixels, int w, int h, bool alpha, std::string* why) {
  const int fd = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666)
                      : -1;
  if (fd < 0) {
    if (why) *why = std::strerror(path ? errno : EINVAL);
    return false;
  }
  return WritePng(fd, path, pixels, w, h, alpha, why);
}
