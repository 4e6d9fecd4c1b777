// The heaviest frame of every built spell's play on one render thread (the
// draws done as they come, as on a machine held to one core), with the game's
// filter set-up and transparent draws held to their ink, as the game draws.
//
// Each spell is made and played to its end (at most 2000 frames) with the
// random numbers seeded afresh (VORRENDAL_SEED, 1 unless set), every frame's
// Play timed in CPU time of the thread, so that waits for a busy core do not
// count. A spell whose heaviest frame takes more than a third of the budget is
// played twice more and each of its frames keeps the least of its three times,
// so that a frame merely interrupted does not count. The spells over the
// budget (16.7 ms, or --over MS) are listed, then the ten heaviest.
//
// Run from the build folder after scripts/game-folder, pinned to one core:
//   cd build && taskset -c 7 bench/bench_spell_worst [--over MS] [spell numbers...]
// (or name the game folder in BENCH_GAME_DIR). With --frame F, the listed
// spells' frame F alone is timed (the least of three plays), and under
// callgrind only that frame is counted, for comparing instruction counts:
//   valgrind --tool=callgrind --collect-atstart=no bench/bench_spell_worst --frame 146 312
// With --digests, each listed spell is played once and each frame's screen is
// printed as a digest instead, to compare whole plays between two builds or
// against the reference paths: --plain draws with the one-pixel loops, --unclipped
// blends every pixel a draw covers (both slow, and exact by definition).
#include <time.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "kit/command_line.h"
#include "battle/spell.h"
#include "bench_stage.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "kit/switches.h"
#include "spells/spell_factory.h"

namespace {

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The seed as the game reads VORRENDAL_SEED, so a timed play draws what the
// game draws with that seed (1 when unset or unreadable).
std::uint32_t Seed() { return kit::switches::Current().seed.value_or(1u); }

// Each frame's time in one play of spell `no` (with `only` >= 0, that frame's
// alone, the others played untimed and left out of callgrind's counts).
std::vector<double> PlayTimes(bench::Stage& stage, int no, int only = -1) {
  kit::test::SeedRandom(Seed());
  std::unique_ptr<CSpell> s = stage.MakeSpell(no);
  std::vector<double> ms;
  if (!s) return ms;
  for (int f = 0; f < 2000; ++f) {
    ClearScreen();
    if (f == only) CALLGRIND_TOGGLE_COLLECT;
    const double t0 = ThreadCpuMs();
    const int done = s->Play(f);
    kit::test::BackScreen();  // nothing is recorded on one thread; kept for the bands' sake
    ms.push_back(ThreadCpuMs() - t0);
    if (f == only) {
      CALLGRIND_TOGGLE_COLLECT;
      return {ms.back()};
    }
    if (done != 0) break;
  }
  return ms;
}

// One line a frame: the spell, the frame and an FNV-1a digest of the screen.
void PrintDigests(bench::Stage& stage, int no) {
  kit::test::SeedRandom(Seed());
  std::unique_ptr<CSpell> s = stage.MakeSpell(no);
  if (!s) return;
  for (int f = 0; f < 2000; ++f) {
    ClearScreen();
    const int done = s->Play(f);
    const std::uint32_t* screen = kit::test::BackScreen();
    std::uint64_t h = 1469598103934665603u;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) h = (h ^ screen[i]) * 1099511628211u;
    std::printf("spell %3d  frame %4d  %016llx\n", no, f, static_cast<unsigned long long>(h));
    if (done != 0) break;
  }
}

struct Worst {
  int no = 0, frame = 0, frames = 0;
  double ms = 0;
};

}  // namespace

int main(int argc, char** argv) {
  double over = 16.7;
  int frame = -1;
  bool digests = false, plain = false, unclipped = false;
  std::vector<int> only;
  constexpr const char* kUsage =
      "usage: bench_spell_worst [--over MS] [--frame F] [--digests [--plain] [--unclipped]] [SPELL...]\n"
      "Times the heaviest frame of every built spell (or of the spells listed) on\n"
      "one render thread, from the game folder (BENCH_GAME_DIR, else game/).\n"
      "  --over MS   the frame budget (16.7)\n"
      "  --frame F   only frame F of the listed spells\n"
      "  --digests   each frame's screen as a digest; --plain, --unclipped: the\n"
      "              reference draws\n";
  ReportAs("bench_spell_worst");
  if (const int code = command_line::CheckHelp(argc, argv, kUsage); code != command_line::kGoOn) return code;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--over") == 0 && i + 1 < argc) {
      over = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "--frame") == 0 && i + 1 < argc) {
      frame = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--digests") == 0) {
      digests = true;
    } else if (std::strcmp(argv[i], "--plain") == 0) {
      plain = true;
    } else if (std::strcmp(argv[i], "--unclipped") == 0) {
      unclipped = true;
    } else if (command_line::IsOption(argv[i])) {
      return command_line::Usage(kUsage, false);
    } else {
      only.push_back(std::atoi(argv[i]));
    }
  }
  if (!bench::EnterGame()) return 1;
  kit::test::UseRenderThreads(1);
  kit::test::ClipToInk(!unclipped);
  if (plain) kit::test::UseDrawLoops(kit::test::DrawLoops::Plain);
  bench::Stage stage;
  std::vector<Worst> worst;
  for (int no = 0; no <= 461; ++no) {
    if (!IsSpellNumber(no)) continue;
    if (!only.empty() && std::find(only.begin(), only.end(), no) == only.end()) continue;
    if (digests) {
      PrintDigests(stage, no);
      continue;
    }
    if (frame >= 0) {
      double best = 1e9;
      for (int play = 0; play < (RUNNING_ON_VALGRIND ? 1 : 3); ++play) {
        const std::vector<double> ms = PlayTimes(stage, no, frame);
        if (ms.size() == 1) best = std::min(best, ms[0]);
      }
      if (best < 1e9) std::printf("spell %3d  frame %4d  %6.2f ms\n", no, frame, best);
      continue;
    }
    std::vector<double> ms = PlayTimes(stage, no);
    if (ms.empty()) continue;
    if (*std::max_element(ms.begin(), ms.end()) > over / 3) {
      for (int again = 0; again < 2; ++again) {
        const std::vector<double> more = PlayTimes(stage, no);
        for (std::size_t f = 0; f < ms.size() && f < more.size(); ++f)
          ms[f] = std::min(ms[f], more[f]);
      }
    }
    const auto top = std::max_element(ms.begin(), ms.end());
    worst.push_back(Worst{no, static_cast<int>(top - ms.begin()), static_cast<int>(ms.size()), *top});
  }
  if (frame >= 0 || digests) return 0;
  std::sort(worst.begin(), worst.end(), [](const Worst& a, const Worst& b) { return a.ms > b.ms; });
  int overCount = 0;
  for (const Worst& w : worst) overCount += w.ms > over;
  std::printf("%zu spells played; %d with a frame over %.1f ms\n", worst.size(), overCount, over);
  for (std::size_t i = 0; i < worst.size() && (i < 10 || worst[i].ms > over); ++i) {
    const Worst& w = worst[i];
    std::printf("  spell %3d  frame %4d of %4d  %6.2f ms%s\n", w.no, w.frame, w.frames, w.ms,
                w.ms > over ? "  over" : "");
  }
  return 0;
}
