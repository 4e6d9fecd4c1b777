// The first start's carry of the game folder's slots into the player's
// folder, run on the real program: a slot goes whole with what stands
// beside it or stays, and a later start carries what a first start left.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../ended_process.h"
#include "../mount_namespace.h"
#include "game_folder.h"
#include "playerfile/player_file_test.h"
#include "savedata/savedata_test.h"
#include "shell/folders.h"
#include "slot_files.h"
#include "temp_dir.h"

namespace first_start_test {

namespace fs = std::filesystem;

// The file-system faults preloaded into the game (tests/shell/fault_shim.c).
const std::string kFaults = "ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD='" VORRENDAL_FAULT_SHIM "' ";

class FirstStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GameFolderReady()) << "scripts/game-folder lays out the game folder";
    LayOutGameFolder(dir.path());
    std::ofstream("input.txt") << "190 DOWN\n192 Z\n";  // the load menu reads the slots
  }

  // Starts the program in the game folder with the player's folder under
  // xdg/ and the faults given, the load menu opened; its exit code, with
  // what it said on stderr in *said.
  int Start(const std::string& faults, std::string* said) {
    const std::string command =
        "env -i PATH=/usr/bin:/bin XDG_DATA_HOME=\"$PWD/xdg\" VORRENDAL_HEADLESS=1 VORRENDAL_INPUT=input.txt "
        "VORRENDAL_FRAMES=220 LSAN_OPTIONS=print_suppressions=0:suppressions='" VORRENDAL_SOURCE_DIR
        "/tests/shell/desktop_leaks.supp' " +
        (faults.empty() ? "" : kFaults + faults) + " timeout 60 '" VORRENDAL_BINARY_DIR
        "/vorrendal' >/dev/null 2>said.txt";
    const int status = std::system(command.c_str());
    *said = Text("said.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  }

  // What stands in the player's save folder, by name, "data" and "lock" left out.
  static std::vector<std::string> Slots() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator("xdg/vorrendal/save")) {
      const std::string name = e.path().filename().string();
      if (name != "data" && name != "lock") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;
  const std::string here = fs::current_path().string();
  const std::string game = here + "/save/", mine = here + "/xdg/vorrendal/save";
};

// A cut switch's pair, the newer save beside the older, goes whole or stays
// whole: whatever keeps its new half back (a file that cannot be read, a
// folder that cannot be listed, a write to a full disk) keeps the old half
// back too, named in the same line, so that the older save never comes up
// in the player's slot as the one written last. The next start, the fault
// gone, carries both, and the newer save comes back.
TEST_F(FirstStart, APairWhoseNewHalfCannotBeCarriedStaysWholeAndALaterStartCarriesIt) {
  const std::string pid = std::to_string(EndedProcess());
  const std::string newer = "save1.new." + pid, older = "save1.old." + pid;
  const std::string staged = here + "/xdg/vorrendal/save.first/" + newer;
  const struct {
    std::string faults;
    std::string reason;
  } cases[] = {
      {"SHIM_NO_LINKS=1 SHIM_FAIL_READ=/" + newer + "/C03.kzd",
       "'" + game + newer + "/C03.kzd' cannot be copied into '" + staged + "' (Input/output error)"},
      {"SHIM_FAIL_LISTING=/save/" + newer, "'" + game + newer + "' cannot be listed (Input/output error)"},
      {"SHIM_NO_LINKS=1 SHIM_FAIL_WRITE=/" + newer + "/C03.kzd",
       "'" + game + newer + "/C03.kzd' cannot be copied into '" + staged + "' (No space left on device)"},
  };
  fs::remove_all("save/save1");
  WriteLoadableSlot("save/" + newer, "newer");
  WriteLoadableSlot("save/" + older, "older");
  const auto before = FilesBelow("save");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faults);
    fs::remove_all("xdg");
    std::string said;
    ASSERT_EQ(Start(c.faults, &said), 0) << said;
    EXPECT_EQ(said, "vorrendal: '" + game + newer + "' and '" + game + older +
                        "' stay in the game folder, not copied to '" + mine + "': " + c.reason +
                        "; each start tries again while '" + mine + "/save1' is empty\n");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"save1.left"}));

    ASSERT_EQ(Start("", &said), 0);
    EXPECT_EQ(said, "");
    EXPECT_EQ(Text("xdg/vorrendal/save/save1/which.txt"), "newer");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"save1"}));
    EXPECT_EQ(FilesBelow("save"), before);
  }
}

