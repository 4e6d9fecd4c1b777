// The software renderer's vector loops over a row of pixels, written once for
// any register width. draw.cpp builds them four pixels wide with SSE2, which
// every x86-64 processor has; draw_avx2.cpp builds the same code eight pixels
// wide for processors with AVX2, and draw_avx512.cpp sixteen wide for those
// with AVX-512. All give the very same figures as the plain loops of draw.cpp,
// one pixel at a time.
//
// Everything here with code in it has internal linkage on purpose: each of the
// files must keep its own machine code, or the linker could hand the AVX2
// build of a shared function to a processor without AVX2.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "kit/spans.h"

namespace {

using kit::spans::Gather;
using kit::spans::Mod;
using kit::spans::Source;
using kit::spans::SpanFn;

// K's RunMany as its Run, for Pick.
template <class K>
struct ManyOf {
  template <int Mode, bool Modulated, bool Opaque>
  static void Run(const kit::spans::SpanJob* jobs, int count, const Source& src, std::int64_t du,
                  std::int64_t dv, const Mod& m) {
    K::template RunMany<Mode, Modulated, Opaque>(jobs, count, src, du, dv, m);
  }
};

// The span K::Run<Mode, Modulated, Opaque> for a draw's blend mode, whether
// brightness or the parameter modulate the source, and whether it is opaque.
// (K::Run may be a span, SpanFn, or a run of source pixels, RunFn.)
template <class K>
using RunOf = decltype(&K::template Run<0, false, false>);

template <class K, int Mode>
RunOf<K> PickFor(bool modulated, bool opaque) {
  if (modulated) return opaque ? &K::template Run<Mode, true, true> : &K::template Run<Mode, true, false>;
  return opaque ? &K::template Run<Mode, false, true> : &K::template Run<Mode, false, false>;
}

template <class K>
RunOf<K> Pick(int mode, bool modulated, bool opaque) {
  switch (mode) {
    case 1: return PickFor<K, 1>(modulated, opaque);
    case 2: return PickFor<K, 2>(modulated, opaque);
    case 3: return PickFor<K, 3>(modulated, opaque);
    case 4: return PickFor<K, 4>(modulated, opaque);
    default: return PickFor<K, 0>(modulated, opaque);
  }
}

#ifdef __SSE2__
// Four pixels to a register. Every operation the loops use works within each
// 128-bit half of a register, so the AVX2 build is the same loop twice over.
struct Sse2 {
  using R = __m128i;
  static constexpr int kPixels = 4;
  static constexpr bool kBlocks = false;  // no lane-wise permute before SSSE3
  static constexpr bool kGathers = false;

  static R Zero() { return _mm_setzero_si128(); }
  static R Set16(int x) { return _mm_set1_epi16(static_cast<short>(x)); }
  static R Set32(int x) { return _mm_set1_epi32(x); }
  static R Set64(std::int64_t x) { return _mm_set1_epi64x(x); }
  // Lane j holds a + j d.
  static R Lanes(std::int64_t a, std::int64_t d) {
    return _mm_setr_epi32(static_cast<int>(a), static_cast<int>(a + d), static_cast<int>(a + 2 * d),
                          static_cast<int>(a + 3 * d));
  }
  static R Load(const void* p) { return _mm_loadu_si128(static_cast<const R*>(p)); }
  static void Store(void* p, R x) { _mm_storeu_si128(static_cast<R*>(p), x); }
  // The first k pixels (0 < k < kPixels), touching no memory past them.
  static R LoadFirst(const std::uint32_t* p, int k) {
    R x = k >= 2 ? _mm_loadl_epi64(reinterpret_cast<const R*>(p))
                 : _mm_cvtsi32_si128(static_cast<int>(p[0]));
    if (k == 3) x = _mm_unpacklo_epi64(x, _mm_cvtsi32_si128(static_cast<int>(p[2])));
    return x;
  }
  static void StoreFirst(std::uint32_t* p, R x, int k) {
    if (k >= 2) {
      _mm_storel_epi64(reinterpret_cast<R*>(p), x);
    } else {
      p[0] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(x));
    }
    if (k == 3) p[2] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(x, 8)));
  }

  static R And(R a, R b) { return _mm_and_si128(a, b); }
  static R Or(R a, R b) { return _mm_or_si128(a, b); }
  static R Add16(R a, R b) { return _mm_add_epi16(a, b); }
  static R Sub16(R a, R b) { return _mm_sub_epi16(a, b); }
  static R Mullo16(R a, R b) { return _mm_mullo_epi16(a, b); }
  static R MulhiU16(R a, R b) { return _mm_mulhi_epu16(a, b); }
  static R Mulhi16(R a, R b) { return _mm_mulhi_epi16(a, b); }
  static R Min16(R a, R b) { return _mm_min_epi16(a, b); }
  static R Max16(R a, R b) { return _mm_max_epi16(a, b); }
  static R Madd16(R a, R b) { return _mm_madd_epi16(a, b); }
  static R Add32(R a, R b) { return _mm_add_epi32(a, b); }
  static R AddsU8(R a, R b) { return _mm_adds_epu8(a, b); }
  static R SubsU8(R a, R b) { return _mm_subs_epu8(a, b); }
  // Whether a and b have no bit in common.
  static bool NoneSet(R a, R b) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(a, b), Zero())) == 0xFFFF;
  }
  static bool AllEqual(R a, R b) { return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) == 0xFFFF; }
  // Whether a lane of a, unsigned, is above x.
  static bool AnyAbove(R a, std::uint32_t x) {
    const R bias = Set32(static_cast<int>(0x80000000u));  // SSE2 compares signed only
    const R above = _mm_cmpgt_epi32(_mm_xor_si128(a, bias), _mm_xor_si128(Set32(static_cast<int>(x)), bias));
    return _mm_movemask_epi8(above) != 0;
  }
  template <int N> static R Sll16(R a) { return _mm_slli_epi16(a, N); }
  template <int N> static R Srl16(R a) { return _mm_srli_epi16(a, N); }
  template <int N> static R Sll32(R a) { return _mm_slli_epi32(a, N); }
  template <int N> static R Srl32(R a) { return _mm_srli_epi32(a, N); }
  // The same 16-bit lane order Imm in each pixel (64 bits).
  template <int Imm> static R Shuffle16(R a) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, Imm), Imm);
  }
  // Each pixel's alpha (16-bit lane 3) in all four of its lanes.
  static R SpreadAlpha(R a) { return Shuffle16<0xFF>(a); }
  static R Unpacklo8(R a, R b) { return _mm_unpacklo_epi8(a, b); }
  static R Unpackhi8(R a, R b) { return _mm_unpackhi_epi8(a, b); }
  static R Unpacklo32(R a, R b) { return _mm_unpacklo_epi32(a, b); }
  static R Unpackhi32(R a, R b) { return _mm_unpackhi_epi32(a, b); }
  static R PackUs16(R a, R b) { return _mm_packus_epi16(a, b); }
  // Each lane's column (Axis 0) or row (1) weight over the four channels of
  // pixels 0 and 1 (Half 0) or 2 and 3 (Half 1) of each 128-bit part.
  struct Spreads {
    template <int Axis, int Half> R Of(R w) const {
      const R x = Shuffle16<Axis == 0 ? 0xA0 : 0xF5>(w);
      return Half == 0 ? Unpacklo32(x, x) : Unpackhi32(x, x);
    }
  };

  // The texel pairs at p + idx[first] and p + idx[first + 1] (per half):
  // [left of the first, left of the second, right of the first, right of the second].
  static R Pairs(const std::uint32_t* p, const std::uint32_t* idx, int first) {
    return _mm_unpacklo_epi32(Pair(p + idx[first]), Pair(p + idx[first + 1]));
  }
  static __m128i Pair(const std::uint32_t* p) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
  }
};
#endif

