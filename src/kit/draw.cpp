// The software renderer: blending and every drawing call (the pictures it
// draws are kept by pictures.cpp).
//
// Every draw maps screen pixel centres back into the picture (an affine map in
// 16.16 fixed point) and works row by row on the span of pixels whose centres
// fall inside the picture, the screen and, for quads, the triangle. The spans
// are solved exactly from the same fixed-point numbers that the inner loop
// steps, so the inner loop needs no bounds test and a draw costs what it covers
// on the screen, whatever the picture's size or scale.
//
// Pixels are blended in premultiplied form; docs/kit.md gives the formulas.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "archive/asset_file.h"
#include "kit/draw_spans.h"
#include "kit/kit.h"
#include "kit/kit_core.h"
#include "kit/kit_internal.h"
#include "kit/kit_test.h"
#include "kit/pictures.h"
#include "kit/switches.h"
#include "kit/work_ahead.h"

namespace {

using u32 = std::uint32_t;
using i64 = std::int64_t;
using kit::detail::TraceArg;

constexpr int kW = kScreenWidth;
constexpr int kH = kScreenHeight;
constexpr i64 kOne = 65536;  // 1.0 in 16.16
// Coordinates beyond this are clamped, so that no setup product can overflow.
constexpr i64 kCoordLimit = i64{1} << 20;

using kit::detail::Result;

// ---- The screen and the draw state ------------------------------------------------

using kit::pictures::AddPicture;
using kit::pictures::DecodeAhead;
using kit::pictures::Div255;
using kit::pictures::Div255x2;
using kit::pictures::Find;
using kit::pictures::FindPixels;
using kit::pictures::InkBox;
using kit::pictures::InkKind;
using kit::pictures::InkMap;
using kit::pictures::InkOf;
using kit::pictures::InkRuns;
using kit::pictures::Picture;
using kit::pictures::PixelBuffer;
using kit::pictures::Pixels;
using kit::pictures::ReadPicture;
using enum kit::pictures::InkKind;

u32 g_screen[kW * kH];

struct DrawState {
  int blend = 0;
  int param = 255;
  int r = 255, g = 255, b = 255;
  int filter = 0;
};
DrawState g_state;

bool g_clipToInk = true;

// ---- Blending -------------------------------------------------------------------

Mod CurrentMod() {
  Mod m;
  m.r = static_cast<u32>(g_state.r);
  m.g = static_cast<u32>(g_state.g);
  m.b = static_cast<u32>(g_state.b);
  m.p = static_cast<u32>(g_state.param);
  m.bright = !(m.r == 255 && m.g == 255 && m.b == 255);
  m.scaleP = g_state.blend >= 1 && g_state.blend <= 3 && m.p != 255;
  return m;
}

// A blend that can leave no trace: alpha, add or subtract at parameter 0.
bool DrawsNothing() { return g_state.blend >= 1 && g_state.blend <= 3 && g_state.param == 0; }

inline u32 Modulate(u32 s, const Mod& m) {
  if (m.bright) {
    u32 r = Div255((s >> 16 & 0xFF) * m.r);
    u32 g = Div255((s >> 8 & 0xFF) * m.g);
    u32 b = Div255((s & 0xFF) * m.b);
    s = (s & 0xFF000000u) | (r << 16) | (g << 8) | b;
  }
  if (m.scaleP) {
    u32 rb = Div255x2((s & 0x00FF00FFu) * m.p);
    u32 ag = Div255x2((s >> 8 & 0x00FF00FFu) * m.p);
    s = (ag << 8) | rb;
  }
  return s;
}

// d: the screen pixel 0x00RRGGBB; s: the modulated premultiplied source.
template <int Mode>
inline u32 BlendPixel(u32 d, u32 s) {
  u32 a = s >> 24;
  if constexpr (Mode <= 1) {  // none and alpha: over
    if (a == 255) return s & 0x00FFFFFFu;
    u32 inv = 255 - a;
    u32 rb = (s & 0x00FF00FFu) + Div255x2((d & 0x00FF00FFu) * inv);
    u32 g = (s >> 8 & 0xFF) + Div255((d >> 8 & 0xFF) * inv);
    return rb | (g << 8);
  } else if constexpr (Mode == 2) {  // add, saturating
    u32 rb = (d & 0x00FF00FFu) + (s & 0x00FF00FFu);
    u32 over = rb & 0x01000100u;
    rb = (rb | (over - (over >> 8))) & 0x00FF00FFu;
    u32 g = std::min<u32>(255, (d >> 8 & 0xFF) + (s >> 8 & 0xFF));
    return rb | (g << 8);
  } else if constexpr (Mode == 3) {  // subtract, floored at 0
    u32 rb = ((d & 0x00FF00FFu) | 0x01000100u) - (s & 0x00FF00FFu);
    u32 keep = rb & 0x01000100u;
    rb &= (keep - (keep >> 8)) & 0x00FF00FFu;
    u32 dg = d >> 8 & 0xFF, sg = s >> 8 & 0xFF;
    u32 g = dg > sg ? dg - sg : 0;
    return rb | (g << 8);
  } else {  // multiply: screen x source / 256, faded by the source's alpha
    u32 inv = 255 - a;
    u32 out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      u32 dc = d >> shift & 0xFF, sc = s >> shift & 0xFF;
      out |= (((dc * sc) >> 8) + Div255(dc * inv)) << shift;
    }
    return out;
  }
}

// ---- Spans ------------------------------------------------------------------------

Source SourceOf(const Picture& pic, int transparent) {
  Source s;
  const Pixels& px = *pic.px;
  bool hasAlpha = !px.pm.empty();
  bool useAlpha = transparent != 0 && hasAlpha;
  const PixelBuffer& v = useAlpha ? px.pm : px.straight;
  s.pixels = v.data() + static_cast<std::size_t>(pic.y) * px.w + pic.x;
  s.stride = px.w;
  s.w = pic.w;
  s.h = pic.h;
  s.opaque = !useAlpha;
  s.clean = !hasAlpha;
  return s;
}

kit::test::DrawLoops g_loops = kit::test::DrawLoops::Widest;

