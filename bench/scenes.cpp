// What the player feels of each scene change: the real game's scenes run
// frame by frame through the main loop (headless, each frame drawn as a
// window would show it), from the start to the title, into the town, each
// facility and back, floors 1 to 12 and back (through the gate, or by the
// stairs: first entry and again), a battle and
// back, and the camp menu. Each change's frames are
// timed in wall time and in the process's CPU time (every thread: the
// render bands and the picture decoders count) and the main thread's CPU
// time, and the worst frame (by wall time) of each change is listed; a load the game does between two frames counts in the
// frame after it. Beside them, the frame of each change whose loads (reading
// files, decoding what no worker had ready, waiting for one) took the most
// wall time, and that time: what the change's loads cost it apart from the
// drawing, which on a busy host is the steadier figure.
//
// Run from the build folder after scripts/game-folder:
//   cd build && taskset -c 2-4 bench/bench_scenes
// (BENCH_SCENES_CHANGES=n stops after the first n changes; BENCH_SCENES_PACED=1
// gives every frame its 1/60 s, as the game does, so that work done ahead
// has the time it has in the game, and the run takes that long)
// (BENCH_SCENES_FRAMES=text lists each frame of the changes named with it)
// (BENCH_SCENES_LOADS=1 lists, under each change, the loads of its worst
// frame and of its frame with the most loading: kind, file, wall ms, and the
// parts of each, such as its archive read, indented under it)
// (or name the game folder in BENCH_GAME_DIR). It plays a new game; the
// automaps it walks go to the game folder's save folder, as the game's do.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "kit/command_line.h"
#include "bench_stage.h"
#include "dungeon/event_list.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "dungeon/event_states.h"
#include "shell/shell.h"
#include "town/menu.h"

namespace {

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double WallMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

constexpr int kCoverFrames = 36;
constexpr double kFrameMs = 1000.0 / 60;

struct Change {
  std::string name;
  int frames = 0;
  double worstWall = 0, worstCpu = 0, worstMain = 0;
  int worstAt = 0;
  // The frame that took the main thread the most CPU: on a busy host the
  // wall time of a frame waits for cores, its main thread's CPU does not.
  double mostMain = 0;
  int mostMainAt = 0;
  double mostLoad = 0;  // kit::test::LoadWorkMs of the frame
  int mostLoadAt = 0;
  std::vector<kit::test::LoadEntry> worstLoads{}, mostLoads{};  // with BENCH_SCENES_LOADS
};

bool ListLoads() {
  static const bool on = [] {
    const char* v = std::getenv("BENCH_SCENES_LOADS");
    return v && *v && std::strcmp(v, "0") != 0;
  }();
  return on;
}

void PrintLoads(const char* which, int frame, const std::vector<kit::test::LoadEntry>& loads) {
  if (loads.empty()) return;
  std::printf("    %s frame #%d:\n", which, frame);
  for (const kit::test::LoadEntry& l : loads) {
    std::printf("      %*s%-15s %6.2f ms  %s\n", 2 * l.depth, "", kit::test::LoadKindName(l.kind), l.ms,
                l.path.c_str());
  }
}

class Player {
 public:
  explicit Player(const Scenes& s) : s_(s) {}