#ifdef __SSE2__
// The bytes that Spread picks for a byte shuffle, in each 128-bit part.
template <int Axis, int Half>
__m128i SpreadBytes() {
  constexpr char a = 2 * Axis + 8 * Half, b = a + 4;
  return _mm_setr_epi8(a, a + 1, a, a + 1, a, a + 1, a, a + 1, b, b + 1, b, b + 1, b, b + 1, b, b + 1);
}
// The bytes that SpreadAlpha picks: one byte shuffle in place of two word shuffles.
inline __m128i AlphaBytes() {
  return _mm_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
}
#endif

// x, as a value the compiler must keep where it is. Left to itself it builds
// a broadcast constant afresh at every use inside a loop (an immediate moved
// to a general register and broadcast: two instructions) rather than keep it
// in one of the vector registers it has to spare.
template <class R>
[[gnu::always_inline]] inline R Kept(R x) {
  asm("" : "+v"(x));
  return x;
}

// Sse2::Spreads for registers with a byte shuffle (V::Shuffle8), its four
// patterns loaded once for a span.
template <class V>
class ByteSpreads {
  using R = typename V::R;

 public:
  [[gnu::always_inline]] ByteSpreads() : column0_(Mask<0, 0>()), column1_(Mask<0, 1>()), row0_(Mask<1, 0>()), row1_(Mask<1, 1>()) {}
  template <int Axis, int Half> R Of(R w) const {
    return V::Shuffle8(w, Axis == 0 ? (Half == 0 ? column0_ : column1_) : (Half == 0 ? row0_ : row1_));
  }

 private:
  template <int Axis, int Half> static R Mask() { return Kept(V::Broadcast128(SpreadBytes<Axis, Half>())); }
  R column0_, column1_, row0_, row1_;
};

// The blend of a register of pixels, the same figures as Modulate and
// BlendPixel of draw.cpp give for each.
template <class V, int Mode, bool Modulated, bool Opaque>
class Blend {
  using R = typename V::R;

 public:
  [[gnu::always_inline]] explicit Blend(const Mod& m)
      : twice_(m.bright && m.scaleP),
        first_(m.bright ? Factors(m.r, m.g, m.b, Alpha(kAlphaFactor, !twice_)) : ParamFactors(m, true)),
        param_(ParamFactors(m, twice_)),
        firstRound_(Rounds(!twice_)),
        paramRound_(Rounds(true)),
        round_(Kept(V::Set16(128))),
        spread_(Kept(V::Set16(257))),
        max_(Kept(V::Set16(255))),
        colour_(Kept(V::Set32(0x00FFFFFF))),
        dark_(Darks(m)) {}

  // Transparent premultiplied pixels leave the screen as it is. Adding or
  // taking away their colour, which is 0, does too, and the screen's top byte
  // is always 0: there a test would only cost a branch that often goes wrong.
  bool Skips(R s) const {
    if constexpr (Opaque || Mode == 2 || Mode == 3) {
      return false;
    } else {
      return V::NoneSet(s, AlphaBits());
    }
  }
  // The same for source pixels in 16-bit channels, as Wide takes them.
  bool SkipsWide(R lo, R hi) const {
    if constexpr (Opaque || Mode == 2 || Mode == 3) {
      return false;
    } else {
      return V::NoneSet(V::Or(lo, hi), WideAlpha());
    }
  }

  // Whether sources whose every byte is at most the corresponding one of m
  // (the greatest of the texels a group's samples weigh, byte by byte) leave
  // the screen as it is, adding or taking away: a weighed sample lies
  // between its texels, and the modulation rounds small values to 0 (at a
  // parameter of 80, every value to 3 of a channel of brightness 100), so
  // that its colour is then 0. Alpha blending, too few groups pass to pay
  // for the test.
  static constexpr bool kDarks = Mode == 2 || Mode == 3;
  bool Dark(R m) const {
    if constexpr (kDarks) {
      return V::NoneAboveU8(m, dark_);
    } else {
      return false;
    }
  }

  // Screen pixels that no source can change: white where adding, black where
  // taking away. Many additive draws over one another whiten the screen, and
  // there the samples need not be worked out at all.
  bool Saturated(R d) const {
    if constexpr (Mode == 2) {
      return V::AllEqual(d, colour_);
    } else if constexpr (Mode == 3) {
      return V::AllEqual(d, V::Zero());
    } else {
      return false;
    }
  }

  // d: screen pixels; s: premultiplied source pixels.
  R operator()(R d, R s) const {
    if constexpr (Mode == 0 && !Modulated && Opaque) {
      return V::And(s, colour_);
    } else {
      const R zero = V::Zero();
      return Wide(d, V::Unpacklo8(s, zero), V::Unpackhi8(s, zero));
    }
  }