inline u32 Lerp(u32 a, u32 b, u32 f) {
  u32 rb = ((a & 0x00FF00FFu) * (256 - f) + (b & 0x00FF00FFu) * f) >> 8 & 0x00FF00FFu;
  u32 ag = ((a >> 8 & 0x00FF00FFu) * (256 - f) + (b >> 8 & 0x00FF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}

// Bilinear sample at (u, v) - 0.5 with the edge texels repeated: each row's
// pair weighed by fx, then the two rows by fy, every step rounded down.
inline u32 Bilinear(const Source& src, i64 u, i64 v) {
  i64 su = u - kOne / 2, sv = v - kOne / 2;
  i64 x0 = su >> 16, y0 = sv >> 16;
  u32 fx = static_cast<u32>(su >> 8) & 0xFF, fy = static_cast<u32>(sv >> 8) & 0xFF;
  i64 xa = std::max<i64>(x0, 0), xb = std::min<i64>(x0 + 1, src.w - 1);
  i64 ya = std::max<i64>(y0, 0), yb = std::min<i64>(y0 + 1, src.h - 1);
  const u32* ra = src.pixels + ya * src.stride;
  const u32* rb = src.pixels + yb * src.stride;
  return Lerp(Lerp(ra[xa], ra[xb], fx), Lerp(rb[xa], rb[xb], fx), fy);
}

// One pixel at a time: the reference for the vector loops.
template <int Filter>
struct PlainSpans {
  template <int Mode, bool Modulated, bool Opaque>
  static void Run(u32* dst, int n, const Source& src, i64 u, i64 v, i64 du, i64 dv, const Mod& m) {
    for (int i = 0; i < n; ++i, u += du, v += dv) {
      u32 s = Filter ? Bilinear(src, u, v) : src.pixels[(v >> 16) * src.stride + (u >> 16)];
      if constexpr (Opaque) {
        s |= 0xFF000000u;
      } else {
        if ((s >> 24) == 0) continue;  // premultiplied: nothing to add
      }
      if constexpr (Modulated) s = Modulate(s, m);
      dst[i] = BlendPixel<Mode>(dst[i], s);
    }
  }
};

// Blends a run of source pixels (premultiplied; with Opaque their alpha counts
// as 255) onto the screen.
template <int Mode, bool Modulated, bool Opaque>
void BlendRun(u32* dst, const u32* src, int n, const Mod& m) {
  int i = 0;
#ifdef __SSE2__
  const Blend<Sse2, Mode, Modulated, Opaque> blend(m);
  for (; i + 4 <= n; i += 4) {
    const __m128i s = Sse2::Load(src + i);
    if (!blend.Skips(s)) Sse2::Store(dst + i, blend(Sse2::Load(dst + i), s));
  }
#endif
  for (; i < n; ++i) {
    u32 s = src[i];
    if constexpr (Opaque) {
      s |= 0xFF000000u;
    } else {
      if ((s >> 24) == 0) continue;
    }
    if constexpr (Modulated) s = Modulate(s, m);
    dst[i] = BlendPixel<Mode>(dst[i], s);
  }
}

// Nearest samples four at a time into buf. The texel index
// (v >> 16) * stride + (u >> 16) comes from one multiply-add of 16-bit halves,
// which holds while pictures stay below 32768 pixels a side and the steps are
// moderate. Returns how many it took.
inline int GatherNearest(const Source& src, i64 u, i64 v, i64 du, i64 dv, int k, u32* buf) {
#ifdef __SSE2__
  constexpr i64 kMaxStep = i64{1} << 26;
  if (src.stride >= 32768 || src.h >= 32768 || du > kMaxStep || du < -kMaxStep ||
      dv > kMaxStep || dv < -kMaxStep)
    return 0;
  __m128i uu = Sse2::Lanes(u, du), vv = Sse2::Lanes(v, dv);
  const __m128i uStep = Sse2::Set32(static_cast<int>(4 * du));
  const __m128i vStep = Sse2::Set32(static_cast<int>(4 * dv));
  const __m128i rowColumn = Sse2::Set32(src.stride << 16 | 1);
  const __m128i highHalves = Sse2::Set32(static_cast<int>(0xFFFF0000u));
  alignas(16) std::int32_t idx[4];
  int i = 0;
  for (; i + 4 <= k; i += 4) {
    const __m128i whole = Sse2::Or(Sse2::And(vv, highHalves), Sse2::Srl32<16>(uu));
    Sse2::Store(idx, Sse2::Madd16(whole, rowColumn));
    uu = Sse2::Add32(uu, uStep);
    vv = Sse2::Add32(vv, vStep);
    buf[i] = src.pixels[idx[0]];
    buf[i + 1] = src.pixels[idx[1]];
    buf[i + 2] = src.pixels[idx[2]];
    buf[i + 3] = src.pixels[idx[3]];
  }
  return i;
#else
  return 0;
#endif
}

// Nearest samples blended onto the screen, sixteen pixels at a time where
// `Wide` (the processor has AVX-512), else four.
template <bool Wide>
struct NearestSpans {
  template <int Mode, bool Modulated, bool Opaque>
  static void BlendRunOf(u32* dst, const u32* src, int n, const Mod& m) {
    if constexpr (Wide) {
      static const kit::spans::RunFn wide = kit::spans::BlendRunAvx512(Mode, Modulated, Opaque);
      wide(dst, src, n, m);
    } else {
      BlendRun<Mode, Modulated, Opaque>(dst, src, n, m);
    }
  }

  template <int Mode, bool Modulated, bool Opaque>
  static void Run(u32* dst, int n, const Source& src, i64 u, i64 v, i64 du, i64 dv, const Mod& m) {
    if (du == kOne && dv == 0) {  // an unscaled row: blend straight from it
      const u32* row = src.pixels + (v >> 16) * src.stride + (u >> 16);
      if (Mode == 0 && !Modulated && Opaque && src.clean) {
        std::memcpy(dst, row, static_cast<std::size_t>(n) * sizeof(u32));
      } else {
        BlendRunOf<Mode, Modulated, Opaque>(dst, row, n, m);
      }
      return;
    }
    constexpr int kChunk = 64;
    alignas(16) u32 buf[kChunk];
    while (n > 0) {
      int k = std::min(n, kChunk);
      int i = GatherNearest(src, u, v, du, dv, k, buf);
      u += i * du;
      v += i * dv;
      for (; i < k; ++i, u += du, v += dv) buf[i] = src.pixels[(v >> 16) * src.stride + (u >> 16)];
      BlendRunOf<Mode, Modulated, Opaque>(dst, buf, k, m);
      dst += k;
      n -= k;
    }
  }
};

// Asked once: the answers do not change while the program runs.
bool HasAvx2() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
#else
  return false;
#endif
}

bool HasAvx512() {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
  return has;
#else
  return false;
#endif
}

// A draw's span, and where the processor has them, the same loops taking all
// the draw's spans at once.
struct SpanFns {
  SpanFn one = nullptr;
  kit::spans::SpansFn many = nullptr;
  kit::spans::WeighedFn weighed = nullptr;  // with many, for draws whose rows sample alike (RasterBand)
  kit::spans::RunFn addKept = nullptr;      // for bilinear adding draws: adds kept samples (RepeatedDraws)
  bool operator==(const SpanFns&) const = default;
};

// Off, no draw's samples are kept (kit::test::KeepRepeatedDraws).
bool g_keepRepeats = true;

SpanFns PickSpanFor(const Source& src, int filter, i64 du, i64 dv, const Mod& mod);

// The span for a draw with the current blend: the widest vector loops the
// processor and the draw allow.
SpanFns PickSpan(const Source& src, int filter, i64 du, i64 dv, const Mod& mod) {
  using kit::test::DrawLoops;
  SpanFns fns = PickSpanFor(src, filter, du, dv, mod);
  // Only bilinear samples cost several times the add that replaces them
  // (RepeatedDraws).
  if (filter && g_state.blend == 2 && g_keepRepeats && g_loops != DrawLoops::Plain) {
    const bool wide = g_loops == DrawLoops::Widest && HasAvx512() && kit::spans::BlendRunAvx512(2, false, true);
    fns.addKept = wide ? &NearestSpans<true>::BlendRunOf<2, false, true> : &BlendRun<2, false, true>;
  }
  return fns;
}

SpanFns PickSpanFor(const Source& src, int filter, i64 du, i64 dv, const Mod& mod) {
  using kit::test::DrawLoops;
  const int mode = g_state.blend;
  const bool modulated = mod.bright || mod.scaleP;
  if (g_loops == DrawLoops::Plain)
    return {filter ? Pick<PlainSpans<1>>(mode, modulated, src.opaque)
                   : Pick<PlainSpans<0>>(mode, modulated, src.opaque)};
  if (!filter) {
    return {g_loops == DrawLoops::Widest && HasAvx512() && kit::spans::BlendRunAvx512(0, false, false)
                ? Pick<NearestSpans<true>>(mode, modulated, src.opaque)
                : Pick<NearestSpans<false>>(mode, modulated, src.opaque)};
  }
#ifdef __SSE2__
  if (BilinearSpansFit(src, du, dv)) {
    if (g_loops == DrawLoops::Widest && HasAvx512()) {
      const Gather gather = RowSpansFit(src, du, dv)         ? Gather::Rows
                            : BlockSpansFit(src, du, dv, 16)  ? Gather::Blocks
                            : WideBlockSpansFit(src, du, dv) ? WideBlockShape(du, dv)
                                                              : Gather::Pairs;
      if (SpanFn span = kit::spans::BilinearSpanAvx512(mode, modulated, src.opaque, gather)) {
        return {span, kit::spans::BilinearSpansAvx512(mode, modulated, src.opaque, gather),
                gather == Gather::Rows ? kit::spans::WeighedSpansAvx512(mode, modulated, src.opaque) : nullptr};
      }
    }
    if (g_loops != DrawLoops::FourWide && HasAvx2()) {
      if (SpanFn span = kit::spans::BilinearSpanAvx2(mode, modulated, src.opaque)) return {span};
    }
    return {Pick<BilinearSpans<Sse2, Gather::Pairs>>(mode, modulated, src.opaque)};
  }
#endif
  return {Pick<PlainSpans<1>>(mode, modulated, src.opaque)};
}

// One colour over a run of pixels; s is already modulated.
template <int Mode>
void Fill(u32* dst, int n, u32 s) {
  constexpr int kChunk = 64;
  alignas(16) u32 run[kChunk];
  std::fill(run, run + std::min(n, kChunk), s);
  for (int i = 0; i < n; i += kChunk)
    BlendRun<Mode, false, false>(dst + i, run, std::min(kChunk, n - i), Mod{});
}

using FillFn = void (*)(u32*, int, u32);

FillFn PickFill(int mode) {
  static constexpr FillFn kFills[5] = {&Fill<0>, &Fill<1>, &Fill<2>, &Fill<3>, &Fill<4>};
  return kFills[std::clamp(mode, 0, 4)];
}

// ---- Geometry -------------------------------------------------------------------------

i64 FloorDiv(i64 a, i64 b) {  // b > 0
  i64 q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
i64 CeilDiv(i64 a, i64 b) { return -FloorDiv(-a, b); }

i64 ClampCoord(i64 c) { return std::clamp(c, -kCoordLimit, kCoordLimit); }

// Screen to picture, 16.16: u(X, Y) = u0 + (X - ox) du.x + (Y - oy) du.y at pixel
// centres, likewise v.
struct Map {
  i64 ox = 0, oy = 0;
  i64 u0 = 0, v0 = 0;
  i64 dux = 0, duy = 0, dvx = 0, dvy = 0;
  bool operator==(const Map&) const = default;
};

struct Rect {
  i64 x0 = 0, y0 = 0, x1 = kW, y1 = kH;  // half-open
};

// Inlined even where the sanitizer build's optimisation would call it: every
// recorded draw and every band of its replay takes two.
[[gnu::always_inline]] inline Rect Intersect(Rect a, Rect b) {
  a.x0 = std::max(a.x0, b.x0);
  a.y0 = std::max(a.y0, b.y0);
  a.x1 = std::min(a.x1, b.x1);
  a.y1 = std::min(a.y1, b.y1);
  return a;
}

// Edges of a triangle in 1/16 pixel units, in the winding that makes its
// inside positive. Pixels on an edge belong to the triangle only on a top or
// left edge, so that two triangles sharing an edge never both draw a pixel.
struct Triangle {
  i64 x[3], y[3];
};
constexpr i64 kSub = 16;

bool MakeTriangle(i64 ax, i64 ay, i64 bx, i64 by, i64 cx, i64 cy, Triangle* t) {
  i64 area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  if (area == 0) return false;
  if (area < 0) {
    std::swap(bx, cx);
    std::swap(by, cy);
  }
  *t = Triangle{{ax, bx, cx}, {ay, by, cy}};
  return true;
}

// Narrows [lo, hi] to the pixels of row Y inside the triangle.
bool TriangleRow(const Triangle& t, i64 row, i64* lo, i64* hi) {
  i64 yc = row * kSub + kSub / 2;
  for (int e = 0; e < 3; ++e) {
    i64 ax = t.x[e], ay = t.y[e], bx = t.x[(e + 1) % 3], by = t.y[(e + 1) % 3];
    i64 dx = bx - ax, dy = by - ay;
    i64 need = (dy < 0 || (dy == 0 && dx > 0)) ? 0 : 1;  // top-left edges keep their pixels
    // inside: dx (yc - ay) - dy (xc - ax) >= need, with xc = 16 X + 8
    i64 c = dx * (yc - ay) + dy * ax - need;
    if (dy > 0) {
      *hi = std::min(*hi, FloorDiv(c - dy * (kSub / 2), dy * kSub));
    } else if (dy < 0) {
      *lo = std::max(*lo, CeilDiv(-c + dy * (kSub / 2), -dy * kSub));
    } else if (c < 0) {
      return false;
    }
  }
  return *lo <= *hi;
}

// Bilinear sampling of an unscaled, unturned picture whose texel centres land
// on pixel centres gives back the texels themselves; nearest is that, faster.
int FilterFor(const Map& m, int filter) {
  bool whole = m.dux == kOne && m.dvy == kOne && m.duy == 0 && m.dvx == 0 &&
               ((m.u0 - kOne / 2) & 0xFFFF) == 0 && ((m.v0 - kOne / 2) & 0xFFFF) == 0;
  return whole ? 0 : filter;
}

// floor(n / d) for d > 0 as n moves by a fixed step each row: a quotient and a
// remainder carried from row to row, so the bounds of a draw's rows cost a few
// additions each instead of a division.
struct FloorTracker {
  i64 q = 0, r = 0, d = 1, qs = 0, rs = 0;
  void Init(i64 n, i64 divisor, i64 step) {
    d = divisor;
    q = FloorDiv(n, d);
    r = n - q * d;
    qs = FloorDiv(step, d);
    rs = step - qs * d;
  }
  void Next() {
    r += rs;
    const i64 carry = r >= d;  // without a branch: the carry comes and goes at random
    q += qs + carry;
    r -= d & -carry;
  }
};

// The columns x whose sample a + x step lies in [low, high], row after row as a
// moves by rowStep: exact, as the sample points the spans step through.
class AxisRows {
 public:
  AxisRows(i64 a, i64 step, i64 rowStep, i64 low, i64 high)
      : a_(a), rowStep_(rowStep), low_(low), high_(high), flat_(step == 0) {
    if (step > 0) {  // ceil((low - a) / step) .. floor((high - a) / step)
      first_.Init(low - a + step - 1, step, -rowStep);
      last_.Init(high - a, step, -rowStep);
    } else if (step < 0) {  // ceil((a - high) / -step) .. floor((a - low) / -step)
      first_.Init(a - high - step - 1, -step, rowStep);
      last_.Init(a - low, -step, rowStep);
    }
  }
  // Narrows [lo, hi] to this row's columns; false when none is left.
  bool Narrow(i64* lo, i64* hi) const {
    if (flat_) return a_ >= low_ && a_ <= high_ && *lo <= *hi;
    *lo = std::max(*lo, first_.q);
    *hi = std::min(*hi, last_.q);
    return *lo <= *hi;
  }
  void Next() {
    a_ += rowStep_;
    first_.Next();
    last_.Next();
  }

 private:
  i64 a_, rowStep_, low_, high_;
  bool flat_;
  FloorTracker first_, last_;
};

// The sample points (16.16, both ends included) a draw steps through; with
// `cut`, only those whose u + v and u - v lie in the ranges as well; with an
// ink map that counts, runs of pixels whose samples reach no ink are passed
// over (`reach`: half a texel where the draw samples bilinearly, else 0).
struct Samples {
  i64 u0 = 0, v0 = 0, u1 = -1, v1 = -1;
  bool cut = false;
  i64 sum0 = 0, sum1 = 0, diff0 = 0, diff1 = 0;
  std::shared_ptr<const InkMap> ink;
  i64 reach = 0;
  bool operator==(const Samples&) const = default;
};

// Which texels of the source can change the screen under the current blend;
// false where every one can (an opaque draw that covers or multiplies).
bool InkKindOf(const Source& src, InkKind* kind) {
  const bool adds = g_state.blend == 2 || g_state.blend == 3;
  if (src.opaque && !adds) return false;
  *kind = src.opaque ? InkOpaqueColour : adds ? InkColour : InkWord;
  return true;
}

// The sample points inside the picture, u in [0, w) and v in [0, h), that can
// change the screen: where they reach a texel of ink (InkKind), the texel
// itself with nearest sampling, with bilinear the 2 x 2 texels from half a
// texel up and left of the point, which the edges of the picture only pull
// inwards. Every other point samples texels that leave a pixel as it is.
Samples SamplesOf(Picture& pic, const Source& src, int filter) {
  Samples in;
  in.u1 = (i64{pic.w} << 16) - 1;
  in.v1 = (i64{pic.h} << 16) - 1;
  InkKind kind;
  if (!g_clipToInk || !InkKindOf(src, &kind)) return in;
  const std::shared_ptr<const InkMap>& map = InkOf(pic, kind);
  const InkBox& ink = map->box;
  if (ink.x0 >= ink.x1) return Samples{};
  const i64 reach = filter ? kOne / 2 : 0;  // the footprint's texels left or above
  in.u0 = std::max(in.u0, (i64{ink.x0} << 16) - reach);
  in.v0 = std::max(in.v0, (i64{ink.y0} << 16) - reach);
  in.u1 = std::min(in.u1, (i64{ink.x1} << 16) - 1 + reach);
  in.v1 = std::min(in.v1, (i64{ink.y1} << 16) - 1 + reach);
  // In texels, a texel (x, y) that nearest sampling reaches from (u, v) has
  // x + y in (u + v - 2, u + v] and x - y in (u - v - 1, u - v + 1); the 2 x 2
  // texels of bilinear sampling have x + y in (u + v - 3, u + v + 1] and x - y
  // in (u - v - 2, u - v + 2). So u + v must lie in [sum0, sum1 + 2) or
  // [sum0 - 1, sum1 + 3), and u - v in (diff0 - 1, diff1 + 1) or
  // (diff0 - 2, diff1 + 2).
  const i64 wide = filter ? kOne : 0;
  in.cut = true;
  in.sum0 = (i64{ink.sum0} << 16) - wide;
  in.sum1 = (i64{ink.sum1 + 2} << 16) - 1 + wide;
  in.diff0 = (i64{ink.diff0 - 1} << 16) + 1 - wide;
  in.diff1 = (i64{ink.diff1 + 1} << 16) - 1 + wide;
  if (!map->counts.empty()) {
    in.ink = map;
    in.reach = reach;
  }
  return in;
}

// ---- Bands ---------------------------------------------------------------------------
//
// With more than one render thread, a frame's draws are not done as they come:
// each is set up as before (sampling, blend, spans, ink clip, all from the state
// of the moment) and kept as a recorded operation, and the recorded operations
// are replayed when anything looks at the screen, in horizontal bands of rows
// on all the threads. Every band replays every operation in order on its own
// rows, and each row of a draw depends on nothing but that row, so every pixel
// sees the same blends in the same order as when drawing one call at a time.

// The texels an adding draw samples (RepeatedDraws): its pixels' number and
// edits; 0 for any other draw.
struct AddedTexels {
  std::uint64_t pixels = 0;
  unsigned edits = 0;
  bool operator==(const AddedTexels&) const = default;
};

// A picture draw, as Raster takes it.
struct RasterOp {
  Source src;
  Map m;
  Rect clip;
  Triangle tri;
  bool hasTri;
  SpanFns span;
  Mod mod;
  Samples in;
  AddedTexels added;
};

// A colour fill: a rectangle (r), a triangle (t) or a one-pixel line from
// (r.x0, r.y0) towards (r.x1, r.y1).
enum class FillShape { Rect, Triangle, Line };
struct FillOp {
  FillShape shape;
  Rect r;
  Triangle t;
  u32 s;
  FillFn fill;
};

// A coverage mask (text) over the screen rectangle r; its rows and its 256
// source pixels are kept in the recorder.
struct CoverageOp {
  Rect r;
  std::size_t coverage, source;
  int mode;
};

// The screen's pixels at a probe's indices, read between two draws; the rows
// the indices lie on, so that the bands they miss pass over it.
struct ProbeOp {
  kit::detail::ScreenProbe* probe;
  i64 y0, y1;
};

// Draws between BeginStackedDraws and EndStackedDraws: `covers` when a
// picture draw sets every pixel it reaches whatever was there (opaque,
// unblended, every pixel of its rows drawn), so that what lies beneath never
// shows. Fills and texts are kept in order among them; none of them covers.
struct StackedDraw {
  std::variant<RasterOp, FillOp, CoverageOp> op;
  bool covers;
};

// A stack's draws, kept in the recorder's `stacked` from `first` on.
struct StackOp {
  std::size_t first, count;
};

using RecordedOp = std::variant<RasterOp, FillOp, CoverageOp, ProbeOp, StackOp>;

// The recorded operations, in blocks of a fixed size that are kept once made.
// Draws that nobody looks at pile up for as long as the screen is neither
// cleared nor read (a test playing a spell frame after frame), and one growing
// array would be copied to new memory at each doubling; the blocks are filled
// in place and emptied, not given back, when the record is dropped.
class OpLog {
 public:
  // A new operation, value-initialised, to be filled in where it lies: the
  // block never moves it.
  template <class Op>
  Op& Emplace() {
    if (full_ == blocks_.size()) blocks_.emplace_back().reserve(kBlockOps);
    std::vector<RecordedOp>& block = blocks_[full_];
    Op& op = std::get<Op>(block.emplace_back(std::in_place_type<Op>));
    if (block.size() == kBlockOps) ++full_;
    return op;
  }
  template <class Op>
  void Add(const Op& op) {
    Emplace<Op>() = op;
  }
  bool Empty() const { return blocks_.empty() || blocks_.front().empty(); }
  void Clear() {
    for (std::vector<RecordedOp>& block : blocks_) {
      if (block.empty()) break;
      block.clear();
    }
    full_ = 0;
  }
  template <class Fn>
  void ForEach(Fn fn) const {
    for (const std::vector<RecordedOp>& block : blocks_) {
      if (block.empty()) break;
      for (const RecordedOp& op : block) fn(op);
    }
  }

 private:
  // About 40 KB a block: small enough for the allocator's size classes.
  static constexpr std::size_t kBlockOps = 40960 / sizeof(RecordedOp);
  static_assert(kBlockOps >= 64);
  std::vector<std::vector<RecordedOp>> blocks_;
  std::size_t full_ = 0;  // blocks filled to kBlockOps, before the one filling
};

struct Recorder {
  OpLog ops;
  std::vector<std::shared_ptr<const Pixels>> keep;  // pictures released before the replay
  std::vector<std::uint8_t> coverage;
  std::vector<u32> sources;
  std::vector<std::shared_ptr<kit::detail::ScreenProbe>> probes;  // read by the replay
  std::vector<StackedDraw> stacked;
};
Recorder g_recorder;
// Replays of recorded draws so far, for kit::test::ScreenReplays.
long long g_replays = 0;

// The render threads asked for: 0 until first needed, then the count from
// VORRENDAL_RENDER_THREADS (1 draws every call at once on the calling thread,
// the reference) or, without it, every core the process may run on.
int g_renderThreads = 0;

int RenderThreads() {
  if (g_renderThreads == 0) {
    int n = kit::switches::Current().renderThreads;
    if (n <= 0) {  // the cores this process may run on (taskset holds it to fewer)
      cpu_set_t cores;
      n = sched_getaffinity(0, sizeof cores, &cores) == 0
              ? CPU_COUNT(&cores)
              : static_cast<int>(std::thread::hardware_concurrency());
    }
    g_renderThreads = std::clamp(n, 1, kit::switches::kMostRenderThreads);
  }
  return g_renderThreads;
}

bool Banding() { return RenderThreads() > 1; }

// Out of line, as is drawing at once below: every draw is recorded through
// Raster, and under AddressSanitizer each call pays for its frame's locals,
// the kilobytes of a band's set-up included, were they inlined.
[[gnu::noinline]] void RasterBand(const RasterOp& op, const Rect& band);
void FillBand(const FillOp& op, const Rect& band);
void CoverageBand(const CoverageOp& op, const Rect& band);

AddedTexels AddedTexelsOf(const Pixels& px, const Triangle* tri, const SpanFns& span) {
  if (!span.addKept || tri) return {};
  return {px.id, px.edits};
}

[[gnu::noinline]] void RasterNow(const Source& src, const Map& m, const Rect& clip,
                                 const Triangle* tri, const SpanFns& span, const Mod& mod,
                                 const Samples& in, const AddedTexels& added) {
  RasterBand(RasterOp{src, m, clip, tri ? *tri : Triangle{}, tri != nullptr, span, mod, in, added}, Rect{});
}

// The draws of the open stack, not yet drawn or recorded, and their pictures.
struct PendingStack {
  bool open = false;
  std::vector<StackedDraw> draws;
  std::vector<std::shared_ptr<const Pixels>> keep;
};
PendingStack g_stack;
// Off, stacks are not opened (kit::test::StackDraws).
bool g_stacking = true;

void Stack(const std::shared_ptr<Pixels>& px, const Source& src, const Map& m, const Rect& clip,
           const Triangle* tri, const SpanFns& span, const Mod& mod, const Samples& in,
           const AddedTexels& added) {
  const Rect on = Intersect(clip, Rect{});
  if (on.y0 >= on.y1 || on.x0 >= on.x1 || in.u0 > in.u1 || in.v0 > in.v1) return;
  if (g_stack.keep.empty() || g_stack.keep.back() != px) g_stack.keep.push_back(px);
  const bool covers = g_state.blend == 0 && src.opaque && !in.ink;
  g_stack.draws.push_back(
      StackedDraw{RasterOp{src, m, clip, tri ? *tri : Triangle{}, tri != nullptr, span, mod, in, added}, covers});
}

// The pixels of a stack's band that later covering draws hide, a bit each.
// A stack replays in two passes. The first goes through the covering draws
// last first and notes the runs of each row that each is the last to cover
// (what no later one has covered yet). The second draws every draw in order,
// each on the pixels no later draw covers: a covering draw first gives back
// the runs it was the last to cover, which it alone of the rest may draw on.
constexpr int kCoverWords = (kW + 63) / 64;
struct Cover {
  struct Run {
    std::int32_t y, x0, x1;
  };
  std::uint64_t rows[kH][kCoverWords];
  bool measuring = false;  // the first pass, which visits the covering draws only
  std::vector<Run> runs;   // the first pass's, for each covering draw in turn

  // The first pixel from x to hi (at most hi + 1) whose bit is `set`.
  i64 Next(i64 y, i64 x, i64 hi, bool set) const {
    while (x <= hi) {
      const std::uint64_t word = (set ? rows[y][x >> 6] : ~rows[y][x >> 6]) >> (x & 63);
      if (word != 0) return std::min(hi + 1, x + std::countr_zero(word));
      x = (x | 63) + 1;
    }
    return hi + 1;
  }
  // Pixels lo..hi of row y no longer covered by a later draw.
  void Uncover(i64 y, i64 lo, i64 hi) {
    for (i64 x = lo; x <= hi;) {
      const i64 end = std::min(hi, x | 63);
      const int n = static_cast<int>(end - x + 1);
      const std::uint64_t bits = (n == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << n) - 1)) << (x & 63);
      rows[y][x >> 6] &= ~bits;
      x = end + 1;
    }
  }
  // Screen pixels lo..hi of row y, of the draw being replayed: measured, or
  // drawn (draw(a, b)) on each run that no later draw covers.
  template <class Draw>
  void Visit(i64 y, i64 lo, i64 hi, Draw&& draw) {
    if (measuring) return Measure(y, lo, hi);
    for (i64 x = Next(y, lo, hi, false); x <= hi;) {
      const i64 end = Next(y, x, hi, true);
      draw(x, end - 1);
      x = end > hi ? end : Next(y, end, hi, false);
    }
  }
  // Notes the runs of lo..hi that no later draw covers and covers lo..hi, a
  // word of 64 pixels at a time: most of a wipe's rows lie under tiles drawn
  // later, and a covered word costs a test and an or. A run that goes on into
  // the next word is one run, as it would be found pixel by pixel.
  void Measure(i64 y, i64 lo, i64 hi) {
    std::uint64_t* row = rows[y];
    const i64 first = lo >> 6, last = hi >> 6;
    const std::size_t before = runs.size();
    for (i64 w = first; w <= last; ++w) {
      std::uint64_t mask = ~std::uint64_t{0};
      if (w == first) mask &= ~std::uint64_t{0} << (lo & 63);
      if (w == last) mask &= ~std::uint64_t{0} >> (63 - (hi & 63));
      std::uint64_t fresh = mask & ~row[w];
      row[w] |= mask;
      while (fresh != 0) {
        const int start = std::countr_zero(fresh);
        const int length = std::countr_one(fresh >> start);
        const auto x0 = static_cast<std::int32_t>(w * 64 + start);
        const auto x1 = static_cast<std::int32_t>(x0 + length - 1);
        if (runs.size() > before && runs.back().x1 + 1 == x0) {
          runs.back().x1 = x1;
        } else {
          runs.push_back(Run{static_cast<std::int32_t>(y), x0, x1});
        }
        fresh = start + length == 64 ? 0 : fresh & (~std::uint64_t{0} << (start + length));
      }
    }
  }
};
// Set while a band of a stack replays on this thread.
thread_local Cover* t_cover = nullptr;

