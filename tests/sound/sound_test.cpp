#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "fixtures.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "kit/kit_test.h"
#include "kit/mixer.h"
#include "kit/sound_test.h"

using kit::test::PlayingVoices;

namespace {

constexpr int kOnce = 1;
constexpr int kLoop = 3;

class Sound : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(kit::test::InitHeadless(), 0); }
  void TearDown() override {
    EndPlatform();
    std::filesystem::remove_all(fixtures::FixtureDir());
  }

  // A one-second effect at 44,100 Hz.
  int OneSecond(int buffers = 3) {
    return LoadSoundFile(fixtures::WriteFile("second.wav", fixtures::WavTone(44100, 2, 16, 44100)).c_str(),
                         buffers);
  }

  // Frames until the sound stops, counting PumpMessages; -1 past `limit`.
  static int FramesPlaying(int sound, int limit = 1000) {
    for (int frame = 0; frame <= limit; ++frame) {
      if (IsSoundPlaying(sound) == 0) return frame;
      PumpMessages();
    }
    return -1;
  }

  static void Pump(int frames) {
    for (int i = 0; i < frames; ++i) PumpMessages();
  }
};

}  // namespace

TEST_F(Sound, OneSecondPlaysSixtyFramesWhateverItsFormat) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int loadMode;
  } cases[] = {
      {"a.wav", fixtures::WavTone(44100, 2, 16, 44100), 0},
      {"b.wav", fixtures::WavTone(22050, 1, 8, 22050), 0},
      {"c.wav", fixtures::WavTone(11025, 2, 8, 11025), 3},
      {"d.ogg", fixtures::OggTone(44100, 2, 44100), 0},
      {"e.ogg", fixtures::OggTone(44100, 2, 44100), 3},  // streamed
      {"f.ogg", fixtures::OggTone(22050, 1, 22050), 3},
  };
  for (const auto& c : cases) {
    SetSoundLoadMode(c.loadMode);
    const int h = LoadSoundFile(fixtures::WriteFile(c.name, c.bytes).c_str(), 3);
    ASSERT_GT(h, 0) << c.name;
    EXPECT_EQ(IsSoundPlaying(h), 0);
    PlaySoundHandle(h, kOnce, 1);
    EXPECT_EQ(FramesPlaying(h), 60) << c.name;
    ReleaseSound(h);
  }
}

TEST_F(Sound, AWavOfMoreThanTenMinutesIsRefusedLikeALongOgg) {
  // At 1,000 Hz, mono, 8 bits, one frame more than ten minutes is a 600 KB
  // file that would take 106 MB at the mix rate; longer files, gigabytes.
  const std::string path = fixtures::WriteFile("long.wav", fixtures::WavTone(1000, 1, 8, 600001));
  EXPECT_EQ(LoadSoundFile(path.c_str(), 3), -1);
  const int shorter = LoadSoundFile(fixtures::WriteFile("short.wav", fixtures::WavTone(1000, 1, 8, 1000)).c_str(), 3);
  EXPECT_GT(shorter, 0);
  ReleaseSound(shorter);
}

TEST_F(Sound, LoopedKeepsPlayingUntilStopped) {
  for (int mode : {0, 3}) {
    SetSoundLoadMode(mode);
    const int h = LoadSoundFile(fixtures::WriteFile("loop.ogg", fixtures::OggTone(44100, 2, 10000)).c_str(), 3);
    PlaySoundHandle(h, kLoop, 1);
    Pump(300);
    EXPECT_EQ(IsSoundPlaying(h), 1) << mode;
    EXPECT_EQ(StopSound(h), 0);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    Pump(1);
    EXPECT_EQ(IsSoundPlaying(h), 0);
    ReleaseSound(h);
  }
}

TEST_F(Sound, StartingAPlayingSoundWithOneBufferRestartsIt) {
  const int h = OneSecond(1);
  PlaySoundHandle(h, kOnce, 1);
  Pump(30);
  PlaySoundHandle(h, kOnce, 1);
  EXPECT_EQ(PlayingVoices(h), 1);
  EXPECT_EQ(FramesPlaying(h), 60);
}