  // The same with the source in 16-bit channels, the first half of each
  // 128-bit part's pixels in lo and the second in hi (as unpacked from bytes):
  // the bilinear spans weigh their samples in 16 bits, and packing them only to
  // unpack them again costs three instructions a register.
  R Wide(R d, R lo, R hi) const {
    if constexpr (Opaque && Mode != 2 && Mode != 3) {  // adding and taking away ignore alpha
      lo = V::Or(lo, WideAlpha());
      hi = V::Or(hi, WideAlpha());
    }
    const R zero = V::Zero();
    if constexpr (Mode == 0 && !Modulated && Opaque) {
      return V::And(V::PackUs16(lo, hi), colour_);
    } else if constexpr (Mode == 2 || Mode == 3) {
      // The screen's top byte is 0 and stays so: the source's colour alone is
      // added, and taking anything from 0 leaves 0.
      const R s = V::PackUs16(Half(zero, lo), Half(zero, hi));
      if constexpr (Mode == 3) return V::SubsU8(d, s);
      return V::AddsU8(d, Modulated ? s : V::And(s, colour_));
    } else {
      const R out = V::PackUs16(Half(V::Unpacklo8(d, zero), lo), Half(V::Unpackhi8(d, zero), hi));
      if constexpr (Mode <= 1 && kClearsAlpha) {
        return out;  // Half left alpha 0
      } else {
        return V::And(out, colour_);
      }
    }
  }

 private:
  // Adding modulated pixels weighs their alpha by 0 rather than 255: the
  // modulation then leaves it 0 (div255 of 0 is 0), and the sum needs no mask
  // to keep the screen's top byte 0. Alpha plays no part in adding.
  static constexpr std::int64_t kAlphaFactor = Mode == 2 ? 0 : 255;
  static R AlphaBits() { return V::Set32(static_cast<int>(0xFF000000u)); }
  static R WideAlpha() { return V::Set64(std::int64_t{0xFF} << 48); }
  // div255 as draw.cpp has it, (y + (y >> 8)) >> 8 with y = x + 128, is
  // (y 257) >> 16 exactly for every y below 65536 (y + y / 256 and
  // y + floor(y / 256) have the same floor over 256, the latter being whole):
  // one high multiply in place of a shift and an add and a shift.
  R Div255(R x) const { return V::MulhiU16(V::Add16(x, round_), spread_); }
  // Pixels in 16-bit lanes.
  R Half(R d, R s) const {
    if constexpr (Modulated) {
      s = V::MulhiU16(V::Add16(V::Mullo16(s, first_), firstRound_), spread_);
      if (twice_) s = V::MulhiU16(V::Add16(V::Mullo16(s, param_), paramRound_), spread_);
    }
    if constexpr (Mode <= 1) {
      // Modulated, the alpha lane already holds 255 - ea (kInverts).
      const R inv = Modulated ? V::SpreadAlpha(s) : V::Sub16(max_, V::SpreadAlpha(s));
      if constexpr (kClearsAlpha) {
        return V::AddColours16(s, Div255(V::Mullo16(d, inv)));
      } else {
        return V::Add16(s, Div255(V::Mullo16(d, inv)));
      }
    } else if constexpr (Mode == 4) {
      R inv = V::Sub16(max_, V::SpreadAlpha(s));
      return V::Add16(V::template Srl16<8>(V::Mullo16(d, s)), Div255(V::Mullo16(d, inv)));
    } else {
      return s;  // add and subtract work on bytes
    }
  }

  // Blue, green, red and alpha factors in each pixel's four 16-bit lanes.
  static R Factors(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::int64_t a) {
    return V::Set64(static_cast<std::int64_t>(b) | static_cast<std::int64_t>(g) << 16 |
                    static_cast<std::int64_t>(r) << 32 | a << 48);
  }
  // The parameter's step, brightness's alpha factor folded in: 0 where adding,
  // else the parameter (255, which gives every channel back, when it does not
  // scale). `last`: the modulation's last step (kInverts).
  static R ParamFactors(const Mod& m, bool last) {
    const std::uint32_t p = m.scaleP ? m.p : 255;
    return Factors(p, p, p, Alpha(Mode == 2 ? 0 : p, last));
  }

  // Alpha blending needs of the modulated alpha ea only 255 - ea, the screen's
  // weight; the result's alpha is cleared. So the modulation's last step
  // works it out in the alpha lane in place of ea: 255 - div255(x) is
  // div255(65025 - x) for every x up to 65025 (x / 255 is never a half, 255
  // being odd, so rounding 255 - x / 255 half up gives 255 less the rounded
  // x / 255), and 65025 - a s + 128 is the 16-bit sum of s (-a) and 65153,
  // within 16 bits. That saves a subtraction on every register of pixels.
  static constexpr bool kInverts = Modulated && Mode <= 1;
  // Whether the registers have an add that clears the alpha lanes (under a
  // lane mask, at no cost), which spares the mask after packing.
  static constexpr bool kClearsAlpha = requires(R a) { V::AddColours16(a, a); };
  static std::int64_t Alpha(std::int64_t a, bool last) {
    return kInverts && last ? (0x10000 - a) & 0xFFFF : a;
  }
  // The greatest value of each colour byte of a source pixel that the
  // modulation takes to 0 (as Modulate does: brightness, then the parameter,
  // each rounded), 0 where nothing modulates; alpha plays no part (255).
  static R Darks(const Mod& m) {
    if constexpr (!kDarks) {
      return V::Zero();
    } else {
      const bool bright = Modulated && m.bright, scales = Modulated && m.scaleP;
      auto greatest = [&](std::uint32_t factor) {
        std::uint32_t s = 0;
        for (; s < 255; ++s) {
          std::uint32_t x = s + 1;
          if (bright) x = Div255Of(x * factor);
          if (scales) x = Div255Of(x * m.p);
          if (x != 0) break;
        }
        return s;
      };
      return V::Set32(static_cast<int>(greatest(m.b) | greatest(m.g) << 8 | greatest(m.r) << 16 |
                                       std::uint32_t{255} << 24));
    }
  }
  static constexpr std::uint32_t Div255Of(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

  // The rounding added before a step's high multiply: 65153 in the alpha
  // lane of the inverting step.
  static R Rounds(bool last) {
    const std::uint64_t alpha = kInverts && last ? 65153 : 128;
    return V::Set64(static_cast<std::int64_t>(0x0000008000800080u | alpha << 48));
  }

  // The modulation: brightness, then the parameter, each a rounded multiply
  // (Modulate). A factor of 255 gives a channel back as it was (div255(255 x)
  // is x for every x up to 255), so where brightness or the parameter is
  // plain, its step is left out and the other done alone: one multiply on
  // every pixel instead of two, decided once a span. The alpha of added
  // pixels is weighed by 0 in whichever step comes first (kAlphaFactor).
  // Both steps together do not fold into one multiply: the two roundings
  // differ from one for most pairs of factors.
  bool twice_;
  R first_, param_;
  // 128 a lane, but for kInverts (firstRound_ that of the first step, which
  // is also the last where it is the only one).
  R firstRound_, paramRound_;
  // The constants kept at hand (Kept).
  R round_, spread_, max_, colour_;
  R dark_;  // Darks
};

// The reads of the wide spans, checked under AddressSanitizer. Their files are
// built there without the compiler's check on each load (CMakeLists.txt): the
// four texel loads a pixel, checked one by one, took more time than all the
// rest of a turned sprite's span. These check once a span that the ends of
// the screen run and of the picture's texels are live memory (a freed picture
// or screen is dead throughout, and a block has no dead bytes inside), and
// once a group of pixels that every texel it reads lies within the picture,
// which is stricter than a load's check: a read past the last texel of a
// picture cut from a larger one still lies inside the block. Elsewhere they
// are nothing.
class ReadChecks {
 public:
  ReadChecks(const std::uint32_t* dst, int n, const Source& src)
#if defined(__SANITIZE_ADDRESS__)
      : pixels_(src.pixels),
        stride_(static_cast<std::size_t>(src.stride)),
        texels_(static_cast<std::size_t>(src.h - 1) * stride_ + static_cast<std::size_t>(src.w)) {
    Ends(dst, dst + n);
    Ends(pixels_, pixels_ + texels_);
  }
#else
  {
  }
#endif

