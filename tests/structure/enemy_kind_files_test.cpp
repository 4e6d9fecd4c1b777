// An enemy kind file is named by the kinds it holds: enemy_kinds_A_B.h
// declares the classes of kinds A to B, every one of them and no other, so a
// kind is found by its number alone and no two files claim the same kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace enemy_kind_files_test {

TEST(EnemyKindFiles, EachFileHoldsExactlyTheKindsItsNameSays) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(VORRENDAL_SOURCE_DIR) / "src/enemies";
  const std::regex fileName("enemy_kinds_([0-9]+)_([0-9]+)\\.h");
  const std::regex classDecl("\\nclass CEnemy([0-9]+) ");
  std::map<int, std::string> owner;  // kind -> the file declaring it
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    std::smatch range;
    if (!std::regex_match(name, range, fileName)) {
      EXPECT_FALSE(name.starts_with("enemy_kinds_") && name.ends_with(".h")) << name << " is not named by its kinds";
      continue;
    }
    ++files;
    const int first = std::stoi(range[1]);
    const int last = std::stoi(range[2]);
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<int> kinds;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), classDecl); it != std::sregex_iterator(); ++it) {
      const int kind = std::stoi((*it)[1]);
      kinds.insert(kind);
      const auto [at, fresh] = owner.emplace(kind, name);
      EXPECT_TRUE(fresh) << "kind " << kind << " in " << name << " and " << at->second;
    }
    std::set<int> named;
    for (int k = first; k <= last; ++k) named.insert(k);
    EXPECT_EQ(kinds, named) << name;
  }
  EXPECT_GT(files, 20);
  // Every kind the factory knows has its file.
  EXPECT_EQ(owner.size(), 313u);
  if (!owner.empty()) {
    EXPECT_EQ(owner.begin()->first, 0);
    EXPECT_EQ(owner.rbegin()->first, 312);
  }
}

}  // namespace enemy_kind_files_test
