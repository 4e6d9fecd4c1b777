// Runs the game program itself without a screen, with scripted input.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <png.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../desktop_check_lines.h"
#include "../ended_process.h"
#include "../mount_namespace.h"
#include "../no_display.h"
#include "../readme_pictures.h"
#include "archive/archive_key.h"
#include "archive/dxa_format.h"
#include "dungeon/event_states.h"
#include "savedata/savedata.h"
#include "slot_files.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game folder's assets, and a copy of its data, which a run writes to.
    const fs::path game = fs::path(VORRENDAL_BINARY_DIR) / "game";
    if (!fs::exists(game)) return;
    for (const auto& entry : fs::directory_iterator(game)) {
      const fs::path name = entry.path().filename();
      if (name == "save") {
        fs::copy(entry.path(), dir.path() / name, fs::copy_options::recursive);
      } else {
        fs::create_symlink(entry.path(), dir.path() / name);
      }
    }
  }

  // A first start in the player's folder xdg/vorrendal that opens the load
  // menu, which reads the slots: its exit code, what it said in *said.
  int FirstStartReadingTheSlots(std::string* said) {
    std::ofstream("input.txt") << "190 DOWN\n192 Z\n";
    return RunSaying("VORRENDAL_SAVE_DIR= VORRENDAL_HEADLESS=1 XDG_DATA_HOME=$PWD/xdg VORRENDAL_INPUT=input.txt "
                     "VORRENDAL_FRAMES=220",
                     said);
  }

  // Runs the program with the input script and extra environment; returns
  // its exit code.
  int Run(const std::string& input, const std::string& env) {
    std::ofstream("input.txt") << input;
    const std::string command =
        "VORRENDAL_SAVE_DIR=. VORRENDAL_HEADLESS=1 VORRENDAL_SEED=1 VORRENDAL_INPUT=input.txt "
        "VORRENDAL_TRACE=trace.txt " +
        env + " '" VORRENDAL_BINARY_DIR "/vorrendal' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  }

  // Runs the program with the environment given and nothing else of the
  // test's; returns its exit code, with what it said on stderr in *said.
  // `shell` runs first in the shell that starts it.
  int RunSaying(const std::string& env, std::string* said, const std::string& args = "",
                const std::string& shell = "") {
    // Probing for a display loads the desktop's message bus library, which
    // keeps a block to the end; under the leak checker that would add its
    // report to the one line the test reads.
    const std::string command = shell + "env -i PATH=/usr/bin:/bin VORRENDAL_SAVE_DIR=. VORRENDAL_FRAMES=5 "
                                "LSAN_OPTIONS=print_suppressions=0:suppressions='" VORRENDAL_SOURCE_DIR "/tests/shell/desktop_leaks.supp' " +
                                env +
                                " timeout 60 '" VORRENDAL_BINARY_DIR "/vorrendal' " + args + " >/dev/null 2>said.txt";
    const int status = std::system(command.c_str());
    std::ifstream in("said.txt");
    said->assign(std::istreambuf_iterator<char>(in), {});
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  }

  // Starts the program with the environment given (besides PATH and the
  // leak checker's) and nothing else of the test's, its stderr into
  // said.txt: its process, not waited for.
  static pid_t Start(const std::vector<std::string>& given) {
    std::vector<std::string> env = {
        "PATH=/usr/bin:/bin",
        "LSAN_OPTIONS=print_suppressions=0:suppressions=" VORRENDAL_SOURCE_DIR "/tests/shell/desktop_leaks.supp"};
    env.insert(env.end(), given.begin(), given.end());
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const std::string binary = VORRENDAL_BINARY_DIR "/vorrendal";
    char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};
    const pid_t game = fork();
    if (game == 0) {
      const int said = ::open("said.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int null = ::open("/dev/null", O_WRONLY);
      if (said < 0 || null < 0 || dup2(said, 2) < 0 || dup2(null, 1) < 0) _exit(127);
      execve(argv[0], argv, envp.data());
      _exit(127);
    }
    return game;
  }

  // The exit code of `game` once it ends, else (by `deadline`) -1000, the
  // game killed and the test failed with `waiting`, where it waited.
  static int Ended(pid_t game, std::chrono::steady_clock::time_point deadline, const std::string& waiting) {
    int status = 0;
    while (::waitpid(game, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(game, SIGKILL);
        ::waitpid(game, &status, 0);
        ADD_FAILURE() << "the run waited " << waiting;
        return -1000;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  }

  // Kit calls of the trace by frame number: "frame<TAB>op<TAB>args<TAB>result".
  std::map<int, std::vector<std::string>> TraceByFrame() {
    std::map<int, std::vector<std::string>> frames;
    std::ifstream in("trace.txt");
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string frame, op, args;
      std::getline(fields, frame, '\t');
      std::getline(fields, op, '\t');
      std::getline(fields, args, '\t');
      frames[std::atoi(frame.c_str())].push_back(op);
      calls[std::atoi(frame.c_str())].push_back(op + " " + args);
    }
    return frames;
  }

  static int Count(const std::vector<std::string>& ops, const std::string& op) {
    int n = 0;
    for (const auto& o : ops) n += o == op;
    return n;
  }

  TempDir dir;
  // "op args" of each call by frame, filled by TraceByFrame.
  std::map<int, std::vector<std::string>> calls;
};

TEST_F(ProgramTest, QuitOnTheTitleExits0WithoutShowingThatFrame) {
  // Cancel puts the cursor on quit; decide quits.
  ASSERT_EQ(Run("181 X\n183 Z\n", "VORRENDAL_FRAMES=1000"), 0);
  auto frames = TraceByFrame();
  EXPECT_EQ(Count(frames[182], "PresentScreen"), 1);
  EXPECT_EQ(Count(frames[183], "PresentScreen"), 0);
  EXPECT_EQ(Count(frames[183], "PumpMessages"), 0);
  EXPECT_EQ(frames.rbegin()->first, 183);
}

TEST_F(ProgramTest, StartedElsewhereFindsItsGameFolderAndKeepsItsOwnSaves) {
  // The game folder beside the executable is found; the files named in the
  // environment are taken from where the game was started.
  fs::create_directories("elsewhere");
  std::ofstream("elsewhere/input.txt") << "181 X\n183 Z\n";
  const int status = std::system(
      "cd elsewhere && VORRENDAL_SAVE_DIR=../player VORRENDAL_HEADLESS=1 VORRENDAL_FRAMES=1000 "
      "VORRENDAL_INPUT=input.txt VORRENDAL_TRACE=trace.txt '" VORRENDAL_BINARY_DIR
      "/vorrendal' >/dev/null 2>&1");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_GT(fs::file_size("elsewhere/trace.txt"), 0u);
  EXPECT_TRUE(fs::is_directory("player/save/data"));
}

TEST_F(ProgramTest, InputBeforeTheMenuIsIgnored) {
  // Decide is pressed on and off through the intro: nothing starts.
  ASSERT_EQ(Run("1-10 Z\n20-30 Z\n100-179 Z\n", "VORRENDAL_FRAMES=240"), 0);
  auto frames = TraceByFrame();
  // No new-game fade begins.
  for (const auto& [frame, ops] : calls) EXPECT_EQ(Count(ops, "SetBlend 1,6"), 0) << frame;
  EXPECT_EQ(Count(frames[240], "PresentScreen"), 1);
}

TEST_F(ProgramTest, EscapeExits0AfterTheFrameIsShown) {
  ASSERT_EQ(Run("50 ESCAPE\n", "VORRENDAL_FRAMES=1000"), 0);
  auto frames = TraceByFrame();
  EXPECT_EQ(Count(frames[50], "PresentScreen"), 1);
  EXPECT_EQ(frames.rbegin()->first, 50);
}

TEST_F(ProgramTest, NewGameFadesIntoTheTown) {
  ASSERT_EQ(Run("181 Z\n", "VORRENDAL_FRAMES=300"), 0);
  auto frames = TraceByFrame();
  // The fade darkens by 6 a frame for 60 frames.
  for (int f = 182; f <= 241; ++f) {
    EXPECT_EQ(Count(calls[f], "SetBlend 1," + std::to_string(6 * (f - 181))), 1) << f;
  }
  // Then the town's first frame, its main menu with the one line that parts
  // the entries from their description, starts the prologue, which loads its
  // pictures there and from the next frame on plays in the town's place.
  EXPECT_EQ(Count(calls[242], "DrawSegment 0,254,640,254,16777215,1"), 1);
  EXPECT_EQ(Count(calls[242], "LoadImageFile \"img/Town_BackGround_Quarvel.png\",0"), 1);
  for (int f = 243; f <= 300; ++f) {
    EXPECT_EQ(Count(calls[f], "DrawSegment 0,254,640,254,16777215,1"), 0) << f;
    EXPECT_EQ(Count(frames[f], "PresentScreen"), 1) << f;
  }
}

// A new-game set that does not load is named once for a new game tried: the
// start-up's load of it starts no game and says nothing.
TEST_F(ProgramTest, ADamagedNewGameSetIsNamedOnceForOneTry) {
  TempDir::Write("save/data/C02.kzd", std::vector<unsigned char>(50, 1));
  std::ofstream("input.txt") << "181 Z\n";
  std::string said;
  ASSERT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_INPUT=input.txt VORRENDAL_FRAMES=260", &said), 0);
  EXPECT_EQ(said, "vorrendal: 'save/data/C02.kzd' is damaged: 50 of its 84 bytes; a new game cannot start\n");
}

// A 640 x 480 picture's pixels, three bytes each (RGB); empty when the file
// cannot be read or is of another size.
std::vector<png_byte> ScreenPixels(const std::string& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  if (image.width != 640 || image.height != 480) return {};
  return pixels;
}

// A pixel of a dumped frame, 0xRRGGBB.
std::uint32_t DumpPixel(const std::string& file, int x, int y) {
  const std::vector<png_byte> pixels = ScreenPixels(file);
  if (pixels.empty()) return 0xDEADBEEF;
  const png_byte* p = &pixels[(static_cast<size_t>(y) * 640 + x) * 3];
  return p[0] << 16 | p[1] << 8 | p[2];
}

TEST_F(ProgramTest, TitleFrameDumps) {
  ASSERT_EQ(Run("", "VORRENDAL_FRAMES=240 VORRENDAL_DUMP=dumps VORRENDAL_DUMP_FRAMES=1,90,180,240"),
            0);
  for (const char* name : {"frame-000001.png", "frame-000090.png"}) {
    EXPECT_NE(DumpPixel(std::string("dumps/") + name, 0, 0), 0xDEADBEEFu) << name;
    // No menu yet.
    EXPECT_NE(DumpPixel(std::string("dumps/") + name, 0, 333), 0xFFFFFFu) << name;
  }
  for (const char* name : {"frame-000180.png", "frame-000240.png"}) {
    // The white edges of the cursor band on the first entry.
    EXPECT_EQ(DumpPixel(std::string("dumps/") + name, 0, 333), 0xFFFFFFu) << name;
    EXPECT_EQ(DumpPixel(std::string("dumps/") + name, 639, 367), 0xFFFFFFu) << name;
  }
}

// The README shows the title as the game draws it: its frame 190, pixel for
// pixel. A change to the title's drawing remakes the picture: the frame
// that "VORRENDAL_HEADLESS=1 VORRENDAL_FRAMES=190 VORRENDAL_DUMP=dumps
// VORRENDAL_DUMP_FRAMES=190 build/vorrendal" writes as
// dumps/frame-000190.png is copied over docs/screens/title.png.
TEST_F(ProgramTest, TheReadmesTitlePictureIsTheGamesFrame190) {
  ASSERT_EQ(Run("", "VORRENDAL_FRAMES=190 VORRENDAL_DUMP=dumps VORRENDAL_DUMP_FRAMES=190"), 0);
  EXPECT_TRUE(readme_pictures::ShowsTheDump("title.png", "dumps/frame-000190.png"));
}

TEST_F(ProgramTest, ASecondCopyOnTheSameSavesSaysSoAndEnds) {
  // This test stands for the first copy: it holds the save folder's lock.
  fs::create_directories("save");
  const int first = open("save/lock", O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(first, 0);
  ASSERT_EQ(flock(first, LOCK_EX), 0);
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1", &said), 1);
  EXPECT_EQ(said, "vorrendal: the game is already running with the saves in '" +
                      fs::current_path().string() + "/save'; this copy ends\n");
  close(first);
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1", &said), 0);
  EXPECT_EQ(said, "");
}

TEST_F(ProgramTest, TwoFirstStartsAtOnceBothUseOneWholeCopyOfTheOldSaves) {
  // Three slots of an older build in the game folder, each with the files of
  // a played game: the copy of the first start takes long enough for the
  // second start to run into it.
  for (int k = 1; k <= 3; ++k) {
    const std::string slot = "save/save" + std::to_string(k) + "/";
    std::vector<unsigned char> header(100, static_cast<unsigned char>(k));
    header[68] = 0;  // the shown character
    header[69] = static_cast<unsigned char>(k);
    TempDir::Write(slot + "A00.kzd", header);
    std::vector<std::string> names = {"B00", "B01", "F00", "E00"};
    for (int c = 0; c < 40; ++c) names.push_back((c < 10 ? "C0" : "C") + std::to_string(c));
    for (int f = 1; f <= 30; ++f) names.push_back((f < 10 ? "DS0" : "DS") + std::to_string(f));
    for (const std::string& name : names) {
      TempDir::Write(slot + name + ".kzd", std::vector<unsigned char>(100, static_cast<unsigned char>(k + 16)));
    }
  }
  std::map<std::string, std::string> old;
  for (const auto& [path, bytes] : FilesBelow("save")) {
    if (path.compare(0, 4, "save") == 0) old[path] = bytes;
  }
  const std::string user = (dir.path() / "xdg/vorrendal").string();
  const std::string running =
      "vorrendal: the game is already running with the saves in '" + user + "/save'; this copy ends\n";
  const std::string start =
      "env -i PATH=/usr/bin:/bin XDG_DATA_HOME='" + (dir.path() / "xdg").string() + "' HOME='" +
      dir.path().string() + "' VORRENDAL_HEADLESS=1 VORRENDAL_FRAMES=5 timeout 60 '" VORRENDAL_BINARY_DIR
      "/vorrendal' >/dev/null";
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    fs::remove_all("xdg");
    fs::create_directories("xdg");
    // Started together, as by a double click.
    const std::string both = "(" + start + " 2>said1.txt; echo $? >code1.txt) & (" + start +
                             " 2>said2.txt; echo $? >code2.txt) & wait";
    ASSERT_EQ(std::system(both.c_str()), 0);
    int ran = 0;
    for (int k = 1; k <= 2; ++k) {
      std::ifstream codeFile("code" + std::to_string(k) + ".txt"), saidFile("said" + std::to_string(k) + ".txt");
      int code = -1;
      codeFile >> code;
      const std::string said(std::istreambuf_iterator<char>(saidFile), {});
      // Each copy plays on the user folder's saves, or says that the other does.
      if (code == 0) {
        EXPECT_EQ(said, "") << k;
        ++ran;
      } else {
        EXPECT_EQ(code, 1) << k;
        EXPECT_EQ(said, running) << k;
      }
    }
    EXPECT_GE(ran, 1);
    EXPECT_FALSE(fs::exists(user + "/save.first"));
    std::map<std::string, std::string> copied;
    for (const auto& [path, bytes] : FilesBelow(user + "/save")) {
      if (path.compare(0, 4, "save") == 0) copied[path] = bytes;
    }
    EXPECT_EQ(copied, old);
    EXPECT_TRUE(fs::is_directory(user + "/save/data"));
  }
}

// An old slot goes whole into the player's folder at the first start: a
// file of the player's far larger than any save file, and a folder.
TEST_F(ProgramTest, AnOldSlotIsCarriedWholeAtTheFirstStart) {
  std::vector<unsigned char> header(100, 0);
  header[69] = 3;  // the shown character
  TempDir::Write("save/save1/A00.kzd", header);
  TempDir::Write("save/save1/C03.kzd", std::vector<unsigned char>(100, 7));
  std::vector<unsigned char> large(100 * 1024);
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<unsigned char>(i * 31);
  TempDir::Write("save/save1/recording.bin", large);
  TempDir::Write("save/save1/notes/deep/floor12.txt", {'m', 'a', 'p'});
  const auto old = FilesBelow("save/save1");
  ASSERT_EQ(old.size(), 4u);
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_SAVE_DIR= VORRENDAL_HEADLESS=1 XDG_DATA_HOME=$PWD/xdg", &said), 0);
  EXPECT_EQ(said, "");
  EXPECT_EQ(FilesBelow("xdg/vorrendal/save/save1"), old);
  EXPECT_TRUE(fs::is_directory("xdg/vorrendal/save/save1/notes/deep"));
  EXPECT_EQ(FilesBelow("save/save1"), old);
}

TEST_F(ProgramTest, ALockThatCannotBeTakenIsSaidOnceAndTheGamePlaysOn) {
  std::string said;
  // The first start's lock in the player's folder, then the save folder's.
  fs::create_directories("player/lock");
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=player", &said), 0);
  EXPECT_EQ(said, "vorrendal: cannot lock '" + fs::current_path().string() +
                      "/player/lock' (Is a directory); the game plays on, but two first starts at "
                      "once could each clear the other's copy of the old saves\n");
  EXPECT_TRUE(fs::is_directory("player/save/data"));
  fs::create_directories("save/lock");
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1", &said), 0);
  EXPECT_EQ(said, "vorrendal: cannot lock '" + fs::current_path().string() +
                      "/save/lock' (Is a directory); the game plays on, but a second copy started "
                      "on the same saves would not be stopped\n");
}

TEST_F(ProgramTest, WithoutADisplayOneLineSaysWhatIsMissingAndTheExitCodeIs1) {
  std::string said;
  for (const char* headless : {"", "VORRENDAL_HEADLESS=0"}) {
    EXPECT_EQ(RunSaying(headless, &said), 1) << headless;
    EXPECT_EQ(said,
              "vorrendal: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not "
              "set); VORRENDAL_HEADLESS=1 runs the game without one\n")
        << headless;
  }
  EXPECT_EQ(RunSaying(std::string("DISPLAY=") + kNoDisplay, &said), 1);
  EXPECT_EQ(said, std::string("vorrendal: cannot open a window: the display DISPLAY='") + kNoDisplay +
                      "' cannot be reached; VORRENDAL_HEADLESS=1 runs the game without one\n");
  // The words scripts/desktop-check looks for where an X server refuses the game.
  EXPECT_TRUE(desktop_check::Says("refused_line", kNoDisplay, said));
}

// SDL's reason repeats the driver it was asked for: quoted as our own words
// quote it, never raw.
TEST_F(ProgramTest, AVideoDriverOfEscapesReachesStderrQuotedInBothPlaces) {
  std::string said;
  EXPECT_EQ(RunSaying("SDL_VIDEODRIVER=\"$(printf 'zz\\033[2J')\"", &said), 1);
  const std::string start = "vorrendal: cannot open a window: SDL_VIDEODRIVER='zz\\x1b[2J' cannot be used (";
  const std::string end = "); VORRENDAL_HEADLESS=1 runs the game without one\n";
  ASSERT_GT(said.size(), start.size() + end.size()) << said;
  EXPECT_EQ(said.substr(0, start.size()), start) << said;
  EXPECT_EQ(said.substr(said.size() - end.size()), end) << said;
  for (std::size_t i = 0; i + 1 < said.size(); ++i) {
    EXPECT_GE(static_cast<unsigned char>(said[i]), 0x20) << "byte " << i << " of " << said;
  }
}

// A driver SDL does not have is named once, quoted, so that a space at its
// end or a quote in it shows; SDL's own reason would repeat it raw.
TEST_F(ProgramTest, AVideoDriverSDLDoesNotHaveIsNamedOnceQuoted) {
  const struct {
    const char* env;
    const char* shown;
  } cases[] = {{"SDL_VIDEODRIVER='dummy '", "'dummy '"}, {"SDL_VIDEODRIVER=\"x'11\"", "'x\\'11'"}};
  for (const auto& c : cases) {
    std::string said;
    EXPECT_EQ(RunSaying(c.env, &said), 1) << c.env;
    EXPECT_EQ(said, std::string("vorrendal: cannot open a window: SDL_VIDEODRIVER=") + c.shown +
                        " cannot be used (SDL has no video driver of that name); VORRENDAL_HEADLESS=1 runs the game "
                        "without one\n");
  }
}

// An IMG.DXA that is no regular file is an archive that cannot be opened,
// as any of the six: named in one line, the loose img/ read in its place
// where there is one, and the game plays on (exit 0). Whatever stands at its
// name marks the game folder: no other folder is played from in its place.
TEST_F(ProgramTest, AnArchiveThatIsNoRegularFileIsNamedAndTheGamePlaysOn) {
  if (!fs::exists(fs::path(VORRENDAL_BINARY_DIR) / "game" / "IMG.DXA")) GTEST_SKIP() << "no game folder";
  const struct {
    const char* kind;
    void (*make)(const fs::path& archive);
    const char* fault;  // what the line says of it
  } cases[] = {
      {"FIFO", [](const fs::path& a) { ASSERT_EQ(mkfifo(a.c_str(), 0600), 0); }, "cannot be opened (not a regular file)"},
      {"folder", [](const fs::path& a) { fs::create_directory(a); }, "cannot be opened (not a regular file)"},
      {"link loop", [](const fs::path& a) { fs::create_symlink(a.filename(), a); },
       "cannot be opened (cannot be read: Too many levels of symbolic links)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove("IMG.DXA");
    c.make("IMG.DXA");
    std::string said;
    EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1", &said), 0);
    EXPECT_EQ(said, std::string("vorrendal: IMG.DXA: ") + c.fault + "; none of its files can be read\n");
    // With the loose folder beside it, that folder is read instead, and the
    // pictures it lacks are named one by one.
    fs::create_directory("img");
    EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1", &said), 0);
    const std::string first = std::string("vorrendal: IMG.DXA: ") + c.fault + "; the loose files of img/ are read instead\n";
    EXPECT_EQ(said.substr(0, first.size()), first);
    EXPECT_NE(said.find("vorrendal: cannot read picture 'img/Title_TitleBack.png'\n"), std::string::npos) << said;
    fs::remove("img");
    fs::remove_all("IMG.DXA");
  }
  // A link to nothing is a missing archive.
  fs::create_symlink("nothing.dxa", "IMG.DXA");
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1", &said), 0);
  EXPECT_EQ(said, "vorrendal: IMG.DXA: missing, and no img/ folder in its place\n");
  // Started from a folder that holds only a FIFO of its name, that folder is
  // the game folder, not the one beside the executable.
  const fs::path start = fs::current_path() / "start";
  fs::create_directory(start);
  ASSERT_EQ(mkfifo((start / "IMG.DXA").c_str(), 0600), 0);
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1", &said, "", "cd start && "), 0);
  std::ifstream in(start / "said.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "vorrendal: IMG.DXA: cannot be opened (not a regular file); none of its files can be read\n"
            "vorrendal: IMG2.DXA: missing, and no img2/ folder in its place\n"
            "vorrendal: WAV.DXA: missing, and no wav/ folder in its place\n"
            "vorrendal: BGM.DXA: missing, and no bgm/ folder in its place\n"
            "vorrendal: BGM2.DXA: missing, and no bgm2/ folder in its place\n"
            "vorrendal: BGM3.DXA: missing, and no bgm3/ folder in its place\n");
}

// A video driver that shows nothing: no dialog waits where nobody can
// answer it. One line says why none is asked, the window is taken, and the
// frame count ends the run as it would on a screen.
TEST_F(ProgramTest, AVideoDriverThatShowsNothingAsksNoWindowModeAndSaysSo) {
  for (const std::string driver : {"dummy", "offscreen"}) {
    // The offscreen driver loads the system's GL libraries and unloads them
    // at exit with blocks they keep, which the leak checker can no longer
    // name or forgive: the game's own leaks are checked by every other run.
    const std::string leaks = driver == "offscreen" ? " ASAN_OPTIONS=detect_leaks=0" : "";
    std::string said;
    EXPECT_EQ(RunSaying("SDL_VIDEODRIVER=" + driver + " SDL_AUDIODRIVER=dummy" + leaks, &said), 0) << driver;
    EXPECT_EQ(said, "vorrendal: SDL's video driver '" + driver +
                        "' shows nothing: the game plays in a window nobody sees, without the window-mode dialog, "
                        "until VORRENDAL_FRAMES, the input script or Ctrl+C ends it\n");
  }
}

// Where access(2) lets root through but no entry can be made (/proc), the
// trace file and the dump folder are refused as a value that cannot be
// used: exit code 2, and the save folder never made.
TEST_F(ProgramTest, ARecordPlaceThatCannotBeMadeRefusesTheRunBeforeTheSaveFolder) {
  fs::create_directory("mine");
  const struct {
    const char* env;
    const char* said;
  } cases[] = {
      {"VORRENDAL_TRACE=/proc/vorrendal/trace.txt", "vorrendal: VORRENDAL_TRACE='/proc/vorrendal/trace.txt': cannot write it ("},
      {"VORRENDAL_TRACE=/proc/trace.txt", "vorrendal: VORRENDAL_TRACE='/proc/trace.txt': cannot write it ("},
      {"VORRENDAL_DUMP=/proc/vorrendal/dumps",
       "vorrendal: VORRENDAL_DUMP='/proc/vorrendal/dumps': cannot make or write that folder ("},
      // There, but no file can be made in it.
      {"VORRENDAL_DUMP=/proc", "vorrendal: VORRENDAL_DUMP='/proc': cannot make or write that folder ("},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    std::string said;
    EXPECT_EQ(RunSaying(std::string("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=mine ") + c.env, &said), 2);
    EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(fs::is_empty("mine"));
  }
}

TEST_F(ProgramTest, WithoutADisplayNothingIsMadeInTheSaveFolder) {
  // An empty folder of the player's stays empty (no save folder, lock or
  // automaps), and one not yet there is not made. Nothing is even tried
  // in it: its time of change stays.
  fs::create_directory("mine");
  const timespec past[2] = {{1577836800, 0}, {1577836800, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, "mine", past, 0), 0);
  std::string said;
  for (const std::string& env : {std::string("VORRENDAL_SAVE_DIR=mine"),
                                 "DISPLAY=" + std::string(kNoDisplay) + " VORRENDAL_SAVE_DIR=mine",
                                 std::string("VORRENDAL_SAVE_DIR=mine/later"),
                                 std::string("VORRENDAL_SAVE_DIR= XDG_DATA_HOME=$PWD/mine")}) {
    EXPECT_EQ(RunSaying(env, &said), 1) << env;
    EXPECT_EQ(said.rfind("vorrendal: cannot open a window: ", 0), 0u) << env << ": " << said;
    EXPECT_TRUE(fs::is_empty("mine")) << env;
    struct stat st;
    ASSERT_EQ(::stat("mine", &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, past[1].tv_sec) << env;
  }
}

TEST_F(ProgramTest, ASaveFolderAskedForIsThatFolderOrNone) {
  // The check before the first frame passes; the saves' own folder inside
  // cannot be made.
  fs::create_directories("asked");
  std::ofstream("asked/save") << "a file\n";
  fs::create_directories("save");
  const auto before = FilesBelow("save");
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=asked", &said), 2);
  const std::string asked = fs::current_path().string() + "/asked";
  EXPECT_EQ(said, "vorrendal: VORRENDAL_SAVE_DIR: cannot keep the saves in '" + asked + "/save': '" + asked +
                      "/save' is no folder\n");
  // No lock or working maps in the game folder's save folder instead.
  EXPECT_FALSE(fs::exists("save/lock"));
  EXPECT_EQ(FilesBelow("save"), before);
}

// The player's own folder that cannot be used sends the saves to the game
// folder: stderr names the entry in the way and says that the slots shown
// are not the player's.
TEST_F(ProgramTest, APlayersFolderThatCannotBeUsedIsNamedWithWhatIsInTheWay) {
  fs::create_directories("xdg/vorrendal/save/save1");
  std::ofstream("xdg/vorrendal/save/save1/A00.kzd") << "a save of the player's";
  std::ofstream("xdg/vorrendal/save/data") << "a file\n";
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR= XDG_DATA_HOME=$PWD/xdg", &said), 0);
  const std::string here = fs::current_path().string(), user = here + "/xdg/vorrendal";
  EXPECT_EQ(said, "vorrendal: cannot use '" + user + "' for the saves: '" + user +
                      "/save/data' is no folder; this start keeps them in '" + here + "/save', and the slots in '" +
                      user + "/save' are not shown\n");
  EXPECT_TRUE(fs::is_regular_file("xdg/vorrendal/save/data"));
  // A HOME that is a file.
  std::ofstream("home") << "a file\n";
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR= HOME=$PWD/home", &said), 0);
  EXPECT_EQ(said, "vorrendal: cannot use '" + here + "/home/.local/share/vorrendal' for the saves: '" + here +
                      "/home' is no folder; they stay in '" + here + "/save'\n");
  // Nor is a folder of the player's one that cannot be named.
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR= XDG_DATA_HOME=xdg", &said), 0);
  EXPECT_EQ(said, "vorrendal: cannot use a folder of your own for the saves (neither XDG_DATA_HOME nor HOME is a "
                  "path from the root); they stay in '" + here + "/save'\n");
}

// What the game cannot read is refused before the first frame, with one line
// each on stderr and exit code 2, before the window and the save folder: a
// mistyped path, key or number would otherwise play on without it.
struct Refused {
  const char* env;
  const char* args;
  const char* said;
};
constexpr Refused kRefused[] = {
    {"VORRENDAL_INPUT=missing.txt", "",
     "vorrendal: VORRENDAL_INPUT='missing.txt': cannot read it (No such file or directory)\n"},
    {"VORRENDAL_INPUT=folder", "", "vorrendal: VORRENDAL_INPUT='folder': cannot read it (not a regular file)\n"},
    // The kernel's file claims no size: it is read to its end all the same.
    {"VORRENDAL_INPUT=/proc/version", "",
     "vorrendal: VORRENDAL_INPUT='/proc/version':1: bad frame range 'Linux' (FIRST or FIRST-LAST, frames from 1)\n"},
    {"VORRENDAL_INPUT=keys.txt", "", "vorrendal: VORRENDAL_INPUT='keys.txt':3: unknown key 'ZZ'\n"},
    // A range written with spaces: one line that says so, not two keys.
    {"VORRENDAL_INPUT=spaced.txt", "",
     "vorrendal: VORRENDAL_INPUT='spaced.txt':1: a frame range takes no spaces: '10-20', not '10 - 20'\n"},
    {"VORRENDAL_INPUT=lower.txt", "", "vorrendal: VORRENDAL_INPUT='lower.txt':1: unknown key 'z'\n"},
    {"VORRENDAL_INPUT=other.txt", "",
     "vorrendal: VORRENDAL_INPUT='other.txt':1: unknown key 'ENTER'; did you mean RETURN?\n"
     "vorrendal: VORRENDAL_INPUT='other.txt':2: unknown key 'ESC'; did you mean ESCAPE?\n"},
    {"VORRENDAL_INPUT=ranges.txt", "",
     "vorrendal: VORRENDAL_INPUT='ranges.txt':1: bad frame range '5-3' (FIRST or FIRST-LAST, frames from 1)\n"
     "vorrendal: VORRENDAL_INPUT='ranges.txt':2: bad frame range '0' (FIRST or FIRST-LAST, frames from 1)\n"
     "vorrendal: VORRENDAL_INPUT='ranges.txt':3: bad frame range 'Z' (FIRST or FIRST-LAST, frames from 1)\n"
     "vorrendal: VORRENDAL_INPUT='ranges.txt':4: bad frame range '1-' (FIRST or FIRST-LAST, frames from 1)\n"},
    {"VORRENDAL_FRAMES=abc", "", "vorrendal: VORRENDAL_FRAMES='abc': not a number of frames (a whole number from 1)\n"},
    {"VORRENDAL_FRAMES=0", "", "vorrendal: VORRENDAL_FRAMES='0': not a number of frames (a whole number from 1)\n"},
    {"VORRENDAL_FRAMES=5x", "", "vorrendal: VORRENDAL_FRAMES='5x': not a number of frames (a whole number from 1)\n"},
    // The value stands in quotes: a space at its end shows.
    {"VORRENDAL_FRAMES='5 '", "", "vorrendal: VORRENDAL_FRAMES='5 ': not a number of frames (a whole number from 1)\n"},
    {"VORRENDAL_SEED=x", "", "vorrendal: VORRENDAL_SEED='x': not a seed (a whole number from 0 to 4294967295)\n"},
    {"VORRENDAL_SEED=-1", "", "vorrendal: VORRENDAL_SEED='-1': not a seed (a whole number from 0 to 4294967295)\n"},
    {"VORRENDAL_SEED=4294967296", "",
     "vorrendal: VORRENDAL_SEED='4294967296': not a seed (a whole number from 0 to 4294967295)\n"},
    {"VORRENDAL_DUMP=dumps VORRENDAL_DUMP_FRAMES=1,a", "",
     "vorrendal: VORRENDAL_DUMP_FRAMES='1,a': not a list of frames such as 1,60,100-120\n"},
    {"VORRENDAL_DUMP=dumps VORRENDAL_DUMP_FRAMES=1,,3", "",
     "vorrendal: VORRENDAL_DUMP_FRAMES='1,,3': not a list of frames such as 1,60,100-120\n"},
    {"VORRENDAL_DUMP_FRAMES=1,60", "",
     "vorrendal: VORRENDAL_DUMP_FRAMES='1,60': no frames are written without VORRENDAL_DUMP, the folder for them\n"},
    {"VORRENDAL_RENDER_THREADS=-3", "",
     "vorrendal: VORRENDAL_RENDER_THREADS='-3': not a number of threads (a whole number from 0 to 64)\n"},
    {"VORRENDAL_RENDER_THREADS=65", "",
     "vorrendal: VORRENDAL_RENDER_THREADS='65': not a number of threads (a whole number from 0 to 64)\n"},
    {"VORRENDAL_DECODE_THREADS=two", "",
     "vorrendal: VORRENDAL_DECODE_THREADS='two': not a number of threads (a whole number from 0 to 8)\n"},
    {"VORRENDAL_DECODE_THREADS=9", "",
     "vorrendal: VORRENDAL_DECODE_THREADS='9': not a number of threads (a whole number from 0 to 8)\n"},
    {"VORRENDAL_TRACE=folder", "", "vorrendal: VORRENDAL_TRACE='folder': cannot write it (Is a directory)\n"},
    // A name that ends in a slash names a folder, made or not.
    {"VORRENDAL_TRACE=made/sub/", "", "vorrendal: VORRENDAL_TRACE='made/sub/': cannot write it (Is a directory)\n"},
    {"VORRENDAL_TRACE=made/.", "", "vorrendal: VORRENDAL_TRACE='made/.': cannot write it (Is a directory)\n"},
    // Opened to be written, a FIFO would hold the start until something
    // read it. Asked there or on stdout, to watch it live, the way to do so
    // is said.
    {"VORRENDAL_TRACE=fifo", "",
     "vorrendal: VORRENDAL_TRACE='fifo': cannot write it (not a regular file); the trace grows as the run goes, so a "
     "regular file followed with tail -f shows it live\n"},
    {"VORRENDAL_TRACE=/dev/stdout", "",
     "vorrendal: VORRENDAL_TRACE='/dev/stdout': cannot write it (a link stands there, and the game writes through "
     "none); the trace grows as the run goes, so a regular file followed with tail -f shows it live\n"},
    {"VORRENDAL_DUMP=plain.txt", "",
     "vorrendal: VORRENDAL_DUMP='plain.txt': cannot make or write that folder (Not a directory)\n"},
    {"VORRENDAL_SAVE_DIR=plain.txt", "",
     "vorrendal: VORRENDAL_SAVE_DIR='plain.txt': cannot make or write that folder (Not a directory)\n"},
    {"VORRENDAL_SAVE_DIR=plain.txt/player", "",
     "vorrendal: VORRENDAL_SAVE_DIR='plain.txt/player': cannot make or write that folder (Not a directory)\n"},
    {"VORRENDAL_HEADLESS=false", "", "vorrendal: VORRENDAL_HEADLESS='false': not a switch (0 or 1)\n"},
    {"VORRENDAL_HEADLESS=yes", "", "vorrendal: VORRENDAL_HEADLESS='yes': not a switch (0 or 1)\n"},
    // A file that is no script: its first lines and a count of the rest.
    {"VORRENDAL_INPUT=prose.txt", "",
     "vorrendal: VORRENDAL_INPUT='prose.txt':1: bad frame range 'Some' (FIRST or FIRST-LAST, frames from 1)\n"
     "vorrendal: VORRENDAL_INPUT='prose.txt':2: bad frame range 'Some' (FIRST or FIRST-LAST, frames from 1)\n"
     "vorrendal: VORRENDAL_INPUT='prose.txt':3: bad frame range 'Some' (FIRST or FIRST-LAST, frames from 1)\n"
     "vorrendal: VORRENDAL_INPUT='prose.txt':4: bad frame range 'Some' (FIRST or FIRST-LAST, frames from 1)\n"
     "vorrendal: VORRENDAL_INPUT='prose.txt':5: bad frame range 'Some' (FIRST or FIRST-LAST, frames from 1)\n"
     "vorrendal: VORRENDAL_INPUT='prose.txt': 495 more lines that cannot be read\n"},
    // A refused run makes neither the trace nor the dump folder it was given.
    {"VORRENDAL_FRAMES=abc VORRENDAL_TRACE=made/trace.txt VORRENDAL_DUMP=made/dumps", "",
     "vorrendal: VORRENDAL_FRAMES='abc': not a number of frames (a whole number from 1)\n"},
    // Every value that cannot be read is named, not only the first.
    {"VORRENDAL_SEED=x VORRENDAL_FRAMES=abc", "",
     "vorrendal: VORRENDAL_SEED='x': not a seed (a whole number from 0 to 4294967295)\n"
     "vorrendal: VORRENDAL_FRAMES='abc': not a number of frames (a whole number from 1)\n"},
    // The argument refused is named before the usage.
    {"", "--bogus", "vorrendal: '--bogus': the game takes no arguments\nusage: vorrendal\n"},
    {"", "extra more", "vorrendal: 'extra': the game takes no arguments\nusage: vorrendal\n"},
    // Beside --help as well: what was asked cannot be done.
    {"", "--help extra", "vorrendal: 'extra': the game takes no arguments\nusage: vorrendal\n"},
    {"", "extra -h", "vorrendal: 'extra': the game takes no arguments\nusage: vorrendal\n"},
    {"", "-h --help --bogus", "vorrendal: '--bogus': the game takes no arguments\nusage: vorrendal\n"},
    {"VORRENDAL_FRAMES=abc", "--bogus", "vorrendal: '--bogus': the game takes no arguments\nusage: vorrendal\n"},
};

TEST_F(ProgramTest, WhatCannotBeReadIsRefusedBeforeTheFirstFrameWithExitCode2) {
  fs::create_directory("folder");
  fs::create_directory("mine");
  std::ofstream("plain.txt") << "a file\n";
  std::ofstream("keys.txt") << "# a comment\n5 Z\n7-9 ZZ RIGHT\n";
  std::ofstream("lower.txt") << "1 z\n";
  std::ofstream("other.txt") << "1 ENTER\n2 ESC\n";
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  std::ofstream("ranges.txt") << "5-3 Z\n0 Z\nZ\n1- Z\n";
  std::ofstream("spaced.txt") << "10 - 20 Z\n";
  std::ofstream prose("prose.txt");
  for (int line = 0; line < 500; ++line) prose << "Some words of a text that is no script.\n";
  prose.close();
  for (const Refused& c : kRefused) {
    SCOPED_TRACE(std::string(c.env) + " " + c.args);
    std::string said;
    EXPECT_EQ(RunSaying(std::string("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=mine ") + c.env, &said, c.args), 2);
    // Of the usage, its first line.
    const std::string expected = c.said;
    EXPECT_EQ(*c.args ? said.substr(0, expected.size()) : said, expected);
    EXPECT_TRUE(fs::is_empty("mine"));
    EXPECT_FALSE(fs::exists("made"));
  }
  // Before the window is asked for: without a display the refusal is what is said.
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_SAVE_DIR=mine VORRENDAL_FRAMES=abc", &said), 2);
  EXPECT_EQ(said, "vorrendal: VORRENDAL_FRAMES='abc': not a number of frames (a whole number from 1)\n");
}

// The names in a folder, but the line the run said.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != "said.txt") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Every value is tried before anything is made: a run refused for one of
// them leaves neither the trace file, nor the dump folder, nor the save
// folder of the others. Where access(2) lets root through, a file system
// that takes no new entries (/proc) is found by trying one.
TEST_F(ProgramTest, ARefusedRunLeavesNothing) {
  fs::create_directories("asked");
  std::ofstream("asked/save") << "a file\n";
  const std::string here = fs::current_path().string();
  const bool root = geteuid() == 0;
  const std::string proc = root ? "it takes no new entries" : "Permission denied";
  // A save folder asked for is tried once a window is known to open; before,
  // it is looked at as far as access(2) tells, which lets root through.
  const auto saves = [&](const std::string& dir) {
    return root ? "vorrendal: VORRENDAL_SAVE_DIR: cannot keep the saves in '" + dir + "/save': '/proc' cannot be "
                  "written (it takes no new entries)\n"
                : "vorrendal: VORRENDAL_SAVE_DIR='" + dir + "': cannot make or write that folder (Permission denied)\n";
  };
  const struct {
    std::string env;
    std::string said;
  } cases[] = {
      {"VORRENDAL_TRACE=made/trace.txt VORRENDAL_DUMP=/proc",
       "vorrendal: VORRENDAL_DUMP='/proc': cannot make or write that folder (" + proc + ")\n"},
      {"VORRENDAL_TRACE=made/trace.txt VORRENDAL_DUMP=made/dumps VORRENDAL_SAVE_DIR=/proc", saves("/proc")},
      {"VORRENDAL_TRACE=made/trace.txt VORRENDAL_SAVE_DIR=/proc/made", saves("/proc/made")},
      {"VORRENDAL_TRACE=/proc/made/trace.txt VORRENDAL_DUMP=made/dumps",
       "vorrendal: VORRENDAL_TRACE='/proc/made/trace.txt': cannot write it (" + proc + ")\n"},
      // One name for the trace file and a folder: neither is made.
      {"VORRENDAL_TRACE=made/x VORRENDAL_DUMP=made/x",
       "vorrendal: VORRENDAL_DUMP='made/x': its folders would stand where VORRENDAL_TRACE='made/x' makes a file\n"},
      {"VORRENDAL_TRACE=made/x VORRENDAL_DUMP=made/x/frames",
       "vorrendal: VORRENDAL_DUMP='made/x/frames': its folders would stand where VORRENDAL_TRACE='made/x' makes a "
       "file\n"},
      {"VORRENDAL_TRACE=made/save VORRENDAL_SAVE_DIR=made",
       "vorrendal: VORRENDAL_SAVE_DIR='made': its folders would stand where VORRENDAL_TRACE='made/save' makes a "
       "file\n"},
      // Found in the save folder's own folders, after the values.
      {"VORRENDAL_TRACE=made/trace.txt VORRENDAL_DUMP=made/dumps VORRENDAL_SAVE_DIR=asked",
       "vorrendal: VORRENDAL_SAVE_DIR: cannot keep the saves in '" + here + "/asked/save': '" + here +
           "/asked/save' is no folder\n"},
  };
  const std::vector<std::string> before = NamesIn(".");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    std::string said;
    EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 " + c.env, &said), 2);
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(NamesIn("."), before);
    EXPECT_EQ(NamesIn("asked"), std::vector<std::string>{"save"});
    fs::remove_all("made");
  }
}

// A link to nothing where the save folder asked for, its save/ or its
// save/data/ goes takes no folder: the start is refused in one line, exit 2,
// before anything is made (no lock, no copy of the old saves, no trace or
// dump), and the folder listed after the run is the one listed before.
TEST_F(ProgramTest, ALinkToNothingWhereASaveFolderGoesIsRefusedAndNothingIsMade) {
  std::ofstream("plain.txt") << "a file\n";
  const std::string u = fs::current_path().string() + "/u";
  const std::string refused = "vorrendal: VORRENDAL_SAVE_DIR: cannot keep the saves in '" + u + "/save': '";
  const struct {
    const char* kind;
    void (*make)();
    std::string said;
  } cases[] = {
      {"save a link to nothing",
       [] {
         fs::create_directory("u");
         fs::create_symlink("nowhere", "u/save");
       },
       refused + u + "/save' cannot be made (No such file or directory)\n"},
      {"save a link into a missing folder",
       [] {
         fs::create_directory("u");
         fs::create_symlink("gone/nowhere", "u/save");
       },
       refused + u + "/save' cannot be made (No such file or directory)\n"},
      {"save a link to a file",
       [] {
         fs::create_directory("u");
         fs::create_symlink("../plain.txt", "u/save");
       },
       refused + u + "/save' is no folder\n"},
      {"data a link to nothing",
       [] {
         fs::create_directories("u/save");
         fs::create_symlink("nowhere", "u/save/data");
       },
       refused + u + "/save/data' cannot be made (No such file or directory)\n"},
      {"the folder a link to nothing", [] { fs::create_symlink("nowhere", "u"); },
       "vorrendal: VORRENDAL_SAVE_DIR='u': cannot make or write that folder (No such file or directory)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all("u");
    c.make();
    const std::vector<std::string> before = PathsBelow(".");
    std::string said;
    EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=u VORRENDAL_TRACE=made/trace.txt "
                        "VORRENDAL_DUMP=made/dumps",
                        &said),
              2);
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(PathsBelow("."), before);
  }
}

// The trace is emptied as it is opened: one that names the input script,
// by any name, would put the trace in the script's place. The script is no
// trace the game wrote, and the game writes through no link.
TEST_F(ProgramTest, ATraceThatNamesTheInputIsRefused) {
  std::ofstream("keys.txt") << "1 Z\n";
  fs::create_directory("by");
  fs::create_symlink("../keys.txt", "by/link.txt");
  fs::create_hard_link("keys.txt", "by/second.txt");
  const std::string noTrace = "cannot write it (a file stands there that the game did not write as a trace)";
  const std::pair<const char*, std::string> cases[] = {
      {"keys.txt", noTrace},
      {"./keys.txt", noTrace},
      {"by/../keys.txt", noTrace},
      {"by/link.txt", "cannot write it (a link stands there, and the game writes through none)"},
      {"by/second.txt", noTrace},
  };
  for (const auto& [trace, why] : cases) {
    SCOPED_TRACE(trace);
    std::string said;
    EXPECT_EQ(RunSaying(std::string("VORRENDAL_HEADLESS=1 VORRENDAL_INPUT=keys.txt VORRENDAL_TRACE=") + trace, &said),
              2);
    EXPECT_EQ(said, std::string("vorrendal: VORRENDAL_TRACE='") + trace + "': " + why + "\n");
    std::ifstream in("keys.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1 Z\n");
  }
  // A dump folder there is no folder.
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_INPUT=keys.txt VORRENDAL_DUMP=by/second.txt", &said), 2);
  EXPECT_EQ(said, "vorrendal: VORRENDAL_DUMP='by/second.txt': cannot make or write that folder (Not a directory)\n");
}

// The game may replace a file only where it can tell it wrote it as one: a
// trace named after an archive, the new-game data, a slot's save or the
// lock, and frames dumped over the input script, are refused before
// anything is made, and every file stays as it was. A trace and frames of
// the game's own are written over.
TEST_F(ProgramTest, ATraceOrAFrameOverAFileTheGameDidNotWriteAsOneIsRefused) {
  // A copy of an archive: the game folder's own stays out of reach.
  fs::remove("BGM2.DXA");
  fs::copy_file(fs::path(VORRENDAL_BINARY_DIR) / "game" / "BGM2.DXA", "BGM2.DXA");
  WriteLoadableSlot("save/save1", "a save of the player's");
  std::ofstream("save/lock");
  fs::create_directory("dumps");
  std::ofstream("dumps/frame-000005.png") << "181 Z\n";
  const auto saves = FilesBelow("save"), dumps = FilesBelow("dumps");
  const std::string archive = Text("BGM2.DXA");
  const std::vector<std::string> names = NamesIn(".");
  const std::string noTrace = "': cannot write it (a file stands there that the game did not write as a trace)\n";
  const struct {
    std::string env;
    std::string said;
  } cases[] = {
      {"VORRENDAL_TRACE=BGM2.DXA", "vorrendal: VORRENDAL_TRACE='BGM2.DXA" + noTrace},
      {"VORRENDAL_TRACE=save/data/A00.kzd", "vorrendal: VORRENDAL_TRACE='save/data/A00.kzd" + noTrace},
      {"VORRENDAL_TRACE=save/save1/A00.kzd", "vorrendal: VORRENDAL_TRACE='save/save1/A00.kzd" + noTrace},
      {"VORRENDAL_TRACE=save/lock", "vorrendal: VORRENDAL_TRACE='save/lock': cannot write it (the game keeps the "
                                    "saves' lock at '" + fs::current_path().string() + "/save/lock')\n"},
      {"VORRENDAL_INPUT=dumps/frame-000005.png VORRENDAL_DUMP=dumps",
       "vorrendal: VORRENDAL_DUMP='dumps': cannot write 'dumps/frame-000005.png' (a file stands there that the game "
       "did not write as a frame)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    std::string said;
    EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 " + c.env, &said), 2);
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(FilesBelow("save"), saves);
    EXPECT_EQ(FilesBelow("dumps"), dumps);
    EXPECT_EQ(Text("BGM2.DXA"), archive);
    EXPECT_EQ(NamesIn("."), names);
  }
  // What a run wrote, the next one writes over.
  for (int run = 0; run < 2; ++run) {
    std::string said;
    EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_TRACE=trace.txt VORRENDAL_DUMP=frames", &said), 0) << said;
    EXPECT_EQ(said, "");
  }
  std::ifstream trace("trace.txt");
  std::string first;
  std::getline(trace, first);
  EXPECT_EQ(first.rfind("0\tSetWindowTitle\t", 0), 0u) << first;
  EXPECT_NE(DumpPixel("frames/frame-000005.png", 0, 0), 0xDEADBEEFu);
}

// A link or a second name at a frame's or at the trace's name, to a
// picture or a trace of the player's outside the folders named: the run is
// refused before anything is made, and nothing outside changes. An empty
// file at the trace's name (as mktemp makes one) holds nothing to lose and
// is taken.
TEST_F(ProgramTest, NothingOutsideChangesThroughALinkAtAFramesOrTheTracesName) {
  fs::create_directory("outside");
  std::string said;
  ASSERT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_DUMP=outside VORRENDAL_DUMP_FRAMES=5 "
                      "VORRENDAL_TRACE=outside/trace.txt",
                      &said),
            0)
      << said;
  fs::rename("outside/frame-000005.png", "outside/picture.png");
  const auto outside = FilesBelow("outside");
  const std::string link = "a link stands there, and the game writes through none";
  const std::string second = "a file stands there that has a second name, which would change with it";
  const struct {
    const char* what;
    std::function<void()> make;
    std::string env;
    std::string said;
  } cases[] = {
      {"a link at a frame's name", [] { fs::create_symlink("../outside/picture.png", "dumps/frame-000005.png"); },
       "VORRENDAL_DUMP=dumps", "vorrendal: VORRENDAL_DUMP='dumps': cannot write 'dumps/frame-000005.png' (" + link + ")\n"},
      {"a second name at a frame's name", [] { fs::create_hard_link("outside/picture.png", "dumps/frame-000005.png"); },
       "VORRENDAL_DUMP=dumps",
       "vorrendal: VORRENDAL_DUMP='dumps': cannot write 'dumps/frame-000005.png' (" + second + ")\n"},
      {"a link at the trace's name", [] { fs::create_symlink("../outside/trace.txt", "dumps/trace.txt"); },
       "VORRENDAL_TRACE=dumps/trace.txt", "vorrendal: VORRENDAL_TRACE='dumps/trace.txt': cannot write it (" + link + ")\n"},
      {"a second name at the trace's name", [] { fs::create_hard_link("outside/trace.txt", "dumps/trace.txt"); },
       "VORRENDAL_TRACE=dumps/trace.txt",
       "vorrendal: VORRENDAL_TRACE='dumps/trace.txt': cannot write it (" + second + ")\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("dumps");
    fs::create_directory("dumps");
    c.make();
    const std::vector<std::string> before = PathsBelow(".");
    EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 " + c.env, &said), 2);
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(PathsBelow("."), before);
    EXPECT_EQ(FilesBelow("outside"), outside);
  }
  fs::remove_all("dumps");
  std::ofstream{"empty.txt"};
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_TRACE=empty.txt", &said), 0) << said;
  EXPECT_EQ(said, "");
  EXPECT_EQ(Text("empty.txt").rfind("0\tSetWindowTitle\t", 0), 0u);
}

// What stands at a frame's name is looked at again as the frame is written:
// a link or a FIFO put there during the run, after the start looked, is
// neither written through nor waited on, and the run ends with its line.
TEST_F(ProgramTest, ALinkOrAFifoThatAppearsAtAFramesNameDuringTheRunIsNotWrittenNorWaitedOn) {
  std::ofstream("mine.png") << "the player's picture\n";
  const std::string here = fs::current_path().string();
  const struct {
    const char* what;
    std::function<void(const std::string&)> put;
    const char* why;
  } cases[] = {
      {"a link", [](const std::string& p) { fs::create_symlink("../mine.png", p); },
       "a link stands there, and the game writes through none"},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("dumps");
    const pid_t game =
        Start({"VORRENDAL_SAVE_DIR=.", "VORRENDAL_HEADLESS=1", "VORRENDAL_FRAMES=100000", "VORRENDAL_DUMP=dumps"});
    ASSERT_GT(game, 0);
    // Stopped once it dumps, while no frame is being opened: the name after
    // the last frame that stands is the next one it opens.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists("dumps/frame-000002.png") && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(::kill(game, SIGSTOP), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, WUNTRACED), game);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the run ended before it could be stopped";
    int last = 0;
    for (const auto& entry : fs::directory_iterator("dumps")) {
      last = std::max(last, std::atoi(entry.path().filename().string().substr(6, 6).c_str()));
    }
    char next[32];
    std::snprintf(next, sizeof next, "dumps/frame-%06d.png", last + 1);
    c.put(next);
    ASSERT_EQ(::kill(game, SIGCONT), 0);
    EXPECT_EQ(Ended(game, deadline, std::string("at ") + next), 1);
    EXPECT_EQ(Text("said.txt"), "vorrendal: cannot write the VORRENDAL_DUMP frame '" + here + "/" + next + "' (" +
                                    c.why + "); the run ends\n");
    EXPECT_EQ(Text("mine.png"), "the player's picture\n");
    std::snprintf(next, sizeof next, "dumps/frame-%06d.png", last + 2);
    EXPECT_FALSE(fs::exists(next)) << "a frame was dumped after the refused one";
  }
}

// A trace whose name is removed, or taken by another file, during the run
// would be lost with all it records: said in one line a second into the
// run, the run ends with exit code 1 as for a trace that cannot be
// written, and the file put at its name stays as it was.
TEST_F(ProgramTest, ATraceWhoseNameIsRemovedOrTakenDuringTheRunIsSaidAndTheRunEndsWith1) {
  const std::string trace = fs::current_path().string() + "/trace.txt";
  const struct {
    const char* what;
    std::function<void()> take;
    const char* why;
    const char* left;  // what stands at the trace's name after the run, "" for nothing
  } cases[] = {
      {"removed", [] { fs::remove("trace.txt"); }, "it was removed during the run", ""},
      {"taken",
       [] {
         std::ofstream("notes.txt") << "the player's notes\n";
         fs::rename("notes.txt", "trace.txt");
       },
       "another entry was put at its name during the run", "the player's notes\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("trace.txt");
    // Frames listed past the end it comes to add no line to the fault's.
    const pid_t game = Start({"VORRENDAL_SAVE_DIR=.", "VORRENDAL_HEADLESS=1", "VORRENDAL_FRAMES=100000",
                              "VORRENDAL_TRACE=trace.txt", "VORRENDAL_DUMP=dumps", "VORRENDAL_DUMP_FRAMES=100000"});
    ASSERT_GT(game, 0);
    // A second into the run, however long a busy machine takes to start it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists("trace.txt") && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    c.take();
    EXPECT_EQ(Ended(game, deadline + std::chrono::seconds(60), "on"), 1);
    EXPECT_EQ(Text("said.txt"), "vorrendal: cannot write the VORRENDAL_TRACE file '" + trace + "' (" + c.why +
                                    "); the run ends\n");
    EXPECT_EQ(fs::exists("trace.txt") ? Text("trace.txt") : "", c.left);
  }
}

// Frames to dump past the run's end, by its frame count or by the input's
// ESCAPE, are named in one line; those it reached are dumped, and the run
// ends as it would.
TEST_F(ProgramTest, FramesToDumpThatTheRunNeverReachedAreNamedInOneLine) {
  std::ofstream("escape.txt") << "2 ESCAPE\n";
  const struct {
    const char* env;
    const char* said;
    std::vector<std::string> dumped;
  } cases[] = {
      {"VORRENDAL_DUMP_FRAMES=3,7-9",
       "vorrendal: VORRENDAL_DUMP_FRAMES='3,7-9': the run ended at frame 5, before frames 7-9, which are not dumped\n",
       {"frame-000003.png"}},
      {"VORRENDAL_DUMP_FRAMES=1,4 VORRENDAL_INPUT=escape.txt",
       "vorrendal: VORRENDAL_DUMP_FRAMES='1,4': the run ended at frame 2, before frame 4, which is not dumped\n",
       {"frame-000001.png"}},
      {"VORRENDAL_DUMP_FRAMES=2-5", "", {"frame-000002.png", "frame-000003.png", "frame-000004.png", "frame-000005.png"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    fs::remove_all("dumps");
    std::string said;
    EXPECT_EQ(RunSaying(std::string("VORRENDAL_HEADLESS=1 VORRENDAL_DUMP=dumps ") + c.env, &said), 0);
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(NamesIn("dumps"), c.dumped);
  }
}

// A script whose lines end in carriage returns alone, or with line feeds,
// plays as one of line feeds: here its ESCAPE on the second line ends the
// run at frame 3.
TEST_F(ProgramTest, AnInputScriptOfAnyLineEndPlays) {
  std::string said;
  for (const std::string end : {"\r", "\r\n", "\n"}) {
    SCOPED_TRACE(::testing::PrintToString(end));
    std::ofstream("ends.txt", std::ios::binary) << "1-2 Z" + end + "3 ESCAPE" + end;
    EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_FRAMES=100 VORRENDAL_INPUT=ends.txt VORRENDAL_TRACE=trace.txt",
                        &said),
              0);
    EXPECT_EQ(said, "");
    const auto frames = TraceByFrame();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.rbegin()->first, 3);
  }
}

// The game folder is the one where anything stands at IMG.DXA's name or
// that holds img/: a folder with neither, started from with none beside the
// executable, ends the start with one line and exit code 1; img/ alone
// marks one, played without the archives it lacks.
TEST_F(ProgramTest, AGameFolderIsMarkedByIMGDXAOrImgAndNoneEndsTheStartWith1) {
  // The executable alone, with no game folder beside it.
  fs::create_directories("alone/nowhere");
  fs::create_directories("alone/loose/img");
  std::error_code e;
  fs::create_hard_link(VORRENDAL_BINARY_DIR "/vorrendal", "alone/vorrendal", e);
  if (e) fs::copy_file(VORRENDAL_BINARY_DIR "/vorrendal", "alone/vorrendal");
  const std::string alone = fs::current_path().string() + "/alone";
  const std::string run = "env -i PATH=/usr/bin:/bin VORRENDAL_HEADLESS=1 VORRENDAL_FRAMES=5 VORRENDAL_SAVE_DIR=. "
                          "LSAN_OPTIONS=print_suppressions=0:suppressions='" VORRENDAL_SOURCE_DIR
                          "/tests/shell/desktop_leaks.supp' timeout 60 ../vorrendal >/dev/null 2>said.txt";
  int status = std::system(("cd alone/nowhere && " + run).c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(Text("alone/nowhere/said.txt"), "vorrendal: no game folder in '" + alone + "/nowhere' or beside '" + alone +
                                                "/vorrendal' (the folder with IMG.DXA or img/); start the game with "
                                                "scripts/play or from its game folder\n");
  EXPECT_EQ(NamesIn("alone/nowhere"), std::vector<std::string>{});
  status = std::system(("cd alone/loose && " + run).c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string said = Text("alone/loose/said.txt");
  EXPECT_EQ(said.find("no game folder"), std::string::npos) << said;
  EXPECT_NE(said.find("vorrendal: WAV.DXA: missing, and no wav/ folder in its place\n"), std::string::npos) << said;
  EXPECT_TRUE(fs::is_directory("alone/loose/save/data"));
}

// The entries the game keeps beside the saves take no trace and no dump
// folder: one named at the player's folder's lock or setting before the
// first start would be written there and then taken for them, one in the
// first start's folder would go when a start clears it, and a lock or a
// first start's note, which are empty, hold nothing a trace would lose.
// Refused at any such name, and nothing is made or changed: the note stays.
TEST_F(ProgramTest, ARecordAtANameTheGameKeepsIsRefused) {
  fs::create_directory("mine");
  const std::string here = fs::current_path().string(), u = here + "/mine";
  const std::string first = "the first start's copy of the old saves";
  const struct {
    std::string env;
    std::string said;
    bool onceSaveStands;  // save/ is made by the first start, and refused before it
  } cases[] = {
      {"VORRENDAL_TRACE=mine/lock", "VORRENDAL_TRACE='mine/lock': cannot write it (the game keeps the player's "
                                    "folder's lock at '" + u + "/lock')", false},
      {"VORRENDAL_TRACE=mine/setting", "VORRENDAL_TRACE='mine/setting': cannot write it (the game keeps the player's "
                                       "setting at '" + u + "/setting')", false},
      {"VORRENDAL_TRACE=mine/save.first", "VORRENDAL_TRACE='mine/save.first': cannot write it (the game keeps " +
                                              first + " at '" + u + "/save.first')", false},
      {"VORRENDAL_TRACE=mine/save.first/trace.txt", "VORRENDAL_TRACE='mine/save.first/trace.txt': cannot write it "
                                                    "(the game keeps " + first + " at '" + u + "/save.first')", false},
      {"VORRENDAL_DUMP=mine/save.first", "VORRENDAL_DUMP='mine/save.first': cannot make or write that folder (the "
                                         "game keeps " + first + " at '" + u + "/save.first')", false},
      {"VORRENDAL_TRACE=save/lock", "VORRENDAL_TRACE='save/lock': cannot write it (the game keeps the saves' lock at "
                                    "'" + here + "/save/lock')", false},
      {"VORRENDAL_TRACE=mine/save/lock", "VORRENDAL_TRACE='mine/save/lock': cannot write it (the game keeps the "
                                         "saves' lock at '" + u + "/save/lock')", true},
      {"VORRENDAL_TRACE=mine/save/save2.left",
       "VORRENDAL_TRACE='mine/save/save2.left': cannot write it (the game keeps the note that save2 is still to be "
       "carried from the game folder at '" + u + "/save/save2.left')", true},
  };
  std::string said;
  for (bool firstStart : {true, false}) {
    if (!firstStart) {
      ASSERT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=mine", &said), 0) << said;
      // A first start's note, as one leaves it for a slot it could not carry.
      std::ofstream("mine/save/save2.left");
    }
    const auto mine = FilesBelow("mine");
    const std::vector<std::string> before = PathsBelow(".");
    for (const auto& c : cases) {
      if (firstStart && c.onceSaveStands) continue;
      SCOPED_TRACE(c.env + (firstStart ? " before the first start" : ""));
      EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=mine " + c.env, &said), 2);
      EXPECT_EQ(said, "vorrendal: " + c.said + "\n");
      EXPECT_EQ(PathsBelow("."), before);
      EXPECT_EQ(FilesBelow("mine"), mine);
    }
  }
  EXPECT_EQ(Text("mine/save/save2.left"), "");
}

// A trace that is a link to nothing would be made where the link leads,
// here the dump folder the run makes first: refused as any value that
// cannot be used, before anything is made.
TEST_F(ProgramTest, ATraceThatIsALinkToNothingIsRefusedAndNothingIsMade) {
  fs::create_directory("mine");
  fs::create_symlink("target", "link");
  const std::vector<std::string> names = NamesIn(".");
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=mine VORRENDAL_TRACE=link VORRENDAL_DUMP=target", &said),
            2);
  EXPECT_EQ(said, "vorrendal: VORRENDAL_TRACE='link': cannot write it (a link stands there, and the game writes through none)\n");
  EXPECT_EQ(NamesIn("."), names);
  EXPECT_TRUE(fs::is_empty("mine"));
}

// The first start is the one that finds no save/ in the player's folder and
// copies the old saves into it: a trace or a dump made there first would
// leave them behind without a word. Once save/ stands, they may go there.
TEST_F(ProgramTest, ATraceOrADumpInThePlayersSaveFolderNotYetMadeIsRefused) {
  fs::create_directory("mine");
  const std::string here = fs::current_path().string();
  const std::string first = "' before the first start, which then copies no old saves into it\n";
  const struct {
    std::string env;
    std::string said;
  } cases[] = {
      {"VORRENDAL_SAVE_DIR= XDG_DATA_HOME=$PWD/xdg VORRENDAL_TRACE=xdg/vorrendal/save/trace.txt",
       "vorrendal: VORRENDAL_TRACE='xdg/vorrendal/save/trace.txt': would make '" + here + "/xdg/vorrendal/save" + first},
      {"VORRENDAL_SAVE_DIR=mine VORRENDAL_DUMP=mine/save/frames",
       "vorrendal: VORRENDAL_DUMP='mine/save/frames': would make '" + here + "/mine/save" + first},
      {"VORRENDAL_SAVE_DIR=mine VORRENDAL_TRACE=mine/save/trace.txt VORRENDAL_DUMP=mine/save",
       "vorrendal: VORRENDAL_TRACE='mine/save/trace.txt': would make '" + here + "/mine/save" + first +
           "vorrendal: VORRENDAL_DUMP='mine/save': would make '" + here + "/mine/save" + first},
  };
  const std::vector<std::string> names = NamesIn(".");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    std::string said;
    EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 " + c.env, &said), 2);
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(NamesIn("."), names);
    EXPECT_TRUE(fs::is_empty("mine"));
  }
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=mine", &said), 0) << said;
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=mine VORRENDAL_TRACE=mine/save/trace.txt", &said), 0)
      << said;
  EXPECT_TRUE(fs::is_regular_file("mine/save/trace.txt"));
}

TEST_F(ProgramTest, UntrustedBytesReachStderrQuotedAndCut) {
  // Line 4: a zero-width space, which shows nothing, after a known key.
  std::ofstream("escapes.txt") << "1 Z \x1b]0;owned\x07\n\x1b[2J\x1b[31m Z\n3 Z\xC2\x9B" "31m\n4 Z\xE2\x80\x8B\n";
  std::ofstream("long.txt") << "1 " << std::string(1 << 20, 'Z') << "\n";
  // A save folder asked for where its saves' folder cannot be made.
  fs::create_directory("a\x1b[2J");
  std::ofstream("a\x1b[2J/save") << "a file\n";
  const struct {
    const char* env;
    const char* args;
    const char* said;
  } cases[] = {
      {"VORRENDAL_INPUT=escapes.txt", "",
       "vorrendal: VORRENDAL_INPUT='escapes.txt':1: unknown key '\\x1b]0;owned\\x07'\n"
       "vorrendal: VORRENDAL_INPUT='escapes.txt':2: bad frame range '\\x1b[2J\\x1b[31m' (FIRST or FIRST-LAST, "
       "frames from 1)\n"
       "vorrendal: VORRENDAL_INPUT='escapes.txt':3: unknown key 'Z\\u009b31m'\n"
       "vorrendal: VORRENDAL_INPUT='escapes.txt':4: unknown key 'Z\\u200b'\n"},
      {"VORRENDAL_INPUT=long.txt", "", nullptr},
      {"VORRENDAL_SEED=\"$(printf '\\033[2J\\007')\"", "",
       "vorrendal: VORRENDAL_SEED='\\x1b[2J\\x07': not a seed (a whole number from 0 to 4294967295)\n"},
      {"", "\"$(printf '\\033[2J')\"", "vorrendal: '\\x1b[2J': the game takes no arguments\n"},
      {"VORRENDAL_SAVE_DIR=\"$(printf 'a\\033[2J')\"", "",
       "/a\\x1b[2J/save': '/"},
      // Characters that show nothing, the line separator among them, and a
      // quote that would end the value's quotes.
      {"VORRENDAL_SEED=\"$(printf '1\\342\\200\\250\\315\\217\\357\\270\\217\\343\\205\\244')\"", "",
       "vorrendal: VORRENDAL_SEED='1\\u2028\\u034f\\ufe0f\\u3164': not a seed"},
      {"VORRENDAL_SEED=\"1' x='2\"", "", "vorrendal: VORRENDAL_SEED='1\\' x=\\'2': not a seed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.env) + c.args);
    std::string said;
    EXPECT_EQ(RunSaying(std::string("VORRENDAL_HEADLESS=1 ") + c.env, &said, c.args), 2);
    if (c.said) {
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
    EXPECT_LT(said.size(), 4096u);
    for (const char byte : said) {
      const auto u = static_cast<unsigned char>(byte);
      EXPECT_TRUE(u == '\n' || (u >= 0x20 && u != 0x7F)) << static_cast<int>(u);
    }
  }
}

// A switch whose value is a path names it whole in its line, under however
// deep a folder: for three of these the line is the only place the path
// shows, and a path cut in the middle cannot be followed.
TEST_F(ProgramTest, ASwitchThatNamesAPathShowsItWholeInItsLine) {
  fs::path deep = fs::current_path();
  while (deep.string().size() <= 450) deep /= std::string(60, 'd');
  fs::create_directories(deep);
  std::ofstream(deep / "file") << "a file\n";
  fs::create_symlink("nowhere", deep / "link");
  const std::string d = deep.string();
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_TRACE=" + d + "/link VORRENDAL_INPUT=" + d +
                          "/missing VORRENDAL_SAVE_DIR=" + d + "/file VORRENDAL_DUMP=" + d + "/file",
                      &said),
            2);
  EXPECT_EQ(said, "vorrendal: VORRENDAL_TRACE='" + d + "/link': cannot write it (a link stands there, and the game writes through none)\n"
                  "vorrendal: VORRENDAL_DUMP='" + d + "/file': cannot make or write that folder (Not a directory)\n"
                  "vorrendal: VORRENDAL_SAVE_DIR='" + d + "/file': cannot make or write that folder (Not a "
                  "directory)\n"
                  "vorrendal: VORRENDAL_INPUT='" + d + "/missing': cannot read it (No such file or directory)\n");
}

TEST_F(ProgramTest, ATraceThatCannotBeWrittenWholeIsSaidOnceAndTheRunEndsWith1) {
  // Writes past 64 blocks of the file size limit fail (SIGXFSZ ignored),
  // as on a full disk.
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_FRAMES=100000 VORRENDAL_TRACE=trace.txt", &said, "",
                      "trap '' XFSZ; ulimit -f 64; "),
            1);
  EXPECT_EQ(said, "vorrendal: cannot write the VORRENDAL_TRACE file '" + fs::current_path().string() +
                      "/trace.txt' (File too large); the run ends\n");
}