  // Texels first to last are read: offsets from the picture's top-left texel,
  // where a negative one has wrapped round past the end.
  void Texels(std::size_t first, std::size_t last) const {
#if defined(__SANITIZE_ADDRESS__)
    if (first >= texels_) Report(At(first));
    if (last >= texels_) Report(At(last));
#endif
  }

  // The pairs of rows of two texels at the offsets in `at`.
  template <class V>
  void Pairs(typename V::R at) const {
#if defined(__SANITIZE_ADDRESS__)
    if (!V::AnyAbove(at, static_cast<std::uint32_t>(texels_ - stride_ - 2))) return;
    alignas(64) std::uint32_t idx[V::kPixels];
    V::Store(idx, at);
    for (int k = 0; k < V::kPixels; ++k) Texels(idx[k], idx[k] + stride_ + 1);
#else
    (void)at;
#endif
  }

#if defined(__SANITIZE_ADDRESS__)
 private:
  [[gnu::noinline, gnu::cold]] static void Report(const volatile void* at) {
    void* frame = __builtin_frame_address(0);
    __asan_report_error(__builtin_return_address(0), frame, frame, const_cast<void*>(at), 0,
                        sizeof(std::uint32_t));
  }
  static void Ends(const std::uint32_t* first, const std::uint32_t* end) {
    if (end <= first) return;
    const char* last = reinterpret_cast<const char*>(end) - 1;
    if (__asan_address_is_poisoned(first)) Report(first);
    if (__asan_address_is_poisoned(last)) Report(last);
  }
  // The address of a texel, whether or not it is the picture's.
  const char* At(std::size_t texel) const {
    return reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(pixels_) + sizeof(*pixels_) * texel);
  }
  const std::uint32_t* pixels_;
  std::size_t stride_, texels_;
#endif
};

// A run of source pixels blended onto the screen a register at a time, the
// last few under a mask: an unscaled, unturned row of a picture (a backdrop
// dimmed or faded over the whole screen).
template <class V>
struct BlendRuns {
  using R = typename V::R;

  template <int Mode, bool Modulated, bool Opaque>
  static void Run(std::uint32_t* dst, const std::uint32_t* src, int n, const Mod& m) {
    constexpr int kN = V::kPixels;
    const Blend<V, Mode, Modulated, Opaque> blend(m);
    Source row;
    row.pixels = src;
    row.stride = row.w = n;
    row.h = 1;
    const ReadChecks checks(dst, n, row);
    int i = 0;
    for (; i + kN <= n; i += kN) {
      const R s = V::Load(src + i);
      if (!blend.Skips(s)) V::Store(dst + i, blend(V::Load(dst + i), s));
    }
    // The lanes past the run are blended too (a premultiplied 0 leaves a
    // pixel as it is in every mode) and not stored.
    if (i < n) {
      const int k = n - i;
      V::StoreFirst(dst + i, blend(V::LoadFirst(dst + i, k), V::LoadFirst(src + i, k)), k);
    }
  }
};

// Whether BilinearSpans can draw a picture with these steps: the picture has
// 2 x 2 texels or more and below 32768 a side, so that the 16-bit halves of a
// lane hold a texel's column and row, and the steps are moderate, so that four
// or eight of them stay within 32 bits.
inline bool BilinearSpansFit(const Source& src, std::int64_t du, std::int64_t dv) {
  constexpr std::int64_t kMaxStep = std::int64_t{1} << 26;
  return src.w >= 2 && src.h >= 2 && src.stride < 32768 && src.h < 32768 && du <= kMaxStep &&
         du >= -kMaxStep && dv <= kMaxStep && dv >= -kMaxStep;
}

// Whether each group of `lanes` pixels of a draw with these steps samples
// within one block of 4 x 4 texels: the picture has 4 x 4 texels or more and
// it is magnified so far that the group's sample points lie less than a texel
// apart, so that their pairs start at most one texel from the first lane's.
inline bool BlockSpansFit(const Source& src, std::int64_t du, std::int64_t dv, int lanes) {
  const std::int64_t reach = std::int64_t{65536} / (lanes - 1);
  return src.w >= 4 && src.h >= 4 && du < reach && du > -reach && dv < reach && dv > -reach;
}

// Whether each group of 16 pixels of a draw with these steps samples within one
// block of 8 x 8 texels: the picture has 8 x 8 texels or more and it is
// magnified 2.5 times or more, so that the group's sample points lie at most
// 15 x 26214 / 65536 < 6 texels apart on either axis, and their pairs start at
// most 6 texels from the least of them (the first lane's or the last's).
inline bool WideBlockSpansFit(const Source& src, std::int64_t du, std::int64_t dv) {
  constexpr std::int64_t kReach = 6 * 65536 / 15;  // 26214
  return src.w >= 8 && src.h >= 8 && du <= kReach && du >= -kReach && dv <= kReach &&
         dv >= -kReach;
}

