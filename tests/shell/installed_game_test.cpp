// The program as a user meets it: installed under a prefix and started from
// another folder, and the files its environment variables name.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game_folder.h"
#include "temp_dir.h"

namespace installed_game_test {

namespace fs = std::filesystem;

const std::string kBinary = VORRENDAL_BINARY_DIR;

// Runs a shell command; its exit code, or -1000 when it did not exit.
int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height of a PNG file; 0 x 0 when it is none.
std::pair<int, int> PngSize(const fs::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {0, 0};
  const std::pair<int, int> size(static_cast<int>(image.width), static_cast<int>(image.height));
  png_image_free(&image);
  return size;
}

// Every file under a folder with its size, one line each, sorted.
std::string Listing(const fs::path& dir) {
  std::vector<std::string> lines;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    std::string line = fs::relative(entry.path(), dir).string();
    if (entry.is_regular_file()) line += " " + std::to_string(entry.file_size());
    lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// Runs a program headless in `folder` with the input script `input` (kept in
// folder/input.txt), `frames` frames at most and the environment `env`; the
// trace goes to folder/trace.txt and stderr to folder/err.txt. Its exit code.
int RunHeadless(const std::string& folder, const std::string& program, const std::string& env,
                const char* input, int frames) {
  fs::create_directories(folder);
  std::ofstream(folder + "/input.txt") << input;
  return Shell("cd '" + folder + "' && " + env +
               " VORRENDAL_HEADLESS=1 VORRENDAL_SEED=1 VORRENDAL_FRAMES=" + std::to_string(frames) +
               " VORRENDAL_INPUT=input.txt VORRENDAL_TRACE=trace.txt '" + program +
               "' >/dev/null 2>err.txt");
}

// The title's quit entry: cancel puts the cursor on it, decide quits.
constexpr const char* kQuitOnTheTitle = "181 X\n183 Z\n";

TEST(InstalledGame, RunsFromItsPrefixWhenStartedFromAnotherFolder) {
  if (!GameFolderReady()) GTEST_SKIP() << "no game folder: scripts/game-folder " << kBinary;
  TempDir dir;
  const fs::path prefix = dir.path() / "prefix";
  ASSERT_EQ(Shell("cmake --install '" + kBinary + "' --prefix '" + prefix.string() +
                  "' >install.log 2>&1"),
            0)
      << ReadText("install.log");

  const fs::path share = prefix / "share";
  EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / "vorrendal"));
  EXPECT_TRUE(fs::is_regular_file(share / "vorrendal" / "save" / "data" / "DD01.kzd"));
  EXPECT_FALSE(fs::exists(share / "vorrendal" / ".assets"));
  for (int size : {48, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_EQ(PngSize(share / "icons" / "hicolor" / folder / "apps" / "vorrendal.png"),
              std::make_pair(size, size))
        << folder;
  }
  // The README the usage sends a player to, with the pages it links to.
  const fs::path doc = share / "doc" / "vorrendal";
  EXPECT_EQ(ReadText(doc / "README.md"), ReadText(fs::path(VORRENDAL_SOURCE_DIR) / "README.md"));
  EXPECT_NE(ReadText(doc / "README.md").find("\n## Running without a screen\n"), std::string::npos);
  for (const char* linked : {"docs/kit.md", "docs/assets.md", "docs/screens/title.png"}) {
    EXPECT_TRUE(fs::is_regular_file(doc / linked)) << linked;
  }
  ASSERT_EQ(Shell("'" + (prefix / "bin" / "vorrendal").string() + "' --help >help.txt 2>&1"), 0);
  EXPECT_NE(ReadText("help.txt").find("share/doc/vorrendal/README.md"), std::string::npos) << ReadText("help.txt");
  const std::string entry = ReadText(share / "applications" / "vorrendal.desktop");
  const std::string program = (prefix / "bin" / "vorrendal").string();
  EXPECT_NE(entry.find("\nExec=\"" + program + "\"\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nTryExec=" + program + "\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nName=Vorrendal\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nName[ja]=ヴォルレンダル\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=vorrendal\n"), std::string::npos) << entry;
  if (Shell("command -v desktop-file-validate >/dev/null") == 0) {
    EXPECT_EQ(Shell("desktop-file-validate '" + (share / "applications" / "vorrendal.desktop").string() +
                    "' >validate.log 2>&1"),
              0);
    EXPECT_EQ(ReadText("validate.log"), "");
  }

  // Started from a folder that is no game folder, with nothing beside the
  // executable but the prefix's share/vorrendal.
  const std::string before = Listing(share / "vorrendal");
  EXPECT_EQ(RunHeadless("elsewhere", program, "VORRENDAL_SAVE_DIR=../player", kQuitOnTheTitle, 1000),
            0);
  EXPECT_EQ(ReadText("elsewhere/err.txt"), "");
  // The title's first picture came from the installed archive: a handle, not -1.
  const std::string trace = ReadText("elsewhere/trace.txt");
  EXPECT_NE(trace.find("\tLoadImageFile\t\"img/Title_TitleBack.png\",0\t"), std::string::npos);
  EXPECT_EQ(trace.find("\"img/Title_TitleBack.png\",0\t-1"), std::string::npos);
  EXPECT_TRUE(fs::is_directory("player/save/data"));
  // The installed game folder may be read-only: the run wrote nothing there.
  EXPECT_EQ(Listing(share / "vorrendal"), before);
}

// The desktop entry names the game by its path under the prefix: a prefix it
// could not carry is refused before any file is put in place.
TEST(InstalledGame, APrefixTheDesktopEntryCannotCarryIsRefusedBeforeAnyFile) {
  TempDir dir;
  const struct {
    std::string prefix;
    const char* line;
  } kRefused[] = {
      {"relative/prefix", "is relative; give an absolute path"},
      {(dir.path() / "a$HOME").string(), "holds a character a desktop entry cannot carry"},
      {(dir.path() / "100%").string(), "holds a character a desktop entry cannot carry"},
      {(dir.path() / "say\"hi\"").string(), "holds a character a desktop entry cannot carry"},
      {(dir.path() / "back\\slash").string(), "holds a character a desktop entry cannot carry"},
  };
  for (const auto& row : kRefused) {
    const std::string quoted = "'" + row.prefix + "'";
    EXPECT_NE(Shell("cmake --install '" + kBinary + "' --prefix " + quoted + " >install.log 2>&1"), 0)
        << row.prefix;
    EXPECT_NE(ReadText("install.log").find(row.line), std::string::npos) << ReadText("install.log");
    EXPECT_FALSE(fs::exists(row.prefix)) << row.prefix;
  }
  EXPECT_FALSE(fs::exists("relative"));
  // The install script refuses it before it sets up or builds anything.
  EXPECT_EQ(Shell("'" VORRENDAL_SOURCE_DIR "/scripts/install' '" + kRefused[1].prefix + "' >script.log 2>&1"), 2);
  EXPECT_NE(ReadText("script.log").find("cannot carry"), std::string::npos) << ReadText("script.log");
  EXPECT_EQ(ReadText("script.log").find("setup:"), std::string::npos) << ReadText("script.log");
}

// The line that parts the town's main menu from its description, drawn on
// the town's first frame after a new game from the title (frame 242).
constexpr const char* kNewGame = "181 Z\n";
constexpr const char* kTownMenuLine = "242\tDrawSegment\t0,254,640,254,16777215,1\t";

TEST(InstalledGame, ANewGameReadsTheGameFoldersFilesWhereverTheSavesGo) {
  if (!GameFolderReady()) GTEST_SKIP() << "no game folder: scripts/game-folder " << kBinary;
  TempDir dir;
  EXPECT_EQ(RunHeadless(".", kBinary + "/vorrendal", "VORRENDAL_SAVE_DIR=player", kNewGame, 250), 0);
  EXPECT_EQ(ReadText("err.txt"), "");
  EXPECT_NE(ReadText("trace.txt").find(kTownMenuLine), std::string::npos);
  // The player's folder holds the working automaps, not the new-game files.
  EXPECT_TRUE(fs::is_regular_file("player/save/data/DT01.kzd"));
  EXPECT_FALSE(fs::exists("player/save/data/C00.kzd"));
}

TEST(InstalledGame, InstalledIntoTheDataHomeItSharesTheFolderAndKeepsTheSaves) {
  if (!GameFolderReady()) GTEST_SKIP() << "no game folder: scripts/game-folder " << kBinary;
  TempDir dir;
  // As with --prefix ~/.local: the game folder is the player's folder.
  const fs::path prefix = dir.path() / "local";
  const std::string install =
      "cmake --install '" + kBinary + "' --prefix '" + prefix.string() + "' >install.log 2>&1";
  ASSERT_EQ(Shell(install), 0) << ReadText("install.log");
  const fs::path shared = prefix / "share" / "vorrendal";
  EXPECT_FALSE(fs::exists(shared / "save" / "save1"));
  EXPECT_EQ(RunHeadless(".", (prefix / "bin" / "vorrendal").string(),
                        "env -u VORRENDAL_SAVE_DIR XDG_DATA_HOME='" + (prefix / "share").string() + "'",
                        kNewGame, 250),
            0);
  EXPECT_EQ(ReadText("err.txt"), "");
  EXPECT_NE(ReadText("trace.txt").find(kTownMenuLine), std::string::npos);
  // A slot the player saved survives installing again.
  TempDir::Write(shared / "save" / "save1" / "A00.kzd", {1, 2, 3});
  ASSERT_EQ(Shell(install), 0) << ReadText("install.log");
  EXPECT_EQ(ReadText(shared / "save" / "save1" / "A00.kzd"), std::string("\1\2\3"));
}

// Every file below a folder with its bytes, by its path there.
std::map<std::string, std::string> FilesBelow(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).string()] = ReadText(entry.path());
  }
  return files;
}

