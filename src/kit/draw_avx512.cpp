// The renderer's bilinear spans sixteen pixels wide, for processors with
// AVX-512 (F and BW). This file alone is built with those enabled; draw.cpp
// calls in only after asking the processor.
#include "kit/draw_spans.h"

#if defined(__AVX512F__) && defined(__AVX512BW__)
#include <immintrin.h>

namespace {

// Sixteen pixels to a register: the operations of Sse2 on all four 128-bit
// parts. Row tails load and store under a lane mask.
struct Avx512 {
  using R = __m512i;
  static constexpr int kPixels = 16;
  static constexpr bool kBlocks = true;
  static constexpr bool kGathers = true;

  static R Zero() { return _mm512_setzero_si512(); }
  static R Set16(int x) { return _mm512_set1_epi16(static_cast<short>(x)); }
  static R Set32(int x) { return _mm512_set1_epi32(x); }
  static R Set64(std::int64_t x) { return _mm512_set1_epi64(x); }
  static R Lanes(std::int64_t a, std::int64_t d) {  // in 32 bits: the same wrap
    const R counts = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(a)),
                            _mm512_mullo_epi32(_mm512_set1_epi32(static_cast<int>(d)), counts));
  }
  static R Load(const void* p) { return _mm512_loadu_si512(p); }
  static void Store(void* p, R x) { _mm512_storeu_si512(p, x); }
  static R LoadFirst(const std::uint32_t* p, int k) { return _mm512_maskz_loadu_epi32(First(k), p); }
  static void StoreFirst(std::uint32_t* p, R x, int k) { _mm512_mask_storeu_epi32(p, First(k), x); }
  static __mmask16 First(int k) { return static_cast<__mmask16>((1u << k) - 1); }

  static R And(R a, R b) { return _mm512_and_si512(a, b); }
  static R Or(R a, R b) { return _mm512_or_si512(a, b); }
  static R Add16(R a, R b) { return _mm512_add_epi16(a, b); }
  // The same with each pixel's alpha (16-bit lane 3 of four) cleared.
  static R AddColours16(R a, R b) { return _mm512_maskz_add_epi16(0x77777777, a, b); }
  static R Sub16(R a, R b) { return _mm512_sub_epi16(a, b); }
  static R Mullo16(R a, R b) { return _mm512_mullo_epi16(a, b); }
  static R MulhiU16(R a, R b) { return _mm512_mulhi_epu16(a, b); }
  static R Mulhi16(R a, R b) { return _mm512_mulhi_epi16(a, b); }
  static R Min16(R a, R b) { return _mm512_min_epi16(a, b); }
  static R Max16(R a, R b) { return _mm512_max_epi16(a, b); }
  static R Madd16(R a, R b) { return _mm512_madd_epi16(a, b); }
  static R Add32(R a, R b) { return _mm512_add_epi32(a, b); }
  static R AddsU8(R a, R b) { return _mm512_adds_epu8(a, b); }
  static R MaxU8(R a, R b) { return _mm512_max_epu8(a, b); }
  // Whether no byte of a is above the corresponding one of b.
  static bool NoneAboveU8(R a, R b) { return _mm512_cmpgt_epu8_mask(a, b) == 0; }
  static R SubsU8(R a, R b) { return _mm512_subs_epu8(a, b); }
  static bool NoneSet(R a, R b) { return _mm512_test_epi32_mask(a, b) == 0; }
  static bool AllEqual(R a, R b) { return _mm512_cmpeq_epi32_mask(a, b) == 0xFFFF; }
  static bool AnyAbove(R a, std::uint32_t x) {
    return _mm512_cmpgt_epu32_mask(a, Set32(static_cast<int>(x))) != 0;
  }
  template <int N> static R Sll16(R a) { return _mm512_slli_epi16(a, N); }
  template <int N> static R Srl16(R a) { return _mm512_srli_epi16(a, N); }
  template <int N> static R Sll32(R a) { return _mm512_slli_epi32(a, N); }
  template <int N> static R Srl32(R a) { return _mm512_srli_epi32(a, N); }
  static R SpreadAlpha(R a) { return _mm512_shuffle_epi8(a, Broadcast128(AlphaBytes())); }
  static R Unpacklo8(R a, R b) { return _mm512_unpacklo_epi8(a, b); }
  static R Unpackhi8(R a, R b) { return _mm512_unpackhi_epi8(a, b); }
  static R PackUs16(R a, R b) { return _mm512_packus_epi16(a, b); }
  static R Shuffle8(R a, R pattern) { return _mm512_shuffle_epi8(a, pattern); }
  // Zero-masked: the plain form starts from an undefined register, which the
  // compiler then calls uninitialized where the value is Kept.
  static R Broadcast128(__m128i a) { return _mm512_maskz_broadcast_i32x4(0xFFFF, a); }
  using Spreads = ByteSpreads<Avx512>;

  static R BroadcastFirst(R a) { return _mm512_broadcastd_epi32(_mm512_castsi512_si128(a)); }
  static int FirstLane(R a) { return _mm_cvtsi128_si32(_mm512_castsi512_si128(a)); }

  // The left and right texels of the lanes' pairs.
  struct TexelPair {
    R left, right;
  };

  // A block of 4 x 4 texels in one register, row by row.
  class Block {
   public:
    Block(const std::uint32_t* p, int stride) {
      R x = _mm512_castsi128_si512(Row(p));
      x = _mm512_inserti32x4(x, Row(p + stride), 1);
      x = _mm512_inserti32x4(x, Row(p + 2 * stride), 2);
      texels_ = _mm512_inserti32x4(x, Row(p + 3 * stride), 3);
    }
    // The texels at 4 row + column (0 to 15) and the next for each lane.
    TexelPair Pairs(R at, R one) const { return {Texels(at), Texels(Add32(at, one))}; }

    // A row of 4 texels.
    static __m128i Row(const std::uint32_t* p) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }

   private:
    R Texels(R at) const { return _mm512_maskz_permutexvar_epi32(0xFFFF, at, texels_); }  // as Broadcast128
    R texels_;
  };

  // A block of 8 x 8 texels in four registers, two rows each: the texel at
  // 8 row + column (0 to 63) for each lane is one of two permutes over two
  // registers each, the rows 0-3 or 4-7 as bit 5 of the index says.
  class WideBlock {
   public:
    WideBlock(const std::uint32_t* p, int stride)
        : rows01_(Rows(p, stride)),
          rows23_(Rows(p + 2 * stride, stride)),
          rows45_(Rows(p + 4 * stride, stride)),
          rows67_(Rows(p + 6 * stride, stride)) {}
    // The texels at 8 row + column (0 to 63, the column below 7) and the
    // next for each lane: both in the same row, so in the same half.
    TexelPair Pairs(R at, R one) const {
      const __mmask16 lower = _mm512_test_epi32_mask(at, Set32(32));
      return {Texels(at, lower), Texels(Add32(at, one), lower)};
    }
    // Two rows of 8 texels.
    static R Rows(const std::uint32_t* p, int stride) {
      const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
      const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + stride));
      return _mm512_inserti64x4(_mm512_castsi256_si512(first), second, 1);
    }

   private:
    R Texels(R at, __mmask16 lower) const {
      const R upper = _mm512_permutex2var_epi32(rows01_, at, rows23_);
      return _mm512_mask_blend_epi32(lower, upper, _mm512_permutex2var_epi32(rows45_, at, rows67_));
    }

    R rows01_, rows23_, rows45_, rows67_;
  };

  // A block of 32 texels, Columns (8 or 4) a row, in two registers: the
  // texel at Columns row + column for each lane is one permute.
  template <int Columns>
  class SmallBlock {
   public:
    SmallBlock(const std::uint32_t* p, int stride)
        : first_(Half(p, stride)), second_(Half(p + 16 / Columns * stride, stride)) {}
    // The texels at Columns row + column (the column below Columns - 1) and the next.
    TexelPair Pairs(R at, R one) const { return {Texels(at), Texels(Add32(at, one))}; }

   private:
    R Texels(R at) const { return _mm512_permutex2var_epi32(first_, at, second_); }
    // 16 texels: two rows of 8 or four of 4.
    static R Half(const std::uint32_t* p, int stride) {
      if constexpr (Columns == 8) {
        return WideBlock::Rows(p, stride);
      } else {
        R x = _mm512_castsi128_si512(Block::Row(p));
        x = _mm512_inserti32x4(x, Block::Row(p + stride), 1);
        x = _mm512_inserti32x4(x, Block::Row(p + 2 * stride), 2);
        return _mm512_inserti32x4(x, Block::Row(p + 3 * stride), 3);
      }
    }
    R first_, second_;
  };

  // 32 texels of a row in two registers.
  class Run32 {
   public:
    explicit Run32(const std::uint32_t* p) : low_(_mm512_loadu_si512(p)), high_(_mm512_loadu_si512(p + 16)) {}
    // The texel at 0 to 31 for each lane.
    R Texels(R at) const { return _mm512_permutex2var_epi32(low_, at, high_); }

   private:
    R low_, high_;
  };

  // The 64-bit units (a pixel in 16-bit channels) of a and b that idx names,
  // 0-7 of a and 8-15 of b; the indices for it.
  static R Units(R a, R idx, R b) { return _mm512_permutex2var_epi64(a, idx, b); }
  static R Units64(int i0, int i1, int i2, int i3, int i4, int i5, int i6, int i7) {
    return _mm512_setr_epi64(i0, i1, i2, i3, i4, i5, i6, i7);
  }

  // The offsets of lanes first and first + 1 (first 0 or 2) of each 128-bit quarter.
  static __m256i PairIndices(R at, int first) {
    const R lanes = first == 0 ? _mm512_setr_epi32(0, 1, 4, 5, 8, 9, 12, 13, 0, 0, 0, 0, 0, 0, 0, 0)
                               : _mm512_setr_epi32(2, 3, 6, 7, 10, 11, 14, 15, 0, 0, 0, 0, 0, 0, 0, 0);
    return _mm512_castsi512_si256(_mm512_maskz_permutexvar_epi32(0xFFFF, lanes, at));
  }
  // As Pairs, the texel pairs at p + those offsets gathered: each pair's two
  // texels come in one 64-bit load, then [left, right, left, right] of each
  // quarter becomes [left, left, right, right].
  static R GatherPairs(const std::uint32_t* p, __m256i at) {
    const R pairs = _mm512_i32gather_epi64(at, static_cast<const void*>(p), 4);
    return _mm512_shuffle_epi32(pairs, static_cast<_MM_PERM_ENUM>(0xD8));
  }

  // As Sse2::Pairs on each 128-bit quarter: lanes first, first + 1, then
  // first + 4, first + 5 and so on.
  [[gnu::always_inline]] static R Pairs(const std::uint32_t* p, const std::uint32_t* idx, int first) {
    R x = _mm512_castsi128_si512(Quarter(p, idx, first));
    x = _mm512_inserti32x4(x, Quarter(p, idx, first + 4), 1);
    x = _mm512_inserti32x4(x, Quarter(p, idx, first + 8), 2);
    return _mm512_inserti32x4(x, Quarter(p, idx, first + 12), 3);
  }
  [[gnu::always_inline]] static __m128i Quarter(const std::uint32_t* p, const std::uint32_t* idx, int first) {
    return _mm_unpacklo_epi32(Pair(p + idx[first]), Pair(p + idx[first + 1]));
  }
  static __m128i Pair(const std::uint32_t* p) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
  }
};

}  // namespace

