// A file the player drops into CharaGraph/ that gives no picture, in the
// running program with the game folder's pictures: the title's load list and
// the town that save opens show the game's own picture, frame for frame as
// with no file there, and stderr names the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../png_chunks.h"
#include "../savedata/savedata_fixture.h"
#include "../shell/gate_entry.h"
#include "../shell/headless_run.h"
#include "kit/kit.h"
#include "kit/kit_test.h"
#include "kit/png.h"
#include "shell/shell.h"
#include "shell/system.h"
#include "shell/title.h"
#include "town/town.h"

namespace chara_graph_test {

using Frame = std::vector<std::uint32_t>;

Frame BackScreen() {
  const std::uint32_t* screen = kit::test::BackScreen();
  return Frame(screen, screen + kScreenWidth * kScreenHeight);
}

// A new game saved to slot 1 through the record house: Calvessa leads it.
void SaveANewGame() {
  WithScenes(1, [&](const Scenes& s) {
    const FrameRunner frames{s};
    NewGameToTown(s, frames);
    if (::testing::Test::HasFatalFailure()) return;
    SettleTransition(s);
    SaveToSlotOne(s);
  });
}

struct Frames {
  Frame loadList;  // the title's load list on slot 1: her standing picture
  Frame town;      // the town that slot opens: her standing picture and her face on the panel
};

// A new start of the program: the title's load list, and the slot loaded.
// `dump` names dumps of both frames when given.
Frames LoadListAndTown(const std::string& dump = "") {
  Frames f;
  WithScenes(1, [&](const Scenes& s) {
    const FrameRunner frames{s};
    TitleToLoadList(s);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(s.title->shownSlots[0].summary.chara, 0) << "Calvessa leads the save";
    f.loadList = BackScreen();
    if (!dump.empty()) DumpScreen((dump + "_load_list.png").c_str());
    frames(1, kPadButton1);
    frames(61, 0);
    ASSERT_EQ(s.system->gameMode, GameModePlay);
    SettleTransition(s);
    frames(30, 0);
    ASSERT_EQ(s.town->IsActive(), 1);
    f.town = BackScreen();
    if (!dump.empty()) DumpScreen((dump + "_town.png").c_str());
  });
  return f;
}

TEST(CharaGraph, AFileThatGivesNoPictureShowsTheGamesOwnFrameForFrame) {
  if (!GameFolderReady()) GTEST_SKIP() << "the game folder is not laid out";
  GameFolderRun run;
  SaveANewGame();
  if (::testing::Test::HasFatalFailure()) return;
  const Frames shipped = LoadListAndTown("chara_graph_none");
  if (::testing::Test::HasFatalFailure()) return;

  namespace fs = std::filesystem;
  fs::create_directory("CharaGraph");
  const std::vector<std::uint32_t> pixels(300 * 450, 0xFF336699u);
  ASSERT_TRUE(WritePngFile("CharaGraph/whole.png", pixels.data(), 300, 450, true));
  const Bytes whole = ReadBytes("CharaGraph/whole.png");
  fs::remove("CharaGraph/whole.png");
  const struct {
    const char* what;
    const char* suffix;
    Bytes bytes;
    const char* dump;
  } cases[] = {
      {"an empty file", "_Stand.png", {}, "chara_graph_empty"},
      {"a PNG cut in half", "_Stand.png", {whole.begin(), whole.begin() + whole.size() / 2}, "chara_graph_cut"},
      {"a text file", "_Stand.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', '\n'}, ""},
      {"damaged image data", "_Stand.png", png_chunks::WithDamagedImageData(whole), ""},
      {"damaged image data", "_LFace.png", png_chunks::WithDamagedImageData(whole), "chara_graph_lface"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(std::string(t.what) + " as " + t.suffix);
    const std::string loose = std::string("CharaGraph/Calvessa") + t.suffix;
    WriteBytes(loose, t.bytes);
    kit::test::ForgetLinesSaidOnce();
    testing::internal::CaptureStderr();
    const Frames shown = LoadListAndTown(t.dump);
    const std::string said = testing::internal::GetCapturedStderr();
    fs::remove(loose);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_TRUE(shown.loadList == shipped.loadList) << "the load list differs from the one with no file";
    EXPECT_TRUE(shown.town == shipped.town) << "the town differs from the one with no file";
    const std::string line = "vorrendal: '" + loose + "' is damaged: no picture can be read from it; 'img/Chara_Calvessa" +
                             t.suffix + "' is shown instead\n";
    EXPECT_EQ(said, line);
  }
}

}  // namespace chara_graph_test
