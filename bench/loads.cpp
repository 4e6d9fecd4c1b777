// What each scene change and each spell costs to load, with the real pictures:
// the scene's own load calls ("load"), and then the decoding of every picture
// they loaded ("decode"), which a scene pays in its first frames, as far as it
// draws them. load + decode is the most any change can cost, whatever it
// draws first. Each change is timed three times: "first time" is the first,
// when the memory its pictures take is new to the process, and the rest keep
// the fastest. Scenes: entering each dungeon floor (the floor and the battle's
// resources), each enemy kind, each spell, and the menu.
//
// Run from the build folder after scripts/game-folder, pinned to one core:
//   cd build && taskset -c 5 bench/bench_loads [--all]
// (or name the game folder in BENCH_GAME_DIR). Times are the process's CPU
// time; --all prints every change, not only the slowest of each kind.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemy.h"
#include "battle/spell.h"
#include "kit/command_line.h"
#include "bench_stage.h"
#include "enemies/enemy_factory.h"
#include "kit/kit.h"
#include "spells/spell_factory.h"
#include "town/menu.h"

namespace {

// CPU time of the whole process (the archive's file worker reads on a thread
// of its own), so that a busy machine's waits for a core do not count.
struct Clock {
  using time_point = double;
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  }
};

double Ms(double a, double b) { return b - a; }

// The handle the next load will get: handles count up and are never reused.
int NextHandle() {
  const int h = CreateBlankImage(1, 1);
  ReleaseImage(h);
  return h + 1;
}

struct Change {
  std::string name;
  double load = 0, decode = 0;
  double first = 0;  // load + decode the first time, its pictures' memory new
  double firstLoad = 0, firstDecode = 0;
  double Total() const { return load + decode; }
};

// Times `load`, then draws every picture it loaded once, off the screen, which
// decodes it where decoding waits for the first draw; `release` frees it all.
Change Time(const std::string& name, const std::function<void()>& load,
            const std::function<void()>& release) {
  Change best{name, 1e9, 1e9};
  double firstLoad = 0, firstDecode = 0;
  for (int run = 0; run < 3; ++run) {
    const int first = NextHandle();
    const auto t0 = Clock::now();
    load();
    const auto t1 = Clock::now();
    const int end = NextHandle() - 1;
    for (int h = first; h < end; ++h) DrawImage(-4000, -4000, h, 1);
    const auto t2 = Clock::now();
    release();
    if (run == 0) {
      firstLoad = Ms(t0, t1);
      firstDecode = Ms(t1, t2);
    }
    if (Ms(t0, t2) < best.Total()) best = Change{name, Ms(t0, t1), Ms(t1, t2)};
  }
  best.first = firstLoad + firstDecode;
  best.firstLoad = firstLoad;
  best.firstDecode = firstDecode;
  return best;
}

void Report(const char* kind, std::vector<Change> changes, bool all) {
  std::sort(changes.begin(), changes.end(),
            [](const Change& a, const Change& b) { return a.Total() > b.Total(); });
  double sum = 0;
  const Change* firstMost = nullptr;
  for (const Change& c : changes) {
    sum += c.Total();
    if (!firstMost || c.first > firstMost->first) firstMost = &c;
  }
  std::printf("%s: %zu changes, slowest %.1f ms, mean %.1f ms", kind, changes.size(),
              changes.empty() ? 0.0 : changes[0].Total(),
              changes.empty() ? 0.0 : sum / static_cast<double>(changes.size()));
  if (firstMost) {
    std::printf("; slowest first time %.1f ms (%s: load %.1f, decode %.1f)", firstMost->first,
                firstMost->name.c_str(), firstMost->firstLoad, firstMost->firstDecode);
  }
  std::printf("\n");
  const std::size_t shown = all ? changes.size() : std::min<std::size_t>(changes.size(), 5);
  for (std::size_t i = 0; i < shown; ++i) {
    const Change& c = changes[i];
    std::printf("  %-16s load %6.1f  decode %6.1f  total %6.1f ms  first time %6.1f ms\n",
                c.name.c_str(), c.load, c.decode, c.Total(), c.first);
  }
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: bench_loads [--all]\n"
      "Times what each scene change and each spell costs to load, from the game\n"
      "folder (BENCH_GAME_DIR, else game/); --all lists every change.\n";
  ReportAs("bench_loads");
  bool all = false;
  if (const int code = command_line::CheckHelp(argc, argv, kUsage); code != command_line::kGoOn) return code;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--all") != 0) return command_line::Usage(kUsage, false);
    all = true;
  }
  if (!bench::EnterGame()) return 1;
  bench::Stage stage;

  std::vector<Change> floors;
  for (int f = 1; f <= kLastFloor; ++f) {
    floors.push_back(Time(
        "floor " + std::to_string(f),
        [&] {
          stage.dungeon.LoadFloor(f);
          stage.battle.LoadResources();
        },
        [&] {
          stage.dungeon.ReleaseFloor();
          stage.battle.ReleaseResources();
        }));
  }
  Report("entering a floor", floors, all);

  std::vector<Change> enemies;
  for (int kind = 0; kind < kEnemyKindCount; ++kind) {
    std::unique_ptr<CEnemy> enemy;
    enemies.push_back(Time(
        "enemy " + std::to_string(kind), [&] { enemy = NewEnemy(kind, &stage.battle); },
        [&] { enemy.reset(); }));
  }
  Report("an enemy joining a battle", enemies, all);

  std::vector<Change> spells;
  for (int no = 0; no <= 461; ++no) {
    if (!IsSpellNumber(no)) continue;
    std::unique_ptr<CSpell> spell;
    spells.push_back(Time(
        "spell " + std::to_string(no), [&] { spell = stage.MakeSpell(no); },
        [&] { spell.reset(); }));
  }
  Report("creating a spell", spells, all);

  std::vector<Change> menus;
  std::unique_ptr<CMenu> menu;
  menus.push_back(Time("menu", [&] { menu = std::make_unique<CMenu>(); }, [&] { menu.reset(); }));
  Report("opening the menu", menus, all);
  return 0;
}
