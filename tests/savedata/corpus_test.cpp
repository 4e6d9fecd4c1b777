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
    // A broken check fails this input alone; the other inputs, and the
    // other tests of the program, still run.
    EXPECT_EQ(savedata::CheckLoadSlot(bytes.data(), bytes.size()), "") << e.path();
    ++inputs;
  }
  std::filesystem::current_path(here);
  EXPECT_GT(inputs, 0);
}
