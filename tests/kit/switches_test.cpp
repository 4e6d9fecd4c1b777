// The environment switches as read from an environment of the test's own,
// against a starting folder of its own.
#include "kit/switches.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/new_folders.h"
#include "kit/png.h"
#include "playerfile/player_file_test.h"

namespace {

namespace fs = std::filesystem;
using kit::switches::Read;
using kit::switches::Switches;
using namespace std::string_literals;

class SwitchesRead : public ::testing::Test {
 protected:
  SwitchesRead() : start_(fs::temp_directory_path() / ("vorrendal-switches-" + std::to_string(getpid()))) {
    fs::remove_all(start_);
    fs::create_directories(start_);
  }
  ~SwitchesRead() override { fs::remove_all(start_); }

  // The switches of the variables given ("NAME=value"), read from start_.
  Switches ReadOf(const std::vector<std::string>& variables) {
    std::vector<const char*> environment;
    for (const std::string& v : variables) environment.push_back(v.c_str());
    environment.push_back(nullptr);
    return Read(environment.data(), start_.string());
  }

  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(start_ / name, std::ios::binary) << bytes;
  }

  std::string At(const std::string& name) const { return (start_ / name).string(); }

  std::vector<std::string> NamesIn() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(start_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path start_;
};

using Lines = std::vector<std::string>;

// The way on of a trace refused where no regular file stands.
const std::string kLive = "; the trace grows as the run goes, so a regular file followed with tail -f shows it live";

TEST_F(SwitchesRead, HeadlessTakesZeroAndOneAndRefusesTheRest) {
  struct Case {
    const char* value;
    bool headless;
    bool refused;
  };
  for (const Case& c : {Case{"1", true, false}, Case{"0", false, false}, Case{"", false, false},
                        Case{"false", false, true}, Case{"yes", false, true}, Case{"2", false, true},
                        Case{"01", false, true}, Case{" 1", false, true}}) {
    SCOPED_TRACE(c.value);
    const Switches s = ReadOf({std::string("VORRENDAL_HEADLESS=") + c.value});
    EXPECT_EQ(s.headless, c.headless);
    EXPECT_EQ(s.errors, c.refused ? Lines{std::string("VORRENDAL_HEADLESS='") + c.value + "': not a switch (0 or 1)"}
                                  : Lines{});
  }
}

TEST_F(SwitchesRead, PathsAreTakenFromTheStartingFolderNotTheWorkingOne) {
  WriteFile("keys.txt", "3 Z\n");
  const Switches s = ReadOf({"VORRENDAL_TRACE=traces/run.txt", "VORRENDAL_DUMP=dumps", "VORRENDAL_INPUT=keys.txt",
                             "VORRENDAL_SAVE_DIR=player"});
  EXPECT_EQ(s.errors, Lines{});
  EXPECT_EQ(s.trace, At("traces/run.txt"));
  EXPECT_EQ(s.dumpDir, At("dumps"));
  EXPECT_EQ(s.saveDir, At("player"));
  ASSERT_EQ(s.script.size(), 1u);
  EXPECT_EQ(s.script[0].first, 3);
  // Absolute ones are kept as they are.
  const Switches absolute = ReadOf({"VORRENDAL_TRACE=" + At("t.txt"), "VORRENDAL_DUMP=/tmp"});
  EXPECT_EQ(absolute.trace, At("t.txt"));
  EXPECT_EQ(absolute.dumpDir, "/tmp");
}

TEST_F(SwitchesRead, ReadingMakesNoFolderAndNoTraceFile) {
  const Switches s = ReadOf({"VORRENDAL_TRACE=traces/deep/run.txt", "VORRENDAL_DUMP=dumps/deep",
                             "VORRENDAL_SAVE_DIR=player/deep", "VORRENDAL_FRAMES=abc"});
  EXPECT_EQ(s.errors.size(), 1u);
  EXPECT_TRUE(fs::is_empty(start_));
}

TEST_F(SwitchesRead, PathsThatCannotBeWrittenAreRefusedWithTheirReasons) {
  WriteFile("plain.txt", "a file\n");
  fs::create_directory(start_ / "folder");
  fs::create_symlink(start_ / "nowhere", start_ / "dangling");
  struct Case {
    std::string variable;
    std::string said;
  };
  const Case cases[] = {
      {"VORRENDAL_TRACE=folder", "VORRENDAL_TRACE='folder': cannot write it (Is a directory)"},
      {"VORRENDAL_TRACE=plain.txt/trace.txt", "VORRENDAL_TRACE='plain.txt/trace.txt': cannot write it (Not a directory)"},
      {"VORRENDAL_TRACE=plain.txt/a/trace.txt",
       "VORRENDAL_TRACE='plain.txt/a/trace.txt': cannot write it (Not a directory)"},
      {"VORRENDAL_DUMP=plain.txt", "VORRENDAL_DUMP='plain.txt': cannot make or write that folder (Not a directory)"},
      {"VORRENDAL_DUMP=plain.txt/dumps",
       "VORRENDAL_DUMP='plain.txt/dumps': cannot make or write that folder (Not a directory)"},
      {"VORRENDAL_DUMP=dangling",
       "VORRENDAL_DUMP='dangling': cannot make or write that folder (No such file or directory)"},
      {"VORRENDAL_SAVE_DIR=plain.txt",
       "VORRENDAL_SAVE_DIR='plain.txt': cannot make or write that folder (Not a directory)"},
      {"VORRENDAL_SAVE_DIR=plain.txt/player",
       "VORRENDAL_SAVE_DIR='plain.txt/player': cannot make or write that folder (Not a directory)"},
      // A FIFO would hold the start until something read it.
      // Asked where no regular file stands, as one would to watch it live,
      // the way to do so is said.
      {"VORRENDAL_TRACE=fifo", "VORRENDAL_TRACE='fifo': cannot write it (not a regular file)" + kLive},
      {"VORRENDAL_TRACE=/dev/null", "VORRENDAL_TRACE='/dev/null': cannot write it (not a regular file)" + kLive},
      {"VORRENDAL_TRACE=to-fifo",
       "VORRENDAL_TRACE='to-fifo': cannot write it (a link stands there, and the game writes through none)" + kLive},
  };
  ASSERT_EQ(mkfifo(At("fifo").c_str(), 0600), 0);
  fs::create_symlink("fifo", start_ / "to-fifo");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable);
    const Switches s = ReadOf({c.variable});
    EXPECT_EQ(s.errors, Lines{c.said});
    // Left unset, for a program that runs on without it.
    EXPECT_EQ(s.trace + s.dumpDir + s.saveDir, "");
  }
  // What can be written or made passes: a trace already there, the folder
  // itself, and new ones under it.
  WriteFile("trace.txt", "0\tInitPlatform\t\t0\n");
  for (const char* variable : {"VORRENDAL_TRACE=trace.txt", "VORRENDAL_TRACE=new/trace.txt", "VORRENDAL_DUMP=folder",
                               "VORRENDAL_DUMP=folder/new/deeper", "VORRENDAL_SAVE_DIR=folder/",
                               "VORRENDAL_SAVE_DIR=."}) {
    EXPECT_EQ(ReadOf({variable}).errors, Lines{}) << variable;
  }
}

