// Under AddressSanitizer the wide spans' loads are not checked one by one; the
// spans check their reads themselves. A span over a freed picture, over a
// picture that claims more rows than its memory holds, or onto a freed screen
// must still be reported.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "kit/spans.h"

namespace {

using kit::spans::Gather;
using kit::spans::Mod;
using kit::spans::Source;
using kit::spans::SpanFn;

constexpr int kSide = 64;
constexpr std::int64_t kTexel = 65536;

struct SpanKind {
  const char* name;
  bool avx512;
  Gather gather;
  std::int64_t du, dv;  // Rows: unturned; Blocks: magnified far; WideBlocks (Flat,
                        // Tall): magnified 2.5 times; Pairs: anything else
};

constexpr SpanKind kKinds[] = {
    {"sixteen wide, pairs", true, Gather::Pairs, 3 * kTexel, kTexel / 2},
    {"sixteen wide, blocks", true, Gather::Blocks, 2000, 1000},
    {"sixteen wide, rows", true, Gather::Rows, kTexel, 0},
    {"sixteen wide, wide blocks", true, Gather::WideBlocks, 20000, -9000},
    {"sixteen wide, flat blocks", true, Gather::FlatBlocks, 20000, 5000},
    {"sixteen wide, tall blocks", true, Gather::TallBlocks, -4000, 21000},
    {"eight wide", false, Gather::Pairs, 3 * kTexel, kTexel / 2},
};

// Null where the processor lacks the span's instructions.
SpanFn SpanOf(const SpanKind& kind) {
#if defined(__x86_64__) || defined(__i386__)
  const bool has = kind.avx512 ? __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
                               : __builtin_cpu_supports("avx2");
  if (!has) return nullptr;
  return kind.avx512 ? kit::spans::BilinearSpanAvx512(0, false, false, kind.gather)
                     : kit::spans::BilinearSpanAvx2(0, false, false);
#else
  return nullptr;
#endif
}

// Sixteen pixels sampled from texel (4.5, 4.5) on.
void Draw(SpanFn span, const SpanKind& kind, std::uint32_t* dst, const Source& src) {
  span(dst, 16, src, 4 * kTexel + kTexel / 2, 4 * kTexel + kTexel / 2, kind.du, kind.dv, Mod{});
}

Source PictureAt(const std::uint32_t* pixels, int h) {
  Source src;
  src.pixels = pixels;
  src.stride = src.w = kSide;
  src.h = h;
  src.opaque = false;
  return src;
}

TEST(SpanReads, DeadPicturesAndScreensAreReported) {
#if !defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the spans check their reads only under AddressSanitizer";
#endif
  std::vector<std::uint32_t> screen(16, 0xFF102030u);
  const std::vector<std::uint32_t> live(kSide * kSide, 0xFF808080u);
  const SpanKind* widest = nullptr;
  for (const SpanKind& kind : kKinds) {
    if (const SpanFn span = SpanOf(kind)) {
      Draw(span, kind, screen.data(), PictureAt(live.data(), kSide));  // a sound draw passes
      if (!widest) widest = &kind;
    }
  }
  if (!widest) GTEST_SKIP() << "no wide spans on this processor";
  // Every kind checks in the same place; each death costs a process of its own.
  const SpanKind& kind = *widest;
  const SpanFn span = SpanOf(kind);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto freed = std::make_unique<std::uint32_t[]>(kSide * kSide);
  const std::uint32_t* gone = freed.get();
  freed.reset();
  EXPECT_DEATH(Draw(span, kind, screen.data(), PictureAt(gone, kSide)), "heap-use-after-free");
  // One row more than the memory holds: the loads never reach it, the
  // picture's last texel lies past the block's end.
  EXPECT_DEATH(Draw(span, kind, screen.data(), PictureAt(live.data(), kSide + 1)),
               "heap-buffer-overflow");
  auto freedScreen = std::make_unique<std::uint32_t[]>(16);
  std::uint32_t* goneScreen = freedScreen.get();
  freedScreen.reset();
  EXPECT_DEATH(Draw(span, kind, goneScreen, PictureAt(live.data(), kSide)), "heap-use-after-free");
}

}  // namespace
