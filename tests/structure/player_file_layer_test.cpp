// The one open of player files sits below every folder that opens one (the
// archive reader, the kit, the save layer, the shell...): its library links
// nothing of theirs, so its sources include nothing of theirs either, by
// quotes or by angle brackets (src/ is on the include path).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "source_scan.h"

namespace player_file_layer_test {

namespace fs = std::filesystem;

// Whether a line of the layer's sources includes a header of a folder above
// it: any of the project's in quotes, or one of a folder of src/ in angle
// brackets.
bool IncludesAbove(const std::string& line, const std::set<std::string>& folders) {
  static const std::regex include("^\\s*#\\s*include\\s*([\"<])([^\">]*)[\">]");
  std::smatch found;
  if (!std::regex_search(line, found, include)) return false;
  const std::string path = found[2].str();
  if (path.starts_with("playerfile/")) return false;
  return found[1].str() == "\"" || folders.contains(path.substr(0, path.find('/')));
}

TEST(PlayerFileLayer, TheScanFindsEveryWayToIncludeAFolderAbove) {
  const std::set<std::string> folders = {"kit", "savedata", "playerfile"};
  const struct {
    const char* line;
    bool above;
  } cases[] = {
      {"#include \"playerfile/write_all.h\"", false},
      {"#include <sys/stat.h>", false},
      {"#include <string>", false},
      {"#include <playerfile/player_file.h>", false},
      {"#include \"kit/report.h\"", true},
      {"#include <kit/report.h>", true},
      {"  #  include <savedata/file_io.h>", true},
      {"#include \"report.h\"", true},
      {"// #include \"kit/report.h\"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IncludesAbove(c.line, folders), c.above) << c.line;
}

TEST(PlayerFileLayer, ItsSourcesIncludeNothingOfTheFoldersAboveIt) {
  const fs::path src = fs::path(VORRENDAL_SOURCE_DIR) / "src";
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(src)) {
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  }
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src / "playerfile")) {
    if (!entry.is_regular_file() || !structure_scan::CodeFile(entry.path())) continue;
    ++files;
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      EXPECT_FALSE(IncludesAbove(line, folders))
          << fs::relative(entry.path(), src.parent_path()).generic_string() << ":" << number << ": " << line;
    }
  }
  EXPECT_GE(files, 4);
}

}  // namespace player_file_layer_test
