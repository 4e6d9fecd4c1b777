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

#include "../fifo_watch.h"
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

TEST(PlayersFolder, FirstStartCopiesTheGameFoldersSavesOnce) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  WriteSlotHeader(game / "save/save1", 3, 'a');
  Touch(game / "save/save1/C03.kzd", "chara");
  WriteSlotHeader(game / "save/save2", savedata::kEmptySlotMark);
  Touch(game / "setting", "setting bytes");
  // A start that died half way left its staging folder.
  Touch(user / "save.first/save3/A00.kzd", "torn");

  ASSERT_TRUE(Fill(game, user));
  EXPECT_EQ(Read(user / "save/save1/A00.kzd"), Read(game / "save/save1/A00.kzd"));
  EXPECT_EQ(Read(user / "save/save1/C03.kzd"), "chara");
  EXPECT_FALSE(fs::exists(user / "save/save2"));  // an empty slot is no save
  EXPECT_FALSE(fs::exists(user / "save/save3"));
  EXPECT_FALSE(fs::exists(user / "save.first"));
  EXPECT_TRUE(fs::is_directory(user / "save/data"));
  EXPECT_TRUE(fs::exists(game / "save/save1/A00.kzd"));  // the old copy stays
  EXPECT_EQ(Read(user / "setting"), "setting bytes");
  EXPECT_EQ(folders::SettingFile(user.string()), (user / "setting").string());

  // Later starts never copy over what the player has now.
  Touch(user / "setting", "changed");
  WriteSlotHeader(game / "save/save2", 5);
  fs::remove(user / "save/save1/C03.kzd");
  ASSERT_TRUE(Fill(game, user));
  EXPECT_FALSE(fs::exists(user / "save/save2"));
  EXPECT_FALSE(fs::exists(user / "save/save1/C03.kzd"));
  EXPECT_EQ(Read(user / "setting"), "changed");
}

TEST(PlayersFolder, TheFirstStartsCopyIsOnTheDiskBeforeItTakesTheSavesPlace) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  WriteSlotHeader(game / "save/save1", 3, 'a');
  WriteSlotHeader(game / "save/save3", 4, 'b');
  Touch(game / "save/save3/notes/map.txt", "mine");
  const std::string first = (user / "save.first").string();
  // A sync of the staging folder, after both slots, that fails leaves no
  // "save" folder: the next start copies anew.
  savedata::test::FailSync("dir " + first);
  bool filled = true;
  EXPECT_EQ(FillSaying(game, user, &filled), "refused: the old saves cannot be copied to '" + user.string() +
                                                 "/save': '" + first + "' cannot be synced (Input/output error)\n");
  EXPECT_FALSE(filled);
  savedata::test::FailSync("");
  EXPECT_FALSE(fs::exists(user / "save"));

  savedata::test::ResetSyncs();
  ASSERT_TRUE(Fill(game, user));
  // Each folder of a slot once it is filled, then the folder renamed whole,
  // then its parent.
  EXPECT_EQ(savedata::test::Syncs(),
            (std::vector<std::string>{"dir " + first + "/save1", "dir " + first + "/save3/notes",
                                      "dir " + first + "/save3", "dir " + first, "dir " + user.string()}));
  EXPECT_EQ(Read(user / "save/save3/A00.kzd"), Read(game / "save/save3/A00.kzd"));
}