TEST_F(Sound, ThreeBuffersOverlapAndAFourthStartRestartsTheOldest) {
  const int h = OneSecond(3);
  PlaySoundHandle(h, kOnce, 1);  // frame 0, would end at 60
  Pump(10);
  PlaySoundHandle(h, kOnce, 1);  // ends at 70
  Pump(10);
  PlaySoundHandle(h, kOnce, 1);  // ends at 80
  Pump(10);
  EXPECT_EQ(PlayingVoices(h), 3);
  PlaySoundHandle(h, kOnce, 1);  // the first again: ends at 90
  EXPECT_EQ(PlayingVoices(h), 3);
  const struct {
    int frame, voices;
  } checks[] = {{65, 3}, {69, 3}, {70, 2}, {79, 2}, {80, 1}, {89, 1}, {90, 0}};
  int frame = 30;
  for (const auto& c : checks) {
    Pump(c.frame - frame);
    frame = c.frame;
    EXPECT_EQ(PlayingVoices(h), c.voices) << "frame " << frame;
  }
  EXPECT_EQ(IsSoundPlaying(h), 0);
}

TEST_F(Sound, TwoStartsInOneFramePlayTwoCopies) {
  SetSoundLoadMode(3);
  const int h = LoadSoundFile(fixtures::WriteFile("music.ogg", fixtures::OggTone(44100, 2, 44100)).c_str(), 3);
  PlaySoundHandle(h, kOnce, 1);
  PlaySoundHandle(h, kOnce, 1);
  EXPECT_EQ(PlayingVoices(h), 2);
  EXPECT_EQ(FramesPlaying(h), 60);
}

TEST_F(Sound, WithoutFromTopAStoppedSoundGoesOnWhereItStopped) {
  const int h = OneSecond(1);
  PlaySoundHandle(h, kOnce, 1);
  Pump(20);
  StopSound(h);
  Pump(5);
  PlaySoundHandle(h, kOnce, 0);
  EXPECT_EQ(FramesPlaying(h), 40);
  PlaySoundHandle(h, kOnce, 0);  // at its end: from the top
  EXPECT_EQ(FramesPlaying(h), 60);
}

TEST_F(Sound, AnUnheardLoopingStreamPlaysOnAsIfItHadBeenHeardAllAlong) {
  // 10,000 frames at 22,050 Hz loop every 27.2 frames of the game, converted
  // across every loop point; one buffer, so a start from the top restarts it.
  SetSoundLoadMode(3);
  const std::string path = fixtures::WriteFile("loop.ogg", fixtures::OggTone(22050, 2, 10000));
  const struct {
    const char* name;
    int before;  // frames played first
    int stop;    // then stopped for so many frames and resumed; -1: not stopped
    int fromTop;  // or started again: from the top (1) or where it stands (0)
    int after;
  } cases[] = {
      {"through four loop points", 110, -1, -1, 0},
      {"stopped and resumed", 40, 5, 0, 30},
      {"stopped and resumed in one frame", 40, 0, 0, 30},
      {"started again from the top", 40, -1, 1, 30},
  };
  for (const auto& c : cases) {
    std::vector<std::int16_t> heard[2];
    for (const bool allAlong : {true, false}) {
      kit::test::KeepMixedFrames(allAlong);
      const int h = LoadSoundFile(path.c_str(), 1);
      PlaySoundHandle(h, kLoop, 1);
      Pump(c.before);
      if (c.stop >= 0) {
        StopSound(h);
        Pump(c.stop);
      }
      if (c.fromTop >= 0) PlaySoundHandle(h, kLoop, c.fromTop);
      Pump(c.after);
      EXPECT_EQ(IsSoundPlaying(h), 1) << c.name;
      kit::test::KeepMixedFrames(true);
      Pump(1);
      heard[allAlong] = kit::test::LastMixedFrames();
      ReleaseSound(h);
    }
    kit::test::KeepMixedFrames(false);
    ASSERT_EQ(heard[1].size(), 735u * 2) << c.name;
    EXPECT_NE(*std::max_element(heard[1].begin(), heard[1].end()), 0) << c.name;
    EXPECT_EQ(heard[0], heard[1]) << c.name;
  }
}

TEST_F(Sound, OneFileInTwoHandlesPlaysIndependently) {
  // Two loads of one file share its decoded samples: each plays on its own,
  // and the samples outlive the handle released first.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } files[] = {
      {"second.wav", fixtures::WavTone(44100, 2, 16, 44100)},
      {"second.ogg", fixtures::OggTone(22050, 2, 22050)},  // decoded whole
  };
  for (const auto& f : files) {
    const std::string path = fixtures::WriteFile(f.name, f.bytes);
    const int a = LoadSoundFile(path.c_str(), 3);
    const int b = LoadSoundFile(path.c_str(), 3);
    ASSERT_GT(b, a);
    PlaySoundHandle(a, kOnce, 1);
    Pump(30);
    PlaySoundHandle(b, kOnce, 1);
    EXPECT_EQ(FramesPlaying(a), 30) << f.name;
    EXPECT_EQ(IsSoundPlaying(b), 1) << f.name;
    EXPECT_EQ(ReleaseSound(a), 0);
    EXPECT_EQ(FramesPlaying(b), 30) << f.name;
    ReleaseSound(b);
  }
}

