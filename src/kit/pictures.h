// The pictures behind image handles: their pixels, shared between handles and
// between loads of one file, decoded ahead of the scenes that draw them, and
// the ink maps that let a draw pass over what cannot change the screen.
// Internal to the kit; the renderer (draw.cpp) is its one user.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_internal.h"

namespace kit::detail {
class AheadTask;
}

namespace kit::pictures {

using u32 = std::uint32_t;
using i64 = std::int64_t;

// x / 255 rounded to nearest, for x up to 65025: premultiplying and the blends.
inline u32 Div255(u32 x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }
// The same rounding on the two 16-bit lanes of 0x00XX00YY products.
inline u32 Div255x2(u32 x) {
  x += 0x00800080u;
  return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Pixel words that are not cleared when allocated: every user writes all of
// them (the decoder, a fill, the premultiplied copy) before any is read.
// Copies share the words: a file loaded again shares its decoded pixels, and a
// write goes to a copy of its own (Unshare) first.
class PixelBuffer {
 public:
  void Allocate(std::size_t n) {
    words_ = std::shared_ptr<u32[]>(new u32[n]);
    size_ = n;
  }
  void Clear() {
    words_.reset();
    size_ = 0;
  }
  void Unshare() {
    if (words_.use_count() <= 1) return;
    std::shared_ptr<u32[]> own(new u32[size_]);
    std::copy(words_.get(), words_.get() + size_, own.get());
    words_ = std::move(own);
  }
  u32* data() { return words_.get(); }
  const u32* data() const { return words_.get(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  u32* begin() { return data(); }
  u32* end() { return data() + size_; }
  u32& operator[](std::size_t i) { return words_[i]; }

 private:
  std::shared_ptr<u32[]> words_;
  std::size_t size_ = 0;
};

struct DecodeJob;
struct InkShelf;

// A number no pixels made before had.
std::uint64_t NextPixelsId();

// A picture read from a file keeps the file's bytes until its pixels are
// needed; its size comes from the file's header. Loads made before the first
// frame (a game's start, which loads whatever it may ever show) are decoded
// when first drawn or captured into, so that start-up pays only for what it
// shows. Later loads are a scene's, which it draws in its first frames: they
// are decoded ahead on worker threads from the load on, and the first draw
// that needs one takes its pixels, waiting for its worker or decoding them
// itself if no worker has started.
struct Pixels {
  int w = 0, h = 0;
  PixelBuffer straight;  // 0xAARRGGBB
  PixelBuffer pm;        // premultiplied copy; empty while every pixel is opaque
  unsigned edits = 0;    // counts writes after the load, so that ink boxes go stale
  const std::uint64_t id = NextPixelsId();
  // The ink maps of these very pixel words, shared with the kept copy of a
  // file's pixels (and every load that takes them): null until first needed,
  // and dropped for a fresh one when the pixels change.
  std::shared_ptr<InkShelf> inks;
  bool pending = false;  // `job` holds the file's bytes, not decoded yet as far as we know
  bool broken = false;   // it failed to decode: every handle on it acts as released
  kit::detail::FileBytes encoded;
  std::size_t hash = 0;  // of `encoded`
  std::string path;      // for the report of a file that fails late
  std::shared_ptr<DecodeJob> job;
  std::shared_ptr<kit::detail::AheadTask> task;
  ~Pixels();  // a decoding still queued is called off
};

// Where the texels of a picture that can change the screen lie, relative to
// the picture: the box they fill (half-open; empty, x0 == x1, when there are
// none) and the least and greatest x + y and x - y of them, which cut the
// box's corners off, so that a round glow is held to an octagon.
struct InkBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int sum0 = 0, sum1 = 0, diff0 = 0, diff1 = 0;
};

// The ink of a picture under one kind of draw: its box, and for a picture
// whose box is not mostly ink (a ring, a burst of rays), how many ink texels
// every rectangle from the corner holds, so that a run of screen pixels whose
// samples reach no ink can be passed over at the cost of four look-ups. The
// counts take the picture with a border of one texel without ink all round,
// so that a footprint reaching one texel past an edge needs no clamp.
// With the counts come each row's runs of ink, for draws whose every screen
// row samples one row of the picture (unturned ones): there the pixels whose
// samples reach ink are solved exactly, run by run, instead of looked up in
// groups. Nearest sampling reaches texel column x from row y; bilinear the
// columns x0 and x0 + 1 (clamped) of rows y0 and y0 + 1 (clamped), and its
// runs are kept by x0 (-1 to w - 1) for each y0 (-1 to h - 1).
struct InkRuns {
  std::vector<std::int32_t> runs;   // half-open [first, end) pairs, row after row
  std::vector<std::uint32_t> rows;  // row r's pairs from rows[r] to rows[r + 1]
};

struct InkMap {
  InkBox box;
  int w = 0, h = 0;
  // (w + 3) x (h + 3); empty where the box is mostly ink. Kept modulo 2^16,
  // which halves what the look-ups pull into the cache: counts are kept for
  // pictures of at most 2^16 texels whose ink fills at most two thirds of
  // them, so every rectangle's count is below 2^16 and comes out exact.
  std::vector<std::uint16_t> counts;
  InkRuns nearest, bilinear;  // empty with the counts
  std::size_t Stride() const { return static_cast<std::size_t>(w) + 3; }
  // The ink texels in columns x0..x1 and rows y0..y1 (inclusive; -1 to w and
  // -1 to h).
  std::uint16_t Count(i64 x0, i64 y0, i64 x1, i64 y1) const {
    const std::size_t stride = Stride();
    const std::uint16_t* top = counts.data() + static_cast<std::size_t>(y0 + 1) * stride + 1;
    const std::uint16_t* bottom = counts.data() + static_cast<std::size_t>(y1 + 2) * stride + 1;
    return static_cast<std::uint16_t>(bottom[x1 + 1] - bottom[x0] - top[x1 + 1] + top[x0]);
  }
};

// Which texels count as ink. A transparent draw's texels whose premultiplied
// word is 0 change no screen pixel in any mode; in add and subtract modes
// neither does any texel whose colour is black, its alpha whatever it is, nor
// an opaque draw's black texels (premultiplied, its colour is the texel's).
enum InkKind { InkWord, InkColour, InkOpaqueColour, kInkKinds };

// A handle shows a rectangle of shared pixels: cells and sub-images share their
// parent's pixels and keep them alive after the parent's handle is released.
struct Picture {
  std::shared_ptr<Pixels> px;
  int x = 0, y = 0, w = 0, h = 0;
  // Worked out on the first draw that needs it, and again after the pixels
  // change; a recorded draw keeps the map it was set up with.
  std::shared_ptr<const InkMap> ink[kInkKinds];
  unsigned inkEdits[kInkKinds] = {};
};

// A new handle on a rectangle of the pixels.
int AddPicture(std::shared_ptr<Pixels> px, int x, int y, int w, int h);
// The picture of a live handle; null for -1, 0, a released handle and a
// picture that failed to decode.
Picture* Find(int handle);
// Find, with the pixels decoded, for what reads or writes them.
Picture* FindPixels(int handle);
// The handle freed (one whose picture failed to decode too); false where it
// was not a live handle.
bool ReleasePicture(int handle);
// The last handle given out, 0 before the first.
int LastHandle();
// Every kept, queued and prepared picture dropped; live handles keep theirs.
void ForgetDecodedPictures();
// Every handle released and every kept, queued and prepared picture dropped.
void ReleaseAllPictures();

// The file's pixels, to be decoded when first needed (ahead, once frames
// have begun); null, reported, where the file cannot be read as a picture.
std::shared_ptr<Pixels> ReadPicture(const char* path);
// The file's pixels decoded now; null, unreported, where it gives none, with
// the size of a picture refused for its size alone in *tooLarge (when given).
std::shared_ptr<Pixels> ReadWholePicture(const char* path, PictureSize* tooLarge = nullptr);
// Queues the decoding of pixels still held as their file's bytes.
void DecodeAhead(const std::shared_ptr<Pixels>& px);
// Reads the file ahead of its load, in spare time, and decodes it on a worker.
void PrepareFile(const char* path);

// Pixels of a blank picture: black, opaque or (useAlpha) transparent.
std::shared_ptr<Pixels> MakeBlankPixels(int w, int h, int useAlpha);
// The premultiplied copy worked out again after the straight pixels change.
void BuildPremultiplied(Pixels* p);

// The picture's ink map of that kind, made on its first use and again after
// its pixels change.
const std::shared_ptr<const InkMap>& InkOf(Picture& pic, InkKind kind);

}  // namespace kit::pictures