// The shape of the blocks for a draw that WideBlockSpansFit: where the group's
// sample points lie less than two texels apart down (or across), their pairs
// start at most 2 texels below (or right of) the least of them and lie in a
// block of 8 x 4 texels (or 4 x 8), which two registers hold: one permute
// hands out a lane's texels instead of two and a blend.
inline Gather WideBlockShape(std::int64_t du, std::int64_t dv) {
  constexpr std::int64_t kNear = 2 * 65536 / 15;  // 8738
  if (dv <= kNear && dv >= -kNear) return Gather::FlatBlocks;
  if (du <= kNear && du >= -kNear) return Gather::TallBlocks;
  return Gather::WideBlocks;
}

// Whether every group of 16 pixels of a draw with these steps samples the
// same two rows and pairs that start at most 30 texels from its first one's,
// on the side the steps go: the draw is unturned (dv = 0) at most two texels
// a pixel, and the picture has 32 texels a row or more.
inline bool RowSpansFit(const Source& src, std::int64_t du, std::int64_t dv) {
  return src.w >= 32 && dv == 0 && du <= 2 * 65536 && du >= -2 * 65536;
}

// Bilinear samples blended straight onto the screen, a register of pixels at
// a time. Each pixel's 2 x 2 texels are weighed as the plain loop does, left
// against right texel in each row and then upper against lower row, every step
// rounded down, but here as structures of arrays: one multiply weighs the same
// channel of several pixels. The sample points are 16.16 in 32-bit lanes; a
// lane's column goes to its low 16 bits and its row to its high 16 bits, so
// that both are clamped and weighed at once.
//
// With Gather::Blocks (where BlockSpansFit) a group's texels come from one
// block of 4 x 4 texels, read in four row loads and handed to the lanes by
// permutes, instead of four loads for each pixel: a sprite scaled far up costs
// little more per pixel than a plain blend. Gather::Rows (where RowSpansFit)
// does the same from 32 texels of each of the group's two rows, for the
// unturned draws scaled up less far or down to half, and Gather::WideBlocks
// (FlatBlocks, TallBlocks; where WideBlockSpansFit) from a block of 8 x 8 (8 x
// 4, 4 x 8) texels, for the turned draws magnified 2.5 times or more: the
// sparks and bolts of the heaviest spell frames.
template <class V, Gather G>
struct BilinearSpans {
  using R = typename V::R;
  using u32 = std::uint32_t;
  using i64 = std::int64_t;

  // (a (256 - f) + b f) >> 8 on 16-bit lanes, taking twice the weight f (0 to
  // 256): a 256 being whole, it is a + floor((b - a) f / 256), and the signed
  // high half of (b - a) 128 times 2 f is that floor, both factors within 16
  // bits. One instruction fewer than weighing a 256 and shifting back.
  static R Lerp16(R a, R b, R twice) {
    return V::Add16(a, V::Mulhi16(V::template Sll16<7>(V::Sub16(b, a)), twice));
  }

  // A group's texels as fetched, bytes: the upper row's left and right
  // texels (a, b) and the lower row's (c, d), lane by lane, or where the
  // texels come in pairs (Gather::Pairs), the pairs of pixels a and b of the
  // upper row (a, b) and of the lower (c, d).
  struct Texels {
    R a, b, c, d;
  };

  // A group's rows, each weighed across: upper and lower, for pixels 0 and 1
  // (a) and 2 and 3 (b) of each 128-bit part, in 16-bit channels.
  struct Rows {
    R upperA, upperB, lowerA, lowerB;
  };

  // The steps to a pair's right texel and to the row below in a block, held
  // in registers for the spans (Kept): left to itself the compiler builds them
  // afresh for every group.
  struct BlockSteps {
    R one, below;
  };

  template <int Mode, bool Modulated, bool Opaque>
  static void Run(u32* dst, int n, const Source& src, i64 u, i64 v, i64 du, i64 dv, const Mod& m) {
    const Drawer<Mode, Modulated, Opaque> draw(src, du, dv, m);
    draw(dst, n, u, v);
  }

  static constexpr int kProbe = 8;  // groups tested before judging (RunMany)

  // The spans of one draw, its rows' or its ink's: what does not change from
  // one to the next (the blend's constants, the steps, the byte patterns) is
  // set up once. Set up for every span, it cost about a fifth of the
  // instructions of a span of the sparks' and swirls' length, four groups.
  template <int Mode, bool Modulated, bool Opaque>
  static void RunMany(const kit::spans::SpanJob* jobs, int count, const Source& src, i64 du, i64 dv,
                      const Mod& m) {
    const Drawer<Mode, Modulated, Opaque> draw(src, du, dv, m);
    int k = 0;
    if constexpr (Blend<V, Mode, Modulated, Opaque>::kDarks && G != Gather::Rows) {
      // Groups whose texels leave the screen as it is (Blend::Dark) are
      // passed over. They come in runs in some draws and rarely, at random,
      // in others, where the test and its branch, then hard to foresee, cost
      // more than they save: a batch's spans are tested while at least a
      // quarter of the groups pass, judged from kProbe groups on, and drawn
      // by the loop without the test after. The unturned draws (Gather::Rows), whose
      // spans keep to their ink runs, are not tested: there it did not pay.
      int tested = 0, passed = 0;
      for (; k < count && (tested < kProbe || 4 * passed >= tested); ++k)
        draw.template Draw<true>(jobs[k].dst, jobs[k].n, jobs[k].u, jobs[k].v, tested, passed);
    }
    for (; k < count; ++k) draw(jobs[k].dst, jobs[k].n, jobs[k].u, jobs[k].v);
  }

  // The spans' set-up and loop.
  template <int Mode, bool Modulated, bool Opaque>
  class Drawer {
    static constexpr int kN = V::kPixels;

   public:
    [[gnu::always_inline]] Drawer(const Source& src, i64 du, i64 dv, const Mod& m)
        : src_(src),
          du_(du),
          dv_(dv),
          blend_(m),
          uLanes_(V::Lanes(0, du)),
          vLanes_(V::Lanes(0, dv)),
          uStep_(V::Set32(static_cast<int>(kN * du))),
          vStep_(V::Set32(static_cast<int>(kN * dv))),
          last_(V::Set32((src.h - 2) << 16 | (src.w - 2))),  // the last pair's first texel
          rowColumn_(V::Set32(src.stride << 16 | 1)),
          lowHalves_(V::Set32(0xFFFF)),
          highHalves_(V::Set32(static_cast<int>(0xFFFF0000u))),
          full_(V::Set16(256)),
          steps_{Kept(V::Set32(1)), Kept(V::Set32(BlockColumns()))} {}