// A trace file is emptied as it is opened, and a folder cannot be made where
// it is: the run is refused before either is made, whatever the names.
TEST_F(SwitchesRead, ATraceThatIsTheInputOrInAFoldersWayIsRefused) {
  WriteFile("keys.txt", "1 Z\n");
  fs::create_symlink("keys.txt", start_ / "link.txt");
  struct Case {
    std::vector<std::string> variables;
    Lines said;
  };
  const std::string noTrace = ": cannot write it (a file stands there that the game did not write as a trace)";
  const Case cases[] = {
      {{"VORRENDAL_INPUT=keys.txt", "VORRENDAL_TRACE=keys.txt"}, {"VORRENDAL_TRACE='keys.txt'" + noTrace}},
      {{"VORRENDAL_INPUT=link.txt", "VORRENDAL_TRACE=" + At("keys.txt")},
       {"VORRENDAL_TRACE='" + At("keys.txt") + "'" + noTrace}},
      {{"VORRENDAL_TRACE=x", "VORRENDAL_DUMP=x"},
       {"VORRENDAL_DUMP='x': its folders would stand where VORRENDAL_TRACE='x' makes a file"}},
      {{"VORRENDAL_TRACE=new/x", "VORRENDAL_DUMP=new/./x/frames"},
       {"VORRENDAL_DUMP='new/./x/frames': its folders would stand where VORRENDAL_TRACE='new/x' makes a file"}},
      {{"VORRENDAL_TRACE=player/save/data", "VORRENDAL_SAVE_DIR=player"},
       {"VORRENDAL_SAVE_DIR='player': its folders would stand where VORRENDAL_TRACE='player/save/data' makes a "
        "file"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variables.back());
    const Switches s = ReadOf(c.variables);
    EXPECT_EQ(s.errors, c.said);
  }
  // Beside each other, they pass.
  EXPECT_EQ(ReadOf({"VORRENDAL_TRACE=x/trace.txt", "VORRENDAL_DUMP=x", "VORRENDAL_SAVE_DIR=x",
                    "VORRENDAL_INPUT=keys.txt"})
                .errors,
            Lines{});
  EXPECT_EQ(NamesIn(), (std::vector<std::string>{"keys.txt", "link.txt"}));
}

// A frame as the dump writes it, of the screen's size, or of another size
// or with alpha.
void WriteFrame(const std::string& path, int w = kScreenWidth, int h = kScreenHeight, bool alpha = false) {
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h, 0x336699u);
  ASSERT_TRUE(WritePngFile(path.c_str(), pixels.data(), w, h, alpha));
}

// The bytes of a file, to tell that nothing changed.
std::string BytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The game may replace a file only where it can tell it wrote it as one: a
// trace file goes over a trace, by its first line, over an empty file,
// which holds nothing to lose, or where nothing stands, never at a link and
// never over a file with a second name. An archive, a save or the script
// would be lost, a link to nothing would make a file where it leads, and a
// link or a second name to a trace would have a trace elsewhere rewritten.
TEST_F(SwitchesRead, ATraceGoesOnlyWhereNothingStandsOrOverATraceTheGameWrote) {
  const std::string game = "0\tSetWindowTitle\t\"Vorrendal ver3.01\"\t0\n0\tChangeWindowMode\t1\t0\n";
  WriteFile("game.txt", game);
  WriteFile("kit.txt", "0\tInitPlatform\t\t0\n1\tClearScreen\t\t0\n");
  fs::create_symlink("game.txt", start_ / "linked.txt");
  fs::create_hard_link(start_ / "kit.txt", start_ / "second.txt");
  WriteFile("IMG.DXA", "DX\x04\0\x10\0\0\0archive bytes"s);
  WriteFile("A00.kzd", std::string(100, '\x01'));
  WriteFile("lock", "");
  WriteFile("keys.txt", "1 Z\n");
  WriteFile("tabbed.txt", "1\tZ\t\t\n");  // a script's line, tab-separated as a trace's
  WriteFile("cut.txt", "0\tSetWindowTitle\t\"Vorrendal\"\t0");
  WriteFile("nameless.txt", "0\t\t\t0\n");
  WriteFile("more.txt", "0\tSetWindowTitle\t\"a\"\t0\tx\n");
  WriteFrame(At("frame.png"));
  fs::create_symlink(start_ / "elsewhere.txt", start_ / "dangling");
  const std::vector<std::string> names = NamesIn();
  std::vector<std::string> bytes;
  for (const std::string& name : names) bytes.push_back(BytesOf(start_ / name));
  const std::string noTrace = "cannot write it (a file stands there that the game did not write as a trace)";
  struct Case {
    const char* name;
    std::string said;  // empty: it passes
  };
  const std::string link = "cannot write it (a link stands there, and the game writes through none)";
  const std::string second = "cannot write it (a file stands there that has a second name, which would change with it)";
  const Case cases[] = {
      {"game.txt", ""},
      {"lock", ""},
      {"new.txt", ""},
      {"linked.txt", link},
      {"kit.txt", second},
      {"second.txt", second},
      {"IMG.DXA", noTrace},
      {"A00.kzd", noTrace},
      {"keys.txt", noTrace},
      {"tabbed.txt", noTrace},
      {"cut.txt", noTrace},
      {"nameless.txt", noTrace},
      {"more.txt", noTrace},
      {"frame.png", noTrace},
      {"dangling", link},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Switches s = ReadOf({"VORRENDAL_TRACE="s + c.name});
    EXPECT_EQ(s.errors, c.said.empty() ? Lines{} : Lines{"VORRENDAL_TRACE='"s + c.name + "': " + c.said});
    EXPECT_EQ(s.trace, c.said.empty() ? At(c.name) : "");
  }
  EXPECT_EQ(NamesIn(), names);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(BytesOf(start_ / names[i]), bytes[i]) << names[i];
}

