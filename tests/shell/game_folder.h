// The built game folder for runs of the real scenes: a working folder that
// links the archives and copies the data (which a run writes to), and frame
// dumps of the back screen into the build's dumps/ folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/kit.h"
#include "kit/kit_test.h"
#include "kit/png.h"

// True once scripts/game-folder has laid out the build's game folder.
inline bool GameFolderReady() {
  return std::filesystem::exists(std::filesystem::path(VORRENDAL_BINARY_DIR) / "game" / "save" / "data" /
                                 "DD01.kzd");
}

// The game folder's archives, and a copy of its data, which a run writes to.
inline void LayOutGameFolder(const std::filesystem::path& into) {
  const std::filesystem::path game = std::filesystem::path(VORRENDAL_BINARY_DIR) / "game";
  for (const auto& entry : std::filesystem::directory_iterator(game)) {
    const std::filesystem::path name = entry.path().filename();
    if (name == "save") {
      std::filesystem::copy(entry.path(), into / name, std::filesystem::copy_options::recursive);
    } else {
      std::filesystem::create_symlink(entry.path(), into / name);
    }
  }
}

// The texts of the last presented frame that a later draw of the same frame
// covered, one line each ("text" at x,y: changed/ink pixels); empty when every
// text reads cleanly. Needs kit::test::WatchTexts(true) before the frame.
// Given `topLayerFrom`, only that text and the ones drawn after it count: the
// screen under a modal box (dimmed, then partly covered) is left out.
inline std::string CoveredTextReport(const char* topLayerFrom = nullptr) {
  std::string report;
  bool counting = topLayerFrom == nullptr;
  for (const kit::test::CoveredText& t : kit::test::CoveredTexts(0.1f, true)) {
    if (!counting && t.text == topLayerFrom) counting = true;
    if (!counting || t.inkPixels == 0 || t.changedPixels * 10 < t.inkPixels) continue;
    report += "\"" + t.text + "\" at " + std::to_string(t.x) + "," + std::to_string(t.y) + ": " +
              std::to_string(t.changedPixels) + "/" + std::to_string(t.inkPixels) + "\n";
  }
  return report;
}

// Writes the back screen as dumps/<name> of the build; where the test watches
// texts, every text of the frame (from `topLayerFrom` on) must read cleanly.
inline void DumpScreen(const char* name, const char* topLayerFrom = nullptr) {
  const std::filesystem::path dumps = std::filesystem::path(VORRENDAL_BINARY_DIR) / "dumps";
  std::filesystem::create_directories(dumps);
  WritePngFile((dumps / name).c_str(), kit::test::BackScreen(), kScreenWidth, kScreenHeight, false);
  EXPECT_EQ(CoveredTextReport(topLayerFrom), "") << name;
}