    // Draws n pixels from dst on, sampling at (u, v) + i (du, dv).
    [[gnu::always_inline]] void operator()(u32* dst, int n, i64 u, i64 v) const {
      int tested = 0, passed = 0;
      Draw<false>(dst, n, u, v, tested, passed);
    }

    // The same; with Test, passing over the groups whose texels leave the
    // screen as it is (Blend::Dark), counting those tested and those passed.
    template <bool Test>
    [[gnu::always_inline]] void Draw(u32* dst, int n, i64 u, i64 v, int& tested, int& passed) const {
      static_assert(G == Gather::Pairs || V::kBlocks);
      const Source& src = src_;
      const i64 du = du_, dv = dv_;
      const auto& blend = blend_;
      const ReadChecks checks(dst, n, src);
      const R zero = V::Zero();
      // Sample points less half a texel: the texel pair starts at their whole
      // part. In 32 bits, as V::Lanes has them.
      R uu = V::Add32(V::Set32(static_cast<int>(u - 32768)), uLanes_);
      R vv = V::Add32(V::Set32(static_cast<int>(v - 32768)), vLanes_);
      // The least of a group's sample points (less half a texel) on each axis:
      // the first lane's, or the last's where the steps go back.
      const i64 uLeast = u - 32768 + std::min<i64>(0, (kN - 1) * du);
      const i64 vLeast = v - 32768 + std::min<i64>(0, (kN - 1) * dv);
      // Where every pixel's pair lies inside the picture (the span keeps off its
      // edges), no pair moves, and the clamps leave the whole parts and the
      // weights as they are: they are passed over, but in the row's last group,
      // whose lanes past the row's end must still be moved inside for the
      // loads of Gather::Pairs (the block gathers' permutes read nothing).
      const bool inside = Inside(u - 32768, du, n, src.w) && Inside(v - 32768, dv, n, src.h);
      for (int i = 0; i < n; i += kN) {
        if constexpr (Mode == 2 || Mode == 3) {
          if (i + kN <= n && blend.Saturated(V::Load(dst + i))) {
            uu = V::Add32(uu, uStep_);
            vv = V::Add32(vv, vStep_);
            continue;
          }
        }
        // Whole texels and weights (the top 8 bits of the fractions), column and row.
        const R whole = V::Or(V::And(vv, highHalves_), V::template Srl32<16>(uu));
        const R frac = V::template Srl16<8>(V::Or(V::And(uu, lowHalves_), V::template Sll32<16>(vv)));
        // A pair reaching over an edge of the picture moves inside, weighed 0 or
        // 256 (its whole part moved by -1 or +1): exactly the edge texel repeated.
        // Lanes past the end of the row, whatever they hold, stay inside as well.
        R first = whole, weight = frac;
        if (!inside || (G == Gather::Pairs && i + kN > n)) {
          first = V::Min16(V::Max16(whole, zero), last_);
          const R moved = V::template Sll16<8>(V::Sub16(whole, first));
          weight = V::Min16(V::Max16(V::Add16(moved, frac), zero), full_);
        }
        weight = V::Add16(weight, weight);  // as Lerp16 takes it
        uu = V::Add32(uu, uStep_);
        vv = V::Add32(vv, vStep_);
        // Each pixel's weights in its four channels, a apart from b.
        const Texels t = Fetch(src, checks, first, rowColumn_, lowHalves_, du < 0, steps_,
                               uLeast + i * du, vLeast + i * dv);
        if constexpr (Test) {
          ++tested;
          if (blend.Dark(V::MaxU8(V::MaxU8(t.a, t.b), V::MaxU8(t.c, t.d)))) {
            ++passed;
            continue;
          }
        }
        const Rows r = Across(t, spread_.template Of<0, 0>(weight), spread_.template Of<0, 1>(weight));
        const R lo = Lerp16(r.upperA, r.lowerA, spread_.template Of<1, 0>(weight));
        const R hi = Lerp16(r.upperB, r.lowerB, spread_.template Of<1, 1>(weight));
        if (i + kN <= n) {
          if (!blend.SkipsWide(lo, hi)) V::Store(dst + i, blend.Wide(V::Load(dst + i), lo, hi));
        } else {  // the row's last few pixels
          V::StoreFirst(dst + i, blend.Wide(V::LoadFirst(dst + i, n - i), lo, hi), n - i);
        }
      }
    }

   private:
    // A copy: a store to the screen could change a picture's fields for all
    // the compiler knows, so that it read those of a reference every group.
    Source src_;
    i64 du_, dv_;
    Blend<V, Mode, Modulated, Opaque> blend_;
    R uLanes_, vLanes_, uStep_, vStep_, last_, rowColumn_, lowHalves_, highHalves_, full_;
    typename V::Spreads spread_{};
    BlockSteps steps_;
  };

 private:
  // Whether the sample points a + i d (less half a texel), i from 0 to n - 1,
  // all start their pairs within texels 0 to size - 2.
  [[gnu::always_inline]] static bool Inside(i64 a, i64 d, int n, int size) {
    const i64 b = a + (n - 1) * d;
    return std::min(a, b) >= 0 && std::max(a, b) < (i64{size} - 1) << 16;
  }

  // The texels a row of the blocks the lanes' texels come from.
  static constexpr int BlockColumns() {
    return G == Gather::Blocks || G == Gather::TallBlocks ? 4 : 8;
  }

  // The lanes' pairs out of a block, from texel `at` on.
  template <class Block>
  [[gnu::always_inline]] static Texels FromBlock(const Block& block, R at, const BlockSteps& steps) {
    const auto upper = block.Pairs(at, steps.one), lower = block.Pairs(V::Add32(at, steps.below), steps.one);
    return Texels{upper.left, upper.right, lower.left, lower.right};
  }