kit::spans::SpanFn kit::spans::BilinearSpanAvx512(int mode, bool modulated, bool opaque,
                                                   Gather gather) {
  switch (gather) {
    case Gather::Rows: return Pick<BilinearSpans<Avx512, Gather::Rows>>(mode, modulated, opaque);
    case Gather::Blocks: return Pick<BilinearSpans<Avx512, Gather::Blocks>>(mode, modulated, opaque);
    case Gather::WideBlocks:
      return Pick<BilinearSpans<Avx512, Gather::WideBlocks>>(mode, modulated, opaque);
    case Gather::FlatBlocks:
      return Pick<BilinearSpans<Avx512, Gather::FlatBlocks>>(mode, modulated, opaque);
    case Gather::TallBlocks:
      return Pick<BilinearSpans<Avx512, Gather::TallBlocks>>(mode, modulated, opaque);
    default: return Pick<BilinearSpans<Avx512, Gather::Pairs>>(mode, modulated, opaque);
  }
}

kit::spans::RunFn kit::spans::BlendRunAvx512(int mode, bool modulated, bool opaque) {
  return Pick<BlendRuns<Avx512>>(mode, modulated, opaque);
}

kit::spans::WeighedFn kit::spans::WeighedSpansAvx512(int mode, bool modulated, bool opaque) {
  return Pick<WeighedSpans<Avx512>>(mode, modulated, opaque);
}