// A frame goes over a frame the dump wrote, a PNG of the screen's size, over
// an empty file or where nothing stands, never at a link nor over a file
// with a second name: of the names the run dumps under, by its list of
// frames and its last frame.
TEST_F(SwitchesRead, AFrameGoesOnlyWhereNothingStandsOrOverAFrameTheGameWrote) {
  const std::string noFrame = "(a file stands there that the game did not write as a frame)";
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;  // makes dumps/frame-000005.png
    std::string said;                           // empty: it passes
  };
  const Case cases[] = {
      {"the game's frame", [](const fs::path& p) { WriteFrame(p.string()); }, ""},
      {"a script", [](const fs::path& p) { std::ofstream(p) << "1 Z\n"; }, noFrame},
      {"a trace", [](const fs::path& p) { std::ofstream(p) << "0\tInitPlatform\t\t0\n"; }, noFrame},
      {"an empty file", [](const fs::path& p) { std::ofstream{p}; }, ""},
      {"a smaller picture", [](const fs::path& p) { WriteFrame(p.string(), 320, 240); }, noFrame},
      {"a picture with alpha", [](const fs::path& p) { WriteFrame(p.string(), kScreenWidth, kScreenHeight, true); },
       noFrame},
      {"a link to nothing", [](const fs::path& p) { fs::create_symlink("nowhere.png", p); },
       "(a link stands there, and the game writes through none)"},
      {"a link to the game's frame",
       [](const fs::path& p) {
         WriteFrame((p.parent_path().parent_path() / "mine.png").string());
         fs::create_symlink("../mine.png", p);
       },
       "(a link stands there, and the game writes through none)"},
      {"a second name of the game's frame",
       [](const fs::path& p) {
         WriteFrame((p.parent_path().parent_path() / "mine.png").string());
         fs::create_hard_link(p.parent_path().parent_path() / "mine.png", p);
       },
       "(a file stands there that has a second name, which would change with it)"},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "(not a regular file)"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "(Is a directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(At("dumps"));
    fs::create_directory(At("dumps"));
    c.make(At("dumps/frame-000005.png"));
    const Lines said =
        c.said.empty() ? Lines{} : Lines{"VORRENDAL_DUMP='dumps': cannot write 'dumps/frame-000005.png' " + c.said};
    const Switches s = ReadOf({"VORRENDAL_DUMP=dumps"});
    EXPECT_EQ(s.errors, said);
    EXPECT_EQ(s.dumpDir, c.said.empty() ? At("dumps") : "");
    // Listed, or before the last frame, alike.
    EXPECT_EQ(ReadOf({"VORRENDAL_DUMP=dumps", "VORRENDAL_DUMP_FRAMES=1,5-9", "VORRENDAL_FRAMES=5"}).errors, said);
    // Never dumped: a frame the list leaves out or after the last.
    EXPECT_EQ(ReadOf({"VORRENDAL_DUMP=dumps", "VORRENDAL_DUMP_FRAMES=1-4,6"}).errors, Lines{});
    EXPECT_EQ(ReadOf({"VORRENDAL_DUMP=dumps", "VORRENDAL_FRAMES=4"}).errors, Lines{});
  }
  // Names the dump never writes are not its own; of those it writes, the
  // first is named and the rest counted.
  fs::remove_all(At("dumps"));
  fs::create_directory(At("dumps"));
  for (const char* name : {"frame-5.png", "frame-0000005.png", "frame-000000.png", "frame-000005.PNG", "notes.txt"}) {
    std::ofstream(At("dumps/") + name) << "1 Z\n";
  }
  EXPECT_EQ(ReadOf({"VORRENDAL_DUMP=dumps"}).errors, Lines{});
  for (const char* name : {"frame-1000000.png", "frame-000012.png", "frame-000007.png"}) {
    std::ofstream(At("dumps/") + name) << "1 Z\n";
  }
  WriteFrame(At("dumps/frame-000003.png"));
  EXPECT_EQ(ReadOf({"VORRENDAL_DUMP=dumps"}).errors,
            Lines{"VORRENDAL_DUMP='dumps': cannot write 'dumps/frame-000007.png' " + noFrame + ", nor 2 more of its frames"});
}

