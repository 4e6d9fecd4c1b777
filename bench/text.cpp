// Per-frame cost of a screen full of text: 40 lines of 30 full-width
// characters in the game's font, edge and all.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_main.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

namespace {

// Times redrawing a screen of prepared text, with and without a blend set. Each benchmark starts
// the headless platform and sets the font here, builds its forty strings before the timed loop,
// and ends the platform afterwards, so neither relies on the other having run.
void SetUpFont() {
  kit::test::InitHeadless();
  SetFontStyle(3);
  SetFontWeight(4);
  SetFontPixelSize(15);
  SetFontFace("HG創英角ﾎﾟｯﾌﾟ体");
}

// The start shifts by 7 per row, so row 1 begins at kChars[7], "ク"; thirty characters wrap past
// the twenty, and row 20 equals row 0.
std::string Line(int row) {
  static const char* const kChars[] = {"あ", "い", "う", "え", "お", "カ", "キ", "ク", "ケ", "コ",
                                       "漢", "字", "戦", "闘", "魔", "法", "％", "★", "０", "Ｚ"};
  std::string s;
  for (int i = 0; i < 30; ++i) s += kChars[(row * 7 + i) % 20];
  return s;
}

void BM_FortyLinesOfThirtyFullWidth(benchmark::State& state) {
  SetUpFont();
  std::string lines[40];
  for (int i = 0; i < 40; ++i) lines[i] = Line(i);
  for (auto _ : state) {
    // The clear is timed too.
    ClearScreen();
    for (int i = 0; i < 40; ++i) DrawTextFormat(8, i * 12, 0xFFFFFF, "%s", lines[i].c_str());
  }
  EndPlatform();
}
BENCHMARK(BM_FortyLinesOfThirtyFullWidth)->Unit(benchmark::kMicrosecond);

void BM_FortyLinesUnderAlpha(benchmark::State& state) {
  SetUpFont();
  std::string lines[40];
  for (int i = 0; i < 40; ++i) lines[i] = Line(i);
  // Set once outside the loop, so only the drawing under it is timed.
  SetBlend(1, 128);
  for (auto _ : state) {
    ClearScreen();
    for (int i = 0; i < 40; ++i) DrawTextFormat(8, i * 12, 0xFFFFFF, "%s", lines[i].c_str());
  }
  SetBlend(0, 0);
  EndPlatform();
}
BENCHMARK(BM_FortyLinesUnderAlpha)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::BenchmarkMain("bench_text", argc, argv); }
