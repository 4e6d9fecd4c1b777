// Where the game runs from and where it keeps the player's saves.
#include "shell/folders.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../file_size_limit.h"
#include "../other_program.h"
#include "playerfile/player_file_test.h"
#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/savedata.h"
#include "savedata/savedata_test.h"
#include "temp_dir.h"

namespace folders_test {

namespace fs = std::filesystem;

void Touch(const fs::path& file, const std::string& text = "") {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// An A00 whose shown character is `chara` (0xFFFF: the empty slot).
void WriteSlotHeader(const fs::path& slot, int chara, char fill = 0) {
  std::string bytes(80, fill);
  bytes[savedata::kShownCharaOffset] = static_cast<char>(chara >> 8);
  bytes[savedata::kShownCharaOffset + 1] = static_cast<char>(chara & 0xFF);
  Touch(slot / "A00.kzd", bytes);
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A game folder and a player's folder past its first start, with a setting
// of its own: a start copies nothing, and clears what earlier ones left.
struct PastTheFirstStart {
  PastTheFirstStart() {
    Touch(game / "setting", "setting bytes");
    Touch(user / "setting", "mine");
    fs::create_directories(user / "save/data");
  }
  // What stands in the player's folder, by name.
  std::vector<std::string> Left() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(user)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
};

// Fills the player's folder and returns what it said on stderr, then, when
// it fails, "refused: " and the reason it gives its caller; a throw fails
// the test instead of ending the test program with stderr captured.
std::string FillSaying(const fs::path& game, const fs::path& user, bool* filled) {
  testing::internal::CaptureStderr();
  *filled = false;
  std::string why;
  try {
    *filled = folders::FillUserFolder(game.string(), user.string(), &why);
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  const std::string said = testing::internal::GetCapturedStderr();
  return *filled ? said : said + "refused: " + why + "\n";
}

// Fills the player's folder where nothing can fail.
bool Fill(const fs::path& game, const fs::path& user) {
  std::string why;
  const bool filled = folders::FillUserFolder(game.string(), user.string(), &why);
  EXPECT_EQ(why, "");
  return filled;
}

TEST(GameFolderSearch, WorkingFolderThenBesideTheExecutable) {
  TempDir dir;
  const fs::path root = fs::canonical(dir.path());
  Touch(root / "build/game/IMG.DXA");
  Touch(root / "prefix/share/vorrendal/IMG.DXA");
  fs::create_directories(root / "dev/img");
  fs::create_directories(root / "nowhere");
  fs::create_directories(root / "broken/IMG.DXA");  // no archive, but damage, not absence
  const std::string buildExe = (root / "build/vorrendal").string();
  const std::string installedExe = (root / "prefix/bin/vorrendal").string();
  const struct {
    fs::path working;
    std::string exe;
    std::string found;
  } cases[] = {
      {root / "dev", buildExe, (root / "dev").string()},  // loose pictures count
      {root / "broken", buildExe, (root / "broken").string()},
      {root / "nowhere", buildExe, (root / "build/game").string()},
      {root / "nowhere", installedExe, (root / "prefix/share/vorrendal").string()},
      {root / "nowhere", (root / "nowhere/vorrendal").string(), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(folders::FindGameFolder(c.working.string(), c.exe), c.found)
        << c.working << " " << c.exe;
  }
}

TEST(PlayersFolder, OverrideThenXdgThenHome) {
  TempDir dir;
  const std::string here = fs::current_path().string();
  EXPECT_EQ(folders::UserFolder("mine", "/xdg", "/home/p"), here + "/mine");
  EXPECT_EQ(folders::UserFolder(".", "/xdg", "/home/p"), here);
  EXPECT_EQ(folders::UserFolder("mine/../other/", "/xdg", "/home/p"), here + "/other");
  EXPECT_EQ(folders::UserFolder("", "/xdg", "/home/p"), "/xdg/vorrendal");
  EXPECT_EQ(folders::UserFolder(nullptr, "relative", "/home/p"), "/home/p/.local/share/vorrendal");
  EXPECT_EQ(folders::UserFolder(nullptr, nullptr, "/home/p"), "/home/p/.local/share/vorrendal");
  EXPECT_EQ(folders::UserFolder(nullptr, nullptr, nullptr), "");
}

// The player's folder is made with its save folder, the old saves carried
// into it (tests/savedata/old_saves_test.cpp), and the game folder's setting
// copied once: later starts never copy over what the player has now.
TEST(PlayersFolder, FirstStartCopiesTheGameFoldersSavesAndSettingOnce) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  WriteSlotHeader(game / "save/save1", 3, 'a');
  Touch(game / "setting", "setting bytes");

  ASSERT_TRUE(Fill(game, user));
  EXPECT_EQ(Read(user / "save/save1/A00.kzd"), Read(game / "save/save1/A00.kzd"));
  EXPECT_TRUE(fs::is_directory(user / "save/data"));
  EXPECT_EQ(Read(user / "setting"), "setting bytes");
  EXPECT_EQ(folders::SettingFile(user.string()), (user / "setting").string());

  Touch(user / "setting", "changed");
  fs::remove_all(user / "save/data");
  ASSERT_TRUE(Fill(game, user));
  EXPECT_TRUE(fs::is_directory(user / "save/data"));
  EXPECT_EQ(Read(user / "setting"), "changed");
}

TEST(PlayersFolder, WithoutASettingOfItsOwnTheGameFoldersIsRead) {
  TempDir dir;
  const std::string game = (dir.path() / "game").string();
  ASSERT_TRUE(Fill(game, dir.path() / "user"));
  EXPECT_EQ(folders::SettingFile((dir.path() / "user").string()), "setting");
  // A folder that cannot be made fails the fill, and what is in the way is named.
  Touch(dir.path() / "file");
  bool filled = true;
  EXPECT_EQ(FillSaying(game, dir.path() / "file/user", &filled),
            "refused: '" + (dir.path() / "file").string() + "' is no folder\n");
  EXPECT_FALSE(filled);
}

// One entry in the way in the player's folder is named with what is wrong
// with it, and nothing of it is changed.
TEST(PlayersFolder, AnEntryInTheWayInThePlayersFolderIsNamed) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  WriteSlotHeader(game / "save/save1", 3, 'a');
  const std::string u = user.string();
  const struct {
    const char* kind;
    void (*make)(const fs::path& user);
    std::string said;
  } cases[] = {
      {"player's folder a file", [](const fs::path& p) { Touch(p, "mine"); }, "'" + u + "' is no folder"},
      {"save a file", [](const fs::path& p) { Touch(p / "save", "mine"); }, "'" + u + "/save' is no folder"},
      {"data a file",
       [](const fs::path& p) {
         WriteSlotHeader(p / "save/save2", 4, 'b');
         Touch(p / "save/data", "mine");
       },
       "'" + u + "/save/data' is no folder"},
      {"save a link loop",
       [](const fs::path& p) {
         fs::create_directories(p);
         fs::create_symlink(p / "save", p / "save");
       },
       "'" + u + "/save' cannot be looked at (Too many levels of symbolic links)"},
      // Refused before the first start's lock and copy are made beside it.
      {"save a link to nothing",
       [](const fs::path& p) {
         fs::create_directories(p);
         fs::create_symlink(p / "elsewhere", p / "save");
       },
       "'" + u + "/save' cannot be made (No such file or directory)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(user);
    c.make(user);
    const auto before = fs::symlink_status(user / "save").type();
    const std::vector<std::string> names = PathsBelow(dir.path());
    bool filled = true;
    EXPECT_EQ(FillSaying(game, user, &filled), "refused: " + c.said + "\n");
    EXPECT_FALSE(filled);
    EXPECT_EQ(fs::symlink_status(user / "save").type(), before);
    EXPECT_EQ(PathsBelow(dir.path()), names);
  }
}

// What the check before anything is made (SaveFolderFault) finds in the
// player's folder: a link to nothing where the folder, its save/ or its
// save/data/ goes is named as the making names it, and so is anything else
// than a folder there; the folder is as it was. A link to a folder is a
// folder.
TEST(PlayersFolder, ALinkToNothingWhereASaveFolderGoesIsFoundBeforeAnythingIsMade) {
  TempDir dir;
  const fs::path user = dir.path() / "user";
  const std::string u = user.string();
  Touch(dir.path() / "plain.txt", "a file");
  fs::create_directories(dir.path() / "elsewhere");
  const struct {
    const char* kind;
    void (*make)(const fs::path& user);
    std::string fault;
  } cases[] = {
      {"the folder a link to nothing", [](const fs::path& p) { fs::create_symlink("nowhere", p); },
       "'" + u + "' cannot be made (No such file or directory)"},
      {"save a link to nothing",
       [](const fs::path& p) {
         fs::create_directories(p);
         fs::create_symlink("nowhere", p / "save");
       },
       "'" + u + "/save' cannot be made (No such file or directory)"},
      {"save a link into a missing folder",
       [](const fs::path& p) {
         fs::create_directories(p);
         fs::create_symlink("gone/nowhere", p / "save");
       },
       "'" + u + "/save' cannot be made (No such file or directory)"},
      {"save a link to a file",
       [](const fs::path& p) {
         fs::create_directories(p);
         fs::create_symlink("../plain.txt", p / "save");
       },
       "'" + u + "/save' is no folder"},
      {"data a link to nothing",
       [](const fs::path& p) {
         fs::create_directories(p / "save");
         fs::create_symlink("nowhere", p / "save/data");
       },
       "'" + u + "/save/data' cannot be made (No such file or directory)"},
      {"save a link to a folder",
       [](const fs::path& p) {
         fs::create_directories(p);
         fs::create_symlink("../elsewhere", p / "save");
       },
       ""},
      {"nothing yet", [](const fs::path&) {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(user);
    c.make(user);
    const std::vector<std::string> names = PathsBelow(dir.path());
    EXPECT_EQ(folders::SaveFolderFault(u), c.fault);
    EXPECT_EQ(PathsBelow(dir.path()), names);
  }
}

// Whatever stands in the player's setting's place is the setting: one that
// cannot be read is named by its reader and never written over nor traded
// for the game folder's, and a link is never followed to make a copy.
TEST(PlayersFolder, ASettingThatStandsThereIsNeverWrittenOverNorTradedForTheGameFolders) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  Touch(game / "setting", "setting bytes");
  const fs::path outside = dir.path() / "elsewhere";
  fs::create_directories(outside);
  const struct {
    const char* kind;
    void (*make)(const fs::path& setting, const fs::path& outside);
    bool read;  // SettingFile keeps the player's
  } cases[] = {
      {"fifo", [](const fs::path& s, const fs::path&) { ASSERT_EQ(::mkfifo(s.c_str(), 0600), 0); }, true},
      {"link loop", [](const fs::path& s, const fs::path&) { fs::create_symlink(s, s); }, true},
      {"folder", [](const fs::path& s, const fs::path&) { fs::create_directories(s); }, true},
      // A link to nothing is no setting: the game folder's is read, and no
      // copy is made through the link.
      {"dangling link", [](const fs::path& s, const fs::path& o) { fs::create_symlink(o / "setting", s); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const fs::path setting = user / "setting";
    fs::remove_all(user);
    fs::create_directories(user);
    c.make(setting, outside);
    const fs::file_type before = fs::symlink_status(setting).type();
    ASSERT_TRUE(Fill(game, user));
    EXPECT_EQ(fs::symlink_status(setting).type(), before);
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside / "setting")));
    EXPECT_EQ(folders::SettingFile(user.string()), c.read ? setting.string() : "setting");
    fs::remove_all(setting);
  }
}

// The player's copy of the setting is whole or not there at all: a cut copy
// would stand for good, and every later start would name it damaged.
TEST(PlayersFolder, TheSettingsCopyIsWholeOrNotMadeAndWhyIsSaid) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  const std::string bytes(1 << 15, 's');
  Touch(game / "setting", bytes);
  fs::create_directories(user / "save/data");  // not the first start: only the setting is copied
  const auto staged = [&] {
    for (const auto& entry : fs::directory_iterator(user)) {
      if (entry.path().filename() != "setting" && entry.path().filename().string().rfind("setting", 0) == 0) {
        return true;
      }
    }
    return false;
  };

  // A file size limit just under the setting cuts its write short, as a full
  // disk does. The stderr captured under it names the player's folder
  // twice, however deep it lies, and stays far below the setting's size.
  bool filled = false;
  std::string said;
  {
    FileSizeLimit limit(bytes.size() - 1);
    ASSERT_TRUE(limit.Held());
    said = FillSaying(game, user, &filled);
  }
  EXPECT_TRUE(filled);
  EXPECT_FALSE(fs::exists(fs::symlink_status(user / "setting")));
  EXPECT_FALSE(staged());
  const std::string copy = (user / "setting").string();
  const std::string temp = copy + ".new." + std::to_string(getpid());
  EXPECT_EQ(said, "vorrendal: '" + copy + "' is not made: '" + temp +
                      "' cannot be written (File too large); the game folder's is read\n");
  EXPECT_EQ(folders::SettingFile(user.string()), "setting");

  // Whichever step fails, the copy is whole or absent, and only a copy that
  // is there goes without a word.
  for (long n = 1;; ++n) {
    SCOPED_TRACE(n);
    fs::remove(user / "setting");
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(n);
    const std::string told = FillSaying(game, user, &filled);
    savedata::test::FailAtOperation(0);
    EXPECT_TRUE(filled);
    if (fs::exists(user / "setting")) {
      EXPECT_EQ(Read(user / "setting"), bytes);
    } else {
      EXPECT_NE(told.find(" is not made: "), std::string::npos);
    }
    if (savedata::test::Operations() < n) {
      EXPECT_EQ(told, "");
      EXPECT_FALSE(staged());
      break;
    }
    for (const auto& entry : fs::directory_iterator(user)) {
      if (entry.path().filename().string().rfind("setting.", 0) == 0) fs::remove(entry.path());
    }
  }
}

// A file system without hard links (FAT, some network ones) still gets the
// copy, renamed into place without replacing anything; without either, one
// line says why and the game folder's is read.
TEST(PlayersFolder, WithoutHardLinksTheSettingsCopyIsRenamedIntoItsPlace) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  Touch(game / "setting", "setting bytes");
  fs::create_directories(user / "save/data");
  const std::string copy = (user / "setting").string(), temp = copy + ".new." + std::to_string(getpid());
  struct Restore {
    ~Restore() {
      savedata::test::ForbidLinks(false);
      savedata::test::ForbidNoReplaceRename(false);
    }
  } restore;
  savedata::test::ForbidLinks(true);
  bool filled = false;
  EXPECT_EQ(FillSaying(game, user, &filled), "");
  EXPECT_TRUE(filled);
  EXPECT_EQ(Read(copy), "setting bytes");
  EXPECT_FALSE(fs::exists(temp));

  fs::remove(copy);
  savedata::test::ForbidNoReplaceRename(true);
  EXPECT_EQ(FillSaying(game, user, &filled), "vorrendal: '" + copy + "' is not made: '" + temp +
                                                 "' cannot be linked (Operation not permitted) nor renamed "
                                                 "(Invalid argument) into its place; the game folder's is read\n");
  EXPECT_TRUE(filled);
  EXPECT_FALSE(fs::exists(fs::symlink_status(copy)));
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_EQ(folders::SettingFile(user.string()), "setting");

  // The rename never replaces what another start put there meanwhile, a
  // link to nothing included.
  savedata::test::ForbidNoReplaceRename(false);
  Touch(temp, "mine");
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link);
    fs::remove(copy);
    if (link) {
      fs::create_symlink(dir.path() / "nowhere", copy);
    } else {
      Touch(copy, "theirs");
    }
    errno = 0;
    EXPECT_FALSE(savedata::io::RenameNew(temp, copy));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Read(temp), "mine");
    if (link) {
      EXPECT_EQ(fs::read_symlink(copy), dir.path() / "nowhere");
    } else {
      EXPECT_EQ(Read(copy), "theirs");
    }
  }
}