// A frame dumped past the file size limit, as on a full disk: one line with
// the reason, nothing of that frame left, no frame after it, exit code 1.
TEST_F(ProgramTest, ADumpThatCannotBeWrittenWholeIsSaidOnceRemovedAndTheRunEndsWith1) {
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_FRAMES=100000 VORRENDAL_DUMP=dumps", &said, "",
                      "trap '' XFSZ; ulimit -f 64; "),
            1);
  const std::string start = "vorrendal: cannot write the VORRENDAL_DUMP frame '" + fs::current_path().string() +
                            "/dumps/frame-";
  const std::string end = ".png' (File too large); the run ends\n";
  ASSERT_EQ(said.size(), start.size() + 6 + end.size()) << said;
  ASSERT_EQ(said.substr(0, start.size()), start) << said;
  EXPECT_EQ(said.substr(start.size() + 6), end);
  const int cut = std::atoi(said.substr(start.size(), 6).c_str());
  ASSERT_GT(cut, 1) << "the first frames are small enough to be written";
  int files = 0;
  for (const auto& entry : fs::directory_iterator("dumps")) {
    ++files;
    EXPECT_NE(DumpPixel(entry.path().string(), 0, 0), 0xDEADBEEFu) << entry.path();
  }
  EXPECT_EQ(files, cut - 1);
  char name[32];
  std::snprintf(name, sizeof name, "dumps/frame-%06d.png", cut - 1);
  EXPECT_TRUE(fs::exists(name)) << name;
}

