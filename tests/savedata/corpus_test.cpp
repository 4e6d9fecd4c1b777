// Replays the fuzzer's corpus of slot files, so what it once found stays fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "savedata/fuzz_load.h"

TEST(SaveCorpus, EveryInputLoadsWithoutHarm) {
  const std::filesystem::path corpus =
      std::filesystem::path(VORRENDAL_SOURCE_DIR) / "fuzz/corpus/savedata";
  const std::filesystem::path here = std::filesystem::current_path();
  int inputs = 0;
  for (const auto& e : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(e.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(savedata::FuzzLoadSlot(bytes.data(), bytes.size()), 0) << e.path();
    ++inputs;
  }
  std::filesystem::current_path(here);
  EXPECT_GT(inputs, 0);
}