// A copy of the setting under the name of a start that has ended (killed,
// or its removal failed) is removed by a later start; one of a start still
// running is its copy under way, and a name this build never makes is the
// player's.
TEST(PlayersFolder, ASettingsCopyLeftByAnEndedStartIsRemoved) {
  const PastTheFirstStart past;
  const fs::path &game = past.game, &user = past.user;
  const auto ended = [] {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return std::to_string(child);
  };
  const pid_t running = fork();
  ASSERT_GE(running, 0);
  if (running == 0) {
    pause();
    _exit(0);
  }
  const std::string gone = ended(), goneToo = ended(), prefix = (user / "setting.new.").string();
  Touch(prefix + gone, "cut");
  Touch(prefix + std::to_string(running), "under way");
  fs::create_directories(prefix + goneToo);  // no copy is a folder
  for (const std::string& players : {"0" + gone, gone + "-1", gone + "x", std::string()}) {
    Touch(prefix + players, "p");
  }
  Touch((user / "setting.old.").string() + gone, "p");
  // One that cannot be removed is named, and the next start tries again.
  savedata::test::ResetOperations();
  savedata::test::FailAtOperation(1);
  bool filled = false;
  const std::string failed = FillSaying(game, user, &filled);
  savedata::test::FailAtOperation(0);
  EXPECT_EQ(failed, "vorrendal: '" + prefix + gone +
                        "' cannot be removed (Input/output error); an earlier start left it, and the next one "
                        "tries again\n");
  EXPECT_EQ(Read(prefix + gone), "cut");
  const std::string said = FillSaying(game, user, &filled);
  kill(running, SIGKILL);
  waitpid(running, nullptr, 0);
  EXPECT_EQ(said, "");
  EXPECT_TRUE(filled);
  EXPECT_EQ(Read(user / "setting"), "mine");
  std::vector<std::string> kept = {"save",
                                   "setting",
                                   "setting.new.",
                                   "setting.new.0" + gone,
                                   "setting.new." + gone + "-1",
                                   "setting.new." + gone + "x",
                                   "setting.new." + goneToo,
                                   "setting.new." + std::to_string(running),
                                   "setting.old." + gone};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(past.Left(), kept);
}