TEST(PlayersFolder, AFirstStartThatWaitedForTheCopyUsesTheFolderItFindsFilled) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  WriteSlotHeader(game / "save/save1", 3, 'a');
  fs::create_directories(user);
  // This test stands for a first start that is copying: it holds the lock.
  const int copying = savedata::io::WaitForLock((user / "lock").string());
  ASSERT_GE(copying, 0);
  const pid_t second = fork();
  ASSERT_GE(second, 0);
  if (second == 0) {
    close(copying);  // the lock stays with the first start alone
    _exit(Fill(game, user) ? 0 : 1);
  }
  // The second start waits while the first one's copy takes the saves' place.
  usleep(200 * 1000);
  int status = 0;
  EXPECT_EQ(waitpid(second, &status, WNOHANG), 0);
  EXPECT_FALSE(fs::exists(user / "save"));
  WriteSlotHeader(user / "save/save2", 4, 'b');
  const std::string mine = Read(user / "save/save2/A00.kzd");
  fs::create_directories(user / "save/data");
  savedata::io::Unlock(copying);
  // A start that never ends fails the test instead of holding it.
  int waited = 0;
  while (waitpid(second, &status, WNOHANG) == 0 && waited++ < 1000) usleep(10 * 1000);
  if (waited > 1000) {
    kill(second, SIGKILL);
    waitpid(second, &status, 0);
    FAIL() << "the second start never ended";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Nothing of its own copy went in.
  EXPECT_FALSE(fs::exists(user / "save/save1"));
  EXPECT_FALSE(fs::exists(user / "save.first"));
  EXPECT_EQ(Read(user / "save/save2/A00.kzd"), mine);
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

// Whichever step of the first start's copy fails, stderr says which and why,
// and the saves are in place or not there at all. A sync that fails once
// they are in place says just that: the copy is used.
TEST(PlayersFolder, EveryStepOfTheFirstStartsCopyThatFailsIsNamedWithItsReason) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  WriteSlotHeader(game / "save/save1", 3, 'a');
  const std::string u = user.string(), first = u + "/save.first", copied = Read(game / "save/save1/A00.kzd");
  const std::string refused = "refused: the old saves cannot be copied to '" + u + "/save': '";
  const std::string eio = " (Input/output error)\n";
  const std::string left = "vorrendal: '" + (game / "save/save1").string() +
                           "' stays in the game folder, not copied to '" + u + "/save': '" +
                           (game / "save/save1/A00.kzd").string() + "' cannot be copied into '" + first +
                           "/save1' (Input/output error); each start tries again while '" + u +
                           "/save/save1' is empty\n";
  const struct {
    std::vector<long> fail;
    bool leftover;  // a staging folder of a start that died
    bool filled;
    bool carried;  // the slot is in the player's folder
    std::string said;
  } cases[] = {
      {{1}, true, false, false, refused + first + "' cannot be cleared" + eio},
      {{1}, false, false, false, refused + first + "' cannot be made" + eio},
      {{2}, false, false, false, refused + first + "/data' cannot be made" + eio},
      {{3}, false, false, false, refused + first + "/save1' cannot be made" + eio},
      // The carry: the slot stays in the game folder, and the copy goes on.
      {{4}, false, true, false, left},
      {{4, 5}, false, false, false, left + refused + first + "/save1' cannot be cleared" + eio},
      {{5}, false, false, false, refused + first + "/save1' cannot be synced" + eio},
      {{6}, false, false, false,
       refused + first + "/save1' cannot be given the mode and times of '" + (game / "save/save1").string() + "'" + eio},
      {{7}, false, false, false, refused + first + "' cannot be synced" + eio},
      {{8}, false, false, false, refused + first + "' cannot be renamed to '" + u + "/save'" + eio},
      {{9}, false, true, true,
       "vorrendal: the old saves are copied to '" + u + "/save', but not yet synced: '" + u + "' cannot be synced" +
           eio},
      {{10}, false, true, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fail.back());
    fs::remove_all(user);
    if (c.leftover) Touch(user / "save.first/save3/A00.kzd", "torn");
    savedata::test::ResetOperations();
    savedata::test::FailAtOperations(c.fail);
    bool filled = !c.filled;
    EXPECT_EQ(FillSaying(game, user, &filled), c.said);
    savedata::test::FailAtOperation(0);
    EXPECT_EQ(filled, c.filled);
    if (c.filled) {
      EXPECT_EQ(fs::exists(user / "save/save1"), c.carried);
      // A slot left behind is noted, for a later start to carry.
      EXPECT_EQ(fs::exists(user / "save/save1.left"), !c.carried);
      if (c.carried) {
        EXPECT_EQ(Read(user / "save/save1/A00.kzd"), copied);
      }
      EXPECT_TRUE(fs::is_directory(user / "save/data"));
    } else {
      EXPECT_FALSE(fs::exists(fs::symlink_status(user / "save")));
    }
    EXPECT_EQ(Read(game / "save/save1/A00.kzd"), copied);
  }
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
      {"save a link to nothing",
       [](const fs::path& p) {
         fs::create_directories(p);
         fs::create_symlink(p / "elsewhere", p / "save");
       },
       "the old saves cannot be copied to '" + u + "/save': '" + u + "/save.first' cannot be renamed to '" + u +
           "/save' (Not a directory)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(user);
    c.make(user);
    const auto before = fs::symlink_status(user / "save").type();
    bool filled = true;
    EXPECT_EQ(FillSaying(game, user, &filled), "refused: " + c.said + "\n");
    EXPECT_FALSE(filled);
    EXPECT_EQ(fs::symlink_status(user / "save").type(), before);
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
  const std::string bytes(4096, 's');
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

  // A file size limit cuts the write short, as a full disk does.
  bool filled = false;
  std::string said;
  {
    FileSizeLimit limit(1000);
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

// Everything below a folder, one line each, sorted: the entry's kind, its
// permission bits and a file's bytes or a link's target. Links are never
// followed, loops included.
void AddEntries(const fs::path& root, const fs::path& dir, std::vector<std::string>* lines) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    const fs::path& path = entry.path();
    const fs::file_status st = fs::symlink_status(path);
    std::string line = path.lexically_relative(root).string() + " " +
                       std::to_string(static_cast<int>(st.permissions()) & 07777) + " ";
    if (fs::is_symlink(st)) {
      line += "link to " + fs::read_symlink(path).string();
    } else if (fs::is_directory(st)) {
      line += "folder";
      AddEntries(root, path, lines);
    } else if (fs::is_fifo(st)) {
      line += "fifo";
    } else {
      line += Read(path);
    }
    lines->push_back(line);
  }
}

std::string Entries(const fs::path& root) {
  std::vector<std::string> lines;
  AddEntries(root, root, &lines);
  std::sort(lines.begin(), lines.end());
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// An old slot goes whole, as a save carries a slot: a file of any size,
// the player's folders at any depth with their mode, links as links, a
// FIFO as it stands (never waited on; the menus name it, as they would in
// the game folder), with hard links or, where the file system makes none,
// as copies.
TEST(PlayersFolder, AnOldSlotIsCarriedWholeWithEverythingThePlayerKeepsInIt) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user", old = game / "save/save2";
  WriteSlotHeader(old, 4, 'b');
  Touch(old / "C04.kzd", std::string(100 * 1024, 'c'));  // far past any save file
  Touch(old / "notes/deep/map.txt", "mine");
  fs::permissions(old / "notes/deep", fs::perms(0700));
  fs::create_symlink("C04.kzd", old / "chara.link");
  fs::create_symlink("loop", old / "loop");
  ASSERT_EQ(::mkfifo((old / "pipe").c_str(), 0600), 0);
  const std::string whole = Entries(old);
  EXPECT_NE(whole.find(" " + std::string(100 * 1024, 'c') + "\n"), std::string::npos);
  EXPECT_NE(whole.find("notes/deep/map.txt "), std::string::npos);
  EXPECT_NE(whole.find("notes/deep 448 folder\n"), std::string::npos);  // 0700
  FifoWatch watch((old / "pipe").string());
  struct Restore {
    ~Restore() { savedata::test::ForbidLinks(false); }
  } restore;
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "hard links" : "no hard links");
    fs::remove_all(user);
    savedata::test::ForbidLinks(!links);
    if (!links) fs::remove(old / "pipe");  // no copy of a FIFO can be made
    const std::string before = Entries(old);
    bool filled = false;
    EXPECT_EQ(FillSaying(game, user, &filled), "");
    EXPECT_TRUE(filled);
    EXPECT_EQ(Entries(user / "save/save2"), before);
    EXPECT_EQ(Entries(old), before);
  }
  EXPECT_EQ(watch.Waits(), 0) << "the first start waited on the FIFO";
}

