// The game's asset folders are written out where the game serves them, where
// the install ships them, where the build lays them out and where the
// installed-game test checks what was shipped; C++, CMake and bash cannot
// share one list, so this test holds the four equal, in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace asset_folders_test {

struct Listed {
  std::vector<std::string> folders;
  int line = 0;    // where the list stands, from 1; 0 when it is not found
  int matches = 0; // how many times the pattern was found
};

// The list a pattern's first group holds, by the words of its second
// pattern (quoted names in C++, bare words in CMake and bash).
Listed Find(const std::string& source, const std::regex& list, const std::regex& word) {
  Listed out;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), list); it != std::sregex_iterator(); ++it) {
    if (++out.matches > 1) continue;
    const auto at = source.begin() + it->position(1);
    out.line = 1 + static_cast<int>(std::count(source.begin(), at, '\n'));
    const std::string inner = (*it)[1].str();
    for (auto w = std::sregex_iterator(inner.begin(), inner.end(), word); w != std::sregex_iterator(); ++w) {
      out.folders.push_back((*w)[w->size() > 1 ? 1 : 0].str());
    }
  }
  return out;
}

const std::regex kQuoted("\"([^\"]*)\"");
const std::regex kBare("[^\\s]+");

struct Place {
  const char* file;
  std::regex list;
  const std::regex* word;
};

std::vector<Place> Places() {
  return {
      {"src/shell/shell.cpp", std::regex("AssetFolders\\(\\) \\{\\s*static const [^=]*= \\{([^}]*)\\}"), &kQuoted},
      {"cmake/install_game_folder.cmake", std::regex("foreach\\(folder ([^)]*)\\)"), &kBare},
      {"scripts/game-folder", std::regex("\\nfolders=\\(([^)]*)\\)"), &kBare},
      {"tests/shell/installed_game_test.cpp", std::regex("kAssetFolders\\[\\] = \\{([^}]*)\\}"), &kQuoted},
  };
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AssetFolders, TheScanReadsEachKindOfList) {
  const std::vector<Place> places = Places();
  EXPECT_EQ(Find("int a;\nconst std::vector<std::string>& AssetFolders() {\n"
                 "  static const std::vector<std::string> folders = {\"img\", \"wav\"};\n",
                 places[0].list, kQuoted)
                .folders,
            (std::vector<std::string>{"img", "wav"}));
  const Listed cmake = Find("# x\n\nforeach(folder img  bgm\n  bgm2)\n", places[1].list, kBare);
  EXPECT_EQ(cmake.folders, (std::vector<std::string>{"img", "bgm", "bgm2"}));
  EXPECT_EQ(cmake.line, 3);
  EXPECT_EQ(Find("x\nfolders=(img wav)\n", places[2].list, kBare).folders, (std::vector<std::string>{"img", "wav"}));
  // Found twice, the list is no longer one.
  EXPECT_EQ(Find("x\nfolders=(img)\nfolders=(wav)\n", places[2].list, kBare).matches, 2);
}

TEST(AssetFolders, TheGameTheInstallTheBuildAndTheTestListTheSameFolders) {
  const std::filesystem::path root(VORRENDAL_SOURCE_DIR);
  std::vector<Listed> lists;
  for (const Place& place : Places()) {
    lists.push_back(Find(Read(root / place.file), place.list, *place.word));
    EXPECT_EQ(lists.back().matches, 1) << place.file << ": the list of asset folders is to stand there once";
  }
  const std::vector<Place> places = Places();
  EXPECT_EQ(lists[0].folders.size(), 6u) << places[0].file << ":" << lists[0].line;
  for (std::size_t k = 1; k < lists.size(); ++k) {
    EXPECT_EQ(lists[k].folders, lists[0].folders)
        << places[k].file << ":" << lists[k].line << ": not the folders of " << places[0].file << ":"
        << lists[0].line;
  }
}

}  // namespace asset_folders_test
