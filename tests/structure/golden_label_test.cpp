// scripts/update-golden rewrites the golden files by running the programs
// whose tests carry the ctest label golden, which tests/CMakeLists.txt gives
// the folders of its golden_programs list. A folder whose tests write a
// golden file and is missing from that list would never have its files
// rewritten; one listed that writes none would run for nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "source_scan.h"

namespace golden_label_test {

const std::regex kHeading(
    "# .+: what the game's own code computed \\(tests/[a-z0-9_/]+\\.(cpp|h) says how\\); checked by hand: .+");

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(GoldenLabel, TheProgramsLabelledGoldenAreTheOnesThatWriteGoldenFiles) {
  namespace fs = std::filesystem;
  const fs::path tests = fs::path(VORRENDAL_SOURCE_DIR) / "tests";
  std::set<std::string> writers;
  for (const auto& folder : fs::directory_iterator(tests)) {
    if (!folder.is_directory()) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      const std::string code = structure_scan::CodeOnly(ReadAll(entry.path()));
      if (std::regex_search(code, std::regex("golden::Matches(Line)?\\s*\\("))) {
        writers.insert(folder.path().filename().string());
      }
    }
  }
  ASSERT_FALSE(writers.empty()) << "no test folder writes a golden file: the scan is broken";

  const std::string cmake = ReadAll(tests / "CMakeLists.txt");
  std::smatch list;
  ASSERT_TRUE(std::regex_search(cmake, list, std::regex("\\nset\\(golden_programs([^)]*)\\)")))
      << "tests/CMakeLists.txt has no golden_programs list";
  std::set<std::string> labelled;
  std::istringstream names(list[1].str());
  for (std::string name; names >> name;) labelled.insert(name);
  EXPECT_EQ(labelled, writers);
}

// Every committed golden file opens with the heading golden::Heading
// writes: what it holds, that the code computed it, which test says how,
// and which of its figures a person checked by hand.
TEST(GoldenLabel, EveryGoldenFileOpensWithItsHeading) {
  namespace fs = std::filesystem;
  const fs::path tests = fs::path(VORRENDAL_SOURCE_DIR) / "tests";
  int files = 0;
  for (const auto& folder : fs::directory_iterator(tests)) {
    const fs::path golden = folder.path() / "golden";
    if (!folder.is_directory() || !fs::is_directory(golden)) continue;
    for (const auto& entry : fs::directory_iterator(golden)) {
      if (entry.path().extension() != ".txt") continue;
      ++files;
      std::istringstream text(ReadAll(entry.path()));
      std::string first;
      std::getline(text, first);
      EXPECT_TRUE(std::regex_match(first, kHeading)) << entry.path() << " opens with:\n" << first;
      const size_t made = first.find("(tests/");
      if (made == std::string::npos) continue;
      const std::string test = first.substr(made + 1, first.find(' ', made) - made - 1);
      EXPECT_TRUE(fs::is_regular_file(fs::path(VORRENDAL_SOURCE_DIR) / test))
          << entry.path() << " names " << test << ", which is not there";
    }
  }
  EXPECT_GT(files, 0) << "no golden file found: the scan is broken";
}

}  // namespace golden_label_test