TEST_F(ProgramTest, ReadableSwitchesAndEmptyOnesPlay) {
  std::ofstream("input.txt") << "# held keys\n2-3 Z PADLEFT\n4 A   # a comment\n\n6 X\n";
  std::string said;
  for (const char* env : {"VORRENDAL_INPUT=input.txt VORRENDAL_SEED=4294967295 VORRENDAL_RENDER_THREADS=0 "
                          "VORRENDAL_DECODE_THREADS=8 VORRENDAL_DUMP=dumps VORRENDAL_DUMP_FRAMES=1,3-4,2",
                          // Empty is unset.
                          "VORRENDAL_INPUT= VORRENDAL_SEED= VORRENDAL_RENDER_THREADS= VORRENDAL_DECODE_THREADS= "
                          "VORRENDAL_DUMP= VORRENDAL_DUMP_FRAMES= VORRENDAL_TRACE="}) {
    EXPECT_EQ(RunSaying(std::string("VORRENDAL_HEADLESS=1 ") + env, &said), 0) << env;
    EXPECT_EQ(said, "") << env;
  }
  for (int f = 1; f <= 4; ++f) EXPECT_TRUE(fs::exists("dumps/frame-00000" + std::to_string(f) + ".png")) << f;
  EXPECT_FALSE(fs::exists("dumps/frame-000005.png"));
  // A script saved with a byte-order mark plays.
  std::ofstream("marked.txt") << "\xEF\xBB\xBF" "2 Z\n";
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_INPUT=marked.txt", &said), 0);
  EXPECT_EQ(said, "");
  // A misspelt variable is named, and the run goes on; the tests' own are not.
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_IMPUT=input.txt VORRENDAL_UPDATE_GOLDEN=1", &said), 0);
  EXPECT_EQ(said,
            "vorrendal: VORRENDAL_IMPUT='input.txt': the game reads no such variable and goes on without it; "
            "did you mean VORRENDAL_INPUT?\n");
  // Help is asked for: the usage on stdout, exit code 0, and no game.
  const int status = std::system("'" VORRENDAL_BINARY_DIR "/vorrendal' --help >usage.txt 2>said.txt");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream usage("usage.txt");
  std::string first;
  std::getline(usage, first);
  EXPECT_EQ(first, "usage: vorrendal");
}