  // Starts a change: the frames from here on are its own. A load between
  // frames (`load`) counts in its first frame.
  // BENCH_SCENES_CHANGES=n stops after the first n changes (to profile
  // the start alone).
  void Begin(const std::string& name) {
    static const char* const kLimit = std::getenv("BENCH_SCENES_CHANGES");
    if (kLimit && *kLimit && changes_.size() >= std::strtoul(kLimit, nullptr, 10)) {
      Report();
      std::exit(0);
    }
    changes_.push_back(Change{name});
  }
  // Work the game does inside a frame, done by the bench between frames.
  template <typename F>
  void Between(F&& work) {
    const double w0 = WallMs(), c0 = CpuMs(), m0 = ThreadMs(), l0 = kit::test::LoadWorkMs();
    work();
    pendingWall_ += WallMs() - w0;
    pendingCpu_ += CpuMs() - c0;
    pendingMain_ += ThreadMs() - m0;
    pendingLoad_ += kit::test::LoadWorkMs() - l0;
  }
  bool Frame(int bits = 0) {
    kit::test::SetInput(bits);
    const double w0 = WallMs(), c0 = CpuMs(), m0 = ThreadMs(), l0 = kit::test::LoadWorkMs();
    const int go = RunFrame(s_);
    kit::test::BackScreen();  // drawn, as the window shows every frame
    const double wall = WallMs() - w0 + pendingWall_, cpu = CpuMs() - c0 + pendingCpu_;
    const double main = ThreadMs() - m0 + pendingMain_;
    const double load = kit::test::LoadWorkMs() - l0 + pendingLoad_;
    pendingWall_ = pendingCpu_ = pendingMain_ = pendingLoad_ = 0;
    // The loads since the last frame's spare time: its own and those between.
    std::vector<kit::test::LoadEntry> loads;
    if (ListLoads()) loads = kit::test::TakeLoads();
    if (paced_) {  // the rest of the frame's 1/60 s, as the game waits in PresentScreen
      if (const double spare = w0 + kFrameMs - 1 - WallMs(); spare > 0) kit::test::UseSpareTime(spare);
      const double left = w0 + kFrameMs - WallMs();
      if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
    }
    if (ListLoads()) kit::test::TakeLoads();  // the spare time's: no frame waited for them
    Change& c = changes_.back();
    // BENCH_SCENES_FRAMES=text lists every frame of the changes whose name
    // holds the text: wall time and the main thread's CPU time, in ms.
    static const char* const kListed = std::getenv("BENCH_SCENES_FRAMES");
    if (kListed && *kListed && c.name.find(kListed) != std::string::npos)
      std::printf("  %s #%d: wall %.2f main %.2f\n", c.name.c_str(), c.frames, wall, main);
    if (wall > c.worstWall) {
      c.worstWall = wall;
      c.worstCpu = cpu;
      c.worstMain = main;
      c.worstAt = c.frames;
      c.worstLoads = loads;
    }
    if (main > c.mostMain) {
      c.mostMain = main;
      c.mostMainAt = c.frames;
    }
    if (load > c.mostLoad) {
      c.mostLoad = load;
      c.mostLoadAt = c.frames;
      c.mostLoads = std::move(loads);
    }
    ++c.frames;
    return go == 1;
  }
  void Frames(int n, int bits = 0) {
    for (int i = 0; i < n; ++i) Frame(bits);
  }
  void Tap(int bits) {
    Frame(bits);
    Frame(0);
  }
  bool Busy() const {
    return s_.eventList->running != 0 || s_.battle->IsActive() != 0 ||
           s_.system->transitionMode != TransitionNone || s_.menu->IsActive() != 0;
  }
  // Scenes, battles and transitions played out with decide on every other
  // frame until nothing has run for `calm` frames (or `limit` frames).
  void Settle(int calm = 20, int limit = 20000, int press = kPadButton1) {
    int quiet = 0;
    for (int i = 0; i < limit && quiet < calm; ++i) {
      if (Busy()) {
        quiet = 0;
        Frame(i % 2 ? press : 0);
      } else {
        ++quiet;
        Frame(0);
      }
    }
  }

  // The camp menu opened from `scene` (the town's main menu or the idle
  // dungeon) and closed again.
  void CampMenu(const std::string& scene) {
    Begin(scene + " -> camp menu");
    Tap(kPadButton2);
    Frames(2 * kCoverFrames + 4);
    Begin("camp menu -> " + scene);
    Tap(kPadButton2);
    Settle(20, 2000, kPadButton2);
  }

  void Report() const {
    std::printf("%-38s %6s %16s %8s %8s %16s %16s\n", "scene change", "frames", "worst wall ms", "its CPU",
                "main's", "most main CPU", "most load wall");
    for (const Change& c : changes_) {
      std::printf("%-38s %6d %7.1f (#%4d) %8.1f %8.1f %7.1f (#%4d) %7.1f (#%4d)%s%s\n", c.name.c_str(),
                  c.frames, c.worstWall, c.worstAt, c.worstCpu, c.worstMain, c.mostMain, c.mostMainAt,
                  c.mostLoad, c.mostLoadAt, c.worstWall > kFrameMs ? "   over a frame" : "",
                  c.mostMain > kFrameMs ? " (main too)" : "");
      if (ListLoads()) {
        PrintLoads("worst", c.worstAt, c.worstLoads);
        if (c.mostLoadAt != c.worstAt) PrintLoads("most loading", c.mostLoadAt, c.mostLoads);
      }
    }
  }

