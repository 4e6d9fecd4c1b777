// A fresh working directory for the length of a test: the game reads and
// writes its files relative to it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The save folders of a fresh working folder: the data folder and the three slots.
inline void MakeSaveFolders() {
  std::filesystem::create_directories("save/data");
  for (int s = 1; s <= 3; ++s) std::filesystem::create_directories("save/save" + std::to_string(s));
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