// A covering draw's runs, each pixels x0..x1 of its row.
void DrawRuns(const RasterOp& op, const Cover::Run* first, const Cover::Run* end);

// The rows of a stack's draws that lie in the band.
void StackBand(const StackedDraw* draws, std::size_t count, const Rect& band) {
  static thread_local std::unique_ptr<Cover> cover;
  static thread_local std::vector<std::size_t> firstRun;
  if (!cover) cover = std::make_unique<Cover>();
  const Rect rows = Intersect(band, Rect{});
  for (i64 y = rows.y0; y < rows.y1; ++y) std::fill(std::begin(cover->rows[y]), std::end(cover->rows[y]), 0);
  cover->runs.clear();
  firstRun.assign(count, 0);
  t_cover = cover.get();
  cover->measuring = true;
  for (std::size_t i = count; i-- > 0;) {
    firstRun[i] = cover->runs.size();
    if (draws[i].covers) RasterBand(std::get<RasterOp>(draws[i].op), band);
  }
  cover->measuring = false;
  std::size_t lastBlended = count;  // the last draw that does not cover, if any
  for (std::size_t i = 0; i < count; ++i) {
    if (!draws[i].covers) lastBlended = i;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!draws[i].covers) {
      // A fill or a text is drawn whole: a later covering draw still sets
      // every pixel of its own over it, and they are small beside the pictures.
      if (const auto* r = std::get_if<RasterOp>(&draws[i].op)) {
        RasterBand(*r, band);
      } else if (const auto* f = std::get_if<FillOp>(&draws[i].op)) {
        FillBand(*f, band);
      } else {
        CoverageBand(std::get<CoverageOp>(draws[i].op), band);
      }
      continue;
    }
    // A covering draw shows on its runs alone, and draws nothing but whole
    // spans of its rows (no ink to pass over): its spans are those runs.
    const std::size_t last = i == 0 ? cover->runs.size() : firstRun[i - 1];
    const Cover::Run* const runs = cover->runs.data();
    DrawRuns(std::get<RasterOp>(draws[i].op), runs + firstRun[i], runs + last);
    if (lastBlended != count && i < lastBlended) {
      for (std::size_t r = firstRun[i]; r < last; ++r) cover->Uncover(runs[r].y, runs[r].x0, runs[r].x1);
    }
  }
  t_cover = nullptr;
}

