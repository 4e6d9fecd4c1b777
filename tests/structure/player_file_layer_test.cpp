// The one open of player files sits below every folder that opens one (the
// archive reader, the kit, the save layer, the shell...): its library links
// nothing of theirs, so its sources include nothing of theirs either.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace player_file_layer_test {

TEST(PlayerFileLayer, ItsSourcesIncludeNothingOfTheFoldersAboveIt) {
  namespace fs = std::filesystem;
  const std::regex projectInclude("#\\s*include\\s*\"([^\"]*)\"");
  for (const auto& entry : fs::directory_iterator(fs::path(VORRENDAL_SOURCE_DIR) / "src/playerfile")) {
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch include;
      if (std::regex_search(line, include, projectInclude)) {
        EXPECT_TRUE(include[1].str().starts_with("playerfile/"))
            << entry.path().filename().string() << ": " << line;
      }
    }
  }
}

}  // namespace player_file_layer_test