// An old slot that cannot be carried whole is not copied at all: a copy
// without an entry of it would pass for the save. One line names the slot
// with the reason, the game folder keeps it, and the other slots are
// copied.
TEST(PlayersFolder, AnOldSlotThatCannotBeCarriedWholeStaysInTheGameFolder) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  const std::string first = (user / "save.first").string();
  WriteSlotHeader(game / "save/save1", 3, 'a');
  Touch(game / "save/save1/C03.kzd", "chara");
  WriteSlotHeader(game / "save/save2", 4, 'b');
  Touch(game / "save/save2/C04.kzd", "chara");
  WriteSlotHeader(game / "save/save3", 5, 'c');
  Touch(game / "save/save3/notes/map.txt", "mine");
  const fs::path c03 = game / "save/save1/C03.kzd", notes = game / "save/save3/notes";
  // Across file systems, where each file is read for its copy.
  struct Restore {
    ~Restore() {
      savedata::test::ForbidLinks(false);
      player_file::test::FailOpen("", 0);
      player_file::test::FailListing("", 0);
    }
  } restore;
  savedata::test::ForbidLinks(true);
  player_file::test::FailOpen(c03.string(), EACCES);
  player_file::test::FailListing(notes.string(), EIO);
  const std::string before = Entries(game);
  bool filled = false;
  const std::string said = FillSaying(game, user, &filled);
  ASSERT_TRUE(filled);
  const std::string kept = "' stays in the game folder, not copied to '" + (user / "save").string() + "': '";
  const std::string again = "; each start tries again while '" + (user / "save").string() + "/save";
  EXPECT_EQ(said, "vorrendal: '" + (game / "save/save1").string() + kept + c03.string() + "' cannot be copied into '" +
                      first + "/save1' (cannot be read: Permission denied)" + again + "1' is empty\n" +
                      "vorrendal: '" + (game / "save/save3").string() + kept + notes.string() +
                      "' cannot be listed (Input/output error)" + again + "3' is empty\n");
  EXPECT_FALSE(fs::exists(user / "save/save1"));
  EXPECT_FALSE(fs::exists(user / "save/save3"));
  EXPECT_TRUE(fs::exists(user / "save/save1.left"));
  EXPECT_FALSE(fs::exists(user / "save/save2.left"));
  EXPECT_TRUE(fs::exists(user / "save/save3.left"));
  EXPECT_EQ(Entries(user / "save/save2"), Entries(game / "save/save2"));
  EXPECT_EQ(Entries(game), before);
}