// A misspelt variable is named, with a name of the game's only where it is a
// misspelling of that one; a misspelt first word or one in small letters is
// named too: a headless run left without its frame count would never end.
TEST_F(ProgramTest, AMisspeltVariableIsNamedWithANearNameOnly) {
  struct Case {
    const char* env;
    const char* said;
  };
  const Case cases[] = {
      {"VORRENDAL_FULLSCREEN=1",
       "vorrendal: VORRENDAL_FULLSCREEN='1': the game reads no such variable and goes on without it\n"},
      {"VORENDAL_FRAMES=3", "vorrendal: VORENDAL_FRAMES='3': the game reads no such variable and goes on without it; "
                            "did you mean VORRENDAL_FRAMES?\n"},
      {"vorrendal_frames=3", "vorrendal: vorrendal_frames='3': the game reads no such variable and goes on without it; "
                             "did you mean VORRENDAL_FRAMES?\n"},
      // The game's word without its underscore.
      {"VORRENDALSEED=1", "vorrendal: VORRENDALSEED='1': the game reads no such variable and goes on without it; "
                          "did you mean VORRENDAL_SEED?\n"},
      {"VorrendalDump_Frames=1", "vorrendal: VorrendalDump_Frames='1': the game reads no such variable and goes on "
                                 "without it; did you mean VORRENDAL_DUMP_FRAMES?\n"},
  };
  for (const Case& c : cases) {
    std::string said;
    EXPECT_EQ(RunSaying(std::string("VORRENDAL_HEADLESS=1 ") + c.env, &said), 0) << c.env;
    EXPECT_EQ(said, c.said);
  }
}

