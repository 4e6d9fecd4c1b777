// Cost of one second of sound: 8 looping effects and one streamed OGG piece,
// mixed and refilled as the frame loop does, 60 pumps a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_main.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "kit/kit_test.h"
// The test fixtures make the WAV and OGG files.
#include "../tests/sound/fixtures.cpp"

namespace {

void BM_EightVoicesAndAStreamPerSecond(benchmark::State& state) {
  kit::test::InitHeadless();
  std::vector<int> sounds;
  for (int i = 0; i < 8; ++i) {
    const std::string name = "effect" + std::to_string(i) + ".wav";
    sounds.push_back(LoadSoundFile(
        fixtures::WriteFile(name, fixtures::WavTone(i % 2 ? 22050 : 44100, 1 + i % 2, 16, 30000 + i * 1000))
            .c_str(),
        3));
  }
  SetSoundLoadMode(3);
  sounds.push_back(LoadSoundFile(fixtures::WriteFile("music.ogg", fixtures::OggTone(44100, 2, 44100 * 5)).c_str(), 3));
  for (int h : sounds) PlaySoundHandle(h, 3, 1);
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) kit::detail::SoundPump();
  }
  benchmark::DoNotOptimize(IsSoundPlaying(sounds.back()));
  EndPlatform();
  std::filesystem::remove_all(fixtures::FixtureDir());
}
BENCHMARK(BM_EightVoicesAndAStreamPerSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::BenchmarkMain("bench_mixer", argc, argv); }
