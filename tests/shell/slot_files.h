// Save slots as the tests of the real program lay them out in a game
// folder, and the files they read back.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "dungeon/event_states.h"
#include "savedata/savedata.h"
#include "temp_dir.h"

// The plain files below a folder, by their path in it, with their bytes.
inline std::map<std::string, std::string> FilesBelow(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), root).string()].assign(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// A slot the game loads into the town: the game folder's new-game files, no
// event armed (no scene starts) and every floor's map, with `marker`, a file
// of the player's, saying which save it is.
inline void WriteLoadableSlot(const std::filesystem::path& slot, const std::string& marker) {
  std::filesystem::create_directories(slot);
  for (const char* name : {"A00.kzd", "B00.kzd", "B01.kzd", "F00.kzd", "C00.kzd", "C01.kzd", "C02.kzd", "C03.kzd",
                           "C04.kzd"}) {
    std::filesystem::copy_file(std::filesystem::path("save/data") / name, slot / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  TempDir::Write(slot / "E00.kzd", std::vector<unsigned char>(kEventFileBytes, 0));
  for (int floor = 1; floor <= savedata::kFloorCount; ++floor) {
    const std::string name = (floor < 10 ? "DS0" : "DS") + std::to_string(floor) + ".kzd";
    TempDir::Write(slot / name, std::vector<unsigned char>(savedata::kMapBytes, 0));
  }
  std::ofstream(slot / "which.txt") << marker;
}

// A file's bytes, empty when it cannot be read.
inline std::string Text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