// The README's runs without a screen, run as it shows them where there is
// no display and no sound device: each says the lines shown under it, the
// sound library's words within the parentheses aside, which are the
// machine's own.
TEST_F(ProgramTest, TheReadmesRunsWithoutAScreenSayWhatItShows) {
  std::ifstream readme(VORRENDAL_SOURCE_DIR "/README.md");
  std::vector<std::pair<std::string, std::vector<std::string>>> runs;  // variables, lines said
  bool inside = false;
  for (std::string line; std::getline(readme, line);) {
    if (line == "## Running without a screen") inside = true;
    if (line.rfind("Environment variables let tests", 0) == 0) break;
    if (!inside) continue;
    const std::string command = "    $ ", program = " build/vorrendal";
    if (line.rfind(command, 0) == 0) {
      ASSERT_TRUE(line.ends_with(program)) << line;
      runs.emplace_back(line.substr(command.size(), line.size() - command.size() - program.size()),
                        std::vector<std::string>{});
    } else if (line.rfind("    ", 0) == 0 && !runs.empty()) {
      runs.back().second.push_back(line.substr(4));
    }
  }
  ASSERT_EQ(runs.size(), 2u);
  const std::string sound = "vorrendal: no sound device (", silent = "); the game plays silent";
  for (const auto& [variables, lines] : runs) {
    SCOPED_TRACE(variables);
    std::string said;
    const bool windowless = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("cannot open a window") != std::string::npos;
    });
    EXPECT_EQ(RunSaying("SDL_AUDIODRIVER=none " + variables, &said), windowless ? 1 : 0);
    std::vector<std::string> saidLines;
    std::istringstream in(said);
    for (std::string line; std::getline(in, line);) saidLines.push_back(line);
    ASSERT_EQ(saidLines.size(), lines.size()) << said;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].rfind(sound, 0) == 0) {
        EXPECT_TRUE(lines[i].ends_with(silent)) << lines[i];
        EXPECT_EQ(saidLines[i].rfind(sound, 0), 0u) << saidLines[i];
        EXPECT_TRUE(saidLines[i].ends_with(silent)) << saidLines[i];
      } else {
        EXPECT_EQ(saidLines[i], lines[i]);
      }
    }
  }
}

