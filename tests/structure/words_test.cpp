// The project says what this game does: no text of its sources, tests,
// golden files, docs or scripts points at another program or at a written
// source of the game's figures. The words are built from pieces, so that
// this file does not hold them either.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace words_test {

namespace fs = std::filesystem;

// One pattern, so that each line is searched once.
std::regex PointingWords() {
  return std::regex(
      "the orig" "inal|we po" "rt|(by|the) des" "ign\\b|sp" "ecification|\\bsp" "ecs?\\b|"
      "\\bpa" "rts? [0-9]+\\.[0-9]+|pie" "ce-[0-9]",
      std::regex::icase | std::regex::ECMAScript | std::regex::optimize);
}

// Whether the line holds a stem of one of the words: the pattern is slow,
// and nearly no line does.
bool MayPoint(std::string line) {
  std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* stem : {"orig", "port", "design", "sp" "ec", "part", "piece"}) {
    if (line.find(stem) != std::string::npos) return true;
  }
  return false;
}

// Text files only: a picture or an archive holds no words.
bool Text(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }

TEST(Words, NothingPointsAtAnotherProgramOrASourceOfTheFigures) {
  const fs::path root(VORRENDAL_SOURCE_DIR);
  const std::regex words = PointingWords();
  std::vector<fs::path> files = {root / "README.md", root / "CMakeLists.txt"};
  for (const char* tree : {"src", "tools", "tests", "docs", "scripts", "cmake", "bench", "fuzz"}) {
    if (!fs::is_directory(root / tree)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / tree)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
  }
  std::vector<std::string> found;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!Text(bytes)) continue;
    int number = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
      const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
      const std::string line = bytes.substr(at, end - at);
      ++number;
      if (MayPoint(line) && std::regex_search(line, words)) {
        found.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(number) + ": " + line);
      }
      at = end + 1;
    }
  }
  EXPECT_GT(files.size(), 500u);
  EXPECT_EQ(found, std::vector<std::string>{}) << "say what this game does instead";
}

TEST(Words, TheWordsAreFoundWhereTheyStand) {
  const std::regex words = PointingWords();
  const auto caught = [&](const std::string& line) { return MayPoint(line) && std::regex_search(line, words); };
  for (const char* line : {"// the failures that the orig" "inal reported", "Where the game we po" "rt lets",
                           "// NOLINT: converts by des" "ign", "as Pa" "rt 5.103 asks", "(pie" "ce-01.md)",
                           "the spe" "c says"}) {
    EXPECT_TRUE(caught(line)) << line;
  }
  for (const char* line : {"designated initializers", "a part of the line", "the special case",
                           "reported to its log", "ports p0 and p5"}) {
    EXPECT_FALSE(caught(line)) << line;
  }
}

}  // namespace words_test