TEST_F(Sound, HandlesAreNeverZeroNorReusedAndDeadOnesAreHarmless) {
  const int a = OneSecond();
  ASSERT_GT(a, 0);
  PlaySoundHandle(a, kLoop, 1);
  EXPECT_EQ(ReleaseSound(a), 0);  // stops it first
  const int b = OneSecond();
  EXPECT_GT(b, a);
  for (int dead : {-1, 0, a, 999999}) {
    EXPECT_EQ(IsSoundPlaying(dead), -1) << dead;
    EXPECT_EQ(PlaySoundHandle(dead, kOnce, 1), -1);
    EXPECT_EQ(StopSound(dead), -1);
    EXPECT_EQ(ReleaseSound(dead), -1);
  }
  Pump(2);
  EXPECT_EQ(IsSoundPlaying(b), 0);
}

TEST_F(Sound, UnreadableFilesGiveMinusOne) {
  std::vector<std::uint8_t> wav = fixtures::WavTone(44100, 2, 16, 1000);
  wav[22] = 7;  // seven channels
  std::vector<std::uint8_t> ogg = fixtures::OggTone(44100, 2, 10000);
  ogg.resize(200);
  std::vector<std::uint8_t> noise(5000);
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 131 + 7);
  for (int mode : {0, 3}) {
    SetSoundLoadMode(mode);
    EXPECT_EQ(LoadSoundFile("no/such/file.wav", 3), -1);
    EXPECT_EQ(LoadSoundFile(nullptr, 3), -1);
    EXPECT_EQ(LoadSoundFile(fixtures::WriteFile("bad.wav", wav).c_str(), 3), -1);
    EXPECT_EQ(LoadSoundFile(fixtures::WriteFile("cut.ogg", ogg).c_str(), 3), -1);
    EXPECT_EQ(LoadSoundFile(fixtures::WriteFile("noise.ogg", noise).c_str(), 3), -1);
  }
}

TEST_F(Sound, OperationsAreTraced) {
  kit::test::StartRecording();
  const int h = OneSecond();
  PlaySoundHandle(h, kOnce, 1);
  IsSoundPlaying(h);
  StopSound(h);
  ReleaseSound(h);
  SetSoundLoadMode(3);
  const std::vector<std::string> lines = kit::test::StopRecording();
  const char* ops[] = {"LoadSoundFile", "PlaySoundHandle", "IsSoundPlaying", "StopSound", "ReleaseSound",
                       "SetSoundLoadMode"};
  ASSERT_EQ(lines.size(), std::size(ops));
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(ops[i], 0), 0u) << lines[i];
}

TEST_F(Sound, WithADeviceTheAudioThreadPlaysInRealTime) {
  // SDL's dummy driver runs the callback on its own thread at the real pace.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  kit::detail::SoundStart(true);
  const int effect =
      LoadSoundFile(fixtures::WriteFile("short.wav", fixtures::WavTone(22050, 1, 16, 2205)).c_str(), 3);
  SetSoundLoadMode(3);
  const int music = LoadSoundFile(fixtures::WriteFile("short.ogg", fixtures::OggTone(44100, 2, 8820)).c_str(), 3);
  PlaySoundHandle(effect, kOnce, 1);
  PlaySoundHandle(music, kOnce, 1);
  PlaySoundHandle(music, kOnce, 1);
  const auto start = std::chrono::steady_clock::now();
  const long long mixed = kit::test::DeviceFramesMixed();
  // Both end within a second of what the device played (five times the
  // longer one), by its own clock: on a loaded machine its thread may wait
  // long in wall time. The minute only keeps a device that never asks for
  // frames from holding the test for ever.
  const auto played = [&] { return kit::test::DeviceFramesMixed() - mixed; };
  while ((IsSoundPlaying(effect) == 1 || IsSoundPlaying(music) == 1) && played() < kit::detail::kMixRate &&
         std::chrono::steady_clock::now() - start < std::chrono::minutes(1)) {
    PumpMessages();  // refills the stream on this thread
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(IsSoundPlaying(effect), 0) << played() << " frames played";
  EXPECT_EQ(IsSoundPlaying(music), 0) << played() << " frames played";
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
  unsetenv("SDL_AUDIODRIVER");
}
