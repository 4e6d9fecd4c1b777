// A fresh working directory for the length of a test: the game reads and
// writes its files relative to it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The save folders of a fresh working folder: the data folder and the three slots.
inline void MakeSaveFolders() {
  std::filesystem::create_directories("save/data");
  for (int s = 1; s <= 3; ++s) std::filesystem::create_directories("save/save" + std::to_string(s));
}

// Every path below a folder, relative to it and sorted, links listed and
// never followed (a link loop too), "said.txt" of the runs that write it
// left out: what a run made shows as a change of the list.
inline std::vector<std::string> PathsBelow(const std::filesystem::path& root) {
  std::vector<std::string> paths;
  std::vector<std::filesystem::path> folders{root};
  while (!folders.empty()) {
    const std::filesystem::path folder = folders.back();
    folders.pop_back();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().filename() == "said.txt") continue;
      paths.push_back(entry.path().lexically_relative(root).string());
      if (entry.symlink_status().type() == std::filesystem::file_type::directory) folders.push_back(entry.path());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

class TempDir {
 public:
  TempDir() {
    old_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "vorrendal-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    std::filesystem::current_path(path_);
  }
  ~TempDir() {
    std::filesystem::current_path(old_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  static void Write(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path old_;
  std::filesystem::path path_;
};