// Draws the open stack's draws so far, or records them as one operation.
void EmitStack() {
  if (g_stack.draws.empty()) return;
  if (!Banding()) {
    StackBand(g_stack.draws.data(), g_stack.draws.size(), Rect{});
    // The stack's texts kept their masks there, recorded for nothing else.
    g_recorder.coverage.clear();
    g_recorder.sources.clear();
  } else {
    const StackOp op{g_recorder.stacked.size(), g_stack.draws.size()};
    g_recorder.stacked.insert(g_recorder.stacked.end(), g_stack.draws.begin(), g_stack.draws.end());
    g_recorder.keep.insert(g_recorder.keep.end(), g_stack.keep.begin(), g_stack.keep.end());
    g_recorder.ops.Add(op);
  }
  g_stack.draws.clear();
  g_stack.keep.clear();
}

// Draws the picture through the map over the rows [clip.y0, clip.y1), on the
// pixels whose centres map to the sample points `in` (and inside the triangle,
// if any), or records that draw.
void RasterAsSetUp(const std::shared_ptr<Pixels>& px, const Source& src, const Map& m, const Rect& clip,
                   const Triangle* tri, const SpanFns& span, const Mod& mod, const Samples& in) {
  const AddedTexels added = AddedTexelsOf(*px, tri, span);
  if (g_stack.open) return Stack(px, src, m, clip, tri, span, mod, in, added);
  if (!Banding()) return RasterNow(src, m, clip, tri, span, mod, in, added);
  const Rect on = Intersect(clip, Rect{});
  if (on.y0 >= on.y1 || on.x0 >= on.x1 || in.u0 > in.u1 || in.v0 > in.v1) return;
  if (g_recorder.keep.empty() || g_recorder.keep.back() != px) g_recorder.keep.push_back(px);
  // Filled in where it lies: passed in, each field would be a temporary of
  // its own on the frame.
  RasterOp& op = g_recorder.ops.Emplace<RasterOp>();
  op.src = src;
  op.m = m;
  op.clip = clip;
  if (tri) op.tri = *tri;
  op.hasTri = tri != nullptr;
  op.span = span;
  op.mod = mod;
  op.in = in;
  op.added = added;
}

// ---- A picture multiplied over a copy of another, both the screen's size ----------
//
// The town multiplies its backdrop over its wallpaper every frame: two
// pictures of the screen's size drawn whole at the origin, the first copied
// over every pixel, the second multiplied onto that. What the pair leaves on
// the screen depends on nothing but the two draws as they were set up, so
// the product is worked out once, row by row with the draws' own loops, and
// copied for as long as neither draw changes (the pictures, their pixels,
// their loops, the brightness).

// A draw of a picture of the screen's size, whole and unscaled at the origin.
struct WholeDraw {
  std::shared_ptr<Pixels> px;  // held, so that no other picture can take its place
  Source src;
  unsigned edits = 0;
  SpanFn span = nullptr;
  Mod mod;
  bool operator==(const WholeDraw&) const = default;
};

bool IsWholeDraw(const Source& src, const Map& m, const Rect& clip, const Triangle* tri, const SpanFns& span,
                 const Samples& in) {
  return !tri && !span.many && src.w == kW && src.h == kH && m.ox == 0 && m.oy == 0 && m.u0 == kOne / 2 &&
         m.v0 == kOne / 2 && m.dux == kOne && m.dvy == kOne && m.duy == 0 && m.dvx == 0 && clip.x0 <= 0 &&
         clip.y0 <= 0 && clip.x1 >= kW && clip.y1 >= kH && !in.cut && !in.ink && in.u0 <= 0 && in.v0 <= 0 &&
         in.u1 >= (i64{kW} << 16) - 1 && in.v1 >= (i64{kH} << 16) - 1;
}

// A copy over the whole screen, not drawn yet: the draw after it may be the
// multiplied one, whose product then takes the place of both. Anything else
// that draws on the screen or looks at it draws it first; a frame dropped or
// cleared drops it.
struct PendingCopy {
  WholeDraw draw;
  Map m;
  Rect clip;
  SpanFns span;
  Samples in;
};
std::optional<PendingCopy> g_screenCopy;

struct Product {
  WholeDraw copy, multiplied;
  std::shared_ptr<Pixels> px;
};
Product g_product;

void ForgetScreenCopy() { g_screenCopy.reset(); }

void DrawScreenCopy() {
  if (!g_screenCopy) return;
  const PendingCopy c = *std::exchange(g_screenCopy, std::nullopt);
  RasterAsSetUp(c.draw.px, c.draw.src, c.m, c.clip, nullptr, c.span, c.draw.mod, c.in);
}

// The product of the copy and the multiplied draw over it, copied whole.
void DrawProduct(const WholeDraw& copy, const WholeDraw& multiplied, const Map& m, const Rect& clip,
                 const Samples& in) {
  if (!g_product.px || !(g_product.copy == copy) || !(g_product.multiplied == multiplied)) {
    auto px = std::make_shared<Pixels>();
    px->w = kW;
    px->h = kH;
    px->straight.Allocate(std::size_t{kW} * kH);
    std::fill(px->straight.begin(), px->straight.end(), 0u);
    for (int y = 0; y < kH; ++y) {
      u32* row = px->straight.data() + std::size_t{kW} * y;
      const i64 v = m.v0 + y * m.dvy;
      copy.span(row, kW, copy.src, m.u0, v, m.dux, m.dvx, copy.mod);
      multiplied.span(row, kW, multiplied.src, m.u0, v, m.dux, m.dvx, multiplied.mod);
    }
    g_product = Product{copy, multiplied, std::move(px)};
  }
  // The screen's words have a zero top byte: copied as an opaque picture.
  Picture pic;
  pic.px = g_product.px;
  pic.w = kW;
  pic.h = kH;
  const Source src = SourceOf(pic, 0);
  const int blend = std::exchange(g_state.blend, 0);
  const SpanFns span = PickSpan(src, 0, m.dux, m.dvx, Mod{});
  g_state.blend = blend;
  RasterAsSetUp(g_product.px, src, m, clip, nullptr, span, Mod{}, in);
}

void Raster(const std::shared_ptr<Pixels>& px, const Source& src, const Map& m, const Rect& clip,
            const Triangle* tri, const SpanFns& span, const Mod& mod, const Samples& in) {
  if (!g_stack.open && IsWholeDraw(src, m, clip, tri, span, in)) {
    WholeDraw draw{px, src, px->edits, span.one, mod};
    if (g_state.blend == 0 && src.opaque) {  // sets every pixel, whatever lay beneath
      DrawScreenCopy();
      g_screenCopy = PendingCopy{std::move(draw), m, clip, span, in};
      return;
    }
    if (g_state.blend == 4 && g_screenCopy) {
      const WholeDraw under = std::exchange(g_screenCopy, std::nullopt)->draw;
      return DrawProduct(under, draw, m, clip, in);
    }
  }
  DrawScreenCopy();
  RasterAsSetUp(px, src, m, clip, tri, span, mod, in);
}

// The spans of one draw in a band, handed to its loops a batch at a time
// where they take them so (SpanFns::many), else one by one.
class SpanBatch {
 public:
  // With `weighed`, the spans go to the draw's loop that keeps its rows
  // weighed across there (SpanFns::weighed).
  explicit SpanBatch(const RasterOp& op, kit::spans::WeighedRows* weighed = nullptr)
      : op_(op), weighed_(weighed) {}
  // Pixels dst to dst + n - 1, sampling from (u, v) on.
  void Draw(u32* dst, i64 n, i64 u, i64 v) {
    if (!op_.span.many) {
      op_.span.one(dst, static_cast<int>(n), op_.src, u, v, op_.m.dux, op_.m.dvx, op_.mod);
      return;
    }
    jobs_[count_++] = kit::spans::SpanJob{dst, static_cast<int>(n), u, v};
    if (count_ == kJobs) Flush();
  }
  void Flush() {
    if (count_ > 0) {
      if (weighed_) {
        op_.span.weighed(jobs_, count_, op_.src, op_.m.dux, op_.mod, *weighed_);
      } else {
        op_.span.many(jobs_, count_, op_.src, op_.m.dux, op_.m.dvx, op_.mod);
      }
    }
    count_ = 0;
  }

 private:
  static constexpr int kJobs = 64;
  const RasterOp& op_;
  kit::spans::WeighedRows* weighed_;
  kit::spans::SpanJob jobs_[kJobs];
  int count_ = 0;
};

// Handed to the wide loops a batch at a time: the runs of one draw are pixels
// of their own, as the spans of a row are.
void DrawRuns(const RasterOp& op, const Cover::Run* first, const Cover::Run* end) {
  const Map& m = op.m;
  SpanBatch batch(op);
  for (const Cover::Run* run = first; run != end; ++run) {
    const i64 x = run->x0 - m.ox;
    batch.Draw(g_screen + i64{run->y} * kW + run->x0, run->x1 - run->x0 + 1,
               m.u0 + (run->y - m.oy) * m.duy + x * m.dux, m.v0 + (run->y - m.oy) * m.dvy + x * m.dvx);
  }
  batch.Flush();
}

// Pixels lo..hi of a row (columns from the map's origin; samples from (ur, vr)
// on) in groups of kInkGroup: consecutive groups whose samples reach ink are
// drawn as one span, the others left out. The samples of a group lie on a
// segment, so the texels they reach lie in the box of its two ends' footprints.
// Every group of the row is looked up first, each into a bit of a mask,
// without a branch; the spans are then the runs of set bits. Deciding group
// by group instead costs a mispredicted branch wherever the row enters or
// leaves ink, which the rays and sparks of the heaviest frames do at random
// a few times a row. Solving a turned row's pixels exactly, as RunSpans does
// for unturned ones, costs a division for every picture row the row crosses
// and more for every run it meets: for the magnified sparks and orbs of the
// heaviest spells that is more than blending the groups' pixels that reach no
// ink.
constexpr int kInkGroup = 16;

void InkSpans(u32* row, i64 lo, i64 hi, i64 ur, i64 vr, const RasterOp& op, SpanBatch& batch) {
  const Map& m = op.m;
  const InkMap& ink = *op.in.ink;
  const i64 du = m.dux, dv = m.dvx;
  const i64 next = op.in.reach != 0;  // bilinear: the texel after as well
  // Whether the pixels from one whose footprint's corner is (u, v) over the
  // next k reach ink: their footprints lie in the box from (u, v) + low to
  // (u, v) + high, whose corners follow from the steps' signs (and, bilinear,
  // the texel after). The samples lie inside the picture, so that their
  // footprints reach at most one texel past its edges.
  struct Reach {
    i64 uLow, vLow, uHigh, vHigh;
  };
  auto reachOf = [&](i64 k) {
    const i64 uk = k * du, vk = k * dv;
    return Reach{std::min<i64>(uk, 0), std::min<i64>(vk, 0), std::max<i64>(uk, 0) + (next << 16),
                 std::max<i64>(vk, 0) + (next << 16)};
  };
  auto reaches = [&](i64 u, i64 v, const Reach& r) {
    return ink.Count((u + r.uLow) >> 16, (v + r.vLow) >> 16, (u + r.uHigh) >> 16,
                     (v + r.vHigh) >> 16) != 0;
  };
  const i64 uGroup = kInkGroup * du, vGroup = kInkGroup * dv;
  const i64 u0 = ur - op.in.reach + lo * du, v0 = vr - op.in.reach + lo * dv;
  const i64 groups = (hi - lo) / kInkGroup + 1;  // the last one up to hi
  const i64 whole = (hi - lo + 1) / kInkGroup;   // those of kInkGroup pixels: all, or all but the last
  // A whole group's footprints' box, stepping along with the groups.
  const Reach box = reachOf(kInkGroup - 1);
  i64 uLow = u0 + box.uLow, vLow = v0 + box.vLow, uHigh = u0 + box.uHigh, vHigh = v0 + box.vHigh;
  for (i64 first = 0; first < groups; first += 64) {
    const i64 count = std::min<i64>(64, groups - first), full = std::min(count, whole - first);
    std::uint64_t inked = 0;
    for (i64 g = 0; g < full; ++g) {
      inked |= std::uint64_t{ink.Count(uLow >> 16, vLow >> 16, uHigh >> 16, vHigh >> 16) != 0} << g;
      uLow += uGroup;
      vLow += vGroup;
      uHigh += uGroup;
      vHigh += vGroup;
    }
    if (full < count) {  // the row's last group, shorter
      const i64 a = lo + whole * kInkGroup;
      inked |= std::uint64_t{reaches(u0 + whole * uGroup, v0 + whole * vGroup, reachOf(hi - a))} << full;
    }
    while (inked != 0) {
      const int start = std::countr_zero(inked);
      const int end = start + std::countr_one(inked >> start);  // past the run
      const i64 x0 = lo + (first + start) * kInkGroup;
      const i64 x1 = std::min<i64>(lo + (first + end) * kInkGroup - 1, hi);
      batch.Draw(row + x0, x1 - x0 + 1, ur + x0 * du, vr + x0 * dv);
      inked &= end == 64 ? 0 : ~std::uint64_t{0} << end;
    }
  }
}

