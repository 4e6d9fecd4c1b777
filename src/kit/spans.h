// The renderer's vector loops over a row of pixels as the renderer calls them
// (draw_spans.h holds the loops themselves).
#pragma once

#include <cstdint>

namespace kit::spans {

// What the current blend and brightness do to a premultiplied source pixel.
struct Mod {
  std::uint32_t r = 255, g = 255, b = 255, p = 255;
  bool bright = false;  // brightness is not (255, 255, 255)
  bool scaleP = false;  // the blend parameter scales the source (modes 1-3, p < 255)
  bool operator==(const Mod&) const = default;
};

// A picture as the inner loops read it.
struct Source {
  const std::uint32_t* pixels = nullptr;  // the picture's top-left pixel
  int stride = 0, w = 0, h = 0;
  bool opaque = true;  // every sample counts as alpha 255
  bool clean = true;   // and its top byte is 0, so rows may be copied as they are
  bool operator==(const Source&) const = default;
};

// How the bilinear spans fetch a group's texels: two loads for each pixel's
// pair of rows (any draw), or by permutes from one block of 4 x 4 texels
// (BlockSpansFit), from 32 texels of each of two rows (RowSpansFit) or from one
// block of 8 x 8 texels, or of 8 x 4 or 4 x 8 where the lanes step less than
// two texels down or across (WideBlockSpansFit, WideBlockShape).
enum class Gather { Pairs, Blocks, Rows, WideBlocks, FlatBlocks, TallBlocks };

// Draws n pixels from dst on, sampling at (u, v) + i (du, dv) in 16.16 texels.
using SpanFn = void (*)(std::uint32_t* dst, int n, const Source& src, std::int64_t u,
                        std::int64_t v, std::int64_t du, std::int64_t dv, const Mod& m);

// One span of a draw: n pixels from dst on, sampling from (u, v) on.
struct SpanJob {
  std::uint32_t* dst;
  int n;
  std::int64_t u, v;
};

// Draws the spans of one draw, all with the steps (du, dv).
using SpansFn = void (*)(const SpanJob* jobs, int count, const Source& src, std::int64_t du,
                         std::int64_t dv, const Mod& m);

// The rows of a picture weighed across at each screen column of one unturned
// draw whose columns sample the same points on every row (WeighedSpans):
// kept for two picture rows at a time, rows of even number in slot 0 and odd
// in slot 1, each for the screen columns from first to end (half-open).
// Four 16-bit channels a column, the columns in the screen's order. Good for
// one draw only: row -1 in both slots starts afresh.
struct WeighedRows {
  static constexpr int kColumns = 640;  // the screen's width
  const std::uint32_t* screen = nullptr;  // the screen's first pixel: a span's column follows
  int row[2] = {-1, -1};
  int first[2] = {0, 0}, end[2] = {0, 0};
  // Sixteen columns more than the screen: a group of 16 is weighed whole.
  alignas(64) std::uint16_t channels[2][(kColumns + 16) * 4];
};

// Draws the spans of one such draw (steps (du, 0), the spans' columns taken
// from their screen pixels), weighing the picture's rows across into `rows`
// where they are not kept there yet.
using WeighedFn = void (*)(const SpanJob* jobs, int count, const Source& src, std::int64_t du,
                           const Mod& m, WeighedRows& rows);

// Blends n premultiplied source pixels (with alpha 255 where the draw is
// opaque) onto n screen pixels.
using RunFn = void (*)(std::uint32_t* dst, const std::uint32_t* src, int n, const Mod& m);

// The eight-pixel bilinear span for a blend (draw_avx2.cpp); call only where
// the processor has AVX2. Null where the library was built without it.
SpanFn BilinearSpanAvx2(int mode, bool modulated, bool opaque);
// The same sixteen pixels wide (draw_avx512.cpp), where the processor has
// AVX-512 (F and BW), fetching texels as `gather` says.
SpanFn BilinearSpanAvx512(int mode, bool modulated, bool opaque, Gather gather);
// The same for the spans of a draw at once.
SpansFn BilinearSpansAvx512(int mode, bool modulated, bool opaque, Gather gather);
// The same for draws whose rows are weighed once (WeighedRows), where the
// processor has AVX-512 and the draw RowSpansFit; null without it.
WeighedFn WeighedSpansAvx512(int mode, bool modulated, bool opaque);
// A run of pixels blended sixteen at a time (draw_avx512.cpp), where the
// processor has AVX-512; null where the library was built without it.
RunFn BlendRunAvx512(int mode, bool modulated, bool opaque);

}  // namespace kit::spans