// The README's examples of misspelt variables, run as it shows them from a
// fresh folder: each ends by itself, with exit code 0, and says the lines
// the README gives under it.
TEST_F(ProgramTest, TheReadmesMisspeltVariablesEndAndSayWhatItShows) {
  std::ifstream readme(VORRENDAL_SOURCE_DIR "/README.md");
  std::vector<std::pair<std::string, std::string>> runs;  // variables, lines said
  bool inside = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("A variable meant for the game that it does not read", 0) == 0) inside = true;
    if (line.rfind("The game takes no arguments", 0) == 0) break;
    if (!inside) continue;
    const std::string command = "    $ ", program = " build/vorrendal";
    if (line.rfind(command, 0) == 0) {
      ASSERT_TRUE(line.ends_with(program)) << line;
      runs.emplace_back(line.substr(command.size(), line.size() - command.size() - program.size()), "");
    } else if (line.rfind("    vorrendal: ", 0) == 0 && !runs.empty()) {
      runs.back().second += line.substr(4) + "\n";
    }
  }
  ASSERT_EQ(runs.size(), 2u);
  for (const auto& [variables, lines] : runs) {
    SCOPED_TRACE(variables);
    const int status = std::system(("env -i PATH=/usr/bin:/bin VORRENDAL_SAVE_DIR=. timeout 30 env " + variables +
                                    " '" VORRENDAL_BINARY_DIR "/vorrendal' >/dev/null 2>said.txt")
                                       .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "124: it did not end";
    std::ifstream in("said.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), lines);
  }
}

// A key the player set that none of the archives opens with would play a
// game with neither a picture nor a sound, saying so at every frame: it is
// named in one line instead, before the window, and the game ends.
TEST_F(ProgramTest, AnArchiveKeyThatOpensNoArchiveIsRefusedInOneLine) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  std::string said;
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_ARCHIVE_KEY=wrong", &said), 2);
  EXPECT_EQ(said, "vorrendal: VORRENDAL_ARCHIVE_KEY: not the key of the archives (none of IMG.DXA, IMG2.DXA, "
                  "WAV.DXA, BGM.DXA, BGM2.DXA, BGM3.DXA opens with it)\n");
  EXPECT_FALSE(fs::exists("save/lock"));
  // A refused start makes nothing: a player's folder stays empty, and one
  // not yet there is not made.
  fs::create_directory("mine");
  for (const char* saveDir : {"mine", "mine/later"}) {
    EXPECT_EQ(RunSaying(std::string("VORRENDAL_HEADLESS=1 VORRENDAL_ARCHIVE_KEY=wrong VORRENDAL_SAVE_DIR=") + saveDir,
                        &said),
              2)
        << saveDir;
    EXPECT_EQ(said.rfind("vorrendal: VORRENDAL_ARCHIVE_KEY: not the key of the archives ", 0), 0u) << said;
    EXPECT_TRUE(fs::is_empty("mine")) << saveDir;
  }
  // The archives' own key, set, plays.
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_ARCHIVE_KEY=qalitur815", &said), 0);
  EXPECT_EQ(said, "");
}

// From the title: slot 1 loaded into the town, the record house, and the
// party saved into slot 1 (the save is made at frame 450).
constexpr const char* kLoadAndSaveSlotOne = "190 DOWN\n192 Z\n194 Z\n300 UP\n310 Z\n420 Z\n430 Z\n440 DOWN\n450 Z\n";

// The file-system faults preloaded into the game (tests/shell/fault_shim.c).
const std::string kFaults = "ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD='" VORRENDAL_FAULT_SHIM "' ";

// A save carries every entry of the slot into the new one, a copy where hard
// links are refused as well as a second name: a film over 16 MiB byte for
// byte, a journal named like a temporary file, a note in a folder, a
// character's file the save does not write. A slot that cannot be listed is
// refused, every entry kept.
TEST_F(ProgramTest, ASaveKeepsEveryEntryOfThePlayersInTheSlot) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  std::string film(20 << 20, '\0');
  for (std::size_t i = 0; i < film.size(); ++i) film[i] = static_cast<char>((i * 2654435761u) >> 13);
  const struct {
    const char* faults;
    bool saved;
    bool copied;  // the film is a copy, not a second name of the same file
    std::string said;
  } cases[] = {
      {"", true, false, ""},
      {"SHIM_NO_LINKS=1", true, true, ""},
      {"SHIM_FAIL_LISTING=/save/save1", false, false,
       "vorrendal: '" + fs::current_path().string() + "/save/save1' was not saved: '" + fs::current_path().string() +
           "/save/save1' cannot be listed (Input/output error); the slot keeps its old save\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faults);
    fs::remove_all("save/save1");
    WriteLoadableSlot("save/save1", "mine");
    fs::create_directories("save/save1/screens");
    std::ofstream("save/save1/screens/shot1.png") << "a picture";
    std::ofstream("save/save1/my-notes.txt") << "floor 3: the key";
    std::ofstream("save/save1/journey.tmp") << "day 1";
    std::ofstream("save/save1/film.bin", std::ios::binary) << film;
    fs::copy_file("save/data/C10.kzd", "save/save1/C10.kzd");
    // As the player left them, under a umask that would change them.
    ASSERT_EQ(::chmod("save/save1/my-notes.txt", 0664), 0);
    constexpr time_t kNewYear2020 = 1577836800;
    const timespec newYear[2] = {{kNewYear2020, 0}, {kNewYear2020, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, "save/save1/journey.tmp", newYear, 0), 0);
    ASSERT_EQ(::chmod("save/save1", 0700), 0);
    const auto before = FilesBelow("save/save1");
    struct stat filmBefore, filmAfter;
    ASSERT_EQ(::stat("save/save1/film.bin", &filmBefore), 0);
    std::ofstream("input.txt") << kLoadAndSaveSlotOne;
    std::string said;
    ASSERT_EQ(RunSaying(std::string(*c.faults ? kFaults : "") + c.faults +
                            " VORRENDAL_HEADLESS=1 VORRENDAL_SEED=1 VORRENDAL_INPUT=input.txt VORRENDAL_FRAMES=480",
                        &said, "", "umask 022; "),
              0);
    EXPECT_EQ(said, c.said);
    struct stat notes, journey, slot;
    ASSERT_EQ(::stat("save/save1/my-notes.txt", &notes), 0);
    ASSERT_EQ(::stat("save/save1/journey.tmp", &journey), 0);
    ASSERT_EQ(::stat("save/save1", &slot), 0);
    EXPECT_EQ(notes.st_mode & 07777, 0664u);
    EXPECT_EQ(journey.st_mtim.tv_sec, kNewYear2020);
    EXPECT_EQ(slot.st_mode & 07777, 0700u);
    auto after = FilesBelow("save/save1");
    EXPECT_EQ(after["A00.kzd"] != before.at("A00.kzd"), c.saved);  // the play time went on
    for (const char* name : {"screens/shot1.png", "my-notes.txt", "journey.tmp", "C10.kzd", "which.txt"}) {
      EXPECT_EQ(after[name], before.at(name)) << name;
    }
    EXPECT_TRUE(after["film.bin"] == film);
    ASSERT_EQ(::stat("save/save1/film.bin", &filmAfter), 0);
    EXPECT_EQ(filmAfter.st_ino != filmBefore.st_ino, c.copied);
    if (!c.saved) {
      EXPECT_EQ(after, before);
    }
    std::vector<std::string> beside;
    for (const auto& e : fs::directory_iterator("save")) beside.push_back(e.path().filename().string());
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(beside, (std::vector<std::string>{"data", "lock", "save1", "save2", "save3"}));
  }
}

// A save folder that takes no new file (mounted read-only) is found before
// anything is made and named alike, whether VORRENDAL_SAVE_DIR asked for
// it (refused) or it is the player's usual one (the saves stay in the game
// folder): a game played on it would load no slot and save none.
TEST_F(ProgramTest, AReadOnlySaveFolderIsNamedOneWay) {
  fs::create_directories("xdg/vorrendal/save/data");
  const std::string here = fs::current_path().string(), user = here + "/xdg/vorrendal";
  const std::string why = "'" + user + "/save' cannot be written (Read-only file system)";
  std::string said;
  EXPECT_EQ(RunSaying(kFaults + "SHIM_READ_ONLY=/xdg/vorrendal/save VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR=xdg/vorrendal",
                      &said),
            2);
  EXPECT_EQ(said, "vorrendal: VORRENDAL_SAVE_DIR: cannot keep the saves in '" + user + "/save': " + why + "\n");
  EXPECT_EQ(RunSaying(kFaults + "SHIM_READ_ONLY=/xdg/vorrendal/save VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR= "
                                "XDG_DATA_HOME=$PWD/xdg",
                      &said),
            0);
  EXPECT_EQ(said, "vorrendal: cannot use '" + user + "' for the saves: " + why + "; this start keeps them in '" + here +
                      "/save', and the slots in '" + user + "/save' are not shown\n");
  EXPECT_TRUE(fs::exists("save/lock"));
  EXPECT_FALSE(fs::exists(user + "/save/lock"));
  // A usual folder to be made where no entry can be: the folder is named,
  // not the first of the saves that could not be copied into it.
  const std::string proc = geteuid() == 0 ? "it takes no new entries" : "Permission denied";
  EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_SAVE_DIR= XDG_DATA_HOME=/proc/made", &said), 0);
  EXPECT_EQ(said, "vorrendal: cannot use '/proc/made/vorrendal' for the saves: '/proc' cannot be written (" + proc +
                      "); they stay in '" + here + "/save'\n");
}