// A slot that one full-disk write kept in the game folder at the first
// start: a later start carries it once it can, said at each start until
// then, and only while the player's slot holds nothing (a staging folder
// alone beside it is no save). A slot the player
// has saved into meanwhile is never written over: the game folder keeps
// its copy, said once.
TEST_F(FirstStart, ASlotThatAFullDiskKeptBackIsCarriedByALaterStartWhileThePlayersSlotIsEmpty) {
  WriteLoadableSlot("save/save2", "old");
  const auto before = FilesBelow("save");
  const std::string full = "SHIM_NO_LINKS=1 SHIM_FAIL_WRITE=/save.first/save2/C03.kzd";
  const std::string left = "vorrendal: '" + game + "save2' stays in the game folder, not copied to '" + mine + "': '" +
                           game + "save2/C03.kzd' cannot be copied into '" + here +
                           "/xdg/vorrendal/save.first/save2' (No space left on device); each start tries again "
                           "while '" + mine + "/save2' is empty\n";
  const std::string cut = "save2.new." + std::to_string(EndedProcess());
  const struct {
    const char* name;
    std::string faults;  // of the second start
    bool yours;          // a save of the player's in slot 2 before it
    std::string beside;  // a folder beside the player's slot before it
    std::string said;
    std::vector<std::string> slots;
  } cases[] = {
      {"carried", "", false, "", "", {"save2"}},
      {"full again", full, false, "", left, {"save2.left"}},
      // A save cut short, never a save: the load menu removes it.
      {"beside a staging folder alone", "", false, cut, "", {"save2"}},
      {"yours", "", true, "",
       "vorrendal: '" + game + "save2' stays in the game folder: '" + mine + "/save2' holds a save now, which no "
           "copy replaces\n",
       {"save2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all("xdg");
    std::string said;
    ASSERT_EQ(Start(full, &said), 0) << said;
    EXPECT_EQ(said, left);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"save2.left"}));
    if (c.yours) WriteLoadableSlot("xdg/vorrendal/save/save2", "yours");
    if (!c.beside.empty()) fs::create_directories("xdg/vorrendal/save/" + c.beside);
    const auto players = FilesBelow("xdg/vorrendal/save");

    ASSERT_EQ(Start(c.faults, &said), 0) << said;
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(Slots(), c.slots);
    EXPECT_EQ(Text("xdg/vorrendal/save/save2/which.txt"), c.yours ? "yours" : c.slots[0] == "save2" ? "old" : "");
    EXPECT_EQ(FilesBelow("save"), before);
    // Said once: the next start has nothing more to say of it.
    if (c.yours) {
      ASSERT_EQ(Start("", &said), 0);
      EXPECT_EQ(said, "");
    }
  }
}

// The first start in mounts of its own (tests/mount_namespace.h), its own
// ctest entry, shown skipped where no mount can be made.
class FirstStartMountsAlone : public FirstStart {};