// Pixels lo..hi of a row that samples one row of the picture (dvx = 0): the
// pixels whose samples reach a run of ink are solved from the sample points,
// exactly, and drawn; runs a few pixels apart are drawn as one span, which
// costs less than a call.
constexpr i64 kRunJoin = 8;

// The pixel that starts or ends each run of keys of an unsheared draw's rows
// (RunSpans), worked out by a division the first time a row of the draw
// needs it: every row of the draw starts at the same sample point across,
// so that its runs' ends are the same pixels on every row. A stamp a key
// tells the current draw's from those of draws before.
struct KeyPixels {
  std::vector<i64> pixel;
  std::vector<std::uint32_t> stamp;
  std::uint32_t now = 0;
  // For a draw of keys -1 to `keys` - 2.
  void Start(std::size_t keys) {
    if (stamp.size() < keys) {
      stamp.resize(keys, 0);
      pixel.resize(keys);
    }
    if (++now == 0) {
      std::fill(stamp.begin(), stamp.end(), 0u);
      now = 1;
    }
  }
};
thread_local KeyPixels t_keyPixels;

void RunSpans(u32* row, i64 lo, i64 hi, i64 ur, i64 vr, const RasterOp& op, SpanBatch& batch,
              KeyPixels* keys) {
  const Map& m = op.m;
  const InkMap& ink = *op.in.ink;
  const bool bilinear = op.in.reach != 0;
  const InkRuns& runs = bilinear ? ink.bilinear : ink.nearest;
  // The row of runs: y0 + 1 for bilinear sampling (y0 from -1), else y.
  const i64 r = std::clamp<i64>(((vr - op.in.reach) >> 16) + bilinear, 0,
                                static_cast<i64>(runs.rows.size()) - 2);
  const std::int32_t* first = runs.runs.data() + 2 * std::size_t{runs.rows[r]};
  const std::int32_t* end = runs.runs.data() + 2 * std::size_t{runs.rows[r + 1]};
  // Pixel x's key, the column it is looked up by, is (t0 + x dux) >> 16.
  const i64 t0 = ur - op.in.reach, d = m.dux;
  if (d == 0) {
    const i64 key = t0 >> 16;
    for (const std::int32_t* p = first; p != end; p += 2) {
      if (key >= p[0] && key < p[1]) {
        batch.Draw(row + lo, hi - lo + 1, ur + lo * d, vr);
        return;
      }
    }
    return;
  }
  i64 start = 0, stop = -1;  // the span gathered so far, pixels start..stop
  auto flush = [&] {
    if (stop >= start)
      batch.Draw(row + start, stop - start + 1, ur + start * d, vr);
  };
  // Keys [a, b) are the sample points t0 + x d in [a << 16, b << 16): pixels
  // ceil((a << 16 - t0) / d) .. floor(((b << 16) - 1 - t0) / d) for d > 0,
  // the other way round for d < 0. Pixels come out left to right either way.
  // With `keys`: the pixel from which on keys are key or more (d > 0), or
  // below key (d < 0); so a run [a, b) is pixels T(a) .. T(b) - 1, or T(b) ..
  // T(a) - 1 (FloorDiv(N - 1, d) is CeilDiv(N, d) - 1, CeilDiv(N + 1, d) is
  // FloorDiv(N, d) + 1).
  auto pixelOf = [&](i64 key) {
    const std::size_t i = static_cast<std::size_t>(key + 1);
    if (keys->stamp[i] != keys->now) {
      keys->stamp[i] = keys->now;
      keys->pixel[i] = d > 0 ? CeilDiv((key << 16) - t0, d) : FloorDiv(t0 - (key << 16), -d) + 1;
    }
    return keys->pixel[i];
  };
  const i64 n = (end - first) / 2;
  for (i64 k = 0; k < n; ++k) {
    const std::int32_t* p = first + 2 * (d > 0 ? k : n - 1 - k);
    i64 x0, x1;
    if (keys) {
      x0 = pixelOf(d > 0 ? p[0] : p[1]);
      x1 = pixelOf(d > 0 ? p[1] : p[0]) - 1;
    } else {
      const i64 a = i64{p[0]} << 16, b = (i64{p[1]} << 16) - 1;
      x0 = d > 0 ? CeilDiv(a - t0, d) : CeilDiv(t0 - b, -d);
      x1 = d > 0 ? FloorDiv(b - t0, d) : FloorDiv(t0 - a, -d);
    }
    x0 = std::max(x0, lo);
    x1 = std::min(x1, hi);
    if (x0 > x1) continue;
    if (stop >= start && x0 - stop <= kRunJoin) {
      stop = x1;
    } else {
      flush();
      start = x0;
      stop = x1;
    }
  }
  flush();
}

// A render thread's rows weighed across, for the draw it is drawing.
static_assert(kit::spans::WeighedRows::kColumns == kW);
thread_local kit::spans::WeighedRows t_weighed;

// Whether a draw's rows are weighed across once and kept (SpanFns::weighed):
// unturned and unsheared, so that a screen column samples the same point
// across on every row, and magnified down, so that a picture row serves
// several screen rows.
bool WeighsRowsOnce(const RasterOp& op) {
  const Map& m = op.m;
  return op.span.weighed && m.dvx == 0 && m.duy == 0 && m.dvy < kOne && m.dvy > -kOne;
}

// Pixels lo..hi of a row (columns from the map's origin; samples from (ur, vr)
// on), by the ink runs or groups where the picture keeps them.
void DrawRowSpans(u32* row, i64 lo, i64 hi, i64 ur, i64 vr, const RasterOp& op, SpanBatch& batch,
                  KeyPixels* keys) {
  const Map& m = op.m;
  const Samples& in = op.in;
  if (in.ink && m.dvx == 0) return RunSpans(row, lo, hi, ur, vr, op, batch, keys);
  if (in.ink && hi - lo >= 2 * kInkGroup) return InkSpans(row, lo, hi, ur, vr, op, batch);
  batch.Draw(row + lo, hi - lo + 1, ur + lo * m.dux, vr + lo * m.dvx);
}

// Particles come in swarms: one picture added again and again at one scale,
// angle and tint, only moved by whole pixels (311's two hundred swirls are
// four such swarms a frame). Such draws sample the very same points at the
// same pixels from their origin, so that what they add is the same, whatever
// the screen beneath: a render thread keeps what a draw added, row by row from
// its origin, when it repeats the draw before it, and adds the kept samples
// for every further repeat, a saturating add of sixteen pixels in place of
// their sampling. What was added is the adding loop's own figure (drawn onto
// black, where nothing saturates), so that the screen comes out the same;
// the pixels a draw leaves out (no ink, dark texels, outside the picture)
// keep 0, which adds nothing. A kept row grows where a later repeat reaches
// past it (one clipped by the screen's edge before).
class RepeatedDraws {
 public:
  // Whether op repeats the draw before it on this thread: the same texels,
  // map but for its origin, blend, modulation and loops. (In bands, a thread
  // that replays one draw in the next band, its origin unchanged, does not
  // count it again.)
  bool Repeats(const RasterOp& op) {
    if (op.added.pixels == 0 || op.hasTri || !Worth(op)) {
      known_ = false;
      return false;
    }
    if (known_ && SameSamples(last_, op)) {
      if (op.m.ox != last_.m.ox || op.m.oy != last_.m.oy) {
        ++repeats_;
        // Draws that keep landing where nothing is kept yet (moved by
        // more than they cover) pay for the rows twice over: left to be
        // drawn as they come.
        if (repeats_ == kJudged && 2 * worked_ > added_) giveUp_ = true;
      }
      last_.m = op.m;
      return repeats_ >= kFirstKept && !giveUp_;
    }
    last_ = op;
    known_ = true;
    repeats_ = 0;
    worked_ = added_ = 0;
    giveUp_ = false;
    ++stamp_;  // every kept row is stale
    return false;
  }

  // Adds the kept samples of pixels lo..hi of the draw's row j (from its
  // origin) onto the screen's row (from the origin), working out first those
  // not kept; false where the row lies too far from the origin to keep.
  bool Add(const RasterOp& op, i64 j, i64 lo, i64 hi, i64 ur, i64 vr, u32* screen, KeyPixels* keys) {
    if (j < -kReach || j >= kReach || lo < -kReach || hi >= kReach) return false;
    if (rows_.empty()) rows_.resize(2 * kReach);
    Row& row = rows_[static_cast<std::size_t>(j + kReach)];
    if (row.stamp != stamp_) {
      row.stamp = stamp_;
      row.c0 = row.c1 = 0;
    }
    if (row.c0 == row.c1 || hi + 1 < row.c0 || lo > row.c1) {  // nothing kept that it meets
      row.px.assign(static_cast<std::size_t>(hi - lo + 1), 0u);
      WorkOut(op, row.px.data() - lo, lo, hi, ur, vr, keys);
      row.c0 = lo;
      row.c1 = hi + 1;
    } else if (lo < row.c0 || hi >= row.c1) {
      // Widened by the pixels past the kept ones: the draw's row covers
      // every pixel between any two it covers, so all of them lie in the
      // picture.
      const i64 c0 = std::min(lo, row.c0), c1 = std::max(hi + 1, row.c1);
      std::vector<u32> px(static_cast<std::size_t>(c1 - c0), 0u);
      std::copy(row.px.begin(), row.px.end(), px.begin() + (row.c0 - c0));
      if (c0 < row.c0) WorkOut(op, px.data() - c0, c0, row.c0 - 1, ur, vr, keys);
      if (c1 > row.c1) WorkOut(op, px.data() - c0, row.c1, c1 - 1, ur, vr, keys);
      row.px = std::move(px);
      row.c0 = c0;
      row.c1 = c1;
    }
    op.span.addKept(screen + lo, row.px.data() + (lo - row.c0), static_cast<int>(hi - lo + 1), Mod{});
    added_ += hi - lo + 1;
    return true;
  }

 private:
  // Rows weighed once (WeighsRowsOnce) cost hardly more than the add that
  // would replace them.
  static bool Worth(const RasterOp& op) { return !WeighsRowsOnce(op); }

  // Pixels a..b of a row (columns from the origin) worked out onto base,
  // which holds 0 there: what the draw adds to each.
  void WorkOut(const RasterOp& op, u32* base, i64 a, i64 b, i64 ur, i64 vr, KeyPixels* keys) {
    SpanBatch batch(op);
    DrawRowSpans(base, a, b, ur, vr, op, batch, keys);
    batch.Flush();
    worked_ += b - a + 1;
  }

  static bool SameSamples(const RasterOp& a, const RasterOp& b) {
    Map moved = b.m;  // b's map from a's origin
    moved.ox = a.m.ox;
    moved.oy = a.m.oy;
    return a.added == b.added && a.src == b.src && a.m == moved && a.span == b.span && a.mod == b.mod &&
           a.in == b.in;
  }

  // Rows and columns kept, from the origin: a draw's box of up to 2048
  // pixels a side.
  static constexpr i64 kReach = 1024;
  struct Row {
    std::uint64_t stamp = 0;
    i64 c0 = 0, c1 = 0;  // the pixels kept, c0 to c1 - 1
    std::vector<u32> px;
  };
  // The repeat from which on samples are kept: working them out costs a
  // draw and more (onto a row of their own, then added), which a pair of
  // draws alike (common among a spell's drops) does not win back.
  static constexpr int kFirstKept = 2;
  static constexpr int kJudged = kFirstKept + 3;  // after three draws from kept samples
  std::vector<Row> rows_;
  std::uint64_t stamp_ = 0;  // the key's: a row of another stamp is stale
  int repeats_ = 0;          // of the draw kept as last_
  i64 worked_ = 0, added_ = 0;  // pixels worked out and added since
  bool giveUp_ = false;
  bool known_ = false;
  RasterOp last_{};
};
thread_local RepeatedDraws t_repeats;