// The program run in mounts of its own (tests/mount_namespace.h): each test
// its own ctest entry, shown skipped where no mount can be made.
class ProgramMountsAlone : public ProgramTest {
 protected:
  // Loads slot 1 and saves it, from a start, in the child that holds the
  // mounts: "" when the game ended with 0, else the words that say how it
  // ended; what it said lands in `said` (a file, read once the child has
  // ended). `env` comes before the game's own variables.
  std::string LoadAndSave(const std::string& said, const std::string& env = "") {
    std::string line;
    const int exit = RunSaying(
        env + "VORRENDAL_HEADLESS=1 VORRENDAL_SEED=1 VORRENDAL_INPUT=input.txt VORRENDAL_FRAMES=480", &line);
    fs::rename("said.txt", said);
    return exit == 0 ? "" : "the game ended with exit code " + std::to_string(exit) + ": " + line;
  }
};

// A folder of the same file system bind-mounted at a name the game takes
// for its own leftover, and one inside a slot: through a load and a save
// each keeps every file. The save beside the leftover is made; the one with
// a mount in the slot is refused in one line, and the slot keeps its save.
// So too with statx refused and no /proc, where the handle call tells the
// mounts. Where that is refused too, nothing tells them: neither is entered
// nor carried, each said as what may be a mount point.
TEST_F(ProgramMountsAlone, BindMountsInASlotAndAtALeftoversNameKeepEveryFileThroughALoadAndASave) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  const std::string here = fs::current_path().string();
  for (const char* folder : {"pictures", "album"}) {
    TempDir::Write(std::string(folder) + "/day1.jpg", std::vector<unsigned char>(5000, 3));
    TempDir::Write(std::string(folder) + "/trip/peak.jpg", std::vector<unsigned char>(300, 4));
  }
  const auto pictures = FilesBelow("pictures");
  const std::string leftover = "save/save1.new." + std::to_string(EndedProcess());
  const std::string untold =
      " may be a mount point, which nothing on this system tells (statx and name_to_handle_at give no answer, and "
      "/proc/self/mountinfo cannot be read)";
  const std::string told =
      " is a mount point, and no removal enters one: it stays beside the slot, whole, and once it is unmounted a "
      "later start removes what is left under it\n";
  const std::string notCarried =
      " is a mount point, and a slot is never copied with one inside; unmount it, or mount it outside the slot";
  const struct {
    const char* faults;
    std::string kept;  // what a start says of the leftover
    std::string inside;  // what the save says of the slot
  } cases[] = {
      {"", told, notCarried},
      {"SHIM_NO_STATX=ENOSYS SHIM_NO_PROC=1 ", told, notCarried},
      {"SHIM_NO_STATX=EPERM SHIM_NO_PROC=1 SHIM_NO_HANDLES=1 ",
       // Its folder inside may be a mount point too: it is never moved, and
       // no removal by the player is advised.
       " cannot be removed: '" + here + "/" + leftover + "/trip'" + untold +
           ", and no removal enters one; it stays beside the slot, whole\n",
       untold + ", and a slot is never copied with one inside; move it out of the slot, unmounted if it is one"},
  };
  std::ofstream("input.txt") << kLoadAndSaveSlotOne;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faults);
    fs::remove_all("save/save1");
    WriteLoadableSlot("save/save1", "mine");
    fs::create_directories(leftover);
    const std::string faults = kFaults + c.faults;
    const std::string failed = mount_namespace::FailedWithOwnMounts([&]() -> std::string {
      if (!mount_namespace::BindMount("album", leftover)) return mount_namespace::kNoMountsHere;
      const auto before = FilesBelow("save/save1");
      if (std::string ended = LoadAndSave("said-beside.txt", faults); !ended.empty()) return ended;
      const auto saved = FilesBelow("save/save1");
      if (saved.at("A00.kzd") == before.at("A00.kzd")) return "the save beside the mount was not made";
      if (saved.at("which.txt") != "mine") return "the save beside the mount lost the player's file";
      fs::create_directory("save/save1/pictures");
      if (!mount_namespace::BindMount("pictures", "save/save1/pictures")) return mount_namespace::kNoMountsHere;
      if (std::string ended = LoadAndSave("said-inside.txt", faults); !ended.empty()) return ended;
      if (FilesBelow("save/save1/pictures") != pictures) return "the mount in the slot lost files";
      if (FilesBelow(leftover) != pictures) return "the mount at the leftover's name lost files";
      auto kept = FilesBelow("save/save1");
      for (const auto& [name, bytes] : pictures) kept.erase("pictures/" + name);
      return kept == saved ? "" : "the save with a mount in the slot changed the slot";
    });
    if (failed == mount_namespace::kNoMountsHere) GTEST_SKIP() << failed;
    EXPECT_EQ(failed, "");
    const std::string kept = "vorrendal: '" + here + "/" + leftover + "'" + c.kept;
    EXPECT_EQ(Text("said-beside.txt"), kept);
    EXPECT_EQ(Text("said-inside.txt"), kept + "vorrendal: '" + here + "/save/save1' was not saved: '" + here +
                                           "/save/save1/pictures'" + c.inside + "; the slot keeps its old save\n");
    EXPECT_EQ(FilesBelow("pictures"), pictures);
    EXPECT_EQ(FilesBelow("album"), pictures);
    fs::remove_all(leftover);
  }
}

// The save folder on an overlay whose lower layer stands on a tmpfs and its
// upper on the disk, each file on its own layer's device: the save is made,
// and it is on the disk.
TEST_F(ProgramMountsAlone, ASaveIsMadeOnAnOverlayWithItsLayersOnTwoFileSystems) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  WriteLoadableSlot("upper/save1", "mine");
  const auto before = FilesBelow("upper/save1");
  for (const char* dir : {"lower", "work"}) fs::create_directory(dir);
  std::ofstream("input.txt") << kLoadAndSaveSlotOne;
  const std::string failed = mount_namespace::FailedWithOwnMounts([&] {
    if (!mount_namespace::MountTmpfs("lower")) return mount_namespace::kNoMountsHere;
    fs::copy("save/data", "lower/data");
    if (!mount_namespace::MountOverlay("lower", "upper", "work", "save")) return mount_namespace::kNoMountsHere;
    return LoadAndSave("said-overlay.txt");
  });
  if (failed == mount_namespace::kNoMountsHere) GTEST_SKIP() << failed;
  EXPECT_EQ(failed, "");
  EXPECT_EQ(Text("said-overlay.txt"), "");
  auto after = FilesBelow("upper/save1");
  EXPECT_NE(after["A00.kzd"], before.at("A00.kzd"));  // the play time went on
  EXPECT_EQ(after["which.txt"], "mine");
}

// A slot that came with an overlay's lower layer, which moves no folder:
// three starts in a row each load it and save it, say nothing, and leave
// the save in the writable layer with the player's file beside it. So too
// with no mount sign, where the slot's refused move (EXDEV) tells that it
// is no mount point.
TEST_F(ProgramMountsAlone, ThreeSavesInARowIntoASlotThatCameWithAnOverlaysLowerLayer) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  WriteLoadableSlot("image/save1", "mine");
  fs::copy("save/data", "image/data");
  std::ofstream("input.txt") << kLoadAndSaveSlotOne;
  for (const std::string& faults : {std::string(), kFaults + "SHIM_NO_STATX=EPERM SHIM_NO_PROC=1 SHIM_NO_HANDLES=1 "}) {
    SCOPED_TRACE(faults);
    for (const char* dir : {"lower", "upper", "work"}) {
      fs::remove_all(dir);
      fs::create_directory(dir);
    }
    const std::string failed = mount_namespace::FailedWithOwnMounts([&]() -> std::string {
      if (!mount_namespace::MountTmpfs("lower")) return mount_namespace::kNoMountsHere;
      fs::copy("image", "lower", fs::copy_options::recursive);
      if (!mount_namespace::MountOverlay("lower", "upper", "work", "save")) return mount_namespace::kNoMountsHere;
      std::string before = FilesBelow("save/save1").at("A00.kzd");
      for (int start = 0; start < 3; ++start) {
        if (std::string ended = LoadAndSave("said-" + std::to_string(start) + ".txt", faults); !ended.empty()) {
          return ended;
        }
        const std::string after = FilesBelow("save/save1").at("A00.kzd");
        // The play time went on from the save loaded, the newest.
        if (after == before) return "save " + std::to_string(start + 1) + " was not made";
        before = after;
      }
      return "";
    });
    if (failed == mount_namespace::kNoMountsHere) GTEST_SKIP() << failed;
    EXPECT_EQ(failed, "");
    for (int start = 0; start < 3; ++start) EXPECT_EQ(Text("said-" + std::to_string(start) + ".txt"), "") << start;
    EXPECT_EQ(Text("upper/save1/which.txt"), "mine");
    std::vector<std::string> beside;
    for (const auto& e : fs::directory_iterator("upper")) beside.push_back(e.path().filename().string());
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(beside, (std::vector<std::string>{"data", "lock", "save1"}));
  }
}

// With every removal of a file and every sync failing, a save is refused and
// slot 1 stays byte for byte as it was: the staging folder's files are second
// names of the slot's, and no write ever reaches one of them.
TEST_F(ProgramTest, ASaveWhoseRemovalsAndSyncsFailLeavesTheSlotAsItWas) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  WriteLoadableSlot("save/save1", "mine");
  const auto before = FilesBelow("save/save1");
  std::ofstream("input.txt") << kLoadAndSaveSlotOne;
  std::string said;
  ASSERT_EQ(RunSaying(kFaults + "SHIM_FAIL_UNLINKS=1 SHIM_FAIL_SYNCS=1 VORRENDAL_HEADLESS=1 VORRENDAL_SEED=1 "
                                "VORRENDAL_INPUT=input.txt VORRENDAL_FRAMES=480",
                      &said),
            0);
  EXPECT_EQ(FilesBelow("save/save1"), before);
  // The staging folder, whose files cannot be removed either, stays named.
  std::string stage;
  for (const auto& e : fs::directory_iterator("save")) {
    if (e.path().filename().string().rfind("save1.new.", 0) == 0) stage = fs::absolute(e.path()).string();
  }
  ASSERT_NE(stage, "");
  const std::string here = fs::current_path().string();
  EXPECT_EQ(said, "vorrendal: '" + here + "/save/save1' was not saved: '" + stage +
                      "/A00.kzd' cannot be written (Input/output error); the slot keeps its old save\n"
                      "vorrendal: '" + stage + "' cannot be removed (Input/output error); it is left beside the slot, "
                      "and a later start removes it\n");
}

// A game folder whose listing fails is named as what it failed to do, once,
// with the reason, and the game ends before it plays blind: never taken for
// a folder without its archives.
TEST_F(ProgramTest, AGameFolderThatCannotBeListedIsNamedAndEndsTheStart) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  const std::string here = fs::current_path().string();
  // A folder whose names changed a moment ago is looked in name by name, not
  // listed: settled as an installed one is, with the run's stderr file made
  // first so that the run does not change it again.
  std::ofstream("said.txt").close();
  fs::last_write_time(here, fs::file_time_type::clock::now() - std::chrono::hours(1));
  std::string said;
  EXPECT_EQ(RunSaying(kFaults + "SHIM_FAIL_LISTING='" + here + "' VORRENDAL_HEADLESS=1", &said), 1);
  EXPECT_EQ(said, "vorrendal: cannot list the game folder '" + here +
                      "' (Input/output error); the game cannot find its files and ends\n");
}

// One archive the game cannot open, with no loose folder in its place, is
// named once, and none of its pictures one by one: the game plays on without
// them, and ends as it would.
TEST_F(ProgramTest, AnArchiveThatCannotBeOpenedIsNamedOnceAndNoneOfItsFiles) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  const std::string packed = Text("IMG.DXA");
  std::string otherKey = packed;  // recoded: the built-in key's coding undone, another's done
  auto* bytes = reinterpret_cast<std::uint8_t*>(otherKey.data());
  dxa::CodeBytes(bytes, otherKey.size(), 0, dxa::PrepareKey(kBuiltInArchiveKey));
  dxa::CodeBytes(bytes, otherKey.size(), 0, dxa::PrepareKey("anotherkey"));
  const struct {
    const char* what;
    std::string content;
    std::string fault;
  } cases[] = {
      {"cut", packed.substr(0, packed.size() / 2), "damaged header or tables, or another key"},
      {"empty", "", "0 bytes, shorter than its 24-byte header"},
      {"packed with another key", otherKey, "damaged header or tables, or another key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("IMG.DXA");
    std::ofstream("IMG.DXA", std::ios::binary) << c.content;
    std::string said;
    EXPECT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_FRAMES=200", &said), 0);
    EXPECT_EQ(said, "vorrendal: IMG.DXA: cannot be opened (" + c.fault + "); none of its files can be read\n");
  }
}

// Laying out the game folder beside a switch cut between its two renames
// (this build's or an older one's) makes no slot in its place, and the next
// start brings back the newer save; the older build's older save stays, named.
TEST_F(ProgramTest, MakedataBesideACutSwitchLeavesTheNewerSaveToComeBack) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  const std::string pid = std::to_string(EndedProcess());
  const std::string here = fs::current_path().string();
  const struct {
    std::string newer, older;
    std::string said;
  } cases[] = {
      {"save1.new." + pid, "save1.old." + pid, ""},
      {"save1.new", "save1.old",
       "vorrendal: '" + here + "/save/save1' is back from '" + here + "/save/save1.new', the save written last\n" +
           "vorrendal: '" + here + "/save/save1.old' holds a save an older build set aside, or a copy of yours; '" +
           here + "/save/save1' holds another, and it stays where it stands; to play it, move '" + here +
           "/save/save1' away and rename '" + here + "/save/save1.old' to '" + here + "/save/save1'; to drop it, remove "
           "it\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.newer);
    fs::remove_all("save/save1");
    WriteLoadableSlot("save/" + c.older, "older");
    WriteLoadableSlot("save/" + c.newer, "newer");
    const std::string makedata = "'" VORRENDAL_BINARY_DIR "/makedata' . >/dev/null 2>&1";
    ASSERT_EQ(std::system(makedata.c_str()), 0);
    EXPECT_FALSE(fs::exists("save/save1"));
    // The title's load menu reads the slots.
    std::ofstream("input.txt") << "190 DOWN\n192 Z\n";
    std::string said;
    ASSERT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_INPUT=input.txt VORRENDAL_FRAMES=220", &said), 0);
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(Text("save/save1/which.txt"), "newer");
    EXPECT_FALSE(fs::exists("save/" + c.newer));
    EXPECT_EQ(fs::exists("save/" + c.older), c.older == "save1.old");
    fs::remove_all("save/" + c.older);
  }
}