// What cannot be read cannot be told for the game's: a trace that stands
// there, a dump folder that cannot be listed.
TEST_F(SwitchesRead, ARecordThatCannotBeToldForTheGamesIsRefused) {
  WriteFile("trace.txt", "0\tInitPlatform\t\t0\n");
  fs::create_directory(At("dumps"));
  player_file::test::FailRead(At("trace.txt"), EIO);
  player_file::test::FailListing(At("dumps"), EIO);
  EXPECT_EQ(ReadOf({"VORRENDAL_TRACE=trace.txt", "VORRENDAL_DUMP=dumps"}).errors,
            (Lines{"VORRENDAL_TRACE='trace.txt': cannot write it (what stands there cannot be read to tell whether the "
                   "game wrote it: Input/output error)",
                   "VORRENDAL_DUMP='dumps': cannot list that folder to tell which frames stand in it (Input/output "
                   "error)"}));
  player_file::test::FailRead(At("trace.txt"), 0);
  player_file::test::FailListing(At("dumps"), 0);
  EXPECT_EQ(ReadOf({"VORRENDAL_TRACE=trace.txt", "VORRENDAL_DUMP=dumps"}).errors, Lines{});
}

// The trace is written before the first frame: one of its name in the dump
// folder, made or not, would be written over by a picture.
TEST_F(SwitchesRead, ATraceWhereAFrameIsDumpedIsRefused) {
  fs::create_directory(At("dumps"));
  for (const auto& [dump, trace] : {std::pair{"dumps", "dumps/frame-000005.png"}, std::pair{"new/.", "new/frame-000005.png"},
                                    std::pair{"dumps", "new/../dumps/frame-000005.png"}}) {
    SCOPED_TRACE(trace);
    EXPECT_EQ(ReadOf({"VORRENDAL_TRACE="s + trace, "VORRENDAL_DUMP="s + dump}).errors,
              Lines{"VORRENDAL_DUMP='"s + dump + "': a frame of it would be written where VORRENDAL_TRACE='" + trace +
                    "' makes a file"});
    // A frame the run does not dump.
    EXPECT_EQ(ReadOf({"VORRENDAL_TRACE="s + trace, "VORRENDAL_DUMP="s + dump, "VORRENDAL_DUMP_FRAMES=1-4"}).errors,
              Lines{});
  }
  EXPECT_EQ(NamesIn(), std::vector<std::string>{"dumps"});
  EXPECT_TRUE(fs::is_empty(At("dumps")));
}

// What the game makes in a folder of its own before the game makes that
// folder (the player's save/, which the first start fills) is named.
TEST_F(SwitchesRead, TheRecordPlacesBelowAFolderAreNamed) {
  const std::string save = At("player/save");
  const Switches below = ReadOf({"VORRENDAL_TRACE=player/save/trace.txt", "VORRENDAL_DUMP=player/./save/frames"});
  EXPECT_EQ(kit::switches::RecordPlacesBelow(below, save, "why"),
            (Lines{"VORRENDAL_TRACE='player/save/trace.txt': why", "VORRENDAL_DUMP='player/./save/frames': why"}));
  const Switches at = ReadOf({"VORRENDAL_DUMP=player/save"});
  EXPECT_EQ(kit::switches::RecordPlacesBelow(at, save, "why"), Lines{"VORRENDAL_DUMP='player/save': why"});
  const Switches beside = ReadOf({"VORRENDAL_TRACE=player/trace.txt", "VORRENDAL_DUMP=player/saves"});
  EXPECT_EQ(kit::switches::RecordPlacesBelow(beside, save, "why"), Lines{});
  EXPECT_EQ(kit::switches::RecordPlacesBelow(ReadOf({}), save, "why"), Lines{});
  EXPECT_TRUE(fs::is_empty(start_));
}

TEST_F(SwitchesRead, AVariableOfNoUseIsNamedWithTheNearestTheGameReads) {
  const Switches s = ReadOf({"VORRENDAL_FRAME=5", "VORRENDAL_IMPUT=keys.txt", "VORRENDAL_SEEDS=3",
                             "VORRENDAL_COLOUR=red", "VORRENDAL_EMPTY=",
                             // The tests' and the build scripts' own.
                             "VORRENDAL_UPDATE_GOLDEN=1", "VORRENDAL_WHOLE_GAME_FROM=3", "VORRENDAL_WHOLE_GAME_TO=4",
                             "VORRENDAL_WHOLE_GAME_SAVE=x", "VORRENDAL_WHOLE_GAME_KEEP=1", "VORRENDAL_KIT_CHILD=1",
                             "VORRENDAL_TARGETS=vorrendal", "VORRENDAL_ARCHIVE_KEY=key", "OTHER_FRAME=1"});
  const std::string tail = ": the game reads no such variable and goes on without it";
  EXPECT_EQ(s.unknown, (Lines{"VORRENDAL_FRAME='5'" + tail + "; did you mean VORRENDAL_FRAMES?",
                              "VORRENDAL_IMPUT='keys.txt'" + tail + "; did you mean VORRENDAL_INPUT?",
                              "VORRENDAL_SEEDS='3'" + tail + "; did you mean VORRENDAL_SEED?",
                              "VORRENDAL_COLOUR='red'" + tail}));
  EXPECT_EQ(s.errors, Lines{});
  EXPECT_EQ(s.frameLimit, -1);
}