// The rows of a picture draw that lie in the band.
void RasterBand(const RasterOp& op, const Rect& band) {
  const Map& m = op.m;
  const Triangle* tri = op.hasTri ? &op.tri : nullptr;
  const Samples& in = op.in;
  Cover* const cover = t_cover;
  Rect clip = Intersect(Intersect(op.clip, Rect{}), band);
  if (clip.y0 >= clip.y1 || in.u0 > in.u1 || in.v0 > in.v1) return;
  AxisRows inU(m.u0 + (clip.y0 - m.oy) * m.duy, m.dux, m.duy, in.u0, in.u1);
  AxisRows inV(m.v0 + (clip.y0 - m.oy) * m.dvy, m.dvx, m.dvy, in.v0, in.v1);
  const i64 u = m.u0 + (clip.y0 - m.oy) * m.duy, v = m.v0 + (clip.y0 - m.oy) * m.dvy;
  AxisRows inSum(u + v, m.dux + m.dvx, m.duy + m.dvy, in.sum0, in.sum1);
  AxisRows inDiff(u - v, m.dux - m.dvx, m.duy - m.dvy, in.diff0, in.diff1);
  auto next = [&] {
    inU.Next();
    inV.Next();
    if (in.cut) {
      inSum.Next();
      inDiff.Next();
    }
  };
  kit::spans::WeighedRows* weighed = nullptr;
  if (WeighsRowsOnce(op)) {
    weighed = &t_weighed;
    weighed->screen = g_screen;
    weighed->row[0] = weighed->row[1] = -1;
  }
  SpanBatch batch(op, weighed);
  const bool repeats = t_repeats.Repeats(op);
  KeyPixels* keys = nullptr;
  if (in.ink && m.dvx == 0 && m.duy == 0 && m.dux != 0) {  // RunSpans' rows, all alike across
    keys = &t_keyPixels;
    keys->Start(static_cast<std::size_t>(in.ink->w) + 2);
  }
  for (i64 y = clip.y0; y < clip.y1; ++y, next()) {
    i64 lo = clip.x0, hi = clip.x1 - 1;
    if (tri && !TriangleRow(*tri, y, &lo, &hi)) continue;
    lo -= m.ox;
    hi -= m.ox;
    if (!inU.Narrow(&lo, &hi) || !inV.Narrow(&lo, &hi)) continue;
    if (in.cut && (!inSum.Narrow(&lo, &hi) || !inDiff.Narrow(&lo, &hi))) continue;
    const i64 ur = m.u0 + (y - m.oy) * m.duy, vr = m.v0 + (y - m.oy) * m.dvy;
    auto draw = [&](i64 lo, i64 hi) {
      u32* const row = g_screen + y * kW + m.ox;
      if (repeats && t_repeats.Add(op, y - m.oy, lo, hi, ur, vr, row, keys)) return;
      DrawRowSpans(row, lo, hi, ur, vr, op, batch, keys);
    };
    if (cover) {  // in a stack: only what later draws leave uncovered
      cover->Visit(y, lo + m.ox, hi + m.ox, [&](i64 a, i64 b) { draw(a - m.ox, b - m.ox); });
    } else {
      draw(lo, hi);
    }
  }
  batch.Flush();
}

// One axis of an axis-aligned draw: picture edge 0 at screen a1, edge `size` at
// a2. Screen pixels a in [min, max) sample (a + 0.5 - a1) * size / (a2 - a1),
// taken exactly at the first pixel and stepped with the step's magnitude rounded
// down, so every stepped value stays inside the picture.
struct Axis {
  i64 origin, start, step, end;
};

Axis AxisOf(i64 a1, i64 a2, int size) {
  i64 span = a2 - a1, mag = span < 0 ? -span : span;
  i64 lo = std::min(a1, a2);
  i64 full = i64{size} << 16;
  Axis ax;
  ax.origin = lo;
  ax.end = std::max(a1, a2);
  i64 num = (2 * (lo - a1) + 1) * full;  // value at lo, times 2 span
  ax.start = span > 0 ? FloorDiv(num, 2 * span) : FloorDiv(-num, 2 * mag);
  ax.step = (span > 0 ? 1 : -1) * FloorDiv(full, mag);
  return ax;
}

// Draws the picture into the screen rectangle with its left edge at x1, right
// edge at x2, top at y1 and bottom at y2 (reversed when x1 > x2 or y1 > y2).
void DrawAxisAligned(Picture& pic, i64 x1, i64 y1, i64 x2, i64 y2, int transparent,
                     int filter) {
  x1 = ClampCoord(x1);
  y1 = ClampCoord(y1);
  x2 = ClampCoord(x2);
  y2 = ClampCoord(y2);
  if (x1 == x2 || y1 == y2 || DrawsNothing()) return;
  Axis ax = AxisOf(x1, x2, pic.w), ay = AxisOf(y1, y2, pic.h);
  Map m;
  m.ox = ax.origin;
  m.oy = ay.origin;
  m.u0 = ax.start;
  m.dux = ax.step;
  m.v0 = ay.start;
  m.dvy = ay.step;
  Source src = SourceOf(pic, transparent);
  Mod mod = CurrentMod();
  const int used = FilterFor(m, filter);
  const SpanFns span = PickSpan(src, used, m.dux, m.dvx, mod);
  Raster(pic.px, src, m, Rect{ax.origin, ay.origin, ax.end, ay.end}, nullptr, span, mod,
         SamplesOf(pic, src, used));
}

// Picture point (cx, cy) on screen point (x, y), scaled and turned clockwise
// about it; mirror flips the picture left-right first.
void DrawTurned(Picture& pic, double x, double y, double cx, double cy, double scale,
                double angle, int transparent, int mirror) {
  if (!std::isfinite(scale) || !std::isfinite(angle) || std::fabs(scale) < 1e-6) return;
  if (DrawsNothing()) return;
  x = static_cast<double>(ClampCoord(static_cast<i64>(x)));
  y = static_cast<double>(ClampCoord(static_cast<i64>(y)));
  const double c = std::cos(angle), s = std::sin(angle);
  const double w = pic.w, h = pic.h;
  // Screen point q shows picture point p = c + R(-angle) (q - (x, y)) / scale.
  Map m;
  m.ox = static_cast<i64>(x);
  m.oy = static_cast<i64>(y);
  double dux = c / scale, duy = s / scale, dvx = -s / scale, dvy = c / scale;
  double u0 = cx + 0.5 * dux + 0.5 * duy, v0 = cy + 0.5 * dvx + 0.5 * dvy;
  if (mirror) {
    u0 = w - u0;
    dux = -dux;
    duy = -duy;
  }
  m.u0 = std::llround(u0 * kOne);
  m.v0 = std::llround(v0 * kOne);
  m.dux = std::llround(dux * kOne);
  m.duy = std::llround(duy * kOne);
  m.dvx = std::llround(dvx * kOne);
  m.dvy = std::llround(dvy * kOne);
  // Rows: those of the turned picture's bounding box.
  double minY = 1e300, maxY = -1e300, minX = 1e300, maxX = -1e300;
  const double px[4] = {0, w, w, 0}, py[4] = {0, 0, h, h};
  for (int i = 0; i < 4; ++i) {
    double dx = (mirror ? w - px[i] : px[i]) - cx, dy = py[i] - cy;
    double qx = x + (c * dx - s * dy) * scale, qy = y + (s * dx + c * dy) * scale;
    minX = std::min(minX, qx);
    maxX = std::max(maxX, qx);
    minY = std::min(minY, qy);
    maxY = std::max(maxY, qy);
  }
  Rect box{static_cast<i64>(std::floor(std::max(minX, -1.0))) - 1,
           static_cast<i64>(std::floor(std::max(minY, -1.0))) - 1,
           static_cast<i64>(std::ceil(std::min(maxX, kW + 1.0))) + 1,
           static_cast<i64>(std::ceil(std::min(maxY, kH + 1.0))) + 1};
  Source src = SourceOf(pic, transparent);
  Mod mod = CurrentMod();
  const int used = FilterFor(m, g_state.filter);
  const SpanFns span = PickSpan(src, used, m.dux, m.dvx, mod);
  Raster(pic.px, src, m, box, nullptr, span, mod, SamplesOf(pic, src, used));
}

// Screen triangle (in 1/16 pixels) showing the picture triangle (u, v in texels).
void DrawTexturedTriangle(Picture& pic, const i64 sx[3], const i64 sy[3], const double u[3],
                          const double v[3], int transparent) {
  Triangle t;
  if (!MakeTriangle(sx[0], sy[0], sx[1], sy[1], sx[2], sy[2], &t)) return;
  double x[3], y[3];
  for (int i = 0; i < 3; ++i) {
    x[i] = static_cast<double>(sx[i]) / kSub;
    y[i] = static_cast<double>(sy[i]) / kSub;
  }
  double det = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  auto solve = [&](const double* f, double* a, double* b, double* c) {
    *a = ((f[1] - f[0]) * (y[2] - y[0]) - (f[2] - f[0]) * (y[1] - y[0])) / det;
    *b = ((x[1] - x[0]) * (f[2] - f[0]) - (x[2] - x[0]) * (f[1] - f[0])) / det;
    *c = f[0] - *a * x[0] - *b * y[0];
  };
  double ua, ub, uc, va, vb, vc;
  solve(u, &ua, &ub, &uc);
  solve(v, &va, &vb, &vc);
  Rect box{FloorDiv(std::min({sx[0], sx[1], sx[2]}), kSub),
           FloorDiv(std::min({sy[0], sy[1], sy[2]}), kSub),
           CeilDiv(std::max({sx[0], sx[1], sx[2]}), kSub) + 1,
           CeilDiv(std::max({sy[0], sy[1], sy[2]}), kSub) + 1};
  box = Intersect(box, Rect{});
  if (box.x0 >= box.x1 || box.y0 >= box.y1) return;
  Map m;
  m.ox = box.x0;
  m.oy = box.y0;
  double cx = box.x0 + 0.5, cy = box.y0 + 0.5;
  m.u0 = std::llround((ua * cx + ub * cy + uc) * kOne);
  m.v0 = std::llround((va * cx + vb * cy + vc) * kOne);
  m.dux = std::llround(ua * kOne);
  m.duy = std::llround(ub * kOne);
  m.dvx = std::llround(va * kOne);
  m.dvy = std::llround(vb * kOne);
  Source src = SourceOf(pic, transparent);
  Mod mod = CurrentMod();
  const int used = FilterFor(m, g_state.filter);
  const SpanFns span = PickSpan(src, used, m.dux, m.dvx, mod);
  Raster(pic.px, src, m, box, &t, span, mod, SamplesOf(pic, src, used));
}

// ---- Colour fills ---------------------------------------------------------------------

u32 ModulatedColour(unsigned int rgb) {
  return Modulate(0xFF000000u | (rgb & 0x00FFFFFFu), CurrentMod());
}

// The rows of a fill that lie in the band.
void FillBand(const FillOp& op, const Rect& band) {
  const u32 s = op.s;
  const FillFn fill = op.fill;
  switch (op.shape) {
    case FillShape::Rect: {
      Rect r = Intersect(Intersect(op.r, Rect{}), band);
      if (r.x0 >= r.x1) return;
      for (i64 y = r.y0; y < r.y1; ++y)
        fill(g_screen + y * kW + r.x0, static_cast<int>(r.x1 - r.x0), s);
      return;
    }
    case FillShape::Triangle: {
      const Triangle& t = op.t;
      i64 y0 = std::max<i64>(band.y0, FloorDiv(std::min({t.y[0], t.y[1], t.y[2]}), kSub));
      i64 y1 = std::min<i64>(band.y1, CeilDiv(std::max({t.y[0], t.y[1], t.y[2]}), kSub) + 1);
      for (i64 y = y0; y < y1; ++y) {
        i64 lo = 0, hi = kW - 1;
        if (TriangleRow(t, y, &lo, &hi))
          fill(g_screen + y * kW + lo, static_cast<int>(hi - lo + 1), s);
      }
      return;
    }
    case FillShape::Line: {
      // From (x1, y1) towards (x2, y2), the end point left out. Step t of n
      // lands on the start plus t/n of the way, rounded half up; only the steps
      // that can reach the band are walked.
      const i64 x1 = op.r.x0, y1 = op.r.y0;
      const i64 dx = op.r.x1 - x1, dy = op.r.y1 - y1;
      const i64 n = std::max(std::abs(dx), std::abs(dy));
      i64 t0 = 0, t1 = n - 1;
      auto limit = [&](i64 a, i64 d, i64 low, i64 high) {  // low - 1 <= a + t d / n <= high
        if (d > 0) {
          t0 = std::max(t0, CeilDiv((low - 1 - a) * n, d));
          t1 = std::min(t1, FloorDiv((high - a) * n, d));
        } else if (d < 0) {
          t0 = std::max(t0, CeilDiv((a - high) * n, -d));
          t1 = std::min(t1, FloorDiv((a - low + 1) * n, -d));
        }
      };
      limit(x1, dx, 0, kW);
      limit(y1, dy, band.y0, band.y1);
      for (i64 t = t0; t <= t1; ++t) {
        const i64 x = x1 + FloorDiv(2 * t * dx + n, 2 * n), y = y1 + FloorDiv(2 * t * dy + n, 2 * n);
        if (x >= 0 && x < kW && y >= band.y0 && y < band.y1) fill(g_screen + y * kW + x, 1, s);
      }
      return;
    }
  }
}