 private:
  const Scenes& s_;
  const bool paced_ = [] {
    const char* v = std::getenv("BENCH_SCENES_PACED");
    return v && *v && std::strcmp(v, "0") != 0;
  }();
  std::vector<Change> changes_;
  double pendingWall_ = 0, pendingCpu_ = 0, pendingMain_ = 0, pendingLoad_ = 0;
};


void Play(const Scenes& s, Player& p) {
  p.Begin("title: intro");
  p.Frames(190);
  p.Begin("title -> town (new game)");
  p.Tap(kPadButton1);
  p.Frames(60);
  p.Begin("town: opening scenes");
  p.Settle();

  static const char* const kFacilities[] = {"level-up", "training", "party", "gate", "record house"};
  for (int f = 0; f < 5; ++f) {
    p.Begin(std::string("town -> ") + kFacilities[f]);
    s.town->mainCursor = f;
    p.Tap(kPadButton1);
    p.Frames(2 * kCoverFrames + 4);
    p.Settle();
    p.Begin(std::string(kFacilities[f]) + " -> town");
    p.Tap(kPadButton2);
    p.Frames(2 * kCoverFrames + 4);
    p.Settle(20, 2000, kPadButton2);
    if (s.town->facility != FacilityMain) {  // a facility that took cancel for something else
      p.Tap(kPadButton2);
      p.Settle(20, 2000, kPadButton2);
    }
  }

  p.CampMenu("town");

  // Through the gate (floor 1 and every restart point, all made open), and
  // the floors no restart point leads to as the stairs reach them: prepared
  // at the stairs' choice and loaded once the cover has closed, its frames
  // later (the town's idle frames stand for the floor's under the cover).
  for (int id = 2; id <= 10; ++id) {
    if (const RestartPoint* r = FindRestartPoint(id)) s.eventList->eventState[r->relayEvent] = EventDone;
  }
  auto byGate = [&](int entry, const std::string& name) {
    p.Begin("town -> gate");
    s.town->mainCursor = 3;
    p.Tap(kPadButton1);
    p.Frames(2 * kCoverFrames + 4);
    p.Begin(name);
    s.town->gateCursor = entry;
    p.Tap(kPadButton1);
    p.Frames(2 * kCoverFrames + 30);
  };
  auto byStairs = [&](int floor, const std::string& name) {
    p.Begin(name);
    p.Between([&] { s.dungeon->PrepareFloor(floor); });
    p.Frames(kCoverFrames);
    s.system->transitionMode = TransitionCover;
    s.system->transitionFrame = kCoverFrames;
    p.Between([&] {
      s.town->SetActive(0);
      s.dungeon->EnterFromTown(floor, 19, 19);
    });
    p.Frames(kCoverFrames + 30);
  };
  auto leave = [&](const std::string& name) {
    p.Begin(name);
    s.system->transitionMode = TransitionCover;
    s.system->transitionFrame = kCoverFrames;
    p.Between([&] {
      s.dungeon->SetActive(0);
      s.dungeon->LeaveForTown();
      s.town->EnterFromDungeon();
    });
    p.Frames(kCoverFrames + 30);
    p.Settle(10, 2000);
  };
  auto settleArrival = [&](int floor) {
    if (!s.eventList->running) return;
    p.Begin("floor " + std::to_string(floor) + ": arrival scene");
    p.Settle(10, 4000);
  };
  // Gate entries: 1 is floor 1, entry k >= 2 restart point k.
  static constexpr int kGateEntries[] = {1, 2, 3, 4, 6, 7, 8, 10};
  static constexpr int kStairsFloors[] = {6, 8, 10, 11};
  for (int round = 0; round < 2; ++round) {
    const std::string again = round ? " (again)" : "";
    for (int entry : kGateEntries) {
      const int floor = entry == 1 ? 1 : FindRestartPoint(entry)->floor;
      byGate(entry, "town -> floor " + std::to_string(floor) + " by the gate" + again);
      settleArrival(floor);
      if (floor == 1 && round == 0) {
        for (int battle = 0; battle < 2; ++battle) {
          p.Begin(battle ? "floor 1 -> battle (again)" : "floor 1 -> battle");
          s.system->transitionMode = TransitionBattle;
          s.system->transitionFrame = 0;
          p.Frames(90);
          p.Begin("battle, fought to its end");
          // A new game's party scratches floor 1's enemies a few points a
          // blow, for minutes: worn down to 1 HP, they fall to the first
          // blows, so that the victory and the return to the floor are timed.
          for (const auto& enemy : s.battle->enemy) {
            if (enemy) enemy->hp = 1;
          }
          for (int i = 0; i < 3000 && s.battle->IsActive(); ++i) p.Frame(i % 2 ? kPadButton1 : 0);
          p.Begin("battle -> floor 1");
          p.Settle(10, 4000);
        }
        p.CampMenu("floor 1");
      }
      leave("floor " + std::to_string(floor) + " -> town" + again);
    }
    for (int floor : kStairsFloors) {
      byStairs(floor, "town -> floor " + std::to_string(floor) + " by the stairs" + again);
      settleArrival(floor);
      leave("floor " + std::to_string(floor) + " -> town" + again);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kUsage =
      "usage: bench_scenes\n"
      "Plays the game's scene changes headless and times their frames, from the\n"
      "game folder (BENCH_GAME_DIR, else game/); BENCH_SCENES_* set what it plays\n"
      "and lists.\n";
  ReportAs("bench_scenes");
  if (const int code = command_line::CheckOperands(argc, argv, kUsage); code != command_line::kGoOn) return code;
  if (argc > 1) return command_line::Usage(kUsage, false);
  const double w0 = WallMs(), c0 = CpuMs();
  if (!bench::EnterGame()) return 1;
  if (ListLoads()) kit::test::LogLoads(true);
  SetDefaultFont();
  SelectDrawScreen(-2);
  WithScenes(1, [&](const Scenes& s) {
    Player p(s);
    p.Begin("start -> title's first frame");
    p.Between([] {});
    const double w1 = WallMs();
    p.Frame();
    std::printf("start to the title's first frame: wall %.1f ms, CPU %.1f ms (the scenes' loads %.1f ms wall)\n",
                WallMs() - w0, CpuMs() - c0, w1 - w0);
    Play(s, p);
    p.Report();
  });
  return 0;
}