// A slot with a folder bind-mounted inside stays in the game folder, and
// the line says to unmount it: once that is done, the next start carries
// the slot, the mount point as the empty folder it is, and every file of
// the mounted folder stays where it was.
TEST_F(FirstStartMountsAlone, ASlotLeftForAMountInsideIsCarriedOnceItIsUnmounted) {
  WriteLoadableSlot("save/save2", "old");
  fs::create_directories("save/save2/pictures");
  TempDir::Write("album/day1.jpg", std::vector<unsigned char>(5000, 3));
  const auto album = FilesBelow("album");
  const std::string failed = mount_namespace::FailedWithOwnMounts([&]() -> std::string {
    if (!mount_namespace::BindMount("album", "save/save2/pictures")) return mount_namespace::kNoMountsHere;
    std::string said;
    if (const int exit = Start("", &said); exit != 0) {
      return "the start with the mount ended with exit code " + std::to_string(exit) + ": " + said;
    }
    fs::rename("said.txt", "said-mounted.txt");
    if (::umount2("save/save2/pictures", 0) != 0) return "the folder could not be unmounted";
    if (const int exit = Start("", &said); exit != 0) {
      return "the start after the unmount ended with exit code " + std::to_string(exit) + ": " + said;
    }
    fs::rename("said.txt", "said-unmounted.txt");
    return "";
  });
  if (failed == mount_namespace::kNoMountsHere) GTEST_SKIP() << failed;
  ASSERT_EQ(failed, "");
  EXPECT_EQ(Text("said-mounted.txt"),
            "vorrendal: '" + game + "save2' stays in the game folder, not copied to '" + mine + "': '" + game +
                "save2/pictures' is a mount point, and a slot is never copied with one inside; unmount it, or mount "
                "it outside the slot; each start tries again while '" + mine + "/save2' is empty\n");
  EXPECT_EQ(Text("said-unmounted.txt"), "");
  EXPECT_EQ(Slots(), (std::vector<std::string>{"save2"}));
  EXPECT_EQ(FilesBelow("xdg/vorrendal/save/save2"), FilesBelow("save/save2"));
  EXPECT_TRUE(fs::is_directory("xdg/vorrendal/save/save2/pictures"));
  EXPECT_EQ(FilesBelow("album"), album);
}

// Fills the player's folder in this process as a start does; what it said
// on stderr, with "refused: " and the reason where it fails.
std::string Fill(const fs::path& game, const fs::path& user) {
  testing::internal::CaptureStderr();
  std::string why;
  const bool filled = folders::FillUserFolder(game.string(), user.string(), &why);
  const std::string said = testing::internal::GetCapturedStderr();
  return filled ? said : said + "refused: " + why + "\n";
}