// The game's asset folders, as the game, the install and scripts/game-folder
// list them (the structure tests hold the four lists equal).
const char* const kAssetFolders[] = {"img", "img2", "wav", "bgm", "bgm2", "bgm3"};

// A folder's archive: img by IMG.DXA.
std::string ArchiveOf(std::string folder) {
  std::transform(folder.begin(), folder.end(), folder.begin(), [](unsigned char c) { return std::toupper(c); });
  return folder + ".DXA";
}

// A build's game folder that was played in, saves and all (started without
// a folder of the player's): the install ships every asset folder's archive
// and loose folder, and of save/ only the new game's files, as makedata lays
// them out; the slots already under the prefix stay. Nothing else at the top
// of the game folder is shipped (a core dump, a player's stray file or
// folder).
TEST(InstalledGame, OfTheGameFoldersSavesOnlyWhatMakedataLaysOutIsShipped) {
  const fs::path makedata = fs::path(kBinary) / "makedata";
  if (!fs::exists(makedata)) GTEST_SKIP() << "no makedata in " << kBinary;
  TempDir dir;
  const fs::path game = dir.path() / "game", shared = dir.path() / "prefix/share/vorrendal";
  for (const char* folder : kAssetFolders) {
    TempDir::Write(game / ArchiveOf(folder), {'a', 'r', 'c'});
    TempDir::Write(game / folder / "loose.png", {'p'});
  }
  TempDir::Write(game / ".assets", {'k'});
  TempDir::Write(game / "core", {'d', 'u', 'm', 'p'});
  TempDir::Write(game / "notes.txt", {'n'});
  TempDir::Write(game / "shots/frame.png", {'s'});
  TempDir::Write(game / "img.DXA", {'x'});
  TempDir::Write(game / "save/lock", {});
  TempDir::Write(game / "save/data/DT01.kzd", {'m', 'a', 'p'});
  TempDir::Write(game / "save/data/C00.kzd", {'o', 'l', 'd'});
  TempDir::Write(game / "save/data/C00.kzd.tmp", {'c', 'u', 't'});
  TempDir::Write(game / "save/save1/A00.kzd", {'s'});
  TempDir::Write(game / "save/save1.new.4242/A00.kzd", {'s'});
  // Installed into the player's own folder (the prefix ~/.local).
  TempDir::Write(shared / "save/save2/A00.kzd", {'m', 'i', 'n', 'e'});
  TempDir::Write(shared / "save/data/DT05.kzd", {'m', 'y'});
  ASSERT_EQ(Shell("cmake -DVORRENDAL_GAME_DIR='" + game.string() + "' -DVORRENDAL_MAKEDATA='" + makedata.string() +
                  "' -DVORRENDAL_LAYOUT='" + (dir.path() / "layout").string() + "' -DVORRENDAL_DESTINATION='" +
                  shared.string() + "' -P '" VORRENDAL_SOURCE_DIR "/cmake/install_game_folder.cmake' >install.log 2>&1"),
            0)
      << ReadText("install.log");
  fs::create_directories("fresh");
  ASSERT_EQ(Shell("'" + makedata.string() + "' fresh >/dev/null 2>&1"), 0);
  std::map<std::string, std::string> expected;
  for (const auto& [name, bytes] : FilesBelow("fresh/save/data")) expected["save/data/" + name] = bytes;
  ASSERT_EQ(expected.size(), 75u);
  for (const char* folder : kAssetFolders) {
    expected[ArchiveOf(folder)] = "arc";
    expected[std::string(folder) + "/loose.png"] = "p";
  }
  expected["save/save2/A00.kzd"] = "mine";
  expected["save/data/DT05.kzd"] = "my";
  EXPECT_EQ(FilesBelow(shared), expected);
  EXPECT_FALSE(fs::exists(dir.path() / "layout"));
}

TEST(InstalledGame, TheTraceFileGetsItsFolderAsTheDumpsDo) {
  if (!GameFolderReady()) GTEST_SKIP() << "no game folder: scripts/game-folder " << kBinary;
  TempDir dir;
  EXPECT_EQ(Shell("VORRENDAL_SAVE_DIR=player VORRENDAL_HEADLESS=1 VORRENDAL_FRAMES=2 "
                  "VORRENDAL_TRACE=logs/run/trace.txt VORRENDAL_DUMP=shots/run "
                  "VORRENDAL_DUMP_FRAMES=2 '" +
                  kBinary + "/vorrendal' >/dev/null 2>err.txt"),
            0);
  EXPECT_EQ(ReadText("err.txt"), "");
  std::istringstream trace(ReadText("logs/run/trace.txt"));
  std::string first;
  std::getline(trace, first);
  EXPECT_EQ(first, "0\tSetWindowTitle\t\"Vorrendal ver3.01\"\t0");
  EXPECT_TRUE(fs::is_regular_file("shots/run/frame-000002.png"));
}

}  // namespace installed_game_test
