// The heaviest frames of the real spells, drawn through their own classes in a
// headless battle with the game's filter set-up (bilinear), each timed with
// every covered pixel blended ("all") and with transparent draws held to the
// pixels their ink can reach ("ink"), on one render thread (the draws done as
// they come) and in bands of rows on every core the bench may use ("bands N").
// The bands' time includes replaying the recorded draws; compare wall times
// ("Time"). "CPU" is the calling thread's alone; all_threads_cpu_ms adds the
// render threads' (on an idle machine, the wall time on one core).
//
// Run from the build folder after scripts/game-folder has laid out build/game
// (or name the folder in BENCH_GAME_DIR), e.g.
//   cd build && taskset -c 2-7 bench/bench_spell_frames --benchmark_repetitions=5
//     --benchmark_report_aggregates_only=true   (one line)
// Where the table names no frame, the spell is first played through twice on
// one thread, every frame timed, and the frame with the largest of the two
// plays' smaller times is taken as its heaviest; each timed iteration then
// makes the spell afresh, plays it up to that frame untimed and times that
// frame alone. The random numbers start from VORRENDAL_SEED (1 unless set), so
// that every run plays the same.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "battle/spell.h"
#include "bench_main.h"
#include "bench_stage.h"
#include "kit/report.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

namespace {

// The spells whose plays draw the most (enemy spells from 300 on, party spells
// below) and their heaviest frames as measured when they were built.
struct Heavy {
  int no, frame;  // frame -1: look for it
};
constexpr Heavy kSpells[] = {{312, -1}, {301, -1}, {319, -1}, {8, -1},  {311, -1},
                             {211, 58}, {240, 144}, {222, 126}, {202, 81},
                             {260, 147}, {263, 80}, {338, 63}, {389, 118},
                             {420, 149}, {421, 100}, {445, 148}, {447, 97},
                             {96, 59},   {113, 80},  {187, 98}};

bench::Stage* g_stage = nullptr;

// Plays a spell's frames 0 to `to` - 1; false when the play ends before.
bool PlayUpTo(CSpell& s, int to) {
  for (int f = 0; f < to; ++f) {
    ClearScreen();
    if (s.Play(f) != 0) return false;
  }
  return true;
}

// The frame of the play that takes longest with every covered pixel blended;
// the smaller of two plays' times keeps a frame that was merely interrupted
// on a busy machine from counting.
int HeaviestFrame(int no) {
  kit::test::ClipToInk(false);
  kit::test::UseRenderThreads(1);
  std::vector<double> ms;
  for (int play = 0; play < 2; ++play) {
    std::unique_ptr<CSpell> s = g_stage->MakeSpell(no);
    for (int f = 0; f < 2000; ++f) {
      ClearScreen();
      const auto t0 = std::chrono::steady_clock::now();
      const int done = s->Play(f);
      const double t =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      if (play == 0) ms.push_back(t);
      else if (static_cast<std::size_t>(f) < ms.size()) ms[f] = std::min(ms[f], t);
      if (done != 0) break;
    }
  }
  kit::test::ClipToInk(true);
  kit::test::UseRenderThreads(0);
  return static_cast<int>(std::max_element(ms.begin(), ms.end()) - ms.begin());
}

// CPU time of all the process's threads, in ms.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void SpellFrame(benchmark::State& state, int no, int frame, bool ink, int threads) {
  kit::test::ClipToInk(ink);
  kit::test::UseRenderThreads(threads);
  double cpu = 0;  // all threads' CPU time in the timed parts: what the bands cost in all
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<CSpell> s = g_stage->MakeSpell(no);
    const bool reached = PlayUpTo(*s, frame);
    ClearScreen();
    state.ResumeTiming();
    const double t0 = ProcessCpuMs();
    if (reached) s->Play(frame);
    benchmark::DoNotOptimize(kit::test::BackScreen()[0]);  // replays recorded bands
    cpu += ProcessCpuMs() - t0;
  }
  state.counters["all_threads_cpu_ms"] = cpu / static_cast<double>(state.iterations());
  kit::test::ClipToInk(true);
  kit::test::UseRenderThreads(0);
}

}  // namespace

int main(int argc, char** argv) {
  ReportAs("bench_spell_frames");
  if (const int code = bench::AnswerHelp(argc, argv); code != command_line::kGoOn) return code;
  if (!bench::EnterGame()) return 1;
  bench::Stage stage;
  g_stage = &stage;
  benchmark::Initialize(&argc, argv);
  const int cores = kit::test::RenderThreadCount();
  for (const Heavy& h : kSpells) {
    const int no = h.no, frame = h.frame >= 0 ? h.frame : HeaviestFrame(no);
    for (int threads : {1, cores}) {
      for (bool ink : {false, true}) {
        std::string name = "spell " + std::to_string(no) + " frame " + std::to_string(frame) +
                           (ink ? " ink" : " all");
        if (threads > 1) name += " bands " + std::to_string(threads);
        benchmark::RegisterBenchmark(name.c_str(), SpellFrame, no, frame, ink, threads)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
      }
      if (cores == 1) break;  // one core: the bands would be the same single thread
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