kit::spans::SpansFn kit::spans::BilinearSpansAvx512(int mode, bool modulated, bool opaque,
                                                    Gather gather) {
  switch (gather) {
    case Gather::Rows: return Pick<ManyOf<BilinearSpans<Avx512, Gather::Rows>>>(mode, modulated, opaque);
    case Gather::Blocks:
      return Pick<ManyOf<BilinearSpans<Avx512, Gather::Blocks>>>(mode, modulated, opaque);
    case Gather::WideBlocks:
      return Pick<ManyOf<BilinearSpans<Avx512, Gather::WideBlocks>>>(mode, modulated, opaque);
    case Gather::FlatBlocks:
      return Pick<ManyOf<BilinearSpans<Avx512, Gather::FlatBlocks>>>(mode, modulated, opaque);
    case Gather::TallBlocks:
      return Pick<ManyOf<BilinearSpans<Avx512, Gather::TallBlocks>>>(mode, modulated, opaque);
    default: return Pick<ManyOf<BilinearSpans<Avx512, Gather::Pairs>>>(mode, modulated, opaque);
  }
}

#else

kit::spans::SpanFn kit::spans::BilinearSpanAvx512(int, bool, bool, Gather) { return nullptr; }
kit::spans::RunFn kit::spans::BlendRunAvx512(int, bool, bool) { return nullptr; }
kit::spans::WeighedFn kit::spans::WeighedSpansAvx512(int, bool, bool) { return nullptr; }
kit::spans::SpansFn kit::spans::BilinearSpansAvx512(int, bool, bool, Gather) { return nullptr; }

#endif