  // The texels of the pairs from `first` on, lane by lane.
  [[gnu::always_inline]] static Texels Fetch(const Source& src, const ReadChecks& checks, R first,
                                             R rowColumn, R lowHalves, bool back,
                                             const BlockSteps& steps, i64 uLeast, i64 vLeast) {
    const R zero = V::Zero();
    if constexpr (G == Gather::Rows) {
      // 32 texels of each row from the first lane's pair, or from 30 left of
      // it where the lanes step back, moved inside the picture: every lane's
      // pair lies among them (RowSpansFit).
      const int lead = V::FirstLane(first);
      const int corner = std::clamp((lead & 0xFFFF) - (back ? 30 : 0), 0, src.w - 32);
      const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(lead >> 16) * src.stride + corner;
      checks.Texels(start, start + src.stride + 31);
      const std::uint32_t* upper = src.pixels + start;
      const typename V::Run32 above(upper), below(upper + src.stride);
      const R at = V::Add32(V::And(first, lowHalves), V::Set32(-corner));
      const R next = V::Add32(at, steps.one);
      return Texels{above.Texels(at), above.Texels(next), below.Texels(at), below.Texels(next)};
    } else if constexpr (G == Gather::Blocks) {
      // The block's corner is one texel up and left of the first lane's pair,
      // moved inside the picture; every lane's pair then starts 0 to 2 texels
      // right of and below it (BlockSpansFit), at texel 4 row + column.
      const R corner = V::Min16(V::Max16(V::Sub16(V::BroadcastFirst(first), V::Set32(0x00010001)),
                                         zero),
                                V::Set32((src.h - 4) << 16 | (src.w - 4)));
      const R at = V::Madd16(V::Sub16(first, corner), V::Set32(4 << 16 | 1));
      const int start = V::FirstLane(V::Madd16(corner, rowColumn));
      checks.Texels(start, start + 3 * static_cast<std::size_t>(src.stride) + 3);
      const typename V::Block block(src.pixels + start, src.stride);
      return FromBlock(block, at, steps);
    } else if constexpr (G == Gather::WideBlocks || G == Gather::FlatBlocks ||
                         G == Gather::TallBlocks) {
      // The block's corner is the least of the lanes' pairs on each axis, the
      // pair of the least sample point (clamping keeps the order), moved
      // inside the picture; every lane's pair then starts 0 to 6 texels right
      // of and below it (WideBlockSpansFit; 0 to 2 on the block's short
      // side), at texel `columns` row + column. Lanes past the row's end lie
      // on the same line and fit as well. Worked out on the general
      // registers, which the vector loops leave idle.
      constexpr int columns = BlockColumns(), rows = 32 / columns * (G == Gather::WideBlocks ? 2 : 1);
      const int column = static_cast<int>(std::clamp<i64>(uLeast >> 16, 0, src.w - columns));
      const int line = static_cast<int>(std::clamp<i64>(vLeast >> 16, 0, src.h - rows));
      const R at = V::Madd16(V::Sub16(first, V::Set32(line << 16 | column)), V::Set32(columns << 16 | 1));
      const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(line) * src.stride + column;
      checks.Texels(start, start + (rows - 1) * static_cast<std::size_t>(src.stride) + columns - 1);
      if constexpr (G == Gather::WideBlocks) {
        const typename V::WideBlock block(src.pixels + start, src.stride);
        return FromBlock(block, at, steps);
      } else {
        const typename V::template SmallBlock<columns> block(src.pixels + start, src.stride);
        return FromBlock(block, at, steps);
      }
    } else if constexpr (V::kGathers) {
      // Each pair's two texels in one gathered load, a register of the
      // lanes of pixels a or b from each row.
      const R at = V::Madd16(first, rowColumn);
      checks.Pairs<V>(at);
      const u32* below = src.pixels + src.stride;
      const auto a = V::PairIndices(at, 0), b = V::PairIndices(at, 2);
      return Texels{V::GatherPairs(src.pixels, a), V::GatherPairs(src.pixels, b), V::GatherPairs(below, a),
                    V::GatherPairs(below, b)};
    } else {
      alignas(64) std::uint32_t idx[V::kPixels];  // unsigned: no sign extension to address
      const R at = V::Madd16(first, rowColumn);
      V::Store(idx, at);
      checks.Pairs<V>(at);
      const u32* below = src.pixels + src.stride;
      // Pairs hold [left, left, right, right] of two lanes in each 128-bit part.
      return Texels{V::Pairs(src.pixels, idx, 0), V::Pairs(src.pixels, idx, 2), V::Pairs(below, idx, 0),
                    V::Pairs(below, idx, 2)};
    }
  }

  // The texels weighed across, by wa (pixels a) and wb (pixels b).
  [[gnu::always_inline]] static Rows Across(const Texels& t, R wa, R wb) {
    const R zero = V::Zero();
    if constexpr (G == Gather::Pairs) {
      auto pairs = [&](R p, R w) {
        return Lerp16(V::Unpacklo8(p, zero), V::Unpackhi8(p, zero), w);
      };
      return Rows{pairs(t.a, wa), pairs(t.b, wb), pairs(t.c, wa), pairs(t.d, wb)};
    } else {
      auto row = [&](R left, R right) {
        return std::pair{Lerp16(V::Unpacklo8(left, zero), V::Unpacklo8(right, zero), wa),
                         Lerp16(V::Unpackhi8(left, zero), V::Unpackhi8(right, zero), wb)};
      };
      const auto [upperA, upperB] = row(t.a, t.b);
      const auto [lowerA, lowerB] = row(t.c, t.d);
      return Rows{upperA, upperB, lowerA, lowerB};
    }
  }
};

// The unturned draws that sample the same columns of the picture on every row
// (Gather::Rows, and no shear: a screen column's sample point across is the
// same on each row). A picture row weighed across at the draw's screen
// columns is then the same for every screen row that samples it, as its upper
// or its lower row: it is weighed once and kept (WeighedRows), and each screen
// row only weighs its two kept rows down and blends. A draw magnified m times
// down weighs each picture row once where it weighed it 2m times. The figures
// are BilinearSpans' with Gather::Rows: the same clamps and the same
// weighings in the same order, only done once.
template <class V>
struct WeighedSpans {
  using R = typename V::R;
  using u32 = std::uint32_t;
  using u16 = std::uint16_t;
  using i64 = std::int64_t;
  using Rows = kit::spans::WeighedRows;
  using Spans = BilinearSpans<V, Gather::Rows>;
  static constexpr int kN = V::kPixels;