// With no mount sign (statx refused, no /proc, no handle call), a save a cut
// switch left beside a missing slot is tried by its rename and comes back,
// as with every sign: the whole save, a pair's new half (its old half
// removed), a set-aside save. It is loaded, and the save into it is made.
TEST_F(ProgramTest, WithNoMountSignASaveBesideAMissingSlotComesBackAndTakesTheNextSave) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  const std::string pid = std::to_string(EndedProcess());
  const std::string slot = fs::current_path().string() + "/save/save1";
  const struct {
    std::string back, older;  // the save to come back, and its pair's old half
    std::string said;
  } cases[] = {
      {"save1.whole." + pid, "", ""},
      {"save1.new." + pid, "save1.old." + pid, ""},
      {"save1.old." + pid, "",
       "vorrendal: '" + slot + "' is back from '" + slot + ".old." + pid + "', the save written last\n"},
  };
  std::ofstream("input.txt") << kLoadAndSaveSlotOne;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.back);
    for (const auto& e : fs::directory_iterator("save")) {
      if (e.path().filename().string().rfind("save1", 0) == 0) fs::remove_all(e.path());
    }
    if (!c.older.empty()) WriteLoadableSlot("save/" + c.older, "older");
    WriteLoadableSlot("save/" + c.back, "newer");
    const std::string before = Text("save/" + c.back + "/A00.kzd");
    std::string said;
    ASSERT_EQ(RunSaying(kFaults + "SHIM_NO_STATX=EPERM SHIM_NO_PROC=1 SHIM_NO_HANDLES=1 VORRENDAL_HEADLESS=1 "
                                  "VORRENDAL_SEED=1 VORRENDAL_INPUT=input.txt VORRENDAL_FRAMES=480",
                        &said),
              0);
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(Text("save/save1/which.txt"), "newer");
    EXPECT_NE(Text("save/save1/A00.kzd"), before);  // the play time went on
    EXPECT_FALSE(fs::exists("save/" + c.back));
    if (!c.older.empty()) {
      EXPECT_FALSE(fs::exists("save/" + c.older));
    }
  }
}

// A first start carries what a cut switch left beside the slots as it
// stands, and the start in the player's folder settles it as the game
// folder would: the newer save of a cut switch's pair comes up in slot 1,
// an older build's lone set-aside save in slot 2. A slot that holds only
// the player's files goes too, and each folder keeps its own mode. The game
// folder keeps everything.
TEST_F(ProgramTest, AFirstStartCarriesWhatACutSwitchLeftBesideTheSlots) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  const std::string pid = std::to_string(EndedProcess());
  fs::remove_all("save/save1");
  fs::remove_all("save/save2");
  WriteLoadableSlot("save/save1.new." + pid, "newer");
  WriteLoadableSlot("save/save1.old." + pid, "older");
  WriteLoadableSlot("save/save2.old", "old");
  fs::remove("save/save3/A00.kzd");
  std::ofstream("save/save3/notes.txt") << "mine";
  for (const std::string& dir : {"save/save1.new." + pid, std::string("save/save3")}) {
    ASSERT_EQ(::chmod(dir.c_str(), 0700), 0);
  }
  const auto game = FilesBelow("save");
  std::string said;
  ASSERT_EQ(FirstStartReadingTheSlots(&said), 0);
  const std::string user = fs::current_path().string() + "/xdg/vorrendal/save";
  EXPECT_EQ(said, "vorrendal: '" + user + "/save2' is back from '" + user + "/save2.old', the save written last\n");
  EXPECT_EQ(Text("xdg/vorrendal/save/save1/which.txt"), "newer");
  EXPECT_EQ(Text("xdg/vorrendal/save/save2/which.txt"), "old");
  EXPECT_EQ(Text("xdg/vorrendal/save/save3/notes.txt"), "mine");
  for (const char* slot : {"xdg/vorrendal/save/save1", "xdg/vorrendal/save/save3"}) {
    struct stat st;
    ASSERT_EQ(::stat(slot, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u) << slot;
  }
  std::vector<std::string> beside;
  for (const auto& e : fs::directory_iterator("xdg/vorrendal/save")) beside.push_back(e.path().filename().string());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"data", "lock", "save1", "save2", "save3"}));
  EXPECT_EQ(FilesBelow("save"), game);
}

// A save cut while its slot, which could not be moved, was being cleared:
// the first start carries the whole new save with the cut remains of the
// one before it, and the start in the player's folder puts the whole save
// in the slot's place, the remains removed, saying nothing. A file at such
// a name is no save.
TEST_F(ProgramTest, AFirstStartCarriesAWholeSaveInThePlaceOfItsSlotCutWhileCleared) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  const std::string whole = "save/save1.whole." + std::to_string(EndedProcess());
  WriteLoadableSlot(whole, "newer");
  fs::remove_all("save/save1");
  TempDir::Write("save/save1/C05.kzd", std::vector<unsigned char>(100, 5));  // what was left of the old save
  // A file at such a name is the player's, and no save: slot 2 goes as it stands.
  WriteLoadableSlot("save/save2", "two");
  TempDir::Write("save/save2.whole." + std::to_string(EndedProcess()), std::vector<unsigned char>(10, 1));
  const auto game = FilesBelow("save");
  std::string said;
  ASSERT_EQ(FirstStartReadingTheSlots(&said), 0);
  EXPECT_EQ(said, "");
  EXPECT_EQ(Text("xdg/vorrendal/save/save1/which.txt"), "newer");
  EXPECT_TRUE(FilesBelow("xdg/vorrendal/save/save1") == FilesBelow(whole));
  EXPECT_EQ(Text("xdg/vorrendal/save/save2/which.txt"), "two");
  std::vector<std::string> beside;
  for (const auto& e : fs::directory_iterator("xdg/vorrendal/save")) beside.push_back(e.path().filename().string());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"data", "lock", "save1", "save2"}));
  EXPECT_EQ(FilesBelow("save"), game);
}

// Two whole saves beside a slot, both cut while the slot was cleared for
// them: a start puts the newer in the slot's place, names the older once,
// and the load later in the same start brings up the newer.
TEST_F(ProgramTest, TwoWholeSavesBesideASlotBringUpTheNewest) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  const std::string here = fs::current_path().string();
  const std::string older = "save/save1.whole." + std::to_string(EndedProcess()), newer = older + "-1";
  WriteLoadableSlot("save/save1", "slot");
  WriteLoadableSlot(older, "older");
  WriteLoadableSlot(newer, "newer");
  const auto slotWritten = fs::last_write_time("save/save1/A00.kzd");
  fs::last_write_time(older + "/A00.kzd", slotWritten + std::chrono::seconds(1));
  fs::last_write_time(newer + "/A00.kzd", slotWritten + std::chrono::seconds(2));
  // The title's load menu reads the slots, and slot 1 is loaded.
  std::ofstream("input.txt") << "190 DOWN\n192 Z\n194 Z\n";
  std::string said;
  ASSERT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_INPUT=input.txt VORRENDAL_TRACE=trace.txt VORRENDAL_FRAMES=300",
                      &said),
            0);
  const std::string slot = "'" + here + "/save/save1'", kept = "'" + here + "/" + older + "'";
  EXPECT_EQ(said, "vorrendal: " + kept + " holds an older save whose slot was being cleared for it; " + slot +
                      " holds another, and it stays where it stands; to play it, move " + slot + " away and rename " +
                      kept + " to " + slot + "; to drop it, remove it\n");
  EXPECT_EQ(Text("save/save1/which.txt"), "newer");
  EXPECT_EQ(Text(older + "/which.txt"), "older");
  EXPECT_FALSE(fs::exists(newer));
  // The load read the slot: the town's first frame was drawn.
  EXPECT_NE(Text("trace.txt").find("\tLoadImageFile\t\"img/Town_BackGround"), std::string::npos);
}

// A whole save cut short (its header and first items file alone) beside
// slot 1, an empty one beside slot 2, one whose shown character the load
// refuses beside slot 3: each good slot stays in place, and one line each
// says what stays beside it.
TEST_F(ProgramTest, ACutOrEmptyWholeSaveBesideAGoodSlotLeavesItInPlace) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  const std::string here = fs::current_path().string();
  const std::string pid = std::to_string(EndedProcess());
  const std::string cut = "save/save1.whole." + pid, empty = "save/save2.whole." + pid;
  const std::string unshown = "save/save3.whole." + pid;
  WriteLoadableSlot("save/save1", "one");
  WriteLoadableSlot("save/save2", "two");
  // Whole but for the character its header shows (bytes 68-69), which the
  // load refuses: written after the slot, as a newer save would be.
  WriteLoadableSlot("save/save3", "three");
  WriteLoadableSlot(unshown, "unshown");
  {
    std::fstream header(unshown + "/A00.kzd", std::ios::in | std::ios::out | std::ios::binary);
    header.seekp(68);
    header.write("\x50\x00", 2);
  }
  fs::last_write_time(unshown + "/A00.kzd", fs::last_write_time("save/save3/A00.kzd") + std::chrono::seconds(1));
  fs::create_directory(cut);
  for (const char* name : {"A00.kzd", "B00.kzd"}) fs::copy_file(fs::path("save/save1") / name, fs::path(cut) / name);
  fs::create_directory(empty);
  std::ofstream("input.txt") << "190 DOWN\n192 Z\n";
  std::string said;
  ASSERT_EQ(RunSaying("VORRENDAL_HEADLESS=1 VORRENDAL_INPUT=input.txt VORRENDAL_FRAMES=220", &said), 0);
  auto line = [&](const std::string& whole, const std::string& slot, const char* missing) {
    return "vorrendal: '" + here + "/" + whole + "' holds a save whose slot was being cleared for it, but '" + here +
           "/" + whole + "/" + missing + "' is missing; '" + here + "/" + slot +
           "' holds another, and it stays where it stands; to drop it, remove it\n";
  };
  EXPECT_EQ(said, line(cut, "save/save1", "B01.kzd") + line(empty, "save/save2", "A00.kzd") + "vorrendal: '" + here +
                      "/" + unshown + "' holds a save whose slot was being cleared for it, but '" + here + "/" +
                      unshown + "/A00.kzd' is damaged: its shown character is 20480, not 0-39; '" + here +
                      "/save/save3' holds another, and it stays where it stands; to drop it, remove it\n");
  EXPECT_EQ(Text("save/save1/which.txt"), "one");
  EXPECT_EQ(Text("save/save2/which.txt"), "two");
  EXPECT_EQ(Text("save/save3/which.txt"), "three");
  EXPECT_EQ(FilesBelow(cut).size(), 2u);
  EXPECT_TRUE(fs::is_directory(empty));
}

// A save into a slot whose own save stands beside it, not in place, is
// refused with a notice that names no restart; back in the list, which looks
// at the slot again and puts that save back, the next try in the same run
// saves. The restore fails at each look up to the refused save: a first run
// counts those looks, a second fails that many and tries again.
TEST_F(ProgramTest, ASaveIntoASlotNotInPlaceIsRefusedAndTheNextTryInTheRunSaves) {
  ASSERT_TRUE(fs::exists("IMG.DXA"));
  const std::string here = fs::current_path().string();
  const pid_t ended = EndedProcess();
  ASSERT_GT(ended, 0);
  const std::string pid = std::to_string(ended);
  const std::string newer = "save/save2.new." + pid, older = "save/save2.old." + pid;
  WriteLoadableSlot("save/save1", "mine");
  // Slot 1 loaded, the record house, a save into slot 2 (frame 450); then
  // the notice closed (470) and the same save again (500).
  const std::string refused = "190 DOWN\n192 Z\n194 Z\n300 UP\n310 Z\n420 Z\n430 DOWN\n432 Z\n440 DOWN\n450 Z\n";
  const std::string again = "470 Z\n480 Z\n490 DOWN\n500 Z\n";
  auto run = [&](long failing, const std::string& input, int frames, std::string* said) {
    fs::remove_all("save/save2");
    for (const std::string& half : {newer, older}) fs::remove_all(half);
    WriteLoadableSlot(newer, "newer");
    WriteLoadableSlot(older, "older");
    fs::remove("renames.log");
    std::ofstream("input.txt") << input;
    return RunSaying(kFaults + "SHIM_FAIL_RENAMES=" + std::to_string(failing) + ":/" + newer +
                         " SHIM_RENAME_LOG=renames.log VORRENDAL_HEADLESS=1 VORRENDAL_SEED=1 "
                         "VORRENDAL_INPUT=input.txt VORRENDAL_TRACE=trace.txt VORRENDAL_FRAMES=" +
                         std::to_string(frames),
                     said);
  };
  std::string said;
  ASSERT_EQ(run(1000, refused, 460, &said), 0);
  std::ifstream log("renames.log");
  const long looks = std::count(std::istreambuf_iterator<char>(log), {}, '\n');
  ASSERT_GT(looks, 0) << said;

  ASSERT_EQ(run(looks, refused + again, 520, &said), 0);
  EXPECT_EQ(said, "vorrendal: '" + here + "/save/save2' is not in place: '" + here + "/" + newer +
                      "' cannot be moved to '" + here + "/save/save2' (Input/output error); '" + here + "/" + newer +
                      "' holds the last save and '" + here + "/" + older +
                      "' the one before it; keep both, as the last alone would be taken for a cut save and removed; "
                      "they stay where they stand, and the next look at the slot tries again\n"
                      "vorrendal: '" + here + "/save/save2' was not saved: its save stands beside it, not in place, "
                      "and the next look at the slot tries again to put it back\n");
  // The notices in the box after a save, by the frame each first shows.
  TraceByFrame();
  std::vector<std::string> notices;
  for (const auto& [frame, ops] : calls) {
    for (const std::string& op : ops) {
      if (op.rfind("DrawTextFormat 140,202,", 0) != 0) continue;
      if (notices.empty() || notices.back() != op) notices.push_back(op);
      EXPECT_EQ(op.find("再起動"), std::string::npos) << frame << ": " << op;
    }
  }
  EXPECT_EQ(notices, (std::vector<std::string>{"DrawTextFormat 140,202,16777215,\"現在このデータにはセーブできません\"",
                                               "DrawTextFormat 140,202,16777215,\"セーブが終了しました！\""}));
  // The save put back, then saved over: the player's file in it carried,
  // the party's header written, the save before it gone.
  std::vector<std::string> beside;
  for (const auto& e : fs::directory_iterator("save")) beside.push_back(e.path().filename().string());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"data", "lock", "save1", "save2", "save3"}));
  EXPECT_EQ(Text("save/save2/which.txt"), "newer");
  EXPECT_NE(Text("save/save2/A00.kzd"), Text("save/data/A00.kzd"));
}

}  // namespace