// A name is offered only for a misspelling of it; a misspelt or small-letter
// first word is named too, since a run without its switch (a headless one
// without VORRENDAL_FRAMES never ends) would otherwise go on in silence.
TEST_F(SwitchesRead, OnlyANearNameIsOfferedAndAMisspeltFirstWordIsNamedToo) {
  struct Case {
    const char* name;
    const char* offered;  // empty: none
  };
  const Case cases[] = {
      {"VORRENDAL_FULLSCREEN", ""},
      {"VORRENDAL_WINDOW", ""},
      {"VORRENDAL_FPS", ""},
      {"VORRENDAL_DEBUG", ""},
      {"VORRENDAL_VERBOSE", ""},
      {"VORRENDAL_SCALE", ""},
      {"VORRENDAL_THREADS", ""},
      {"VORRENDAL_KEY", ""},
      {"VORRENDAL_", ""},
      {"VORRENDAL_HEADLES", "VORRENDAL_HEADLESS"},
      {"VORRENDAL_HEDLESS", "VORRENDAL_HEADLESS"},
      {"VORRENDAL_DUMPS", "VORRENDAL_DUMP"},
      {"VORRENDAL_DUMP_FRAME", "VORRENDAL_DUMP_FRAMES"},
      {"VORRENDAL_DUMPFRAMES", "VORRENDAL_DUMP_FRAMES"},
      {"VORRENDAL_TRACES", "VORRENDAL_TRACE"},
      {"VORRENDAL_SAVEDIR", "VORRENDAL_SAVE_DIR"},
      {"VORRENDAL_RENDER_THREAD", "VORRENDAL_RENDER_THREADS"},
      {"VORRENDAL_DECODETHREADS", "VORRENDAL_DECODE_THREADS"},
      {"VORRENDAL_ARCHIVEKEY", "VORRENDAL_ARCHIVE_KEY"},
      {"VORENDAL_FRAMES", "VORRENDAL_FRAMES"},
      {"VORRANDAL_FRAMES", "VORRENDAL_FRAMES"},
      {"VORRENDALL_INPUT", "VORRENDAL_INPUT"},
      {"VORRANDAL_FULLSCREEN", ""},
      {"vorrendal_frames", "VORRENDAL_FRAMES"},
      {"Vorrendal_Headless", "VORRENDAL_HEADLESS"},
      {"VORRENDAL_frames", "VORRENDAL_FRAMES"},
      {"vorrendal_update_golden", ""},
      // The game's word without its underscore.
      {"VORRENDALSEED", "VORRENDAL_SEED"},
      {"vorrendalframes", "VORRENDAL_FRAMES"},
      {"VORRENDALDUMP_FRAMES", "VORRENDAL_DUMP_FRAMES"},
      {"VORRENDALCOLOUR", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Switches s = ReadOf({std::string(c.name) + "=1"});
    const std::string offered = *c.offered ? std::string("; did you mean ") + c.offered + "?" : "";
    EXPECT_EQ(s.unknown,
              Lines{std::string(c.name) + "='1': the game reads no such variable and goes on without it" + offered});
    EXPECT_EQ(s.errors, Lines{});
  }
  // Names of no likeness to the game's are others' business.
  for (const char* other : {"OTHER_FRAMES=1", "VENDOR_FRAMES=1", "VORTEX=1", "PATH=/bin"}) {
    EXPECT_EQ(ReadOf({other}).unknown, Lines{}) << other;
  }
}

TEST_F(SwitchesRead, TheFirstOfANameCountsAsForGetenv) {
  const Switches s = ReadOf({"VORRENDAL_FRAMES=7", "VORRENDAL_FRAMES=abc"});
  EXPECT_EQ(s.frameLimit, 7);
  EXPECT_EQ(s.errors, Lines{});
}

TEST_F(SwitchesRead, AnInputFileThatBeginsWithAByteOrderMarkIsRead) {
  WriteFile("marked.txt", "\xEF\xBB\xBF" "181 X\n183-184 Z PAD1\n");
  const Switches s = ReadOf({"VORRENDAL_INPUT=marked.txt"});
  EXPECT_EQ(s.errors, Lines{});
  ASSERT_EQ(s.script.size(), 2u);
  EXPECT_EQ(s.script[0].first, 181);
  EXPECT_EQ(s.script[0].last, 181);
  EXPECT_EQ(s.script[0].scanCodes, std::vector<int>{45});
  EXPECT_EQ(s.script[1].first, 183);
  EXPECT_EQ(s.script[1].last, 184);
  // Only at the start: elsewhere it is no part of a frame range, and shown.
  WriteFile("twice.txt", "1 X\n\xEF\xBB\xBF" "2 X\n");
  EXPECT_EQ(ReadOf({"VORRENDAL_INPUT=twice.txt"}).errors,
            Lines{"VORRENDAL_INPUT='twice.txt':2: bad frame range '\\ufeff2' (FIRST or FIRST-LAST, frames from 1)"});
}

TEST_F(SwitchesRead, AWrongInputFileIsNamedForItsFirstFiveFaultyLinesAndACount) {
  // Eight faulty lines among good ones; the second has two faults, both named.
  WriteFile("wrong.txt", "1 Z\n# Title\nsome words\n2 ZZ QQ\n\nmore words\n3 X\nx\ny\nz\nw\nv\n");
  const std::string range = "' (FIRST or FIRST-LAST, frames from 1)";
  const Switches s = ReadOf({"VORRENDAL_INPUT=wrong.txt"});
  EXPECT_EQ(s.errors, (Lines{"VORRENDAL_INPUT='wrong.txt':3: bad frame range 'some" + range,
                             "VORRENDAL_INPUT='wrong.txt':4: unknown key 'ZZ'",
                             "VORRENDAL_INPUT='wrong.txt':4: unknown key 'QQ'",
                             "VORRENDAL_INPUT='wrong.txt':6: bad frame range 'more" + range,
                             "VORRENDAL_INPUT='wrong.txt':8: bad frame range 'x" + range,
                             "VORRENDAL_INPUT='wrong.txt':9: bad frame range 'y" + range,
                             "VORRENDAL_INPUT='wrong.txt': 3 more lines that cannot be read"}));
  // Five faulty lines are all named, with no count.
  WriteFile("five.txt", "a\nb\nc\nd\ne\n");
  EXPECT_EQ(ReadOf({"VORRENDAL_INPUT=five.txt"}).errors.size(), 5u);
}

// Frames and no key are a line cut short or its keys gone to the next line:
// refused with the line's number, a comment or a space after them too.
TEST_F(SwitchesRead, AnInputLineOfFramesAndNoKeyIsRefused) {
  WriteFile("bare.txt", "1 Z\n10\n11-12 # waits\n\n  13\t\r\n14 X\n15-16");
  const Switches s = ReadOf({"VORRENDAL_INPUT=bare.txt"});
  const std::string keys = " (a line holds one or more)";
  EXPECT_EQ(s.errors, (Lines{"VORRENDAL_INPUT='bare.txt':2: no key after the frames '10'" + keys,
                             "VORRENDAL_INPUT='bare.txt':3: no key after the frames '11-12'" + keys,
                             "VORRENDAL_INPUT='bare.txt':5: no key after the frames '13'" + keys,
                             "VORRENDAL_INPUT='bare.txt':7: no key after the frames '15-16'" + keys}));
  EXPECT_EQ(s.script.size(), 2u);
}

// A frame range written with spaces is one fault, said as what it is, not
// keys named '-' and '20'; a line whose first words make no range keeps
// its faults.
TEST_F(SwitchesRead, AnInputRangeWrittenWithSpacesIsOneLine) {
  const std::string spaces = "VORRENDAL_INPUT='spaced.txt':1: a frame range takes no spaces: '10-20', not ";
  const struct {
    const char* line;
    Lines said;
  } cases[] = {
      {"10 - 20 Z", {spaces + "'10 - 20'"}},
      {"10 -20 Z", {spaces + "'10 -20'"}},
      {"10- 20 Z", {spaces + "'10- 20'"}},
      {"10 -\t20 ZZ", {spaces + "'10 -\\t20'", "VORRENDAL_INPUT='spaced.txt':1: unknown key 'ZZ'"}},
      {"10 - 20",
       {spaces + "'10 - 20'",
        "VORRENDAL_INPUT='spaced.txt':1: no key after the frames '10-20' (a line holds one or more)"}},
      {"10 - Z", {"VORRENDAL_INPUT='spaced.txt':1: unknown key '-'"}},
      {"20 - 10 Z",
       {"VORRENDAL_INPUT='spaced.txt':1: unknown key '-'", "VORRENDAL_INPUT='spaced.txt':1: unknown key '10'"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    WriteFile("spaced.txt", std::string(c.line) + "\n");
    const Switches s = ReadOf({"VORRENDAL_INPUT=spaced.txt"});
    EXPECT_EQ(s.errors, c.said);
    EXPECT_EQ(s.script.size(), 0u);
  }
}

// A line ends at a line feed, a carriage return or the two together: a
// script of each is read line by line, its lines numbered alike.
TEST_F(SwitchesRead, AnInputFileOfEveryLineEndIsRead) {
  for (const std::string end : {"\n", "\r", "\r\n"}) {
    SCOPED_TRACE(::testing::PrintToString(end));
    WriteFile("ends.txt", "1 Z" + end + "2-3 X" + end + end + "# a comment" + end + "4 ZZ" + end + "5 Z");
    const Switches s = ReadOf({"VORRENDAL_INPUT=ends.txt"});
    EXPECT_EQ(s.errors, Lines{"VORRENDAL_INPUT='ends.txt':5: unknown key 'ZZ'"});
    WriteFile("ends.txt", "1 Z" + end + "2-3 X" + end + end + "# a comment" + end + "6 Z" + end);
    const Switches good = ReadOf({"VORRENDAL_INPUT=ends.txt"});
    EXPECT_EQ(good.errors, Lines{});
    // Each line as its frames and keys.
    std::vector<std::string> held;
    for (const kit::switches::InputLine& l : good.script) {
      held.push_back(std::to_string(l.first) + "-" + std::to_string(l.last) + ":" +
                     ::testing::PrintToString(l.scanCodes));
    }
    EXPECT_EQ(held, (Lines{"1-1:{ 44 }", "2-3:{ 45 }", "6-6:{ 44 }"}));
  }
}

// The frames a run that ended early never reached, named in one line, in
// order, each once; nothing where it reached them or dumps every frame.
TEST_F(SwitchesRead, TheFramesToDumpARunNeverReachedAreNamedInOneLine) {
  const struct {
    const char* frames;
    long long last;
    std::string said;
  } cases[] = {
      {"3,7-9", 5, "VORRENDAL_DUMP_FRAMES='3,7-9': the run ended at frame 5, before frames 7-9, which are not dumped"},
      {"190", 100, "VORRENDAL_DUMP_FRAMES='190': the run ended at frame 100, before frame 190, which is not dumped"},
      {"1,60,100-120", 110,
       "VORRENDAL_DUMP_FRAMES='1,60,100-120': the run ended at frame 110, before frames 111-120, which are not "
       "dumped"},
      {"30,10-12,11-20,21,40", 9,
       "VORRENDAL_DUMP_FRAMES='30,10-12,11-20,21,40': the run ended at frame 9, before frames 10-21,30,40, which are "
       "not dumped"},
      {"1,60,100-120", 120, ""},
      {"5", 5, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    const Switches s = ReadOf({"VORRENDAL_DUMP=dumps", "VORRENDAL_DUMP_FRAMES="s + c.frames});
    ASSERT_EQ(s.errors, Lines{});
    EXPECT_EQ(kit::switches::FramesNotReached(s, c.last), c.said);
  }
  EXPECT_EQ(kit::switches::FramesNotReached(ReadOf({"VORRENDAL_DUMP=dumps"}), 5), "");
}

TEST_F(SwitchesRead, WhatAnInputFileAndAValueSayIsQuotedAndCut) {
  WriteFile("escapes.txt", "1 Z \x1b]0;owned\x07 \x1b[2J\n\x1b[31m Z\n3 Z\0Z\n4 Z\xE2\x80\x8B RIGHT\n"s);
  WriteFile("long.txt", "1 " + std::string(1 << 20, 'Z') + "\n" + std::string(1 << 20, '7') + "\n");
  WriteFile("words.txt", "1" + std::string(1 << 20, '\0') + "\n5" + std::string(2000, ' ') + "x y Z z w v\n");
  WriteFile("\x1b[31mred.txt", "1 Q\n");
  const std::string range = "' (FIRST or FIRST-LAST, frames from 1)";
  EXPECT_EQ(ReadOf({"VORRENDAL_INPUT=escapes.txt"}).errors,
            (Lines{"VORRENDAL_INPUT='escapes.txt':1: unknown key '\\x1b]0;owned\\x07'",
                   "VORRENDAL_INPUT='escapes.txt':1: unknown key '\\x1b[2J'",
                   "VORRENDAL_INPUT='escapes.txt':2: bad frame range '\\x1b[31m" + range,
                   "VORRENDAL_INPUT='escapes.txt':3: unknown key 'Z\\x00Z'",
                   "VORRENDAL_INPUT='escapes.txt':4: unknown key 'Z\\u200b'"}));
  const std::string cut = "...(1048416 bytes cut)...";
  EXPECT_EQ(ReadOf({"VORRENDAL_INPUT=long.txt"}).errors,
            (Lines{"VORRENDAL_INPUT='long.txt':1: unknown key '" + std::string(107, 'Z') + cut + std::string(53, 'Z') + "'",
                   "VORRENDAL_INPUT='long.txt':2: bad frame range '" + std::string(107, '7') + cut +
                       std::string(53, '7') + range}));
  // A line of many unknown keys names three and counts the rest.
  std::string nuls[2];
  for (int n = 0; n < 26 + 13; ++n) nuls[n / 26] += "\\x00";
  EXPECT_EQ(ReadOf({"VORRENDAL_INPUT=words.txt"}).errors,
            (Lines{"VORRENDAL_INPUT='words.txt':1: bad frame range '1" + nuls[0] + "...(1048537 bytes cut)..." + nuls[1] +
                       range,
                   "VORRENDAL_INPUT='words.txt':2: unknown key 'x'", "VORRENDAL_INPUT='words.txt':2: unknown key 'y'",
                   "VORRENDAL_INPUT='words.txt':2: unknown key 'z'", "VORRENDAL_INPUT='words.txt':2: 2 more unknown keys"}));
  EXPECT_EQ(ReadOf({"VORRENDAL_INPUT=\x1b[31mred.txt"}).errors,
            Lines{"VORRENDAL_INPUT='\\x1b[31mred.txt':1: unknown key 'Q'"});
  EXPECT_EQ(ReadOf({"VORRENDAL_FRAMES=5 "}).errors,
            Lines{"VORRENDAL_FRAMES='5 ': not a number of frames (a whole number from 1)"});
  EXPECT_EQ(ReadOf({"VORRENDAL_FRAMES=\x1b[2J\xC2\x9B" "2J"}).errors,
            Lines{"VORRENDAL_FRAMES='\\x1b[2J\\u009b2J': not a number of frames (a whole number from 1)"});
  const Lines unknown = ReadOf({"VORRENDAL_COLOUR\x1b[0m=\x07"}).unknown;
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].substr(0, 42), "VORRENDAL_COLOUR\\x1b[0m='\\x07': the game r");
}

TEST_F(SwitchesRead, AnInputFileAboveSixteenMegabytesIsRefusedUnread) {
  for (const std::uintmax_t size : {std::uintmax_t{200} << 20, (std::uintmax_t{16} << 20) + 1}) {
    WriteFile("huge.txt", "1 Z\n");
    fs::resize_file(At("huge.txt"), size);
    EXPECT_EQ(ReadOf({"VORRENDAL_INPUT=huge.txt"}).errors,
              Lines{"VORRENDAL_INPUT='huge.txt': cannot read it (" + std::to_string(size) +
                    " bytes, more than the 16777216 an input file may have)"});
  }
}

TEST_F(SwitchesRead, OtherNamesOfTheReturnAndEscapeKeysAreAnswered) {
  WriteFile("keys.txt", "1 ENTER\n2 ESC\n3 Enter\n");
  EXPECT_EQ(ReadOf({"VORRENDAL_INPUT=keys.txt"}).errors,
            (Lines{"VORRENDAL_INPUT='keys.txt':1: unknown key 'ENTER'; did you mean RETURN?",
                   "VORRENDAL_INPUT='keys.txt':2: unknown key 'ESC'; did you mean ESCAPE?",
                   "VORRENDAL_INPUT='keys.txt':3: unknown key 'Enter'"}));
}

TEST_F(SwitchesRead, ThreadCountsAreReadOnceWithTheRest) {
  const Switches s = ReadOf({"VORRENDAL_RENDER_THREADS=3", "VORRENDAL_DECODE_THREADS=0"});
  EXPECT_EQ(s.renderThreads, 3);
  EXPECT_EQ(s.decodeThreads, 0);
  const Switches unset = ReadOf({"VORRENDAL_RENDER_THREADS="});
  EXPECT_EQ(unset.renderThreads, -1);
  EXPECT_EQ(unset.decodeThreads, -1);
  const Switches most = ReadOf({"VORRENDAL_RENDER_THREADS=64", "VORRENDAL_DECODE_THREADS=8"});
  EXPECT_EQ(most.errors, Lines{});
  EXPECT_EQ(most.renderThreads, 64);
  EXPECT_EQ(most.decodeThreads, 8);
}

// More threads than a count takes are refused as any number out of its
// range is, not cut down in silence.
TEST_F(SwitchesRead, ThreadCountsAboveTheirMostAreRefused) {
  struct Case {
    const char* variable;
    const char* said;
  };
  const Case cases[] = {
      {"VORRENDAL_RENDER_THREADS=65", "VORRENDAL_RENDER_THREADS='65': not a number of threads (a whole number from 0 to 64)"},
      {"VORRENDAL_RENDER_THREADS=4000000000",
       "VORRENDAL_RENDER_THREADS='4000000000': not a number of threads (a whole number from 0 to 64)"},
      {"VORRENDAL_DECODE_THREADS=9", "VORRENDAL_DECODE_THREADS='9': not a number of threads (a whole number from 0 to 8)"},
      {"VORRENDAL_DECODE_THREADS=99999999999999999999",
       "VORRENDAL_DECODE_THREADS='99999999999999999999': not a number of threads (a whole number from 0 to 8)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable);
    const Switches s = ReadOf({c.variable});
    EXPECT_EQ(s.errors, Lines{c.said});
    EXPECT_EQ(s.renderThreads, -1);
    EXPECT_EQ(s.decodeThreads, -1);
  }
}

// A list of frames to dump with no folder to dump them in would play a run
// that dumps nothing.
TEST_F(SwitchesRead, FramesToDumpWithoutAFolderAreRefused) {
  EXPECT_EQ(ReadOf({"VORRENDAL_DUMP_FRAMES=1,60"}).errors,
            Lines{"VORRENDAL_DUMP_FRAMES='1,60': no frames are written without VORRENDAL_DUMP, the folder for them"});
  EXPECT_EQ(ReadOf({"VORRENDAL_DUMP_FRAMES=1,60", "VORRENDAL_DUMP="}).errors.size(), 1u);
  // With the folder it is read; a folder refused is named alone.
  EXPECT_EQ(ReadOf({"VORRENDAL_DUMP_FRAMES=1,60", "VORRENDAL_DUMP=dumps"}).errors, Lines{});
  WriteFile("plain.txt", "a file\n");
  EXPECT_EQ(ReadOf({"VORRENDAL_DUMP_FRAMES=1,60", "VORRENDAL_DUMP=plain.txt"}).errors,
            Lines{"VORRENDAL_DUMP='plain.txt': cannot make or write that folder (Not a directory)"});
}

// The one way the game and its tools make their folders (the player's, the
// trace's, the dump's, the assets'): each missing one made no wider than
// 0755 whatever the umask lets through, and what stands in the way named in
// the one line all of them say.
TEST_F(SwitchesRead, FoldersAreMadeOneWayWithTheEntryInTheWayNamed) {
  WriteFile("plain.txt", "a file\n");
  fs::create_directory(start_ / "folder");
  fs::create_directory_symlink(start_ / "folder", start_ / "linked");
  fs::create_symlink(start_ / "nowhere", start_ / "dangling");
  const struct {
    std::string dir;
    std::string said;
  } cases[] = {
      {At("made/deep"), ""},
      {At("folder"), ""},
      {At("linked/deep"), ""},
      {At("plain.txt/deep"), "'" + At("plain.txt") + "' is no folder"},
      {At("dangling/deep"), "'" + At("dangling") + "' cannot be made (No such file or directory)"},
      // Where access(2) lets root through /proc, the entry tried is refused.
      {"/proc/vorrendal/deep", ::geteuid() == 0 ? "'/proc' cannot be written (it takes no new entries)"
                                                : "'/proc' cannot be written (Permission denied)"},
  };
  const mode_t umask = ::umask(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir);
    EXPECT_EQ(kit::MakeFolders(c.dir), c.said);
  }
  // The dump's and the trace's folders of a run as well.
  Switches s;
  s.dumpDir = At("dumps/run");
  s.trace = At("traces/run.txt");
  EXPECT_EQ(kit::switches::MakeRecordPlaces(s), Lines{});
  ::umask(umask);
  for (const char* made : {"made", "made/deep", "linked/deep", "dumps", "dumps/run", "traces"}) {
    struct stat st;
    ASSERT_EQ(::stat(At(made).c_str(), &st), 0) << made;
    EXPECT_EQ(st.st_mode & 07777, 0755u) << made;
  }
  // What stands in the way of a run's, after its read, named with the
  // variable.
  WriteFile("late", "a file\n");
  s.traceGiven = "late/run.txt";
  s.trace = At(s.traceGiven);
  s.dumpGiven = "late/dumps";
  s.dumpDir = At(s.dumpGiven);
  EXPECT_EQ(kit::switches::MakeRecordPlaces(s),
            (Lines{"VORRENDAL_TRACE='late/run.txt': cannot make its folder: '" + At("late") + "' is no folder",
                   "VORRENDAL_DUMP='late/dumps': cannot make that folder: '" + At("late") + "' is no folder"}));
}

TEST_F(SwitchesRead, TheArchiveKeyIsReadWithTheRest) {
  EXPECT_EQ(ReadOf({"VORRENDAL_ARCHIVE_KEY=other"}).archiveKey, "other");
  EXPECT_EQ(ReadOf({"VORRENDAL_ARCHIVE_KEY="}).archiveKey, "");
  EXPECT_EQ(ReadOf({}).archiveKey, "");
  EXPECT_EQ(ReadOf({"VORRENDAL_ARCHIVE_KEY=first", "VORRENDAL_ARCHIVE_KEY=second"}).archiveKey, "first");
}

}  // namespace
