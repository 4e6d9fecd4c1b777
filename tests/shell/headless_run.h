// Runs of the real program in the built game folder: the folder laid out in a
// fresh working folder with the kit headless, frames of the main loop with
// the input held, and the pad bits of a walk.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "archive/archive_key.h"
#include "game_folder.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "shell/shell.h"
#include "temp_dir.h"

// The game folder laid out in a fresh working folder for the length of a
// test, the kit started headless and the game's archives opened with the key
// the start-up sets. A test skips before it when !GameFolderReady().
class GameFolderRun {
 public:
  GameFolderRun() {
    LayOutGameFolder(dir_.path());
    kit::test::InitHeadless();
    SetArchiveKey(kBuiltInArchiveKey);
  }
  ~GameFolderRun() { kit::test::WatchTexts(false); }

 private:
  TempDir dir_;
};

// n frames of the main loop with the pad bits and keyboard scan codes held;
// every frame must let the program go on.
struct FrameRunner {
  const Scenes& s;
  void operator()(int n, int bits, std::initializer_list<int> keys = {}) const {
    kit::test::SetInput(bits, keys);
    for (int i = 0; i < n; ++i) ASSERT_EQ(RunFrame(s), 1);
  }
};

// The pad bit of one letter of a walk: U, D, L, and R for anything else.
inline int PadBit(char direction) {
  switch (direction) {
    case 'U': return kPadUp;
    case 'D': return kPadDown;
    case 'L': return kPadLeft;
    default: return kPadRight;
  }
}
