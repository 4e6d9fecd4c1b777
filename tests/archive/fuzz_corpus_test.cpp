// Replays the fuzz target's corpus, so that every input it ever found stays
// harmless; under the sanitizer build this checks memory safety too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "archive/archive_fuzz.h"

TEST(ArchiveFuzzCorpus, EveryInputIsHarmless) {
  const std::filesystem::path corpus = std::filesystem::path(VORRENDAL_SOURCE_DIR) / "fuzz/corpus/archive";
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(FuzzArchiveInput(data.data(), data.size()), 0) << entry.path();
    ++inputs;
  }
  EXPECT_GE(inputs, 3);
}
