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
// A run of pixels blended sixteen at a time (draw_avx512.cpp), where the
// processor has AVX-512; null where the library was built without it.
RunFn BlendRunAvx512(int mode, bool modulated, bool opaque);

}  // namespace kit::spans
