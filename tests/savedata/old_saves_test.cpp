// The carry of the game folder's old saves into the player's folder: whole
// at the first start, a slot with what a cut switch left beside it going
// whole or staying, and a later start carrying what a first start left.
#include "savedata/old_saves.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../ended_process.h"
#include "../fifo_watch.h"
#include "../file_size_limit.h"
#include "../mount_namespace.h"
#include "../shell/temp_dir.h"
#include "dungeon/event_states.h"
#include "kit/kit_test.h"
#include "playerfile/player_file_test.h"
#include "savedata/file_io.h"
#include "savedata/layout.h"
#include "savedata/savedata.h"
#include "savedata/savedata_test.h"

namespace old_saves_test {

namespace fs = std::filesystem;
using savedata::test::MountSign;

void Touch(const fs::path& file, const std::string& text = "") {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// An A00 whose shown character is `chara` (0xFFFF: the empty slot).
void WriteSlotHeader(const fs::path& slot, int chara, char fill = 0) {
  std::string bytes(80, fill);
  bytes[savedata::kShownCharaOffset] = static_cast<char>(chara >> 8);
  bytes[savedata::kShownCharaOffset + 1] = static_cast<char>(chara & 0xFF);
  Touch(slot / "A00.kzd", bytes);
}

// A slot that holds a save, with `marker` in a file of the player's saying
// which save it is.
void WriteSave(const fs::path& slot, const std::string& marker) {
  WriteSlotHeader(slot, 3, 'a');
  Touch(slot / "C03.kzd", std::string(2000, 'c'));
  Touch(slot / "which.txt", marker);
}

// A slot the game loads into the town, as a save leaves it: the data
// folder's new-game files (made in the working folder), no event armed and
// every floor's map, with `marker` in a file of the player's saying which
// save it is.
void WriteLoadableSave(const fs::path& slot, const std::string& marker) {
  if (!fs::exists("save/data/A00.kzd")) {
    ASSERT_TRUE(savedata::InstallDataFolder());
  }
  fs::create_directories(slot);
  for (const char* name : {"A00.kzd", "B00.kzd", "B01.kzd", "F00.kzd", "C00.kzd", "C01.kzd", "C02.kzd", "C03.kzd",
                           "C04.kzd"}) {
    fs::copy_file(fs::path("save/data") / name, slot / name, fs::copy_options::overwrite_existing);
  }
  Touch(slot / "E00.kzd", std::string(kEventFileBytes, '\0'));
  for (int floor = 1; floor <= savedata::kFloorCount; ++floor) {
    const std::string name = (floor < 10 ? "DS0" : "DS") + std::to_string(floor) + ".kzd";
    Touch(slot / name, std::string(savedata::kMapBytes, '\0'));
  }
  Touch(slot / "which.txt", marker);
}

// The plain files below a folder, by their path in it, with their bytes.
std::map<std::string, std::string> FilesIn(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = Read(entry.path());
  }
  return files;
}

// The names in a folder, sorted.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// What stands in the player's save folder, by name, "data" and "lock" left out.
std::vector<std::string> Slots(const fs::path& user) {
  std::vector<std::string> names = Names(user / "save");
  std::erase_if(names, [](const std::string& name) { return name == "data" || name == "lock"; });
  return names;
}

// Carries the old saves into the player's folder, made first, as a start
// does; what it said on stderr, then, when it fails, "refused: " and the
// reason it gives its caller. A throw fails the test instead of ending the
// test program with stderr captured.
std::string Carry(const fs::path& game, const fs::path& user, bool* carried = nullptr) {
  fs::create_directories(user);
  testing::internal::CaptureStderr();
  bool done = false;
  std::string why;
  try {
    done = savedata::CarryOldSaves(game.string(), user.string(), &why);
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  const std::string said = testing::internal::GetCapturedStderr();
  if (carried != nullptr) *carried = done;
  return done ? said : said + "refused: " + why + "\n";
}

// Carries where nothing can fail.
void CarryWithoutAWord(const fs::path& game, const fs::path& user) { EXPECT_EQ(Carry(game, user), ""); }

// The look at the player's slots that the load menu makes after the
// carry: what a cut switch left beside them settled as in the game folder.
// What both said.
std::string LookAtTheSlots(const fs::path& user, const std::string& carried) {
  savedata::SetSaveFolder((user / "save").string());
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  const std::string said = testing::internal::GetCapturedStderr();
  savedata::SetSaveFolder("save");
  return carried + said;
}

// Puts back every seam a test of the carry may set.
struct Seams {
  ~Seams() {
    savedata::test::FailAtOperation(0);
    savedata::test::FailSync("");
    savedata::test::ForbidLinks(false);
    savedata::test::ForbidNoReplaceRename(false);
    savedata::test::TellMountRootsFrom(MountSign::RootAttribute);
    player_file::test::FailOpen("", 0);
    player_file::test::FailListing("", 0);
    savedata::SetSaveFolder("save");
  }
};

// A game folder and a player's folder below a fresh working folder.
struct Folders {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  const std::string g = (game / "save").string(), u = (user / "save").string(), first = (user / "save.first").string();
  Seams seams;
};

// What a later start says where it carried slot 1 but its note `note` could
// not be removed (an injected EIO).
std::string NoteStays(const Folders& f, const fs::path& note) {
  return "vorrendal: '" + note.string() + "' cannot be removed (Input/output error), though '" + f.g +
         "/save1' is copied to '" + f.u + "': each start tries again without a word, and while it stands an empty '" +
         f.u + "/save1' is given that copy again; remove it yourself\n";
}

TEST(FirstStart, CopiesTheGameFoldersSavesOnce) {
  const Folders f;
  WriteSlotHeader(f.game / "save/save1", 3, 'a');
  Touch(f.game / "save/save1/C03.kzd", "chara");
  WriteSlotHeader(f.game / "save/save2", savedata::kEmptySlotMark);
  // A start that died half way left its staging folder.
  Touch(f.user / "save.first/save3/A00.kzd", "torn");

  CarryWithoutAWord(f.game, f.user);
  EXPECT_EQ(Read(f.user / "save/save1/A00.kzd"), Read(f.game / "save/save1/A00.kzd"));
  EXPECT_EQ(Read(f.user / "save/save1/C03.kzd"), "chara");
  EXPECT_FALSE(fs::exists(f.user / "save/save2"));  // an empty slot is no save
  EXPECT_FALSE(fs::exists(f.user / "save/save3"));
  EXPECT_FALSE(fs::exists(f.user / "save.first"));
  EXPECT_TRUE(fs::is_directory(f.user / "save/data"));
  EXPECT_TRUE(fs::exists(f.game / "save/save1/A00.kzd"));  // the old copy stays

  // Later starts never copy over what the player has now.
  WriteSlotHeader(f.game / "save/save2", 5);
  fs::remove(f.user / "save/save1/C03.kzd");
  CarryWithoutAWord(f.game, f.user);
  EXPECT_FALSE(fs::exists(f.user / "save/save2"));
  EXPECT_FALSE(fs::exists(f.user / "save/save1/C03.kzd"));
}

TEST(FirstStart, TheCopyIsOnTheDiskBeforeItTakesTheSavesPlace) {
  const Folders f;
  WriteSlotHeader(f.game / "save/save1", 3, 'a');
  WriteSlotHeader(f.game / "save/save3", 4, 'b');
  Touch(f.game / "save/save3/notes/map.txt", "mine");
  // A sync of the staging folder, after both slots, that fails leaves no
  // "save" folder: the next start copies anew.
  savedata::test::FailSync("dir " + f.first);
  EXPECT_EQ(Carry(f.game, f.user), "refused: the old saves cannot be copied to '" + f.u +
                                       "' now (the next start tries again): '" + f.first +
                                       "' cannot be synced (Input/output error)\n");
  savedata::test::FailSync("");
  EXPECT_FALSE(fs::exists(f.user / "save"));

  savedata::test::ResetSyncs();
  CarryWithoutAWord(f.game, f.user);
  // Each folder of a slot once it is filled, then the folder renamed whole,
  // then its parent.
  EXPECT_EQ(savedata::test::Syncs(),
            (std::vector<std::string>{"dir " + f.first + "/save1", "dir " + f.first + "/save3/notes",
                                      "dir " + f.first + "/save3", "dir " + f.first, "dir " + f.user.string()}));
  EXPECT_EQ(Read(f.user / "save/save3/A00.kzd"), Read(f.game / "save/save3/A00.kzd"));
}

TEST(FirstStart, AStartThatWaitedForTheCopyUsesTheFolderItFindsFilled) {
  const Folders f;
  WriteSlotHeader(f.game / "save/save1", 3, 'a');
  fs::create_directories(f.user);
  // This test stands for a first start that is copying: it holds the lock.
  const int copying = savedata::io::WaitForLock((f.user / "lock").string());
  ASSERT_GE(copying, 0);
  // The second start's opening of the lock's file is its sign that it
  // reached the lock, found no saves, and waits there.
  const int reached = inotify_init1(IN_CLOEXEC);
  ASSERT_GE(reached, 0) << std::strerror(errno);
  ASSERT_GE(inotify_add_watch(reached, (f.user / "lock").c_str(), IN_OPEN), 0) << std::strerror(errno);
  // A pipe whose writing end only the second start holds: its end closes it.
  int ended[2];
  ASSERT_EQ(pipe2(ended, O_CLOEXEC), 0) << std::strerror(errno);
  const pid_t second = fork();
  ASSERT_GE(second, 0);
  if (second == 0) {
    close(copying);  // the lock stays with the first start alone
    std::string why;
    _exit(savedata::CarryOldSaves(f.game.string(), f.user.string(), &why) ? 0 : 1);
  }
  close(ended[1]);
  // A start that never ends fails the test instead of holding it.
  int status = 0;
  const auto stopSecond = [&] {
    kill(second, SIGKILL);
    waitpid(second, &status, 0);
    close(ended[0]);
  };
  pollfd signs[] = {{reached, POLLIN, 0}, {ended[0], POLLIN, 0}};
  poll(signs, 2, 30 * 1000);
  close(reached);
  if ((signs[0].revents & POLLIN) == 0) {
    stopSecond();
    savedata::io::Unlock(copying);
    FAIL() << (signs[1].revents != 0 ? "the second start ended without waiting for the lock"
                                     : "the second start never reached the lock");
  }
  // It waits while the first one's copy takes the saves' place.
  EXPECT_EQ(waitpid(second, &status, WNOHANG), 0);
  EXPECT_FALSE(fs::exists(f.user / "save"));
  WriteSlotHeader(f.user / "save/save2", 4, 'b');
  const std::string mine = Read(f.user / "save/save2/A00.kzd");
  fs::create_directories(f.user / "save/data");
  savedata::io::Unlock(copying);
  pollfd end{ended[0], POLLIN, 0};
  if (poll(&end, 1, 30 * 1000) != 1) {
    stopSecond();
    FAIL() << "the second start never ended";
  }
  close(ended[0]);
  ASSERT_EQ(waitpid(second, &status, 0), second);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Nothing of its own copy went in.
  EXPECT_FALSE(fs::exists(f.user / "save/save1"));
  EXPECT_FALSE(fs::exists(f.user / "save.first"));
  EXPECT_EQ(Read(f.user / "save/save2/A00.kzd"), mine);
}

// Whichever step of the first start's copy fails, stderr says which and why,
// and the saves are in place or not there at all. A sync that fails once
// they are in place says just that: the copy is used.
TEST(FirstStart, EveryStepOfTheCopyThatFailsIsNamedWithItsReason) {
  const Folders f;
  WriteSlotHeader(f.game / "save/save1", 3, 'a');
  const std::string copied = Read(f.game / "save/save1/A00.kzd");
  const std::string refused =
      "refused: the old saves cannot be copied to '" + f.u + "' now (the next start tries again): '";
  const std::string eio = " (Input/output error)\n";
  const std::string left = "vorrendal: '" + f.g + "/save1' stays in the game folder, not copied to '" + f.u + "': '" +
                           f.g + "/save1/A00.kzd' cannot be copied into '" + f.first +
                           "/save1' (Input/output error); each start tries again while '" + f.u + "/save1' is empty\n";
  const struct {
    std::vector<long> fail;
    bool leftover;  // a staging folder of a start that died
    bool filled;
    bool carried;  // the slot is in the player's folder
    std::string said;
  } cases[] = {
      {{1}, true, false, false, refused + f.first + "' cannot be cleared" + eio},
      {{1}, false, false, false, refused + f.first + "' cannot be made" + eio},
      {{2}, false, false, false, refused + f.first + "/data' cannot be made" + eio},
      {{3}, false, false, false, refused + f.first + "/save1' cannot be made" + eio},
      // The carry: the slot stays in the game folder, and the copy goes on.
      {{4}, false, true, false, left},
      {{4, 5}, false, false, false, left + refused + f.first + "/save1' cannot be cleared" + eio},
      // The slot's mode and times, then the sync that puts them on the disk.
      {{5}, false, false, false,
       refused + f.first + "/save1' cannot be given the mode and times of '" + f.g + "/save1'" + eio},
      {{6}, false, false, false, refused + f.first + "/save1' cannot be synced" + eio},
      {{7}, false, false, false, refused + f.first + "' cannot be synced" + eio},
      {{8}, false, false, false, refused + f.first + "' cannot be renamed to '" + f.u + "'" + eio},
      {{9}, false, true, true,
       "vorrendal: the old saves are copied to '" + f.u + "', but not yet synced: '" + f.user.string() +
           "' cannot be synced" + eio},
      {{10}, false, true, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fail.back());
    fs::remove_all(f.user);
    if (c.leftover) Touch(f.user / "save.first/save3/A00.kzd", "torn");
    savedata::test::ResetOperations();
    savedata::test::FailAtOperations(c.fail);
    bool filled = !c.filled;
    EXPECT_EQ(Carry(f.game, f.user, &filled), c.said);
    savedata::test::FailAtOperation(0);
    EXPECT_EQ(filled, c.filled);
    if (c.filled) {
      EXPECT_EQ(fs::exists(f.user / "save/save1"), c.carried);
      // A slot left behind is noted, for a later start to carry.
      EXPECT_EQ(fs::exists(f.user / "save/save1.left"), !c.carried);
      if (c.carried) {
        EXPECT_EQ(Read(f.user / "save/save1/A00.kzd"), copied);
      }
      EXPECT_TRUE(fs::is_directory(f.user / "save/data"));
    } else {
      EXPECT_FALSE(fs::exists(fs::symlink_status(f.user / "save")));
    }
    EXPECT_EQ(Read(f.game / "save/save1/A00.kzd"), copied);
  }
}

// Each folder of a slot is synced once it holds everything and has its
// mode and times: a sync before them would leave the mode and the times of
// a slot only its player may read to a later write of the system.
TEST(FirstStart, EachFolderOfASlotIsSyncedAfterItsModeAndTimes) {
  const Folders f;
  Touch(f.game / "save/save2/notes/map.txt", "mine");
  const std::string left = "vorrendal: '" + f.g + "/save2' stays in the game folder, not copied to '" + f.u + "': '";
  const std::string again = " (Input/output error); each start tries again while '" + f.u + "/save2' is empty\n";
  const std::string refused =
      "refused: the old saves cannot be copied to '" + f.u + "' now (the next start tries again): '";
  const struct {
    long fail;  // after the folders made (1-4) and the file linked (5)
    std::string said;
  } cases[] = {
      {6, left + f.first + "/save2/notes' cannot be given the mode and times of '" + f.g + "/save2/notes'" + again},
      {7, left + f.first + "/save2/notes' cannot be synced" + again},
      {8, refused + f.first + "/save2' cannot be given the mode and times of '" + f.g +
              "/save2' (Input/output error)\n"},
      {9, refused + f.first + "/save2' cannot be synced (Input/output error)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fail);
    fs::remove_all(f.user);
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(c.fail);
    EXPECT_EQ(Carry(f.game, f.user), c.said);
    savedata::test::FailAtOperation(0);
  }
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
TEST(FirstStart, AnOldSlotIsCarriedWholeWithEverythingThePlayerKeepsInIt) {
  const Folders f;
  const fs::path old = f.game / "save/save2";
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
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "hard links" : "no hard links");
    fs::remove_all(f.user);
    savedata::test::ForbidLinks(!links);
    if (!links) fs::remove(old / "pipe");  // no copy of a FIFO can be made
    const std::string before = Entries(old);
    CarryWithoutAWord(f.game, f.user);
    EXPECT_EQ(Entries(f.user / "save/save2"), before);
    EXPECT_EQ(Entries(old), before);
  }
  EXPECT_EQ(watch.Waits(), 0) << "the first start waited on the FIFO";
}

// An old slot that cannot be carried whole is not copied at all: a copy
// without an entry of it would pass for the save. One line names the slot
// with the reason, the game folder keeps it, and the other slots are
// copied.
TEST(FirstStart, AnOldSlotThatCannotBeCarriedWholeStaysInTheGameFolder) {
  const Folders f;
  WriteSlotHeader(f.game / "save/save1", 3, 'a');
  Touch(f.game / "save/save1/C03.kzd", "chara");
  WriteSlotHeader(f.game / "save/save2", 4, 'b');
  Touch(f.game / "save/save2/C04.kzd", "chara");
  WriteSlotHeader(f.game / "save/save3", 5, 'c');
  Touch(f.game / "save/save3/notes/map.txt", "mine");
  const fs::path c03 = f.game / "save/save1/C03.kzd", notes = f.game / "save/save3/notes";
  // Across file systems, where each file is read for its copy.
  savedata::test::ForbidLinks(true);
  player_file::test::FailOpen(c03.string(), EACCES);
  player_file::test::FailListing(notes.string(), EIO);
  const std::string before = Entries(f.game);
  const std::string kept = "' stays in the game folder, not copied to '" + f.u + "': '";
  const std::string again = "; each start tries again while '" + f.u + "/save";
  EXPECT_EQ(Carry(f.game, f.user), "vorrendal: '" + f.g + "/save1" + kept + c03.string() + "' cannot be copied into '" +
                                       f.first + "/save1' (cannot be read: Permission denied)" + again +
                                       "1' is empty\n" + "vorrendal: '" + f.g + "/save3" + kept + notes.string() +
                                       "' cannot be listed (Input/output error)" + again + "3' is empty\n");
  EXPECT_FALSE(fs::exists(f.user / "save/save1"));
  EXPECT_FALSE(fs::exists(f.user / "save/save3"));
  EXPECT_TRUE(fs::exists(f.user / "save/save1.left"));
  EXPECT_FALSE(fs::exists(f.user / "save/save2.left"));
  EXPECT_TRUE(fs::exists(f.user / "save/save3.left"));
  EXPECT_EQ(Entries(f.user / "save/save2"), Entries(f.game / "save/save2"));
  EXPECT_EQ(Entries(f.game), before);
}

// An A00 too short to hold the empty mark is no slot never saved: the slot
// is copied as it stands, and the menus name the damage as they would have
// in the game folder.
TEST(FirstStart, AnOldSlotWithACutHeaderIsCopiedAsItStands) {
  const Folders f;
  Touch(f.game / "save/save2/A00.kzd", std::string(40, 'h'));
  Touch(f.game / "save/save2/C01.kzd", "chara");
  Touch(f.game / "save/save3/A00.kzd", "");
  CarryWithoutAWord(f.game, f.user);
  EXPECT_EQ(Read(f.user / "save/save2/A00.kzd"), std::string(40, 'h'));
  EXPECT_EQ(Read(f.user / "save/save2/C01.kzd"), "chara");
  EXPECT_TRUE(fs::exists(f.user / "save/save3/A00.kzd"));
  EXPECT_FALSE(fs::exists(f.user / "save/save1"));
}

// A link in a lock file's place is never followed (through a dangling one
// the lock would be made wherever it points): the game says so and plays on
// unguarded, as where no lock can be taken.
TEST(FirstStart, ALinkInTheLocksPlaceIsNamedAndNotFollowed) {
  const Folders f;
  const fs::path outside = f.dir.path() / "elsewhere";
  fs::create_directories(outside);
  WriteSlotHeader(f.game / "save/save1", 3, 'a');
  fs::create_directories(f.user);
  fs::create_symlink(outside / "user.lock", f.user / "lock");
  EXPECT_EQ(Carry(f.game, f.user), "vorrendal: cannot lock '" + (f.user / "lock").string() +
                                       "' (a link stands in its place); the game plays on, but two first starts at "
                                       "once could each clear the other's copy of the old saves\n");
  EXPECT_EQ(Read(f.user / "save/save1/A00.kzd"), Read(f.game / "save/save1/A00.kzd"));

  // The save folder's own lock, as the game takes it at every start.
  fs::create_symlink(outside / "save.lock", f.user / "save/lock");
  savedata::SetSaveFolder(f.u);
  testing::internal::CaptureStderr();
  EXPECT_EQ(savedata::LockSaveFolder(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: cannot lock '" + (f.user / "save/lock").string() +
                "' (a link stands in its place); the game plays on, but a second copy started on "
                "the same saves would not be stopped\n");
  savedata::SetSaveFolder("save");
  EXPECT_TRUE(fs::is_symlink(f.user / "lock"));
  EXPECT_TRUE(fs::is_symlink(f.user / "save/lock"));
  EXPECT_FALSE(fs::exists(outside / "user.lock"));
  EXPECT_FALSE(fs::exists(outside / "save.lock"));
}

// A file of a save that a full disk keeps out: the file size limit stands
// one byte under it. The limit holds for every file this process writes,
// the stderr a test captures among them, and what a carry says names the
// test's folder many times, however deep it lies: the file is far larger
// than any such line.
constexpr rlim_t kPastAFullDisk = 1 << 20;

void WriteFilePastAFullDisk(const fs::path& slot) { Touch(slot / "C03.kzd", std::string(kPastAFullDisk, 'c')); }

// A cut switch's pair, the newer save beside the older, goes whole or stays
// whole: whatever keeps its new half back (a file that cannot be read, a
// folder that cannot be listed, a write to a full disk) keeps the old half
// back too, named in the same line, so that the older save never comes up
// in the player's slot as the one written last. The next start, the fault
// gone, carries both, and the newer save comes back.
TEST(FirstStart, APairWhoseNewHalfCannotBeCarriedStaysWholeAndALaterStartCarriesIt) {
  const Folders f;
  const std::string pid = std::to_string(EndedProcess());
  const std::string newer = "save1.new." + pid, older = "save1.old." + pid;
  const std::string staged = f.first + "/" + newer, c03 = f.g + "/" + newer + "/C03.kzd";
  enum class Fault { Read, Listing, FullDisk };
  const struct {
    Fault fault;
    std::string reason;
  } cases[] = {
      {Fault::Read, "'" + c03 + "' cannot be copied into '" + staged + "' (cannot be read: Input/output error)"},
      {Fault::Listing, "'" + f.g + "/" + newer + "' cannot be listed (Input/output error)"},
      {Fault::FullDisk, "'" + c03 + "' cannot be copied into '" + staged + "' (File too large)"},
  };
  WriteSave(f.game / "save" / newer, "newer");
  WriteFilePastAFullDisk(f.game / "save" / newer);
  WriteSave(f.game / "save" / older, "older");
  const auto before = FilesIn(f.game / "save");
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    fs::remove_all(f.user);
    std::string said;
    savedata::test::ForbidLinks(c.fault != Fault::Listing);
    if (c.fault == Fault::Read) player_file::test::FailOpen(c03, EIO);
    if (c.fault == Fault::Listing) player_file::test::FailListing(f.g + "/" + newer, EIO);
    {
      FileSizeLimit full(c.fault == Fault::FullDisk ? kPastAFullDisk - 1 : RLIM_INFINITY);
      said = Carry(f.game, f.user);
    }
    player_file::test::FailOpen("", 0);
    player_file::test::FailListing("", 0);
    savedata::test::ForbidLinks(false);
    EXPECT_EQ(said, "vorrendal: '" + f.g + "/" + newer + "' and '" + f.g + "/" + older +
                        "' stay in the game folder, not copied to '" + f.u + "': " + c.reason +
                        "; each start tries again while '" + f.u + "/save1' is empty\n");
    EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1.left"}));

    EXPECT_EQ(LookAtTheSlots(f.user, Carry(f.game, f.user)), "");
    EXPECT_EQ(Read(f.user / "save/save1/which.txt"), "newer");
    EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1"}));
    EXPECT_EQ(FilesIn(f.game / "save"), before);
  }
}

// A slot with whole saves beside it, cut while it was being cleared for
// them, goes with all of them, and the first look at the player's slot
// decides as it would in the game folder: a whole save goes in only where
// the load's check finds it whole and its header was written after the
// slot's. A good slot written after the whole save, or beside one cut
// short, stays in place and the whole save is named beside it; before, the
// slot stayed behind whenever any whole save stood beside it, and the older
// or cut save came up in the player's folder in its place.
TEST(FirstStart, ASlotGoesWithTheWholeSavesBesideItAndTheRecoveryDecidesWhichIsUp) {
  const Folders f;
  const std::string whole = "save1.whole." + std::to_string(EndedProcess());
  const std::string kept = "vorrendal: '" + f.u + "/" + whole + "' holds ";
  const std::string another = "; '" + f.u + "/save1' holds another, and it stays where it stands";
  const struct {
    const char* name;
    int wholeAfter;  // seconds between the slot's header and the whole save's
    bool cut;        // the whole save lacks a joined character's file
    std::string said;
    std::string up;  // the save in the player's slot
    std::vector<std::string> slots;
  } cases[] = {
      {"older", -60, false,
       kept + "a save whose slot was being cleared for it, written before the save in '" + f.u +
           "/save1' by the clock" + another + "; to play it, move '" + f.u +
           "/save1' away and rename '" + f.u + "/" + whole + "' to '" + f.u + "/save1'; to drop it, remove it\n",
       "slot", {"save1", whole}},
      {"cut", 60, true,
       kept + "a save whose slot was being cleared for it, but '" + f.u + "/" + whole + "/C02.kzd' is missing" +
           another + "; to drop it, remove it\n",
       "slot", {"save1", whole}},
      {"newer", 60, false, "", "whole", {"save1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(f.user);
    fs::remove_all(f.game);
    WriteLoadableSave(f.game / "save/save1", "slot");
    WriteLoadableSave(f.game / "save" / whole, "whole");
    if (c.cut) fs::remove(f.game / "save" / whole / "C02.kzd");
    const auto slotWritten = fs::last_write_time(f.game / "save/save1/A00.kzd");
    fs::last_write_time(f.game / "save" / whole / "A00.kzd", slotWritten + std::chrono::seconds(c.wholeAfter));
    const auto before = FilesIn(f.game / "save");
    // The first start, then the next one, which keeps the slot and names
    // what stays beside it again (a start of its own: nothing said yet).
    for (const char* start : {"first", "next"}) {
      SCOPED_TRACE(start);
      kit::test::ForgetLinesSaidOnce();
      EXPECT_EQ(LookAtTheSlots(f.user, Carry(f.game, f.user)), c.said);
      EXPECT_EQ(Read(f.user / "save/save1/which.txt"), c.up);
      EXPECT_EQ(Slots(f.user), c.slots);
    }
    EXPECT_EQ(FilesIn(f.game / "save"), before);
  }
}

// What stands at a switch's name beside a slot but is no folder the
// recovery could put in the slot's place (a file, a link, an older build's
// lone "saveK.new") is the player's, never a save: it goes nowhere, keeps
// no slot from being carried, and nothing is said of it at any start. In
// the player's folder it keeps no slot a first start left behind from the
// later carry either. Before, a file named "save1.old" in the game folder
// kept slot 1 back with a line at every start ("cannot be listed (Not a
// directory)"), and one in the player's folder was taken for a save.
TEST(FirstStart, WhatIsNoSaveAtASwitchsNameNeitherGoesNorKeepsTheSlotBack) {
  const Folders f;
  const std::string pid = std::to_string(EndedProcess());
  const struct {
    const char* name;
    std::string at;
    void (*make)(const fs::path& at);
  } cases[] = {
      {"a file", "save1.old", [](const fs::path& at) { Touch(at, "notes"); }},
      {"a file at a whole save's name", "save1.whole." + pid, [](const fs::path& at) { Touch(at, "notes"); }},
      {"a link", "save1.old." + pid, [](const fs::path& at) { fs::create_symlink("nowhere", at); }},
      {"an older build's lone staging folder", "save1.new",
       [](const fs::path& at) { Touch(at / "A00.kzd", std::string(80, 'n')); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(f.user);
    fs::remove_all(f.game);
    WriteSave(f.game / "save/save1", "mine");
    c.make(f.game / "save" / c.at);
    const std::string game = Entries(f.game);
    EXPECT_EQ(LookAtTheSlots(f.user, Carry(f.game, f.user)), "");
    EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1"}));
    EXPECT_EQ(FilesIn(f.user / "save/save1"), FilesIn(f.game / "save/save1"));
    EXPECT_EQ(LookAtTheSlots(f.user, Carry(f.game, f.user)), "");
    EXPECT_EQ(Entries(f.game), game);

    // The same in the player's folder, beside a slot a first start left.
    fs::remove_all(f.user);
    player_file::test::FailOpen((f.game / "save/save1/C03.kzd").string(), EIO);
    savedata::test::ForbidLinks(true);
    ASSERT_NE(Carry(f.game, f.user).find(" stays in the game folder"), std::string::npos);
    savedata::test::ForbidLinks(false);
    player_file::test::FailOpen("", 0);
    c.make(f.user / "save" / c.at);
    EXPECT_EQ(Carry(f.game, f.user), "");
    EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1", c.at}));
    EXPECT_EQ(FilesIn(f.user / "save/save1"), FilesIn(f.game / "save/save1"));
  }
}

// A slot that one full-disk write kept in the game folder at the first
// start: a later start carries it once it can, said at each start until
// then, and only while the player's slot holds nothing (a staging folder
// alone beside it is no save). A slot the player has saved into meanwhile
// is never written over: the game folder keeps its copy, said once.
TEST(LaterStart, ASlotThatAFullDiskKeptBackIsCarriedWhileThePlayersSlotIsEmpty) {
  const Folders f;
  WriteSave(f.game / "save/save2", "old");
  WriteFilePastAFullDisk(f.game / "save/save2");
  const auto before = FilesIn(f.game / "save");
  const std::string left = "vorrendal: '" + f.g + "/save2' stays in the game folder, not copied to '" + f.u + "': '" +
                           f.g + "/save2/C03.kzd' cannot be copied into '" + f.first +
                           "/save2' (File too large); each start tries again while '" + f.u + "/save2' is empty\n";
  const std::string cut = "save2.new." + std::to_string(EndedProcess());
  // A start on a disk too full for the slot's largest file.
  const auto carryFull = [&](bool full) {
    savedata::test::ForbidLinks(full);
    FileSizeLimit limit(full ? kPastAFullDisk - 1 : RLIM_INFINITY);
    const std::string said = Carry(f.game, f.user);
    savedata::test::ForbidLinks(false);
    return said;
  };
  const struct {
    const char* name;
    bool full;           // the second start's disk
    bool yours;          // a save of the player's in slot 2 before it
    std::string beside;  // a folder beside the player's slot before it
    std::string said;
    std::vector<std::string> slots;
  } cases[] = {
      {"carried", false, false, "", "", {"save2"}},
      {"full again", true, false, "", left, {"save2.left"}},
      // A save cut short, never a save: the load menu removes it.
      {"beside a staging folder alone", false, false, cut, "", {"save2"}},
      {"yours", false, true, "",
       "vorrendal: '" + f.g + "/save2' stays in the game folder: '" + f.u + "/save2' holds a save now, which no "
           "copy replaces\n",
       {"save2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(f.user);
    EXPECT_EQ(carryFull(true), left);
    EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save2.left"}));
    if (c.yours) WriteSave(f.user / "save/save2", "yours");
    if (!c.beside.empty()) fs::create_directories(f.user / "save" / c.beside);

    EXPECT_EQ(LookAtTheSlots(f.user, carryFull(c.full)), c.said);
    EXPECT_EQ(Slots(f.user), c.slots);
    EXPECT_EQ(Read(f.user / "save/save2/which.txt"), c.yours ? "yours" : c.slots[0] == "save2" ? "old" : "");
    EXPECT_EQ(FilesIn(f.game / "save"), before);
    // Said once: the next start has nothing more to say of it.
    if (c.yours) {
      EXPECT_EQ(LookAtTheSlots(f.user, Carry(f.game, f.user)), "");
    }
  }
}

// The names of a cut switch's pair that WriteCutPair writes beside slot 1
// of the game folder, the newer save beside the older.
struct CutPair {
  std::string newer, older;
};

CutPair WriteCutPair(const Folders& f) {
  const std::string pid = std::to_string(EndedProcess());
  const CutPair pair{"save1.new." + pid, "save1.old." + pid};
  WriteSave(f.game / "save" / pair.newer, "newer");
  WriteSave(f.game / "save" / pair.older, "older");
  return pair;
}

// A first start into a new player's folder that leaves the pair in the game
// folder, noted, as its newer half cannot be listed; what it said.
std::string LeaveThePairBehind(const Folders& f, const CutPair& pair) {
  fs::remove_all(f.user);
  player_file::test::FailListing(f.g + "/" + pair.newer, EIO);
  const std::string said = Carry(f.game, f.user);
  player_file::test::FailListing("", 0);
  return said;
}

// A later start moves a slot's carried set into the player's folder one by
// one, the newer half first, and each move is on the disk before the next:
// where nothing else orders them (FAT, exFAT) a cut could keep the set-aside
// save's move and lose the newer one's, and the older save would come up in
// the slot. A sync between them that fails moves back what was moved: the
// slot waits, noted, for the next start. One after the last move that fails
// only says so, as the first start's copy does.
TEST(LaterStart, EachMoveOfACarriedSetIsOnTheDiskBeforeTheNext) {
  const Folders f;
  const auto [newer, older] = WriteCutPair(f);
  const std::string noted = "vorrendal: '" + f.g + "/" + newer + "' and '" + f.g + "/" + older;
  const struct {
    bool failing;  // the sync of the player's save folder
    std::string said;
    std::vector<std::string> slots;
  } cases[] = {
      {false, "", {newer, older}},
      {true,
       "vorrendal: '" + f.g + "/save1' cannot be copied to '" + f.u + "' now: '" + f.u +
           "' cannot be synced (Input/output error); it stays in the game folder, and each start tries again while '" +
           f.u + "/save1' is empty\n",
       {"save1.left"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    ASSERT_EQ(LeaveThePairBehind(f, {newer, older}).find(noted), 0u);
    savedata::test::ResetSyncs();
    savedata::test::FailSync(c.failing ? "dir " + f.u : "");
    EXPECT_EQ(Carry(f.game, f.user), c.said);
    savedata::test::FailSync("");
    EXPECT_EQ(Slots(f.user), c.slots);
    std::vector<std::string> expected = {"dir " + f.first + "/" + newer, "dir " + f.first + "/" + older, "dir " + f.u};
    if (!c.failing) expected.push_back("dir " + f.u);
    EXPECT_EQ(savedata::test::Syncs(), expected);
  }
}

// Where no sign tells mounts (statx refused, no /proc, no handle call), the
// folders the carry makes are still its own to clear: a slot kept back by a
// full disk, what of it was made removed; the carry's staging folder, once
// a later start moved a slot's set out of it, before the next slot and at
// the end; a set moved back when a sync between its moves failed. Nothing
// else is said, and the next start carries what was kept back.
TEST(LaterStart, WhereNoSignTellsMountsTheFoldersACarryMakesAreItsOwnToClear) {
  const Folders f;
  const auto [newer, older] = WriteCutPair(f);
  WriteFilePastAFullDisk(f.game / "save" / newer);
  WriteSave(f.game / "save/save2", "second");
  WriteFilePastAFullDisk(f.game / "save/save2");
  const auto before = FilesIn(f.game / "save");
  savedata::test::TellMountRootsFrom(MountSign::Device);
  fs::remove_all(f.user);
  std::string said;
  {
    savedata::test::ForbidLinks(true);
    FileSizeLimit full(kPastAFullDisk - 1);
    said = Carry(f.game, f.user);
    savedata::test::ForbidLinks(false);
  }
  EXPECT_EQ(said, "vorrendal: '" + f.g + "/" + newer + "' and '" + f.g + "/" + older +
                  "' stay in the game folder, not copied to '" + f.u + "': '" + f.g + "/" + newer +
                  "/C03.kzd' cannot be copied into '" + f.first + "/" + newer +
                  "' (File too large); each start tries again while '" + f.u +
                  "/save1' is empty\nvorrendal: '" + f.g + "/save2' stays in the game folder, not copied to '" +
                  f.u + "': '" + f.g + "/save2/C03.kzd' cannot be copied into '" + f.first +
                  "/save2' (File too large); each start tries again while '" + f.u + "/save2' is empty\n");
  EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1.left", "save2.left"}));
  // The second move of slot 1's set is not synced: the set goes back.
  savedata::test::FailSync("dir " + f.u);
  EXPECT_EQ(Carry(f.game, f.user),
            "vorrendal: '" + f.g + "/save1' cannot be copied to '" + f.u + "' now: '" + f.u +
                "' cannot be synced (Input/output error); it stays in the game folder, and each start tries again "
                "while '" + f.u + "/save1' is empty\n"
                "vorrendal: '" + f.g + "/save2' is copied to '" + f.u + "', but not yet synced: '" + f.u +
                "' cannot be synced (Input/output error)\n");
  savedata::test::FailSync("");
  EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1.left", "save2", "save2.left"}));
  EXPECT_FALSE(fs::exists(f.first));
  EXPECT_EQ(LookAtTheSlots(f.user, Carry(f.game, f.user)), "");
  savedata::test::TellMountRootsFrom(MountSign::RootAttribute);
  EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1", "save2"}));
  EXPECT_EQ(Read(f.user / "save/save1/which.txt"), "newer");
  EXPECT_EQ(Read(f.user / "save/save2/which.txt"), "second");
  EXPECT_EQ(FilesIn(f.game / "save"), before);
}

// Where the file system cannot rename without replacing (EINVAL), each move
// of a later start's carry is a plain rename into a name just found free
// under the save folder's lock: what stands there, a lone staging folder
// too, which a plain rename would replace when it is empty, is never
// replaced, and the set waits in the game folder for the next start.
TEST(LaterStart, WhereNoRenameRefusesToReplaceAMoveTakesOnlyAFreeName) {
  const Folders f;
  const auto [newer, older] = WriteCutPair(f);
  const struct {
    bool inTheWay;  // an empty staging folder at the newer half's name
    std::string said;
    std::vector<std::string> slots;
  } cases[] = {
      {false, "", {newer, older}},
      {true,
       "vorrendal: '" + f.g + "/save1' cannot be copied to '" + f.u + "' now: '" + f.first + "/" + newer +
           "' cannot be moved to '" + f.u + "/" + newer + "' (File exists); it stays in the game folder, and each "
           "start tries again while '" + f.u + "/save1' is empty\n",
       {"save1.left", newer}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inTheWay);
    ASSERT_NE(LeaveThePairBehind(f, {newer, older}).find(" stay in the game folder"), std::string::npos);
    if (c.inTheWay) fs::create_directories(f.user / "save" / newer);
    savedata::test::ForbidNoReplaceRename(true);
    EXPECT_EQ(Carry(f.game, f.user), c.said);
    savedata::test::ForbidNoReplaceRename(false);
    EXPECT_EQ(Slots(f.user), c.slots);
    if (c.inTheWay) {
      EXPECT_TRUE(fs::is_empty(f.user / "save" / newer));
    } else {
      EXPECT_EQ(FilesIn(f.user / "save" / newer), FilesIn(f.game / "save" / newer));
      EXPECT_EQ(FilesIn(f.user / "save" / older), FilesIn(f.game / "save" / older));
    }
  }
}

// A start's note is an empty file; anything else at its name is the
// player's and never removed: a folder that holds a file of theirs, a file
// with something in it, a link. While the player's slot is empty it still
// asks for the slot, which is carried, and one line says what it is and
// what to do with it; from then on, the slot taken, nothing is said of it.
TEST(LaterStart, SomethingElseThanANoteAtItsNameStaysAndIsSaidOnce) {
  const Folders f;
  WriteSave(f.game / "save/save1", "old");
  const fs::path note = f.user / "save/save1.left";
  const struct {
    const char* kind;
    void (*make)(const fs::path& note);
    const char* is;
  } cases[] = {
      {"folder", [](const fs::path& n) { Touch(n / "mine.txt", "mine"); }, "a folder"},
      {"file", [](const fs::path& n) { Touch(n, "mine"); }, "a file"},
      {"link", [](const fs::path& n) { fs::create_symlink("nowhere", n); }, "a link"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(f.user);
    fs::create_directories(f.user / "save/data");
    c.make(note);
    const std::string before = Entries(f.user / "save");
    EXPECT_EQ(Carry(f.game, f.user),
              "vorrendal: '" + note.string() + "' is " + c.is + ", not the empty file a start leaves as its note, " +
                  "and the game removes nothing of yours: while it stands, each start copies '" + f.g +
                  "/save1' into an empty '" + f.u + "/save1'; remove it or give it another name\n");
    EXPECT_EQ(FilesIn(f.user / "save/save1"), FilesIn(f.game / "save/save1"));
    EXPECT_EQ(Carry(f.game, f.user), "");
    fs::remove_all(f.user / "save/save1");
    fs::remove(f.user / "save/lock");
    EXPECT_EQ(Entries(f.user / "save"), before);
  }
}

// Each step of a later start's carry that fails (the folders made, every
// link, sync and move, the note's removal) is said in one line and keeps
// every save where it was: the player's slot empty with the note still
// there, or the slot carried whole. The game folder never changes, and the
// next start without the fault finishes the carry.
TEST(LaterStart, EachStepOfACarryThatFailsIsSaidOnceAndTheNextStartFinishesIt) {
  const Folders f;
  const fs::path note = f.user / "save/save1.left";
  WriteSlotHeader(f.game / "save/save1", 3, 'a');
  Touch(f.game / "save/save1/C03.kzd", "c");
  Touch(f.game / "save/save1/notes/map.txt", "m");
  const auto old = FilesIn(f.game / "save");
  long steps = 0;
  std::set<std::string> seen;  // the kinds of line the steps said
  for (long failing = 1; failing <= 40; ++failing) {
    SCOPED_TRACE(failing);
    fs::remove_all(f.user);
    // The first start leaves the slot behind: one file could not be read.
    savedata::test::ForbidLinks(true);
    player_file::test::FailOpen((f.game / "save/save1/C03.kzd").string(), EIO);
    ASSERT_NE(Carry(f.game, f.user).find(" stays in the game folder"), std::string::npos);
    player_file::test::FailOpen("", 0);
    ASSERT_TRUE(fs::exists(note));

    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(failing);
    const std::string said = Carry(f.game, f.user);
    savedata::test::FailAtOperation(0);
    EXPECT_EQ(FilesIn(f.game / "save"), old);
    if (savedata::test::Operations() < failing) {  // no step failed: the slot is carried
      steps = failing - 1;
      EXPECT_EQ(said, "");
      EXPECT_EQ(FilesIn(f.user / "save/save1"), FilesIn(f.game / "save/save1"));
      EXPECT_FALSE(fs::exists(note));
      break;
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    const bool inPlace = fs::exists(f.user / "save/save1"), noted = fs::exists(note);
    if (inPlace) {
      EXPECT_EQ(FilesIn(f.user / "save/save1"), FilesIn(f.game / "save/save1"));
    }
    std::string next;  // what the next start says
    if (!inPlace) {
      seen.insert(said.find(" cannot be copied to ") != std::string::npos ? "not now" : "not whole");
      EXPECT_TRUE(noted);
      EXPECT_NE(said.find(" each start tries again while '" + f.u + "/save1' is empty\n"), std::string::npos) << said;
    } else if (fs::exists(f.user / "save.first")) {
      seen.insert("staging");
      EXPECT_FALSE(noted);
      EXPECT_EQ(said, "vorrendal: '" + f.first + "' cannot be cleared (Input/output error); the next start tries "
                      "again\n");
    } else if (said != NoteStays(f, note)) {
      // The note stays until the move is on the disk: a power cut could
      // keep its removal and lose the move. The next start finds the copy
      // in place and removes the note without a word, as below.
      seen.insert("unsynced");
      EXPECT_TRUE(noted);
      EXPECT_EQ(said, "vorrendal: '" + f.g + "/save1' is copied to '" + f.u + "', but not yet synced: '" + f.u +
                          "' cannot be synced (Input/output error)\n");
    } else {
      // The slot in place is the copy: the next start removes the note
      // without a word.
      seen.insert("note");
      EXPECT_TRUE(noted);
    }

    savedata::test::ForbidLinks(false);
    EXPECT_EQ(Carry(f.game, f.user), next);
    EXPECT_EQ(FilesIn(f.user / "save/save1"), FilesIn(f.game / "save/save1"));
    EXPECT_FALSE(fs::exists(note));
    EXPECT_FALSE(fs::exists(f.user / "save.first"));
  }
  EXPECT_GT(steps, 0) << "every step failed";
  EXPECT_EQ(seen, (std::set<std::string>{"not now", "not whole", "note", "staging", "unsynced"}));
}

// A note whose removal fails once its slot is carried is said once, with
// what to do: the later starts that find the slot taken by that very copy
// try again without a word, and never say the game folder's save stays
// behind. A save of the player's in the slot since is said as such.
TEST(LaterStart, ANoteThatCannotBeRemovedOnceItsSlotIsCarriedIsSaidOnce) {
  const Folders f;
  const fs::path note = f.user / "save/save1.left";
  WriteSave(f.game / "save/save1", "old");
  // The first start leaves the slot behind, and the carry at the next start
  // fails at the note's removal alone.
  const auto carryFailingAtTheNote = [&] {
    for (long failing = 1; failing <= 60; ++failing) {
      fs::remove_all(f.user);
      savedata::test::ForbidLinks(true);
      player_file::test::FailOpen((f.game / "save/save1/C03.kzd").string(), EIO);
      Carry(f.game, f.user);
      player_file::test::FailOpen("", 0);
      savedata::test::ForbidLinks(false);
      savedata::test::ResetOperations();
      savedata::test::FailAtOperation(failing);
      const std::string said = Carry(f.game, f.user);
      savedata::test::FailAtOperation(0);
      if (said.rfind("vorrendal: '" + note.string() + "' cannot be removed", 0) == 0) return said;
    }
    ADD_FAILURE() << "no step removes the note";
    return std::string();
  };
  EXPECT_EQ(carryFailingAtTheNote(), NoteStays(f, note));
  EXPECT_EQ(FilesIn(f.user / "save/save1"), FilesIn(f.game / "save/save1"));
  // Whichever step of the next start fails, the note's removal too, nothing
  // is said of the copy.
  for (long failing = 1;; ++failing) {
    SCOPED_TRACE(failing);
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(failing);
    const std::string said = Carry(f.game, f.user);
    savedata::test::FailAtOperation(0);
    EXPECT_EQ(said.find("holds a save now"), std::string::npos) << said;
    if (fs::exists(note)) {
      EXPECT_EQ(said, "");
    }
    if (savedata::test::Operations() < failing || !fs::exists(note)) break;
  }
  EXPECT_FALSE(fs::exists(note));
  EXPECT_EQ(FilesIn(f.user / "save/save1"), FilesIn(f.game / "save/save1"));
  EXPECT_EQ(Carry(f.game, f.user), "");

  // The player saved into the slot since: the game folder's save stays.
  EXPECT_EQ(carryFailingAtTheNote(), NoteStays(f, note));
  // Written as a save writes, anew: the copy may be a second name of the
  // game folder's file.
  fs::remove(f.user / "save/save1/which.txt");
  Touch(f.user / "save/save1/which.txt", "yours");
  EXPECT_EQ(Carry(f.game, f.user), "vorrendal: '" + f.g + "/save1' stays in the game folder: '" + f.u +
                                       "/save1' holds a save now, which no copy replaces\n");
  EXPECT_FALSE(fs::exists(note));
}

// Where the game folder's saves cannot be listed, what a cut switch left
// beside a slot cannot be looked for: a slot with nothing else to carry is
// noted, and the next start, which can list them, carries the pair it
// finds.
TEST(LaterStart, ASlotWhoseNeighboursCouldNotBeLookedForIsCarriedByTheNextStart) {
  const Folders f;
  const std::string pid = std::to_string(EndedProcess());
  for (const char* half : {".new.", ".old."}) Touch(f.game / "save" / ("save1" + (half + pid)) / "A00.kzd", "h");
  player_file::test::FailListing(f.g, EIO);
  std::string said;
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string k = std::to_string(slot);
    said += "vorrendal: '" + f.g + "' cannot be listed (Input/output error); what may stand beside slot " + k +
            " stays in the game folder, not copied to '" + f.u + "'; each start tries again while '" + f.u + "/save" +
            k + "' is empty\n";
  }
  EXPECT_EQ(Carry(f.game, f.user), said);
  player_file::test::FailListing("", 0);
  EXPECT_EQ(Names(f.user / "save"), (std::vector<std::string>{"data", "save1.left", "save2.left", "save3.left"}));

  CarryWithoutAWord(f.game, f.user);
  EXPECT_EQ(Names(f.user / "save"), (std::vector<std::string>{"data", "lock", "save1.new." + pid, "save1.old." + pid}));
}

// A slot whose neighbours cannot be looked for (the game folder's saves
// cannot be listed) may have a newer save beside it: carried alone, the
// older save would come up in the player's slot, and the newer one would
// never follow. So the slot stays with whatever stands beside it, noted, and
// the next start that can list them carries the newest: here a whole save
// whose slot was being cleared for it.
TEST(LaterStart, ASlotWhoseNeighboursAreUnknownStaysAndTheNextStartCarriesTheNewest) {
  const Folders f;
  const std::string whole = "save1.whole." + std::to_string(EndedProcess());
  WriteLoadableSave(f.game / "save/save1", "older");
  WriteLoadableSave(f.game / "save" / whole, "newer");
  const auto before = FilesIn(f.game / "save");
  player_file::test::FailListing(f.g, EIO);
  const std::string unlisted = "vorrendal: '" + f.g + "' cannot be listed (Input/output error); ";
  const std::string again = " in the game folder, not copied to '" + f.u + "'; each start tries again while '" + f.u;
  EXPECT_EQ(Carry(f.game, f.user),
            unlisted + "'" + f.g + "/save1' stays in the game folder, not copied to '" + f.u +
                "', as a newer save may stand beside it; each start tries again while '" + f.u + "/save1' is empty\n" +
                unlisted + "what may stand beside slot 2 stays" + again + "/save2' is empty\n" + unlisted +
                "what may stand beside slot 3 stays" + again + "/save3' is empty\n");
  player_file::test::FailListing("", 0);
  EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1.left", "save2.left", "save3.left"}));

  EXPECT_EQ(LookAtTheSlots(f.user, Carry(f.game, f.user)), "");
  EXPECT_EQ(Read(f.user / "save/save1/which.txt"), "newer");
  EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1"}));
  EXPECT_EQ(FilesIn(f.game / "save"), before);
}

// Where no sign tells mounts, whichever step of the first start fails, the
// next start clears what it made in 'save.first', each folder proved by the
// move that takes it, and carries every slot; so it does where a clear of
// it was cut short after its first move. Before, a 'save.first' that held
// anything could not be cleared where nothing tells mounts, by that start
// nor by any later one.
TEST(FirstStart, WhereNoSignTellsMountsWhatAFailedFirstStartMadeIsClearedByTheNext) {
  const Folders f;
  WriteSave(f.game / "save/save1", "one");
  WriteSave(f.game / "save/save3", "three");
  const auto before = FilesIn(f.game / "save");
  savedata::test::TellMountRootsFrom(MountSign::Device);
  const auto carriedWhole = [&] {
    EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1", "save3"}));
    EXPECT_EQ(Read(f.user / "save/save1/which.txt"), "one");
    EXPECT_EQ(Read(f.user / "save/save3/which.txt"), "three");
    EXPECT_FALSE(fs::exists(fs::symlink_status(f.first)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(f.first + ".gone")));
  };
  long failing = 1;
  for (;; ++failing) {
    SCOPED_TRACE(failing);
    ASSERT_LT(failing, 100);
    fs::remove_all(f.user);
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(failing);
    bool filled = false;
    const std::string said = Carry(f.game, f.user, &filled);
    savedata::test::FailAtOperation(0);
    if (savedata::test::Operations() < failing) break;
    if (!filled) {
      EXPECT_NE(said.find("refused: the old saves cannot be copied to '" + f.u +
                          "' now (the next start tries again): "),
                std::string::npos)
          << said;
    }
    EXPECT_EQ(Carry(f.game, f.user), "");
    carriedWhole();
    EXPECT_EQ(Carry(f.game, f.user), "");
  }
  EXPECT_GT(failing, 10);
  // A clear cut short after its first move: the staging folder under the
  // name it was moved to.
  fs::remove_all(f.user);
  Touch(f.first + ".gone/data/A00.kzd", "cut");
  Touch(f.first + ".gone/save1/A00.kzd", "cut");
  Touch(f.first + ".gone/save1.left");
  CarryWithoutAWord(f.game, f.user);
  carriedWhole();
  EXPECT_EQ(FilesIn(f.game / "save"), before);
}

// Where no sign tells mounts, a later start's carry failed or killed at
// any of its steps leaves nothing the next start cannot clear: that start
// carries the slot with the whole save beside it, the rest of the set after
// a part that a kill between the moves left, and 'save.first' is gone.
// Before, a carry cut short there left 'save.first' with the carry's
// folders, which no later start could clear, and the part was taken for the
// whole copy.
TEST(LaterStart, WhereNoSignTellsMountsACarryCutShortAtAnyStepIsFinishedByTheNext) {
  const Folders f;
  const std::string whole = "save1.whole." + std::to_string(EndedProcess());
  WriteSave(f.game / "save/save1", "old");
  Touch(f.game / "save" / whole / "A00.kzd", "cut");
  const auto before = FilesIn(f.game / "save");
  savedata::test::TellMountRootsFrom(MountSign::Device);
  for (const bool kill : {false, true}) {
    long steps = 0;
    for (long step = 1;; ++step) {
      SCOPED_TRACE(testing::Message() << (kill ? "killed" : "failed") << " at " << step);
      ASSERT_LT(step, 200);
      fs::remove_all(f.user);
      savedata::test::ForbidLinks(true);
      player_file::test::FailOpen((f.game / "save/save1/C03.kzd").string(), EIO);
      ASSERT_NE(Carry(f.game, f.user).find(" stay in the game folder"), std::string::npos);
      player_file::test::FailOpen("", 0);
      savedata::test::ForbidLinks(false);
      savedata::test::ResetOperations();
      if (kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
          std::freopen("/dev/null", "w", stderr);
          savedata::test::CrashAtOperation(step);
          std::string why;
          savedata::CarryOldSaves(f.game.string(), f.user.string(), &why);
          _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 0) break;
        ASSERT_EQ(WEXITSTATUS(status), 86);
      } else {
        savedata::test::FailAtOperation(step);
        Carry(f.game, f.user);
        savedata::test::FailAtOperation(0);
        if (savedata::test::Operations() < step) break;
      }
      ++steps;
      Carry(f.game, f.user);
      EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1", whole}));
      EXPECT_EQ(Read(f.user / "save/save1/which.txt"), "old");
      EXPECT_FALSE(fs::exists(fs::symlink_status(f.first)));
      EXPECT_FALSE(fs::exists(fs::symlink_status(f.first + ".gone")));
      EXPECT_EQ(Carry(f.game, f.user), "");
    }
    EXPECT_GT(steps, 10);
  }
  EXPECT_EQ(FilesIn(f.game / "save"), before);
}

// A set beside slot 1 of the game folder: a cut pair, or a whole save
// beside the slot. Its names, in the order a later start moves them.
std::vector<std::string> WriteASet(const Folders& f, bool pair) {
  fs::remove_all(f.game / "save");
  if (pair) {
    const auto [newer, older] = WriteCutPair(f);
    return {newer, older};
  }
  const std::string whole = "save1.whole." + std::to_string(EndedProcess());
  WriteLoadableSave(f.game / "save/save1", "slot");
  WriteLoadableSave(f.game / "save" / whole, "whole");
  // The whole save is the older: carried alone, it would come up.
  fs::last_write_time(f.game / "save" / whole / "A00.kzd",
                      fs::last_write_time(f.game / "save/save1/A00.kzd") - std::chrono::seconds(60));
  return {whole, "save1"};
}

// A first start into a new player's folder that leaves the set `set` in the
// game folder, noted, as its first folder cannot be listed.
void LeaveTheSetBehind(const Folders& f, const std::vector<std::string>& set) {
  fs::remove_all(f.user);
  player_file::test::FailListing(f.g + "/" + set[0], EIO);
  const std::string said = Carry(f.game, f.user);
  player_file::test::FailListing("", 0);
  EXPECT_NE(said.find(" stay in the game folder"), std::string::npos) << said;
}

// Where no rename refuses to replace (EINVAL), a set whose moves a sync
// between them stopped goes back by plain renames into the names it just
// left: nothing of it stays in the player's folder, as the line says, and
// the next start carries it whole. Before, the moves back refused to
// replace and failed there, unsaid: a pair's newer half, or a whole save
// without its slot, stood in the player's folder after a line that said the
// set stayed in the game folder.
TEST(LaterStart, WhereNoRenameRefusesToReplaceASetMovedBackIsCarriedByTheNextStart) {
  const Folders f;
  for (const bool pair : {true, false}) {
    SCOPED_TRACE(pair ? "pair" : "whole save");
    const std::vector<std::string> set = WriteASet(f, pair);
    LeaveTheSetBehind(f, set);
    const auto before = FilesIn(f.game / "save");
    savedata::test::ForbidNoReplaceRename(true);
    savedata::test::FailSync("dir " + f.u);
    EXPECT_EQ(Carry(f.game, f.user),
              "vorrendal: '" + f.g + "/save1' cannot be copied to '" + f.u + "' now: '" + f.u +
                  "' cannot be synced (Input/output error); it stays in the game folder, and each start tries again "
                  "while '" + f.u + "/save1' is empty\n");
    savedata::test::FailSync("");
    EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1.left"}));
    EXPECT_FALSE(fs::exists(f.first));

    EXPECT_EQ(Carry(f.game, f.user), "");
    savedata::test::ForbidNoReplaceRename(false);
    std::vector<std::string> carried = set;
    std::sort(carried.begin(), carried.end());
    EXPECT_EQ(Slots(f.user), carried);
    for (const std::string& name : set) {
      EXPECT_EQ(FilesIn(f.user / "save" / name), FilesIn(f.game / "save" / name)) << name;
    }
    EXPECT_EQ(FilesIn(f.game / "save"), before);
  }
}

// A set whose moves a failed sync stopped, and one of whose moves back
// fails too, stands in part in the player's folder: the line says which
// folder stands there and which stays in the game folder. That part is no
// copy of the set: the next start, which finds it (here the older whole
// save, put in the slot's place by the look at the slots), names what of
// the set stays in the game folder, once. Before, the line said that the
// set stayed in the game folder, and the next start took the part for the
// whole copy, dropped its note without a word and never carried the newer
// slot.
TEST(LaterStart, ASetMovedBackInPartIsSaidWithWhatStandsWhere) {
  const Folders f;
  const std::vector<std::string> set = WriteASet(f, false);
  const std::string whole = set[0];
  const std::string stands =
      "vorrendal: '" + f.g + "/save1' cannot be copied whole to '" + f.u + "' now: '" + f.u +
      "' cannot be synced (Input/output error); '" + f.u + "/" + whole + "' cannot be moved back to '" + f.first + "/" +
      whole + "' (Input/output error), so '" + f.u + "/" + whole + "' stands in '" + f.u + "', and '" + f.g +
      "/save1' stays in the game folder, not copied\n";
  std::string said;
  for (long failing = 1; failing <= 1000 && said.find("moved back") == std::string::npos; ++failing) {
    LeaveTheSetBehind(f, set);
    savedata::test::FailSync("dir " + f.u);
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(failing);
    said = Carry(f.game, f.user);
    savedata::test::FailAtOperation(0);
    savedata::test::FailSync("");
    if (savedata::test::Operations() < failing) break;
  }
  EXPECT_EQ(said, stands);
  EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1.left", whole}));
  EXPECT_FALSE(fs::exists(f.first));
  LookAtTheSlots(f.user, "");
  EXPECT_EQ(Read(f.user / "save/save1/which.txt"), "whole");

  EXPECT_EQ(Carry(f.game, f.user), "vorrendal: '" + f.g + "/save1' stays in the game folder, not copied to '" + f.u +
                                       "', which holds a copy of '" + f.g + "/" + whole + "' only\n");
  EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save1"}));
  EXPECT_EQ(Carry(f.game, f.user), "");
}

// The first start in mounts of its own (tests/mount_namespace.h), its own
// ctest entry, shown skipped where no mount can be made.

// A slot with a folder bind-mounted inside stays in the game folder, and
// the line says to unmount it: once that is done, the next start carries
// the slot, the mount point as the empty folder it is, and every file of
// the mounted folder stays where it was.
TEST(FirstStartMountsAlone, ASlotLeftForAMountInsideIsCarriedOnceItIsUnmounted) {
  const Folders f;
  WriteSave(f.game / "save/save2", "old");
  fs::create_directories(f.game / "save/save2/pictures");
  Touch(f.dir.path() / "album/day1.jpg", std::string(5000, '\3'));
  const auto album = FilesIn(f.dir.path() / "album");
  const std::string failed = mount_namespace::FailedWithOwnMounts([&]() -> std::string {
    if (!mount_namespace::BindMount((f.dir.path() / "album").string(), f.g + "/save2/pictures")) {
      return mount_namespace::kNoMountsHere;
    }
    std::ofstream("said-mounted.txt") << Carry(f.game, f.user);
    if (::umount2((f.g + "/save2/pictures").c_str(), 0) != 0) return "the folder could not be unmounted";
    std::ofstream("said-unmounted.txt") << Carry(f.game, f.user);
    return "";
  });
  if (failed == mount_namespace::kNoMountsHere) GTEST_SKIP() << failed;
  ASSERT_EQ(failed, "");
  EXPECT_EQ(Read("said-mounted.txt"),
            "vorrendal: '" + f.g + "/save2' stays in the game folder, not copied to '" + f.u + "': '" + f.g +
                "/save2/pictures' is a mount point, and a slot is never copied with one inside; unmount it, or mount "
                "it outside the slot; each start tries again while '" + f.u + "/save2' is empty\n");
  EXPECT_EQ(Read("said-unmounted.txt"), "");
  EXPECT_EQ(Slots(f.user), (std::vector<std::string>{"save2"}));
  EXPECT_EQ(FilesIn(f.user / "save/save2"), FilesIn(f.game / "save/save2"));
  EXPECT_TRUE(fs::is_directory(f.user / "save/save2/pictures"));
  EXPECT_EQ(FilesIn(f.dir.path() / "album"), album);
}

// A leftover staging folder that is bind-mounted is never entered: the copy
// is refused, named in one line that says what the player can do, and every
// file is kept. Where no sign tells a mount, the kernel's refusal to remove
// or move the folder tells a mounted one; a staging folder that is none is
// proved so by the move that takes it, and cleared, as every folder in it
// was made by a start. Each case in mounts of its own.
TEST(StagingFolderMountsAlone, AStagingFolderThatIsAMountPointIsNeverCleared) {
  const std::string mounted = " is a mount point, and no removal enters one; unmount it";
  const struct {
    MountSign sign;
    bool mounted;
    std::string said;  // after the staging folder's name; empty where it is cleared
  } cases[] = {
      {MountSign::RootAttribute, true, mounted},
      {MountSign::MountHandle, true, mounted},
      {MountSign::Device, true, mounted},
      {MountSign::Device, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.sign) << (c.mounted ? " mounted" : " left"));
    const Folders f;
    const fs::path album = f.dir.path() / "album";
    Touch(f.game / "save/save1/A00.kzd", std::string(80, 'a'));
    Touch(album / "day1.jpg", std::string(5000, '\3'));
    Touch(f.first + "/save1/A00.kzd", std::string(40, 'b'));
    const auto before = FilesIn(c.mounted ? album : fs::path(f.first));
    const int result = mount_namespace::WithOwnMounts([&] {
      if (c.mounted && !mount_namespace::BindMount(album.string(), f.first)) return mount_namespace::kNoMounts;
      savedata::test::TellMountRootsFrom(c.sign);
      std::string why;
      const bool filled = savedata::CarryOldSaves(f.game.string(), f.user.string(), &why);
      std::ofstream(f.dir.path() / "why.txt") << why;
      return filled ? 1 : 0;
    });
    if (result == mount_namespace::kNoMounts) GTEST_SKIP() << "no mounts of the test's own can be made here";
    if (c.said.empty()) {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(Read(f.dir.path() / "why.txt"), "");
      EXPECT_EQ(Read(f.user / "save/save1/A00.kzd"), std::string(80, 'a'));
      EXPECT_FALSE(fs::exists(f.first));
      continue;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Read(f.dir.path() / "why.txt"), "the old saves cannot be copied to '" + f.u +
                                                  "' now (the next start tries again): '" + f.first +
                                                  "' cannot be cleared: '" + f.first + "'" + c.said);
    EXPECT_EQ(FilesIn(album), before);
    EXPECT_FALSE(fs::exists(f.user / "save"));
  }
}

}  // namespace old_saves_test
