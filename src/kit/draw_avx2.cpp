// The renderer's bilinear spans eight pixels wide, for processors with AVX2.
// This file alone is built with AVX2 enabled; draw.cpp calls in only after
// asking the processor.
#include "kit/draw_spans.h"

#ifdef __AVX2__
#include <immintrin.h>

namespace {

// Eight pixels to a register: the operations of Sse2 on both 128-bit halves.
struct Avx2 {
  using R = __m256i;
  static constexpr int kPixels = 8;
  // Handing texels out of a block by permutes proved slower here than four
  // loads a pixel, whether the block sat in two registers joined by blends or
  // each lane picked its rows first: the permutes and blends compete with the
  // weighing for the same execution units.
  static constexpr bool kBlocks = false;
  static constexpr bool kGathers = false;

  static R Zero() { return _mm256_setzero_si256(); }
  static R Set16(int x) { return _mm256_set1_epi16(static_cast<short>(x)); }
  static R Set32(int x) { return _mm256_set1_epi32(x); }
  static R Set64(std::int64_t x) { return _mm256_set1_epi64x(x); }
  static R Lanes(std::int64_t a, std::int64_t d) {  // in 32 bits: the same wrap
    return _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(a)),
                            _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(d)), Counts()));
  }
  static R Load(const void* p) { return _mm256_loadu_si256(static_cast<const R*>(p)); }
  static void Store(void* p, R x) { _mm256_storeu_si256(static_cast<R*>(p), x); }
  static R LoadFirst(const std::uint32_t* p, int k) {
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), First(k));
  }
  static void StoreFirst(std::uint32_t* p, R x, int k) {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(p), First(k), x);
  }
  static R Counts() { return _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7); }
  static R First(int k) { return _mm256_cmpgt_epi32(_mm256_set1_epi32(k), Counts()); }

  static R And(R a, R b) { return _mm256_and_si256(a, b); }
  static R Or(R a, R b) { return _mm256_or_si256(a, b); }
  static R Add16(R a, R b) { return _mm256_add_epi16(a, b); }
  static R Sub16(R a, R b) { return _mm256_sub_epi16(a, b); }
  static R Mullo16(R a, R b) { return _mm256_mullo_epi16(a, b); }
  static R MulhiU16(R a, R b) { return _mm256_mulhi_epu16(a, b); }
  static R Mulhi16(R a, R b) { return _mm256_mulhi_epi16(a, b); }
  static R Min16(R a, R b) { return _mm256_min_epi16(a, b); }
  static R Max16(R a, R b) { return _mm256_max_epi16(a, b); }
  static R Madd16(R a, R b) { return _mm256_madd_epi16(a, b); }
  static R Add32(R a, R b) { return _mm256_add_epi32(a, b); }
  static R AddsU8(R a, R b) { return _mm256_adds_epu8(a, b); }
  static R SubsU8(R a, R b) { return _mm256_subs_epu8(a, b); }
  static bool NoneSet(R a, R b) { return _mm256_testz_si256(a, b) != 0; }
  static bool AllEqual(R a, R b) { return _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, b)) == -1; }
  static bool AnyAbove(R a, std::uint32_t x) {
    const R most = Set32(static_cast<int>(x));
    return !AllEqual(_mm256_max_epu32(a, most), most);
  }
  template <int N> static R Sll16(R a) { return _mm256_slli_epi16(a, N); }
  template <int N> static R Srl16(R a) { return _mm256_srli_epi16(a, N); }
  template <int N> static R Sll32(R a) { return _mm256_slli_epi32(a, N); }
  template <int N> static R Srl32(R a) { return _mm256_srli_epi32(a, N); }
  // Two word shuffles: with sixteen registers, a byte shuffle's pattern is
  // loaded afresh each time and costs more.
  static R SpreadAlpha(R a) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(a, 0xFF), 0xFF);
  }
  static R Unpacklo8(R a, R b) { return _mm256_unpacklo_epi8(a, b); }
  static R Unpackhi8(R a, R b) { return _mm256_unpackhi_epi8(a, b); }
  static R PackUs16(R a, R b) { return _mm256_packus_epi16(a, b); }
  static R Shuffle8(R a, R pattern) { return _mm256_shuffle_epi8(a, pattern); }
  static R Broadcast128(__m128i a) { return _mm256_broadcastsi128_si256(a); }
  using Spreads = ByteSpreads<Avx2>;

  // As Sse2::Pairs on each half: lanes first, first + 1 and first + 4, first + 5.
  static R Pairs(const std::uint32_t* p, const std::uint32_t* idx, int first) {
    return _mm256_setr_m128i(Half(p, idx, first), Half(p, idx, first + 4));
  }
  static __m128i Half(const std::uint32_t* p, const std::uint32_t* idx, int first) {
    return _mm_unpacklo_epi32(Pair(p + idx[first]), Pair(p + idx[first + 1]));
  }
  static __m128i Pair(const std::uint32_t* p) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
  }
};

}  // namespace

kit::spans::SpanFn kit::spans::BilinearSpanAvx2(int mode, bool modulated, bool opaque) {
  return Pick<BilinearSpans<Avx2, Gather::Pairs>>(mode, modulated, opaque);
}

#else

kit::spans::SpanFn kit::spans::BilinearSpanAvx2(int, bool, bool) { return nullptr; }

#endif
