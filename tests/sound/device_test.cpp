// The sound device path: SDL's disk driver stands in for a sound card, so the
// samples the audio callback hands to the device can be read back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "fixtures.h"
#include "kit/kit.h"
#include "kit/kit_internal.h"
#include "kit/kit_test.h"
#include "kit/mixer.h"
#include "kit/sound_test.h"

TEST(SoundDevice, AnEffectReachesTheDevice) {
  ASSERT_EQ(kit::test::InitHeadless(), 0);
  std::filesystem::create_directories(fixtures::FixtureDir());
  const std::string out = fixtures::FixtureDir() + "/device.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  kit::detail::SoundStart(true);
  if (!std::filesystem::exists(out)) {
    EndPlatform();
    GTEST_SKIP() << "SDL has no disk audio driver here";
  }
  // Ten seconds of tone: on a loaded machine the pumping below can stretch
  // well past a second, and a short tone would end before the check.
  const int tone = LoadSoundFile(
      fixtures::WriteFile("tone.wav", fixtures::WavTone(44100, 2, 16, 10 * 44100)).c_str(), 3);
  ASSERT_GT(tone, 0);
  ASSERT_EQ(PlaySoundHandle(tone, 1, 1), 0);
  // The device pulls on its own clock; the frame loop only keeps streams fed
  // until it has mixed a quarter of a second, however long that takes. The
  // minute only keeps a device that never asks for frames from holding the
  // test for ever.
  const long long mixed = kit::test::DeviceFramesMixed();
  const auto start = std::chrono::steady_clock::now();
  while (kit::test::DeviceFramesMixed() - mixed < kit::detail::kMixRate / 4 &&
         std::chrono::steady_clock::now() - start < std::chrono::minutes(1)) {
    PumpMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(IsSoundPlaying(tone), 1);
  kit::detail::SoundStop();
  EndPlatform();
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");

  std::ifstream in(out, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove_all(fixtures::FixtureDir());
  ASSERT_GE(bytes.size(), 4096u);
  int loud = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                  static_cast<std::uint8_t>(bytes[i + 1]) << 8);
    if (sample != 0) ++loud;
  }
  EXPECT_GT(loud, 1000) << "the tone never reached the device";
}

// SDL's reason repeats the driver it was asked for: quoted, never raw.
TEST(SoundDevice, NoDeviceIsSaidWithSDLsReasonQuoted) {
  ASSERT_EQ(kit::test::InitHeadless(), 0);
  setenv("SDL_AUDIODRIVER", "zz\x1b[2J", 1);
  kit::test::ForgetLinesSaidOnce();
  testing::internal::CaptureStderr();
  kit::detail::SoundStart(true);
  const std::string said = testing::internal::GetCapturedStderr();
  kit::detail::SoundStop();
  EndPlatform();
  unsetenv("SDL_AUDIODRIVER");
  const std::string start = "vorrendal: no sound device (", end = "); the game plays silent\n";
  ASSERT_GT(said.size(), start.size() + end.size()) << said;
  EXPECT_EQ(said.substr(0, start.size()), start) << said;
  EXPECT_EQ(said.substr(said.size() - end.size()), end) << said;
  for (std::size_t i = 0; i + 1 < said.size(); ++i) {
    EXPECT_GE(static_cast<unsigned char>(said[i]), 0x20) << "byte " << i << " of " << said;
  }
}