// Each step of a later start's carry that fails (the folders made, every
// link, sync and move, the note's removal) is said in one line and keeps
// every save where it was: the player's slot empty with the note still
// there, or the slot carried whole. The game folder never changes, and the
// next start without the fault finishes the carry.
TEST(LaterStart, EachStepOfACarryThatFailsIsSaidOnceAndTheNextStartFinishesIt) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user", note = user / "save/save1.left";
  std::vector<unsigned char> header(100, 'a');
  header[68] = 0;  // the shown character
  TempDir::Write(game / "save/save1/A00.kzd", header);
  TempDir::Write(game / "save/save1/C03.kzd", {'c'});
  TempDir::Write(game / "save/save1/notes/map.txt", {'m'});
  const auto old = FilesBelow(game / "save");
  const std::string u = (user / "save").string();
  struct Restore {
    ~Restore() {
      savedata::test::FailAtOperation(0);
      savedata::test::ForbidLinks(false);
      player_file::test::FailOpen("", 0);
    }
  } restore;
  long steps = 0;
  std::set<std::string> seen;  // the kinds of line the steps said
  for (long failing = 1; failing <= 40; ++failing) {
    SCOPED_TRACE(failing);
    fs::remove_all(user);
    // The first start leaves the slot behind: one file could not be read.
    savedata::test::ForbidLinks(true);
    player_file::test::FailOpen((game / "save/save1/C03.kzd").string(), EIO);
    ASSERT_NE(Fill(game, user).find(" stays in the game folder"), std::string::npos);
    player_file::test::FailOpen("", 0);
    ASSERT_TRUE(fs::exists(note));

    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(failing);
    const std::string said = Fill(game, user);
    savedata::test::FailAtOperation(0);
    EXPECT_EQ(FilesBelow(game / "save"), old);
    if (savedata::test::Operations() < failing) {  // no step failed: the slot is carried
      steps = failing - 1;
      EXPECT_EQ(said, "");
      EXPECT_EQ(FilesBelow(user / "save/save1"), FilesBelow(game / "save/save1"));
      EXPECT_FALSE(fs::exists(note));
      break;
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    const bool inPlace = fs::exists(user / "save/save1"), noted = fs::exists(note);
    if (inPlace) {
      EXPECT_EQ(FilesBelow(user / "save/save1"), FilesBelow(game / "save/save1"));
    }
    std::string next;  // what the next start says
    if (!inPlace) {
      seen.insert(said.find(" cannot be copied to ") != std::string::npos ? "not now" : "not whole");
      EXPECT_TRUE(noted);
      EXPECT_NE(said.find(" each start tries again while '" + u + "/save1' is empty\n"), std::string::npos) << said;
    } else if (noted) {
      seen.insert("note");
      EXPECT_EQ(said, "vorrendal: '" + note.string() + "' cannot be removed (Input/output error); the next start "
                      "tries again\n");
      next = "vorrendal: '" + (game / "save/save1").string() + "' stays in the game folder: '" + u +
             "/save1' holds a save now, which no copy replaces\n";
    } else if (fs::exists(user / "save.first")) {
      seen.insert("staging");
      EXPECT_EQ(said, "vorrendal: '" + (user / "save.first").string() + "' cannot be removed (Input/output error); "
                      "the next start tries again\n");
    } else {
      seen.insert("unsynced");
      EXPECT_EQ(said, "vorrendal: '" + (game / "save/save1").string() + "' is copied to '" + u +
                          "', but not yet synced: '" + u + "' cannot be synced (Input/output error)\n");
    }

    savedata::test::ForbidLinks(false);
    EXPECT_EQ(Fill(game, user), next);
    EXPECT_EQ(FilesBelow(user / "save/save1"), FilesBelow(game / "save/save1"));
    EXPECT_FALSE(fs::exists(note));
    EXPECT_FALSE(fs::exists(user / "save.first"));
  }
  EXPECT_GT(steps, 0) << "every step failed";
  EXPECT_EQ(seen, (std::set<std::string>{"not now", "not whole", "note", "staging", "unsynced"}));
}

// Where the game folder's saves cannot be listed, what a cut switch left
// beside a slot cannot be looked for: a slot with nothing else to carry is
// noted, and the next start, which can list them, carries the pair it
// finds.
TEST(LaterStart, ASlotWhoseNeighboursCouldNotBeLookedForIsCarriedByTheNextStart) {
  TempDir dir;
  const fs::path game = dir.path() / "game", user = dir.path() / "user";
  const std::string pid = std::to_string(EndedProcess());
  for (const char* half : {".new.", ".old."}) TempDir::Write(game / "save" / ("save1" + (half + pid)) / "A00.kzd", {'h'});
  struct Restore {
    ~Restore() { player_file::test::FailListing("", 0); }
  } restore;
  player_file::test::FailListing((game / "save").string(), EIO);
  const std::string u = (user / "save").string();
  std::string said;
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string k = std::to_string(slot);
    said += "vorrendal: '" + (game / "save").string() + "' cannot be listed (Input/output error); what a cut save "
            "left beside slot " + k + " stays in the game folder, not copied to '" + u + "'; each start tries again "
            "while '" + u + "/save" + k + "' is empty\n";
  }
  EXPECT_EQ(Fill(game, user), said);
  player_file::test::FailListing("", 0);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(user / "save")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"data", "save1.left", "save2.left", "save3.left"}));

  EXPECT_EQ(Fill(game, user), "");
  names.clear();
  for (const auto& e : fs::directory_iterator(user / "save")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"data", "lock", "save1.new." + pid, "save1.old." + pid}));
}

}  // namespace first_start_test