// Fills the shape at once, or records the fill.
void FillOrRecord(FillShape shape, const Rect& r, const Triangle& t, u32 s, FillFn fill) {
  DrawScreenCopy();
  const FillOp op{shape, r, t, s, fill};
  if (g_stack.open) {
    g_stack.draws.push_back(StackedDraw{op, false});
  } else if (Banding()) {
    g_recorder.ops.Add(op);
  } else {
    FillBand(op, Rect{});
  }
}

void FillRect(i64 x0, i64 y0, i64 x1, i64 y1, u32 s, FillFn fill) {
  FillOrRecord(FillShape::Rect, Rect{x0, y0, x1, y1}, Triangle{}, s, fill);
}

void FillTriangle(const Triangle& t, u32 s, FillFn fill) {
  FillOrRecord(FillShape::Triangle, Rect{}, t, s, fill);
}

void ThinLine(i64 x1, i64 y1, i64 x2, i64 y2, u32 s, FillFn fill) {
  FillOrRecord(FillShape::Line, Rect{x1, y1, x2, y2}, Triangle{}, s, fill);
}

// The screen rectangle r of a mask whose top-left pixel lies on (x, y).
template <int Mode>
void CoverageRows(const Rect& r, i64 x, i64 y, const std::uint8_t* coverage, i64 pitch,
                  const u32* source) {
  for (i64 yy = r.y0; yy < r.y1; ++yy) {
    const std::uint8_t* row = coverage + (yy - y) * pitch;
    u32* dst = g_screen + yy * kW;
    for (i64 xx = r.x0; xx < r.x1; ++xx) {
      u32 cov = row[xx - x];
      if (cov != 0) dst[xx] = BlendPixel<Mode>(dst[xx], source[cov]);
    }
  }
}

void CoverageMode(int mode, const Rect& r, i64 x, i64 y, const std::uint8_t* coverage, i64 pitch,
                  const u32* source) {
  switch (mode) {
    case 1: CoverageRows<1>(r, x, y, coverage, pitch, source); break;
    case 2: CoverageRows<2>(r, x, y, coverage, pitch, source); break;
    case 3: CoverageRows<3>(r, x, y, coverage, pitch, source); break;
    case 4: CoverageRows<4>(r, x, y, coverage, pitch, source); break;
    default: CoverageRows<0>(r, x, y, coverage, pitch, source); break;
  }
}

// The rows of a recorded mask that lie in the band; its rows are kept
// r.x1 - r.x0 wide from r's top-left pixel on.
void CoverageBand(const CoverageOp& op, const Rect& band) {
  const Rect r = Intersect(op.r, band);
  if (r.y0 >= r.y1) return;
  CoverageMode(op.mode, r, op.r.x0, op.r.y0, g_recorder.coverage.data() + op.coverage,
               op.r.x1 - op.r.x0, g_recorder.sources.data() + op.source);
}

// The probe's pixels on the band's rows; the indices ascend, row by row.
void ProbeBand(const ProbeOp& op, const Rect& band) {
  if (op.y1 <= band.y0 || op.y0 >= band.y1) return;
  const std::vector<int>& at = op.probe->indices;
  const auto first = std::lower_bound(at.begin(), at.end(), band.y0 * kW);
  const auto last = std::lower_bound(first, at.end(), band.y1 * kW);
  u32* pixels = op.probe->pixels.data();
  for (auto i = first; i != last; ++i) pixels[i - at.begin()] = g_screen[*i];
}

// ---- Replaying the bands ------------------------------------------------------------------

// A fixed set of worker threads, made once, that take bands from a shared count
// together with the thread that asks for the replay.
class BandPool {
 public:
  explicit BandPool(int workers) {
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~BandPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  int Threads() const { return static_cast<int>(threads_.size()) + 1; }

  // Calls job(b) once for every band b in [0, bands), on all the threads, and
  // returns when every call has returned.
  void Run(int bands, const std::function<void(int)>& job) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job_ = &job;
      bands_ = bands;
      next_.store(0, std::memory_order_relaxed);
      busy_ = static_cast<int>(threads_.size());
      ++generation_;
    }
    wake_.notify_all();
    Take(job, bands);
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
  }

 private:
  void Take(const std::function<void(int)>& job, int bands) {
    for (int b = next_.fetch_add(1, std::memory_order_relaxed); b < bands;
         b = next_.fetch_add(1, std::memory_order_relaxed))
      job(b);
  }

  void Work() {
    unsigned long long seen = 0;
    for (;;) {
      const std::function<void(int)>* job = nullptr;
      int bands = 0;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
        if (stop_) return;
        seen = generation_;
        job = job_;
        bands = bands_;
      }
      Take(*job, bands);
      std::lock_guard<std::mutex> lock(mutex_);
      if (--busy_ == 0) done_.notify_one();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int bands_ = 0, busy_ = 0;
  unsigned long long generation_ = 0;
  bool stop_ = false;
  std::atomic<int> next_{0};
};

// Sixteen rows a band: thirty bands share out evenly enough over the cores
// while each keeps a draw's set-up per band small.
constexpr int kBandRows = 16;
constexpr int kBands = kH / kBandRows;
static_assert(kBands * kBandRows == kH);

std::unique_ptr<BandPool> g_pool;
// The process that made the pool (0: none yet; -1: a forked child, which has
// none of the pool's threads).
pid_t g_poolProcess = 0;

void ReplayBand(int b) {
  const Rect band{0, i64{b} * kBandRows, kW, i64{b + 1} * kBandRows};
  g_recorder.ops.ForEach([&band](const RecordedOp& op) {
    if (const auto* r = std::get_if<RasterOp>(&op)) {
      RasterBand(*r, band);
    } else if (const auto* f = std::get_if<FillOp>(&op)) {
      FillBand(*f, band);
    } else if (const auto* c = std::get_if<CoverageOp>(&op)) {
      CoverageBand(*c, band);
    } else if (const auto* s = std::get_if<StackOp>(&op)) {
      StackBand(g_recorder.stacked.data() + s->first, s->count, band);
    } else {
      ProbeBand(std::get<ProbeOp>(op), band);
    }
  });
}

void ForgetRecorded() {
  ForgetScreenCopy();
  for (const std::shared_ptr<kit::detail::ScreenProbe>& probe : g_recorder.probes) {
    if (probe->state == kit::detail::ScreenProbe::State::Pending)
      probe->state = kit::detail::ScreenProbe::State::Dropped;
  }
  g_recorder.probes.clear();
  g_recorder.ops.Clear();
  g_recorder.keep.clear();
  g_recorder.coverage.clear();
  g_recorder.sources.clear();
  g_recorder.stacked.clear();
  g_stack.draws.clear();
  g_stack.keep.clear();
}

// A ClearScreen not yet done: with draws recorded, the screen is cleared
// when it is next looked at, so that a frame nobody sees costs no pixels.
bool g_clearPending = false;

// Replays what is recorded onto the screen.
void FinishBands() {
  DrawScreenCopy();
  if (g_clearPending) {
    std::fill(g_screen, g_screen + kW * kH, 0u);
    g_clearPending = false;
  }
  EmitStack();
  if (g_recorder.ops.Empty()) return;
  const int threads = RenderThreads();
  if (g_pool && g_poolProcess != getpid()) {
    // A child made by fork: the pool's threads live in the parent only, so
    // there is nothing to join, and a child should start no threads of its
    // own. It replays the bands by itself.
    (void)g_pool.release();
    g_poolProcess = -1;
  }
  if (g_poolProcess == -1) {
    for (int b = 0; b < kBands; ++b) ReplayBand(b);
  } else {
    if (!g_pool || g_pool->Threads() != threads) {
      g_pool.reset();
      g_pool = std::make_unique<BandPool>(threads - 1);
      g_poolProcess = getpid();
    }
    static const std::function<void(int)> job = ReplayBand;
    g_pool->Run(kBands, job);
  }
  ++g_replays;
  for (const std::shared_ptr<kit::detail::ScreenProbe>& probe : g_recorder.probes)
    probe->state = kit::detail::ScreenProbe::State::Read;
  ForgetRecorded();
}

}  // namespace

// ---- Kit-internal ------------------------------------------------------------------------

namespace kit::detail {

std::uint32_t* Screen() {
  FinishBands();
  return g_screen;
}

void DiscardDrawing() {
  ForgetRecorded();
  g_stack.open = false;
}

void ClearDrawing() {
  ForgetRecorded();
  g_clearPending = true;
  if (!Banding()) FinishBands();
}

void ResetDrawState() { g_state = DrawState{}; }

void ProbeScreen(const std::shared_ptr<ScreenProbe>& probe) {
  DrawScreenCopy();
  probe->pixels.assign(probe->indices.size(), 0);
  if (probe->indices.empty()) {
    probe->state = ScreenProbe::State::Read;
    return;
  }
  EmitStack();
  const ProbeOp op{probe.get(), probe->indices.front() / kW, probe->indices.back() / kW + 1};
  if (!Banding()) {
    Screen();
    ProbeBand(op, Rect{});
    probe->state = ScreenProbe::State::Read;
    return;
  }
  g_recorder.ops.Add(op);
  g_recorder.probes.push_back(probe);
}

void ReleaseAllImages() {
  FinishBands();
  kit::pictures::ReleaseAllPictures();
  g_product = Product{};
}

void DrawCoverage(int x, int y, int w, int h, const std::uint8_t* coverage, int pitch,
                  std::uint32_t rgb) {
  if (!coverage || w <= 0 || h <= 0 || DrawsNothing()) return;
  DrawScreenCopy();
  Rect r = Intersect(Rect{x, y, i64{x} + w, i64{y} + h}, Rect{});
  if (r.x0 >= r.x1 || r.y0 >= r.y1) return;
  Mod mod = CurrentMod();
  Mod brightOnly = mod;
  brightOnly.scaleP = false;
  u32 colour = Modulate(0xFF000000u | (rgb & 0x00FFFFFFu), brightOnly);
  Mod scaleOnly = mod;
  scaleOnly.bright = false;
  // The glyph's coverage is the source alpha of the (brightened) colour; the
  // source pixel depends on nothing else, so it is worked out once per value.
  // A text's edge and body take turns, the same few colours frame after
  // frame: the last few tables are kept.
  struct SourceTable {
    u32 colour, p;
    bool scaleP, made;
    u32 pixels[256];
  };
  static SourceTable tables[4];
  static int nextTable = 0;
  SourceTable* table = nullptr;
  for (SourceTable& t : tables) {
    if (t.made && t.colour == colour && t.scaleP == scaleOnly.scaleP && (!t.scaleP || t.p == scaleOnly.p)) table = &t;
  }
  if (!table) {
    table = &tables[nextTable];
    nextTable = (nextTable + 1) % 4;
    *table = SourceTable{colour, scaleOnly.p, scaleOnly.scaleP, true, {}};
    for (u32 cov = 0; cov < 256; ++cov) {
      u32 s = (cov << 24) | Div255x2((colour & 0x00FF00FFu) * cov) |
              (Div255((colour >> 8 & 0xFF) * cov) << 8);
      table->pixels[cov] = Modulate(s, scaleOnly);
    }
  }
  const u32* source = table->pixels;
  if (!Banding() && !g_stack.open) return CoverageMode(g_state.blend, r, x, y, coverage, pitch, source);
  // Recorded or stacked: the visible part of the mask and the source pixels
  // are kept, as the caller's mask does not outlive the call.
  CoverageOp op{r, g_recorder.coverage.size(), g_recorder.sources.size(), g_state.blend};
  for (i64 yy = r.y0; yy < r.y1; ++yy) {
    const std::uint8_t* row = coverage + (yy - y) * pitch;
    g_recorder.coverage.insert(g_recorder.coverage.end(), row + (r.x0 - x), row + (r.x1 - x));
  }
  // The glyphs of a text share their source pixels: kept once while they stay.
  std::vector<u32>& sources = g_recorder.sources;
  if (sources.size() >= 256 && std::equal(source, source + 256, sources.end() - 256))
    op.source -= 256;
  else
    sources.insert(sources.end(), source, source + 256);
  if (g_stack.open) {
    g_stack.draws.push_back(StackedDraw{op, false});
  } else {
    g_recorder.ops.Add(op);
  }
}

}  // namespace kit::detail

