// Per-frame cost of the kit's drawing against SDL2's own software renderer on
// the same workloads, one core:
//   a  a full-screen opaque picture
//   b  a full-screen picture under alpha 128
//   c  2,000 additive rotated 32 x 32 sprites
//   d  20 additive rotated 32 x 32 sprites at scale 30, mostly off the screen
// each with nearest and with bilinear sampling (the game turns bilinear on).
// After the runs a table puts the two renderers side by side (CPU time, the
// best of the repetitions when --benchmark_repetitions is given).
// BENCH_DRAW_LOOPS=4 or 8 holds the kit to its four- or eight-pixel loops, to
// see what a processor without AVX-512 (or AVX2) would take.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench_main.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "kit/png.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kBigSprites = 20;
constexpr double kBigScale = 30.0;

std::vector<std::uint32_t> Landscape() {
  std::vector<std::uint32_t> px(kScreenWidth * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      px[y * kScreenWidth + x] = 0xFF000000u | (x & 255) << 16 | (y & 255) << 8 | ((x ^ y) & 255);
  return px;
}

// A soft round glow: colour fading out towards the edge, alpha with it.
std::vector<std::uint32_t> Glow() {
  std::vector<std::uint32_t> px(32 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      double d = std::hypot(x - 15.5, y - 15.5) / 16.0;
      auto a = static_cast<std::uint32_t>(std::max(0.0, 1.0 - d) * 255.0);
      px[y * 32 + x] = a << 24 | 0x60A0FFu;
    }
  return px;
}

// Sprite placements, the same for both renderers.
struct Placement {
  int x, y;
  double angle;
};

std::vector<Placement> Placements(int n, int spread, int margin) {
  std::vector<Placement> out;
  std::uint32_t s = 12345;
  auto next = [&s] { return s = s * 1664525u + 1013904223u, s >> 8; };
  for (int i = 0; i < n; ++i) {
    int x = static_cast<int>(next() % (kScreenWidth + 2 * margin)) - margin;
    int y = static_cast<int>(next() % (kScreenHeight + 2 * margin)) - margin;
    out.push_back({x, y, (next() % 6283) / 1000.0});
  }
  (void)spread;
  return out;
}

// ---- The kit ------------------------------------------------------------------

struct KitScene {
  int landscape = -1, glow = -1;
  KitScene() {
    kit::test::InitHeadless();
    if (const char* loops = std::getenv("BENCH_DRAW_LOOPS")) {
      const int width = std::atoi(loops);
      if (width == 4) kit::test::UseDrawLoops(kit::test::DrawLoops::FourWide);
      if (width == 8) kit::test::UseDrawLoops(kit::test::DrawLoops::EightWide);
    }
    std::string dir = "/tmp/vorrendal_bench_" + std::to_string(getpid());
    auto load = [&](const char* name, const std::vector<std::uint32_t>& px, int w, int h) {
      std::string path = dir + name;
      WritePngFile(path.c_str(), px.data(), w, h, true);
      int handle = LoadImageFile(path.c_str());
      std::remove(path.c_str());
      return handle;
    };
    landscape = load("-landscape.png", Landscape(), kScreenWidth, kScreenHeight);
    glow = load("-glow.png", Glow(), 32, 32);
  }
};

KitScene& Kit() {
  static KitScene scene;
  return scene;
}

void KitFullScreen(benchmark::State& state, int blend) {
  KitScene& k = Kit();
  SetBlend(blend, 128);
  for (auto _ : state) {
    DrawImage(0, 0, k.landscape, 0);
    benchmark::DoNotOptimize(kit::test::BackScreen()[0]);
  }
  SetBlend(0, 0);
}

void KitSprites(benchmark::State& state, int count, double scale, int margin, int filter) {
  KitScene& k = Kit();
  std::vector<Placement> where = Placements(count, 0, margin);
  SetFilterMode(filter);
  for (auto _ : state) {
    ClearScreen();
    SetBlend(2, 255);
    for (const Placement& p : where) DrawImageRotated(p.x, p.y, scale, p.angle, k.glow, 1);
    SetBlend(0, 0);
    benchmark::DoNotOptimize(kit::test::BackScreen()[0]);
  }
  SetFilterMode(0);
}

// ---- SDL2's software renderer ----------------------------------------------------------

struct SdlScene {
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* landscape = nullptr;
  SDL_Texture* glow = nullptr;
  std::vector<std::uint32_t> landscapePx = Landscape(), glowPx = Glow();
  SdlScene() {
    target = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                            SDL_PIXELFORMAT_XRGB8888);
    renderer = SDL_CreateSoftwareRenderer(target);
    landscape = Texture(landscapePx.data(), kScreenWidth, kScreenHeight);
    glow = Texture(glowPx.data(), 32, 32);
  }
  SDL_Texture* Texture(std::uint32_t* px, int w, int h) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
  }
};

SdlScene& Sdl() {
  static SdlScene scene;
  return scene;
}