// An A00 too short to hold the empty mark is no slot never saved: the slot
// is copied as it stands, and the menus name the damage as they would have
// in the game folder.
TEST(PlayersFolder, AnOldSlotWithACutHeaderIsCopiedAsItStands) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  Touch(game / "save/save2/A00.kzd", std::string(40, 'h'));
  Touch(game / "save/save2/C01.kzd", "chara");
  Touch(game / "save/save3/A00.kzd", "");
  ASSERT_TRUE(Fill(game, user));
  EXPECT_EQ(Read(user / "save/save2/A00.kzd"), std::string(40, 'h'));
  EXPECT_EQ(Read(user / "save/save2/C01.kzd"), "chara");
  EXPECT_TRUE(fs::exists(user / "save/save3/A00.kzd"));
  EXPECT_FALSE(fs::exists(user / "save/save1"));
}

// A link in a lock file's place is never followed (through a dangling one
// the lock would be made wherever it points): the game says so and plays on
// unguarded, as where no lock can be taken.
TEST(PlayersFolder, ALinkInTheLocksPlaceIsNamedAndNotFollowed) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  const fs::path outside = dir.path() / "elsewhere";
  fs::create_directories(outside);
  WriteSlotHeader(game / "save/save1", 3, 'a');
  fs::create_directories(user);
  fs::create_symlink(outside / "user.lock", user / "lock");
  bool filled;
  const std::string said = FillSaying(game, user, &filled);
  ASSERT_TRUE(filled);
  EXPECT_EQ(said,
            "vorrendal: cannot lock '" + (user / "lock").string() +
                "' (a link stands in its place); the game plays on, but two first starts at once "
                "could each clear the other's copy of the old saves\n");
  EXPECT_EQ(Read(user / "save/save1/A00.kzd"), Read(game / "save/save1/A00.kzd"));

  // The save folder's own lock, as the game takes it at every start.
  fs::create_symlink(outside / "save.lock", user / "save/lock");
  savedata::SetSaveFolder((user / "save").string());
  testing::internal::CaptureStderr();
  EXPECT_EQ(savedata::LockSaveFolder(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: cannot lock '" + (user / "save/lock").string() +
                "' (a link stands in its place); the game plays on, but a second copy started on "
                "the same saves would not be stopped\n");
  savedata::SetSaveFolder("save");
  EXPECT_TRUE(fs::is_symlink(user / "lock"));
  EXPECT_TRUE(fs::is_symlink(user / "save/lock"));
  EXPECT_FALSE(fs::exists(outside / "user.lock"));
  EXPECT_FALSE(fs::exists(outside / "save.lock"));
}

}  // namespace folders_test
