// One display frame of a spell play at its heaviest, with the real pictures:
// spell 82 at frame 138, where ninety comets, drawn twice each, trail 19
// sparks apiece (1,890 turned additive sprites over the darkened field).
// Run from the build folder after scripts/game-folder has laid out build/game
// (or name the folder in BENCH_GAME_DIR).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "battle/spell.h"
#include "bench_main.h"
#include "bench_stage.h"
#include "kit/report.h"

namespace {

bench::Stage* g_stage = nullptr;

// The frame `peak` of spell `no`, the frames before it played untimed.
void PlayPeak(benchmark::State& state, int no, int peak) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<CSpell> spell = g_stage->MakeSpell(no);
    for (int f = 0; f < peak; ++f) spell->Play(f);
    state.ResumeTiming();
    spell->Play(peak);
    state.PauseTiming();
    state.counters["loaded"] = spell->image[0] != -1 && g_stage->system.blackScreen != -1;
    spell.reset();
    state.ResumeTiming();
  }
}

void BM_Spell82Comets(benchmark::State& state) { PlayPeak(state, 82, 138); }
BENCHMARK(BM_Spell82Comets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  ReportAs("bench_spell_frame");
  if (const int code = bench::AnswerHelp(argc, argv); code != command_line::kGoOn) return code;
  if (!bench::EnterGame()) return 1;
  bench::Stage stage;
  g_stage = &stage;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