  template <int Mode, bool Modulated, bool Opaque>
  static void Run(const kit::spans::SpanJob* jobs, int count, const Source& src, i64 du, const Mod& m,
                  Rows& rows) {
    const Blend<V, Mode, Modulated, Opaque> blend(m);
    const Weigher weigh(src, du);
    // The order the unpacks leave pixels in (pixels 0 and 1 of each 128-bit
    // part, then 2 and 3), which Blend::Wide takes, from the screen's.
    const R toA = Kept(V::Units64(0, 1, 4, 5, 8, 9, 12, 13)), toB = Kept(V::Units64(2, 3, 6, 7, 10, 11, 14, 15));
    for (int k = 0; k < count; ++k) {
      u32* const dst = jobs[k].dst;
      const int n = jobs[k].n;
      const ReadChecks checks(dst, n, src);
      const int column = static_cast<int>((dst - rows.screen) % Rows::kColumns);
      int row = 0, twice = 0;
      RowOf(jobs[k].v, src.h, &row, &twice);
      const u16* upper = weigh.Weighed(rows, checks, row, column, n, jobs[k].u) + 4 * column;
      const u16* lower = weigh.Weighed(rows, checks, row + 1, column, n, jobs[k].u) + 4 * column;
      const R down = V::Set16(twice);
      for (int i = 0; i < n; i += kN) {
        if constexpr (Mode == 2 || Mode == 3) {
          if (i + kN <= n && blend.Saturated(V::Load(dst + i))) continue;
        }
        const R first = Spans::Lerp16(V::Load(upper + 4 * i), V::Load(lower + 4 * i), down);
        const R second = Spans::Lerp16(V::Load(upper + 4 * i + 32), V::Load(lower + 4 * i + 32), down);
        const R lo = V::Units(first, toA, second), hi = V::Units(first, toB, second);
        if (i + kN <= n) {
          if (!blend.SkipsWide(lo, hi)) V::Store(dst + i, blend.Wide(V::Load(dst + i), lo, hi));
        } else {  // the row's last few pixels
          V::StoreFirst(dst + i, blend.Wide(V::LoadFirst(dst + i, n - i), lo, hi), n - i);
        }
      }
    }
  }

 private:
  // The upper of the two rows that sample point v's row samples, and the
  // lower one's weight twice over, clamped as BilinearSpans clamps them in
  // 16-bit lanes.
  static void RowOf(i64 v, int h, int* row, int* twice) {
    const u32 vv = static_cast<u32>(static_cast<int>(v - 32768));
    const int whole = static_cast<std::int16_t>(vv >> 16), frac = static_cast<int>((vv & 0xFFFF) >> 8);
    const int first = std::clamp(whole, 0, h - 2);
    const u16 moved = static_cast<u16>(static_cast<u16>(whole - first) << 8);
    const int weight = static_cast<std::int16_t>(static_cast<u16>(moved + frac));
    *row = first;
    *twice = 2 * std::clamp(weight, 0, 256);
  }

  // Weighs the rows of one draw's picture across.
  class Weigher {
   public:
    [[gnu::always_inline]] Weigher(const Source& src, i64 du)
        : src_(src),
          du_(du),
          uLanes_(V::Lanes(0, du)),
          uStep_(V::Set32(static_cast<int>(kN * du))),
          last_(V::Set32(src.w - 2)),
          lowHalves_(V::Set32(0xFFFF)),
          full_(V::Set16(256)),
          one_(Kept(V::Set32(1))),
          toFirst_(Kept(V::Units64(0, 1, 8, 9, 2, 3, 10, 11))),
          toSecond_(Kept(V::Units64(4, 5, 12, 13, 6, 7, 14, 15))) {}

    // Picture row `row` weighed across at columns column to column + n - 1
    // at least, the span there sampling from u on: the slot that keeps it,
    // weighed where it was not yet.
    [[gnu::always_inline]] const u16* Weighed(Rows& rows, const ReadChecks& checks, int row, int column, int n,
                                           i64 u) const {
      const int slot = row & 1, end = column + n;
      u16* const out = rows.channels[slot];
      auto weigh = [&](int a, int b) { Weigh(out, checks, row, a, b, u + (a - column) * du_); };
      if (rows.row[slot] != row) {
        weigh(column, end);
        rows.row[slot] = row;
        rows.first[slot] = column;
        rows.end[slot] = end;
      } else {
        if (column < rows.first[slot]) {
          weigh(column, rows.first[slot]);
          rows.first[slot] = column;
        }
        if (end > rows.end[slot]) {
          weigh(rows.end[slot], end);
          rows.end[slot] = end;
        }
      }
      return out;
    }

   private:
    // Columns a to b - 1 (and up to 15 after) of picture row `row` into
    // `out`, the first sampling from u on.
    void Weigh(u16* out, const ReadChecks& checks, int row, int a, int b, i64 u) const {
      const Source& src = src_;
      const R zero = V::Zero();
      const typename V::Spreads spread{};
      const u32* const texels = src.pixels + static_cast<std::ptrdiff_t>(row) * src.stride;
      R uu = V::Add32(V::Set32(static_cast<int>(u - 32768)), uLanes_);
      for (int x = a; x < b; x += kN) {
        const R whole = V::template Srl32<16>(uu);
        const R frac = V::template Srl16<8>(V::And(uu, lowHalves_));
        const R first = V::Min16(V::Max16(whole, zero), last_);
        const R moved = V::template Sll16<8>(V::Sub16(whole, first));
        R weight = V::Min16(V::Max16(V::Add16(moved, frac), zero), full_);
        weight = V::Add16(weight, weight);
        uu = V::Add32(uu, uStep_);
        const int lead = V::FirstLane(first);
        const int corner = std::clamp(lead - (du_ < 0 ? 30 : 0), 0, src.w - 32);
        const std::ptrdiff_t start = static_cast<std::ptrdiff_t>(row) * src.stride + corner;
        checks.Texels(start, start + 31);
        const typename V::Run32 run(texels + corner);
        const R at = V::Add32(first, V::Set32(-corner));
        const R left = run.Texels(at), right = run.Texels(V::Add32(at, one_));
        const R pairsA = Spans::Lerp16(V::Unpacklo8(left, zero), V::Unpacklo8(right, zero),
                                       spread.template Of<0, 0>(weight));
        const R pairsB = Spans::Lerp16(V::Unpackhi8(left, zero), V::Unpackhi8(right, zero),
                                       spread.template Of<0, 1>(weight));
        V::Store(out + 4 * x, V::Units(pairsA, toFirst_, pairsB));
        V::Store(out + 4 * x + 32, V::Units(pairsA, toSecond_, pairsB));
      }
    }

    Source src_;
    i64 du_;
    R uLanes_, uStep_, last_, lowHalves_, full_, one_, toFirst_, toSecond_;
  };
};

}  // namespace
