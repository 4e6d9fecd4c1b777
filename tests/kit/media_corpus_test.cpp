// Replays the picture and sound fuzzers' corpora, so that every input they
// ever found stays harmless; under the sanitizer build this checks memory
// safety too. The hand-made seeds must also still decode: they are what lead
// the fuzzers into the palette, grey, 16-bit, interlaced, 8-bit and Vorbis
// paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "kit/media_fuzz.h"
#include "kit/png.h"
#include "kit/sound_codec.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

fs::path Corpus(const char* name) { return fs::path(VORRENDAL_SOURCE_DIR) / "fuzz/corpus" / name; }

TEST(MediaFuzzCorpus, EveryPictureInputIsHarmlessAndTheSeedsDecode) {
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(Corpus("picture"))) {
    const auto data = ReadAll(entry.path());
    EXPECT_EQ(kit::FuzzPictureInput(data.data(), data.size()), 0) << entry.path();
    if (entry.path().extension() == ".png") {
      PngImage image;
      EXPECT_TRUE(DecodePng(data.data(), data.size(), &image)) << entry.path();
      ++seeds;
    }
  }
  EXPECT_GE(seeds, 5);
}

TEST(MediaFuzzCorpus, EverySoundInputIsHarmlessAndTheSeedsDecode) {
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(Corpus("sound"))) {
    const auto data = ReadAll(entry.path());
    EXPECT_EQ(kit::FuzzSoundInput(data.data(), data.size()), 0) << entry.path();
    kit::detail::SourcePcm pcm;
    if (entry.path().extension() == ".wav") {
      EXPECT_TRUE(kit::detail::DecodeWav(data.data(), data.size(), &pcm)) << entry.path();
      ++seeds;
    } else if (entry.path().extension() == ".ogg") {
      // Cut short after its first pages: it decodes up to the cut.
      auto file = std::make_shared<const std::vector<std::uint8_t>>(data);
      EXPECT_TRUE(kit::detail::DecodeOgg(file, 1u << 20, &pcm)) << entry.path();
      EXPECT_GT(pcm.frames.size(), 0u) << entry.path();
      ++seeds;
    }
  }
  EXPECT_GE(seeds, 3);
}

}  // namespace