namespace kit::test {

void UseDrawLoops(DrawLoops loops) { g_loops = loops; }

void ClipToInk(bool on) { g_clipToInk = on; }

void KeepRepeatedDraws(bool on) { g_keepRepeats = on; }

void StackDraws(bool on) {
  EndStackedDraws();
  g_stacking = on;
}

void UseRenderThreads(int threads) {
  FinishBands();
  g_renderThreads = 0;
  if (threads > 0) g_renderThreads = std::min(threads, kit::switches::kMostRenderThreads);
}

int RenderThreadCount() { return RenderThreads(); }

long long ScreenReplays() { return g_replays; }

DrawSettings CurrentDrawSettings() { return {g_state.blend, g_state.param, g_state.r, g_state.g, g_state.b}; }

int LastImageHandle() { return kit::pictures::LastHandle(); }

void StartCold() {
  // The work an earlier test left waiting for spare time runs first, so that
  // what it keeps is forgotten too.
  kit::detail::UseSpareTime(std::chrono::steady_clock::time_point::max());
  kit::pictures::ForgetDecodedPictures();
  kit::detail::ForgetDecodedSounds();
  kit::detail::ForgetSharedAssets();
}

}  // namespace kit::test

// ---- Pictures -------------------------------------------------------------------------------

int SetFilterMode(int mode) {
  g_state.filter = mode == 1 ? 1 : 0;
  return Result("SetFilterMode", {mode}, 0);
}

namespace {

// A handle on the whole of a file's pixels; -1 for none.
int AddWholePicture(std::shared_ptr<kit::pictures::Pixels> px) {
  if (!px) return -1;
  const int w = px->w, h = px->h;
  return AddPicture(std::move(px), 0, 0, w, h);
}

}  // namespace

int LoadImageFile(const char* path, int flags) {
  return Result("LoadImageFile", {path, flags}, AddWholePicture(ReadPicture(path)));
}

int LoadWholeImageFile(const char* path, PictureSize* tooLarge) {
  return Result("LoadWholeImageFile", {path}, AddWholePicture(kit::pictures::ReadWholePicture(path, tooLarge)));
}

int LoadImageCells(const char* path, int count, int columns, int rows, int cellW, int cellH,
                   int* handles) {
  std::initializer_list<TraceArg> args = {path, count, columns, rows, cellW, cellH};
  if (!handles || count <= 0 || columns <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 ||
      count > i64{columns} * rows)
    return Result("LoadImageCells", args, -1);
  auto px = ReadPicture(path);
  if (!px || i64{columns} * cellW > px->w || i64{rows} * cellH > px->h) {
    std::fill(handles, handles + count, -1);
    return Result("LoadImageCells", args, -1);
  }
  for (int i = 0; i < count; ++i)
    handles[i] = AddPicture(px, (i % columns) * cellW, (i / columns) * cellH, cellW, cellH);
  return Result("LoadImageCells", args, 0);
}

int SubImage(int x, int y, int w, int h, int source) {
  Picture* src = Find(source);
  int handle = -1;
  if (src && x >= 0 && y >= 0 && x < src->w && y < src->h && w > 0 && h > 0) {
    int cw = std::min(w, src->w - x), ch = std::min(h, src->h - y);
    handle = AddPicture(src->px, src->x + x, src->y + y, cw, ch);
  }
  return Result("SubImage", {x, y, w, h, source}, handle);
}

int CreateBlankImage(int w, int h, int useAlpha) {
  int handle = -1;
  if (w > 0 && h > 0 && i64{w} * h <= (i64{1} << 24)) {
    handle = AddPicture(kit::pictures::MakeBlankPixels(w, h, useAlpha), 0, 0, w, h);
  }
  return Result("CreateBlankImage", {w, h, useAlpha}, handle);
}

int CaptureScreenRect(int x1, int y1, int x2, int y2, int image, int flag) {
  Picture* pic = FindPixels(image);
  int result = -1;
  if (pic) {
    FinishBands();  // the screen as drawn so far, before the picture's pixels change
    result = 0;
    // Screen pixel (x, y) goes to picture pixel (x - x1, y - y1).
    Rect r = Intersect(Rect{x1, y1, x2, y2}, Rect{});
    r = Intersect(r, Rect{x1, y1, i64{x1} + pic->w, i64{y1} + pic->h});
    Pixels& px = *pic->px;
    ++px.edits;
    px.inks.reset();  // those of the words before; a kept copy keeps them
    px.straight.Unshare();
    px.pm.Unshare();
    for (i64 y = r.y0; y < r.y1; ++y) {
      for (i64 x = r.x0; x < r.x1; ++x) {
        std::size_t at = static_cast<std::size_t>(pic->y + y - y1) * px.w + (pic->x + x - x1);
        u32 c = g_screen[y * kW + x];
        if (px.pm.empty()) {
          px.straight[at] = c;
        } else {
          px.straight[at] = px.pm[at] = 0xFF000000u | c;
        }
      }
    }
  }
  return Result("CaptureScreenRect", {x1, y1, x2, y2, image, flag}, result);
}

int GetImageSize(int image, int* w, int* h) {
  Picture* pic = Find(image);
  if (pic) {
    if (w) *w = pic->w;
    if (h) *h = pic->h;
  }
  return Result("GetImageSize", {image}, pic ? 0 : -1);
}

void PrepareImage(int image) {
  if (Picture* pic = Find(image)) DecodeAhead(pic->px);
}

void PrepareImageFile(const char* path) { kit::pictures::PrepareFile(path); }

int ReleaseImage(int image, int flags) {
  return Result("ReleaseImage", {image, flags}, kit::pictures::ReleasePicture(image) ? 0 : -1);
}

// ---- Drawing ----------------------------------------------------------------------------------

int SetBlend(int mode, int param) {
  g_state.blend = (mode >= 0 && mode <= 4) ? mode : 0;
  g_state.param = std::clamp(param, 0, 255);
  return Result("SetBlend", {mode, param}, 0);
}

int SetBrightness(int r, int g, int b) {
  g_state.r = std::clamp(r, 0, 255);
  g_state.g = std::clamp(g, 0, 255);
  g_state.b = std::clamp(b, 0, 255);
  return Result("SetBrightness", {r, g, b}, 0);
}

unsigned int ColorOf(int r, int g, int b) {
  unsigned int c = static_cast<unsigned int>(std::clamp(r, 0, 255)) << 16 |
                   static_cast<unsigned int>(std::clamp(g, 0, 255)) << 8 |
                   static_cast<unsigned int>(std::clamp(b, 0, 255));
  if (kit::detail::Tracing()) kit::detail::Trace("ColorOf", {r, g, b}, c);
  return c;
}

int DrawImage(int x, int y, int image, int transparent) {
  Picture* pic = FindPixels(image);
  if (pic) DrawAxisAligned(*pic, x, y, i64{x} + pic->w, i64{y} + pic->h, transparent, 0);
  return Result("DrawImage", {x, y, image, transparent}, pic ? 0 : -1);
}

int DrawImageMirrored(int x, int y, int image, int transparent) {
  Picture* pic = FindPixels(image);
  if (pic) DrawAxisAligned(*pic, i64{x} + pic->w, y, x, i64{y} + pic->h, transparent, 0);
  return Result("DrawImageMirrored", {x, y, image, transparent}, pic ? 0 : -1);
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
  Picture* pic = FindPixels(image);
  if (pic) DrawAxisAligned(*pic, x1, y1, x2, y2, transparent, g_state.filter);
  return Result("DrawImageStretched", {x1, y1, x2, y2, image, transparent}, pic ? 0 : -1);
}

int DrawImageRotated(int x, int y, double scale, double angle, int image, int transparent,
                     int mirror) {
  Picture* pic = FindPixels(image);
  if (pic) DrawTurned(*pic, x, y, pic->w / 2.0, pic->h / 2.0, scale, angle, transparent, mirror);
  return Result("DrawImageRotated", {x, y, scale, angle, image, transparent, mirror}, pic ? 0 : -1);
}

int DrawImageRotatedAt(int x, int y, int cx, int cy, double scale, double angle, int image,
                       int transparent, int mirror) {
  Picture* pic = FindPixels(image);
  if (pic) DrawTurned(*pic, x, y, cx, cy, scale, angle, transparent, mirror);
  return Result("DrawImageRotatedAt", {x, y, cx, cy, scale, angle, image, transparent, mirror},
                pic ? 0 : -1);
}

int DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                  int transparent) {
  Picture* pic = FindPixels(image);
  if (pic && !DrawsNothing()) {
    // Corners TL, TR, BR, BL as triangles (TL, TR, BR) and (TL, BR, BL). The
    // picture corners are pulled in by 1/512 texel so that rounding never maps
    // a pixel of the triangle outside the picture.
    const i64 qx[4] = {ClampCoord(x1) * kSub, ClampCoord(x2) * kSub, ClampCoord(x3) * kSub,
                       ClampCoord(x4) * kSub};
    const i64 qy[4] = {ClampCoord(y1) * kSub, ClampCoord(y2) * kSub, ClampCoord(y3) * kSub,
                       ClampCoord(y4) * kSub};
    const double e = 1.0 / 512, w = pic->w - e, h = pic->h - e;
    const double qu[4] = {e, w, w, e}, qv[4] = {e, e, h, h};
    static constexpr int kTris[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& tri : kTris) {
      i64 sx[3], sy[3];
      double u[3], v[3];
      for (int i = 0; i < 3; ++i) {
        sx[i] = qx[tri[i]];
        sy[i] = qy[tri[i]];
        u[i] = qu[tri[i]];
        v[i] = qv[tri[i]];
      }
      DrawTexturedTriangle(*pic, sx, sy, u, v, transparent);
    }
  }
  return Result("DrawImageQuad", {x1, y1, x2, y2, x3, y3, x4, y4, image, transparent},
                pic ? 0 : -1);
}

void BeginStackedDraws() {
  if (g_stacking) g_stack.open = true;
}

void EndStackedDraws() {
  EmitStack();
  g_stack.open = false;
}

int DrawRect(int x1, int y1, int x2, int y2, unsigned int colour, int filled) {
  if (x1 < x2 && y1 < y2 && !DrawsNothing()) {
    u32 s = ModulatedColour(colour);
    FillFn fill = PickFill(g_state.blend);
    if (filled || i64{x2} - x1 <= 2 || i64{y2} - y1 <= 2) {
      FillRect(x1, y1, x2, y2, s, fill);
    } else {  // the one-pixel border of the half-open rectangle, each pixel once
      FillRect(x1, y1, x2, i64{y1} + 1, s, fill);
      FillRect(x1, i64{y2} - 1, x2, y2, s, fill);
      FillRect(x1, i64{y1} + 1, i64{x1} + 1, i64{y2} - 1, s, fill);
      FillRect(i64{x2} - 1, i64{y1} + 1, x2, i64{y2} - 1, s, fill);
    }
  }
  return Result("DrawRect", {x1, y1, x2, y2, colour, filled}, 0);
}

int DrawSegment(int x1, int y1, int x2, int y2, unsigned int colour, int thickness) {
  if (!DrawsNothing()) {
    u32 s = ModulatedColour(colour);
    FillFn fill = PickFill(g_state.blend);
    i64 ax = ClampCoord(x1), ay = ClampCoord(y1), bx = ClampCoord(x2), by = ClampCoord(y2);
    if (thickness <= 1) {
      ThinLine(ax, ay, bx, by, s, fill);
    } else if (ax != bx || ay != by) {
      // A band of the given width centred on the line through the pixel centres.
      double dx = static_cast<double>(bx - ax), dy = static_cast<double>(by - ay);
      double len = std::sqrt(dx * dx + dy * dy), half = thickness / 2.0;
      double nx = -dy / len * half, ny = dx / len * half;
      auto sub = [](double v) { return static_cast<i64>(std::llround(v * kSub)); };
      double cax = ax + 0.5, cay = ay + 0.5, cbx = bx + 0.5, cby = by + 0.5;
      i64 px[4] = {sub(cax + nx), sub(cbx + nx), sub(cbx - nx), sub(cax - nx)};
      i64 py[4] = {sub(cay + ny), sub(cby + ny), sub(cby - ny), sub(cay - ny)};
      Triangle t;
      if (MakeTriangle(px[0], py[0], px[1], py[1], px[2], py[2], &t)) FillTriangle(t, s, fill);
      if (MakeTriangle(px[0], py[0], px[2], py[2], px[3], py[3], &t)) FillTriangle(t, s, fill);
    }
  }
  return Result("DrawSegment", {x1, y1, x2, y2, colour, thickness}, 0);
}
