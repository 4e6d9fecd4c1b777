// The data tool run as the game folder's layout runs it: what it writes
// into, what it refuses, and the one line it says when it cannot go on.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tool_run.h"

namespace makedata_test {

using tool_run::Built;
namespace fs = std::filesystem;

class Makedata : public tool_run::ToolRun {
 protected:
  // Runs makedata on game/, cut off after half a minute rather than waiting for
  // ever (exit 124 then).
  int RunOnGame() { return Run(Built("makedata"), "game", "timeout 30"); }
  static mode_t Type(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
  }
};

// A GAME_DIR that is missing is made, and the folders down to it, as
// assetgen makes its own, no wider than 0755: the two run on one folder
// alike (makedata once refused it: "cannot be entered").
TEST_F(Makedata, AMissingGameFolderIsMadeAsAssetgenMakesIt) {
  for (const char* game : {"game", "a/new/game"}) {
    SCOPED_TRACE(game);
    EXPECT_EQ(Run(Built("makedata"), game, "umask 002 && timeout 30"), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
    EXPECT_TRUE(fs::is_regular_file(dir() / game / "save" / "data" / "E00.kzd"));
    for (fs::path up = game; !up.empty(); up = up.parent_path()) {
      struct stat st {};
      ASSERT_EQ(::lstat((dir() / up).c_str(), &st), 0) << up;
      EXPECT_EQ(st.st_mode & 07777, 0755u) << up;
    }
  }
}

// A link at save/ or save/data/ is refused with one line, exit 2, and
// nothing is written where it leads; a file there likewise. Run as root
// with save/data a link to /etc, makedata once wrote the new-game set into
// /etc.
TEST_F(Makedata, WritesIntoNoFolderThroughALinkOrOverAFile) {
  struct Case {
    const char* link;  // made a link to elsewhere/, or a file when `file`
    bool file;
    const char* line;
  };
  constexpr Case kCases[] = {
      {"game/save", false, "makedata: 'game/save' is a link, not a folder; nothing is written through it\n"},
      {"game/save/data", false, "makedata: 'game/save/data' is a link, not a folder; nothing is written through it\n"},
      {"game/save", true, "makedata: 'game/save' is not a folder; nothing is written into it\n"},
      {"game/save/data", true, "makedata: 'game/save/data' is not a folder; nothing is written into it\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.link);
    fs::create_directories(dir() / "elsewhere");
    fs::create_directories((dir() / c.link).parent_path());
    if (c.file) {
      std::ofstream(dir() / c.link) << "a file";
    } else {
      fs::create_directory_symlink(dir() / "elsewhere", dir() / c.link);
    }
    const std::vector<std::string> before = Contents();
    EXPECT_EQ(RunOnGame(), 2);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, c.line);
    EXPECT_EQ(Contents(), before);
    fs::remove_all(dir() / "game");
    fs::remove_all(dir() / "elsewhere");
  }
}

// A file makedata cannot write is named with its reason, exit 1 (a write
// that fails on the way, not a refusal before anything is written): the event
// states (once exit 1 and no line) and a floor map.
TEST_F(Makedata, AFileItCannotWriteIsNamedWithTheReason) {
  for (const char* name : {"E00.kzd", "DD05.kzd"}) {
    SCOPED_TRACE(name);
    fs::create_directories(dir() / "game/save/data" / name / "inside");
    EXPECT_EQ(RunOnGame(), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "makedata: 'game/save/data/" + std::string(name) + "' cannot be written (Is a directory)\n");
    EXPECT_TRUE(fs::is_directory(dir() / "game/save/data" / name / "inside"));
    EXPECT_FALSE(fs::exists(dir() / "game/save/data" / (std::string(name) + ".tmp")));
    fs::remove_all(dir() / "game");
  }
}

// The floor maps are written beside their place and renamed in: a FIFO of a
// map's name (once opened for writing, which waited for a reader for ever)
// is replaced by the map, and a map cut short by an earlier run is replaced
// whole.
TEST_F(Makedata, AFloorMapIsRenamedInNeverWrittenThroughWhatStandsThere) {
  fs::create_directories(dir() / "game/save/data");
  ASSERT_EQ(::mkfifo((dir() / "game/save/data/DD05.kzd").c_str(), 0644), 0);
  std::ofstream(dir() / "game/save/data/DD06.kzd") << "cut";
  ASSERT_EQ(RunOnGame(), 0);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");
  for (const char* name : {"DD05.kzd", "DD06.kzd"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Type(dir() / "game/save/data" / name), S_IFREG);
    EXPECT_EQ(fs::file_size(dir() / "game/save/data" / name), 2500u);  // 50 x 50 cells
  }
}

}  // namespace makedata_test