void SdlFullScreen(benchmark::State& state, bool alpha) {
  SdlScene& s = Sdl();
  SDL_SetTextureBlendMode(s.landscape, alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(s.landscape, alpha ? 128 : 255);
  for (auto _ : state) {
    SDL_RenderCopy(s.renderer, s.landscape, nullptr, nullptr);
    benchmark::DoNotOptimize(static_cast<std::uint32_t*>(s.target->pixels)[0]);
  }
}

void SdlSprites(benchmark::State& state, int count, double scale, int margin, int filter) {
  SdlScene& s = Sdl();
  std::vector<Placement> where = Placements(count, 0, margin);
  SDL_SetTextureBlendMode(s.glow, SDL_BLENDMODE_ADD);
  SDL_SetTextureScaleMode(s.glow, filter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  const int size = static_cast<int>(32 * scale);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    for (const Placement& p : where) {
      SDL_Rect dst{p.x - size / 2, p.y - size / 2, size, size};
      SDL_RenderCopyEx(s.renderer, s.glow, nullptr, &dst, p.angle * 180.0 / M_PI, nullptr,
                       SDL_FLIP_NONE);
    }
    benchmark::DoNotOptimize(static_cast<std::uint32_t*>(s.target->pixels)[0]);
  }
}

void Register() {
  auto reg = [](const std::string& name, auto fn) {
    benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMillisecond);
  };
  reg("kit/a_fullscreen_opaque", [](benchmark::State& st) { KitFullScreen(st, 0); });
  reg("sdl/a_fullscreen_opaque", [](benchmark::State& st) { SdlFullScreen(st, false); });
  reg("kit/b_fullscreen_alpha128", [](benchmark::State& st) { KitFullScreen(st, 1); });
  reg("sdl/b_fullscreen_alpha128", [](benchmark::State& st) { SdlFullScreen(st, true); });
  for (int filter : {0, 1}) {
    std::string f = filter ? "_bilinear" : "_nearest";
    reg("kit/c_2000_sprites" + f,
        [filter](benchmark::State& st) { KitSprites(st, kSprites, 1.0, 16, filter); });
    reg("sdl/c_2000_sprites" + f,
        [filter](benchmark::State& st) { SdlSprites(st, kSprites, 1.0, 16, filter); });
    reg("kit/d_20_sprites_x30" + f,
        [filter](benchmark::State& st) { KitSprites(st, kBigSprites, kBigScale, 480, filter); });
    reg("sdl/d_20_sprites_x30" + f,
        [filter](benchmark::State& st) { SdlSprites(st, kBigSprites, kBigScale, 480, filter); });
  }
}

// Collects the times to print the two renderers side by side.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ms;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With --benchmark_repetitions the best run counts: the machine may be busy.
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      std::string name = r.run_name.function_name;
      double t = r.GetAdjustedCPUTime();  // in the benchmark's unit (ms)
      auto it = ms.find(name);
      if (it == ms.end() || t < it->second) ms[name] = t;
    }
  }
};

}  // namespace

// BENCH_DRAW_FRAMES=n BENCH_DRAW_WORKLOAD=name runs n frames of one kit
// workload outside the benchmark library, for instruction counts under
// callgrind (the difference of two runs is free of the set-up).
int RunFrames(int frames, const std::string& workload) {
  KitScene& k = Kit();
  for (int f = 0; f < frames; ++f) {
    if (workload.rfind("a_", 0) == 0 || workload.rfind("b_", 0) == 0) {
      SetBlend(workload[0] == 'b' ? 1 : 0, 128);
      DrawImage(0, 0, k.landscape, 0);
      continue;
    }
    bool big = workload.rfind("d_", 0) == 0;
    static const std::vector<Placement> small = Placements(kSprites, 0, 16);
    static const std::vector<Placement> large = Placements(kBigSprites, 0, 480);
    SetFilterMode(workload.find("bilinear") != std::string::npos ? 1 : 0);
    ClearScreen();
    SetBlend(2, 255);
    for (const Placement& p : big ? large : small)
      DrawImageRotated(p.x, p.y, big ? kBigScale : 1.0, p.angle, k.glow, 1);
  }
  return 0;
}

int main(int argc, char** argv) {
  ReportAs("bench_draw");
  if (const int code = bench::AnswerHelp(argc, argv); code != command_line::kGoOn) return code;
  if (const char* frames = std::getenv("BENCH_DRAW_FRAMES")) {
    const char* workload = std::getenv("BENCH_DRAW_WORKLOAD");
    return RunFrames(std::atoi(frames), workload ? workload : "c_2000_sprites_nearest");
  }
  benchmark::Initialize(&argc, argv);
  Register();
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-28s %10s %10s %8s\n", "workload (ms per frame)", "kit", "SDL2", "SDL/kit");
  for (const auto& [name, kitMs] : reporter.ms) {
    if (name.rfind("kit/", 0) != 0) continue;
    std::string workload = name.substr(4);
    auto sdl = reporter.ms.find("sdl/" + workload);
    if (sdl == reporter.ms.end()) continue;
    std::printf("%-28s %10.3f %10.3f %8.2f\n", workload.c_str(), kitMs, sdl->second,
                sdl->second / kitMs);
  }
  benchmark::Shutdown();
  return 0;
}
