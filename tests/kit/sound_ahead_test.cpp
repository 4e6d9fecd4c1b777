// WAV effects are decoded ahead on worker threads from their load on:
// whichever thread decodes one, its first play waits for it and plays the
// file's samples at the mixer's rate, and one released before its decode is
// dropped (after it, kept for the next load of its file).
#include <fstream>
#include <string>
#include <vector>

#include "../archive/game_folder.h"
#include "kit/mixer.h"
#include "kit/sound_codec.h"
#include "kit/sound_test.h"
#include "kit/work_ahead.h"
#include "kit_fixture.h"

namespace sound_ahead_test {

// A 16-bit PCM WAV of `frames` frames of a pattern different for each seed.
std::vector<std::uint8_t> Wav(int rate, int channels, int frames, unsigned seed) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
  std::vector<std::uint8_t> out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  u32(36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);
  u16(static_cast<unsigned>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * channels * 2));
  u16(static_cast<unsigned>(channels * 2));
  u16(16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  u32(dataBytes);
  std::uint32_t v = seed * 2654435761u + 1;
  for (int i = 0; i < frames * channels; ++i) {
    v = v * 1664525u + 1013904223u;
    u16(v >> 20);  // quiet: a single voice never clips
  }
  return out;
}

class DecodeAheadSoundTest : public ColdKitTest {
 protected:
  static std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = TempPath(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // Played from the top with the mixed frames kept, the sound's first frame
  // of mixing is the first 735 frames of the WAV `bytes` at the mixer's rate.
  static void ExpectPlaysFirstTickOf(int sound, const std::vector<std::uint8_t>& bytes) {
    kit::detail::SourcePcm source;
    ASSERT_TRUE(kit::detail::DecodeWav(bytes.data(), bytes.size(), &source));
    kit::detail::StereoPcm expected = kit::detail::ToMixRate(source.frames, source.rate);
    expected.resize(kit::detail::kFramesPerTick * 2);
    ASSERT_EQ(PlaySoundHandle(sound, 1, 1), 0);
    PumpMessages();
    EXPECT_EQ(kit::test::LastMixedFrames(), expected);
  }
};

TEST_F(DecodeAheadSoundTest, EffectsDecodedOnWorkersPlayTheFilesSamples) {
  struct Effect {
    std::vector<std::uint8_t> bytes;
    int handle;
  };
  std::vector<Effect> effects;
  constexpr int kRates[] = {44100, 22050, 11025, 48000};
  for (unsigned i = 0; i < 12; ++i) {
    const int rate = kRates[i % 4];
    std::vector<std::uint8_t> bytes = Wav(rate, 1 + static_cast<int>(i % 2), rate / 10, i);
    const int handle = LoadSoundFile(Write("ahead" + std::to_string(i) + ".wav", bytes).c_str(), 2);
    ASSERT_GT(handle, 0);
    effects.push_back({std::move(bytes), handle});
    // Released at once, while queued or being decoded.
    const int dropped = LoadSoundFile(TempPath("ahead" + std::to_string(i) + ".wav").c_str(), 1);
    ASSERT_GT(dropped, 0);
    ASSERT_EQ(ReleaseSound(dropped), 0);
  }
  // Played at once, backwards: some are still queued, some being decoded,
  // some done.
  kit::test::KeepMixedFrames(true);
  for (auto it = effects.rbegin(); it != effects.rend(); ++it) {
    kit::detail::SourcePcm source;
    ASSERT_TRUE(kit::detail::DecodeWav(it->bytes.data(), it->bytes.size(), &source));
    kit::detail::StereoPcm expected = kit::detail::ToMixRate(source.frames, source.rate);
    expected.resize(kit::detail::kFramesPerTick * 2);
    ASSERT_EQ(PlaySoundHandle(it->handle, 1, 1), 0);
    PumpMessages();
    EXPECT_EQ(kit::test::LastMixedFrames(), expected) << "effect " << it->handle;
    ASSERT_EQ(StopSound(it->handle), 0);
    ASSERT_EQ(ReleaseSound(it->handle), 0);
  }
  kit::test::KeepMixedFrames(false);
}

// On one core an effect waits for the frames' spare time to be decoded, and
// its first play then finds its samples ready: no loading work there.
TEST_F(DecodeAheadSoundTest, OnOneCoreAnEffectIsDecodedInSpareTime) {
  kit::detail::KeepForSpareTime(true);
  struct Restore {
    ~Restore() {
      kit::detail::KeepForSpareTime(false);
      kit::test::KeepMixedFrames(false);
    }
  } restore;
  kit::test::UseSpareTime(10000.0);  // whatever was queued before
  const std::vector<std::uint8_t> bytes = Wav(22050, 2, 2205, 7);
  const int sound = LoadSoundFile(Write("spare.wav", bytes).c_str(), 1);
  ASSERT_GT(sound, 0);
  EXPECT_EQ(kit::test::UseSpareTime(-1.0), 0);
  EXPECT_EQ(kit::test::UseSpareTime(10000.0), 1);
  kit::test::KeepMixedFrames(true);
  const double before = kit::test::LoadWorkMs();
  ExpectPlaysFirstTickOf(sound, bytes);
  EXPECT_EQ(kit::test::LoadWorkMs(), before);
  StopSound(sound);
  ReleaseSound(sound);
}

// An effect loaded again shares the samples of its last load, which plays on
// when the first handle is released; a file whose bytes changed is decoded
// anew.
TEST_F(DecodeAheadSoundTest, AnEffectLoadedAgainPlaysItsFilesSamplesAfterTheFirstIsReleased) {
  kit::test::KeepMixedFrames(true);
  for (unsigned seed : {5u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    const std::vector<std::uint8_t> bytes = Wav(22050, 2, 2205, seed);
    const std::string path = Write("again.wav", bytes);
    const int first = LoadSoundFile(path.c_str(), 1);
    ASSERT_GT(first, 0);
    ASSERT_EQ(PlaySoundHandle(first, 1, 1), 0);  // waits for its samples
    ASSERT_EQ(StopSound(first), 0);
    const int second = LoadSoundFile(path.c_str(), 1);
    ASSERT_GT(second, first);
    ASSERT_EQ(ReleaseSound(first), 0);
    ExpectPlaysFirstTickOf(second, bytes);
    ASSERT_EQ(StopSound(second), 0);
    ASSERT_EQ(ReleaseSound(second), 0);
  }
  kit::test::KeepMixedFrames(false);
}

// What a worker decoded for an effect released before its first play is what
// the next load of the file plays, with no decoding left for that play; one
// released before its decode leaves nothing, and the next load's first play
// decodes the file again. The decode runs in the frames' spare time, where
// the test decides whether it came before the release.
TEST_F(DecodeAheadSoundTest, AnEffectReleasedUnplayedGivesItsSamplesToTheNextLoad) {
  kit::detail::KeepForSpareTime(true);
  struct Restore {
    ~Restore() {
      kit::detail::KeepForSpareTime(false);
      kit::test::KeepMixedFrames(false);
      kit::test::LogLoads(false);
    }
  } restore;
  kit::test::UseSpareTime(10000.0);  // whatever was queued before
  kit::test::KeepMixedFrames(true);
  const struct {
    const char* name;
    bool decoded;  // before the release
    int decodes;   // at the next load's first play
  } cases[] = {{"decoded.wav", true, 0}, {"queued.wav", false, 1}};
  unsigned seed = 9;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> bytes = Wav(22050, 2, 2205, seed++);
    const std::string path = Write(c.name, bytes);
    const int first = LoadSoundFile(path.c_str(), 1);
    ASSERT_GT(first, 0);
    if (c.decoded) {
      ASSERT_EQ(kit::test::UseSpareTime(10000.0), 1);
    }
    ASSERT_EQ(ReleaseSound(first), 0);
    const int second = LoadSoundFile(path.c_str(), 1);
    ASSERT_GT(second, first);
    kit::test::LogLoads(true);
    ExpectPlaysFirstTickOf(second, bytes);
    int decodes = 0;
    for (const kit::test::LoadEntry& load : kit::test::TakeLoads()) {
      decodes += load.kind == kit::test::LoadKind::SoundDecode && load.path == path;
    }
    kit::test::LogLoads(false);
    EXPECT_EQ(decodes, c.decodes);
    ASSERT_EQ(StopSound(second), 0);
    ASSERT_EQ(ReleaseSound(second), 0);
  }
}

// An effect of an archive is read once while its archive stays open: its
// loads share the bytes (and so the samples); opened anew, the archive is
// read anew.
TEST_F(DecodeAheadSoundTest, AnArchivesEffectIsReadOnceUntilTheArchiveIsOpenedAnew) {
  kit::test::KeepMixedFrames(true);
  GameFolder folder;
  const long long before = kit::test::AssetFilesRead();
  for (unsigned seed : {5u, 6u}) {
    SCOPED_TRACE(seed);
    const std::vector<std::uint8_t> bytes = Wav(22050, 2, 2205, seed);
    dxa::PackNode effect;
    effect.name = "E.WAV";
    effect.data = bytes;
    folder.Write("WAV.DXA", PackTree({effect}));
    const int first = LoadSoundFile("wav/e.wav", 1);
    const int second = LoadSoundFile("wav/E.WAV", 1);
    ASSERT_GT(second, first);
    EXPECT_EQ(kit::test::AssetFilesRead(), before + seed - 4);
    ASSERT_EQ(ReleaseSound(first), 0);
    ExpectPlaysFirstTickOf(second, bytes);
    ASSERT_EQ(ReleaseSound(second), 0);
    ReleaseUnreferencedArchives();
  }
  kit::test::KeepMixedFrames(false);
}

// An OGG's pages are read through once for the bytes that the loads of an
// archive entry share, and at every load of a loose file, which may have
// been written anew.
TEST_F(DecodeAheadSoundTest, AnOggsPagesAreCheckedOnceForTheBytesItsLoadsShare) {
  std::ifstream in(std::string(VORRENDAL_SOURCE_DIR) + "/fuzz/corpus/sound/vorbis-head.ogg",
                   std::ios::binary);
  const std::vector<std::uint8_t> ogg{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(ogg.empty());
  GameFolder folder;
  dxa::PackNode music;
  music.name = "M.OGG";
  music.data = ogg;
  folder.Write("WAV.DXA", PackTree({music}));
  const std::string loose = Write("loose.ogg", ogg);
  ::testing::internal::CaptureStderr();  // the file is cut short: said once for each path
  const long long before = kit::test::OggPageChecks();
  std::vector<int> sounds;
  for (const char* path : {"wav/m.ogg", "wav/M.OGG", "wav/m.ogg"}) sounds.push_back(LoadSoundFile(path, 1));
  EXPECT_EQ(kit::test::OggPageChecks(), before + 1);
  for (int i = 0; i < 2; ++i) sounds.push_back(LoadSoundFile(loose.c_str(), 1));
  EXPECT_EQ(kit::test::OggPageChecks(), before + 3);
  ::testing::internal::GetCapturedStderr();
  for (int sound : sounds) {
    EXPECT_GT(sound, 0);
    ReleaseSound(sound);
  }
  ReleaseUnreferencedArchives();
}

// A sound prepared for the next scene is read and, an OGG, checked in the
// frames' spare time on one core: its load then reads no file and reads no
// page through, and it plays what a load without preparing plays. A load
// that comes before the spare time reads the file itself, once.
TEST_F(DecodeAheadSoundTest, APreparedSoundsLoadFindsItsFileReadAndChecked) {
  std::ifstream in(std::string(VORRENDAL_SOURCE_DIR) + "/fuzz/corpus/sound/vorbis-head.ogg",
                   std::ios::binary);
  const std::vector<std::uint8_t> ogg{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(ogg.empty());
  const std::vector<std::uint8_t> wav = Wav(22050, 2, 2205, 11);
  kit::detail::KeepForSpareTime(true);
  struct Restore {
    ~Restore() {
      kit::detail::KeepForSpareTime(false);
      SetSoundLoadMode(0);
    }
  } restore;
  kit::test::UseSpareTime(10000.0);  // whatever was queued before
  const struct {
    const char* path;
    int mode;           // 3: music streams from its file
    bool spareTime;     // the spare time comes before the load
    long long reads;    // files the load reads
    long long checks;   // OGGs whose pages the load reads through
  } cases[] = {
      {"wav/m.ogg", 3, true, 0, 0}, {"wav/m.ogg", 0, true, 0, 0}, {"wav/e.wav", 0, true, 0, 0},
      {"wav/m.ogg", 3, false, 1, 1}, {"wav/e.wav", 0, false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " mode " + std::to_string(c.mode) + (c.spareTime ? "" : ", no spare time"));
    GameFolder folder;
    dxa::PackNode music, effect;
    music.name = "M.OGG";
    music.data = ogg;
    effect.name = "E.WAV";
    effect.data = wav;
    folder.Write("WAV.DXA", PackTree({music, effect}));
    SetSoundLoadMode(c.mode);
    PrepareSoundFile(c.path);
    if (c.spareTime) {
      EXPECT_EQ(kit::test::UseSpareTime(10000.0), 1);
    }
    const long long reads = kit::test::AssetFilesRead(), checks = kit::test::OggPageChecks();
    ::testing::internal::CaptureStderr();  // the OGG is cut short: said at its load
    const int sound = LoadSoundFile(c.path, 1);
    ::testing::internal::GetCapturedStderr();
    EXPECT_GT(sound, 0);
    EXPECT_EQ(kit::test::AssetFilesRead() - reads, c.reads);
    EXPECT_EQ(kit::test::OggPageChecks() - checks, c.checks);
    // The WAV's first load queues its decoding; a preparing the load came
    // before is dropped, not run.
    const bool wavFile = c.path == std::string("wav/e.wav");
    EXPECT_EQ(kit::test::UseSpareTime(10000.0), wavFile && c.spareTime ? 1 : 0);
    if (wavFile) {
      kit::test::KeepMixedFrames(true);
      ExpectPlaysFirstTickOf(sound, wav);
      kit::test::KeepMixedFrames(false);
    }
    ReleaseSound(sound);
    ReleaseUnreferencedArchives();
  }
}

// The Ogg page checksum: CRC-32 with the polynomial 0x04C11DB7, unreflected,
// over the page with its checksum field zeroed.
void FixOggPageCrc(std::vector<std::uint8_t>* ogg, std::size_t page, std::size_t length) {
  std::uint8_t* p = ogg->data() + page;
  std::fill(p + 22, p + 26, 0);
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < length; ++i) {
    crc ^= std::uint32_t{p[i]} << 24;
    for (int k = 0; k < 8; ++k) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
  }
  for (int i = 0; i < 4; ++i) p[22 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
}

// Damage that leaves a sound playable is said once, at its first load.
TEST_F(DecodeAheadSoundTest, DamagedSoundsThatStillPlayAreNamedOnce) {
  std::ifstream in(std::string(VORRENDAL_SOURCE_DIR) + "/fuzz/corpus/sound/vorbis-head.ogg",
                   std::ios::binary);
  const std::vector<std::uint8_t> head{std::istreambuf_iterator<char>(in), {}};
  // The stream's first 8 KB: three whole pages (headers, then sound) and
  // part of a fourth. The three, the last marked as the stream's end, are a
  // whole file.
  constexpr std::size_t kThirdPage = 3691, kWholeEnd = 7901;
  ASSERT_GE(head.size(), kWholeEnd);
  std::vector<std::uint8_t> whole(head.begin(), head.begin() + kWholeEnd);
  whole[kThirdPage + 5] |= 4;
  FixOggPageCrc(&whole, kThirdPage, kWholeEnd - kThirdPage);
  std::vector<std::uint8_t> flipped = whole;
  flipped[kThirdPage + 2000] ^= 0x5A;
  std::vector<std::uint8_t> wav = Wav(22050, 1, 2205, 7);
  std::vector<std::uint8_t> cut(wav.begin(), wav.end() - 1000);

  const struct {
    const char* name;
    const std::vector<std::uint8_t>& bytes;
    const char* said;  // after the path
  } cases[] = {
      {"whole.ogg", whole, nullptr},
      {"flipped.ogg", flipped, "pages of it are damaged or missing; plays what can be read"},
      {"head.ogg", head, "pages of it are damaged or missing; plays what can be read"},
      {"whole.wav", wav, nullptr},
      {"cut.wav", cut, "cut short; plays the samples that are there"},
  };
  for (const auto& c : cases) {
    const std::string path = Write(c.name, c.bytes);
    for (int load = 0; load < 2; ++load) {
      ::testing::internal::CaptureStderr();
      const int sound = LoadSoundFile(path.c_str(), 1);
      const std::string said = ::testing::internal::GetCapturedStderr();
      EXPECT_GT(sound, 0) << c.name;
      EXPECT_EQ(said, c.said && load == 0 ? "vorrendal: damaged sound '" + path + "': " + c.said + "\n"
                                          : std::string())
          << c.name << ", load " << load;
      ReleaseSound(sound);
    }
  }
}

}  // namespace sound_ahead_test