// A player's folder whose listing fails keeps what earlier starts left,
// said in one line with the reason; the start goes on, and a later one
// with a whole listing removes them.
TEST(PlayersFolder, AFailedListingOfThePlayersFolderIsSaidOnceAndKeepsTheLeftovers) {
  const PastTheFirstStart past;
  const fs::path &game = past.game, &user = past.user;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  const std::string leftover = "setting.new." + std::to_string(child);
  Touch(user / leftover, "cut");
  struct Restore {
    ~Restore() { player_file::test::FailListing("", 0); }
  } restore;
  player_file::test::FailListing(user.string(), EIO);
  bool filled = false;
  EXPECT_EQ(FillSaying(game, user, &filled),
            "vorrendal: '" + user.string() + "' cannot be listed (Input/output error); copies of 'setting' that "
            "earlier starts left stay, and the next start tries again\n");
  EXPECT_TRUE(filled);
  EXPECT_EQ(past.Left(), (std::vector<std::string>{"save", "setting", leftover}));
  player_file::test::FailListing("", 0);
  EXPECT_EQ(FillSaying(game, user, &filled), "");
  EXPECT_EQ(past.Left(), (std::vector<std::string>{"save", "setting"}));
}

// A copy whose number went to another program since it was left is no copy
// under way: it goes as a dead start's does.
TEST(PlayersFolder, ASettingsCopyWhoseNumberWentToAnotherProgramIsRemoved) {
  const PastTheFirstStart past;
  OtherProgram other;
  ASSERT_GT(other.pid(), 0);
  Touch((past.user / "setting.new.").string() + std::to_string(other.pid()), "cut");
  bool filled = false;
  EXPECT_EQ(FillSaying(past.game, past.user, &filled), "");
  EXPECT_TRUE(filled);
  EXPECT_EQ(past.Left(), (std::vector<std::string>{"save", "setting"}));
}

}  // namespace folders_test
