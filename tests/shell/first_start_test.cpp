// The first start's carry of the game folder's slots into the player's
// folder, run on the real program where only it shows the whole way: the
// carry, then the load menu's look at what was carried (the carry's own
// cases are the save layer's tests, tests/savedata/old_saves_test.cpp).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../ended_process.h"
#include "game_folder.h"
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
  const std::string game = here + "/save", mine = here + "/xdg/vorrendal/save";
};

// A first start that cannot list the game folder's saves cannot tell what
// stands beside slot 1, where a whole save newer than the slot waits: the
// slot stays with it, noted, and the next start carries the newest, which
// the load menu puts in the slot's place.
TEST_F(FirstStart, ASlotWhoseNeighboursAreUnknownStaysAndTheNextStartCarriesTheNewest) {
  const std::string whole = "save/save1.whole." + std::to_string(EndedProcess());
  fs::remove_all("save/save1");
  WriteLoadableSlot("save/save1", "older");
  WriteLoadableSlot(whole, "newer");
  const auto before = FilesBelow("save");
  std::string said;
  // Only the game folder's: the player's folder ends in "/save" too.
  ASSERT_EQ(Start("SHIM_FAIL_LISTING='" + dir.path().filename().string() + "/save'", &said), 0) << said;
  const std::string unlisted = "vorrendal: '" + game + "' cannot be listed (Input/output error); ";
  const std::string again = " in the game folder, not copied to '" + mine + "'; each start tries again while '" + mine;
  EXPECT_EQ(said, unlisted + "'" + game + "/save1' stays in the game folder, not copied to '" + mine +
                      "', as a newer save may stand beside it; each start tries again while '" + mine +
                      "/save1' is empty\n" + unlisted + "what may stand beside slot 2 stays" + again +
                      "/save2' is empty\n" + unlisted + "what may stand beside slot 3 stays" + again +
                      "/save3' is empty\n");
  EXPECT_EQ(Slots(), (std::vector<std::string>{"save1.left", "save2.left", "save3.left"}));

  ASSERT_EQ(Start("", &said), 0);
  EXPECT_EQ(said, "");
  EXPECT_EQ(Text("xdg/vorrendal/save/save1/which.txt"), "newer");
  EXPECT_EQ(Slots(), (std::vector<std::string>{"save1"}));
  EXPECT_EQ(FilesBelow("save"), before);
}

// A good slot beside a whole save written before it, or beside one cut
// short, goes with it, and the load menu of the first start keeps the slot
// up and names the whole save beside it; so does the next start. Before,
// the slot stayed in the game folder, and the older or cut save came up in
// the player's folder.
TEST_F(FirstStart, ASlotBesideAnOlderOrACutWholeSaveIsCarriedAndKeptUp) {
  const std::string whole = "save1.whole." + std::to_string(EndedProcess());
  const std::string kept = "vorrendal: '" + mine + "/" + whole + "' holds ";
  const std::string another = "; '" + mine + "/save1' holds another, and it stays where it stands";
  const struct {
    const char* name;
    bool cut;  // the whole save lacks a joined character's file
    std::string said;
  } cases[] = {
      {"older", false,
       kept + "a save whose slot was being cleared for it, written before the save in '" + mine +
           "/save1' by the clock" + another + "; to play it, move '" + mine +
           "/save1' away and rename '" + mine + "/" + whole + "' to '" + mine + "/save1'; to drop it, remove it\n"},
      {"cut", true,
       kept + "a save whose slot was being cleared for it, but '" + mine + "/" + whole + "/C02.kzd' is missing" +
           another + "; to drop it, remove it\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all("xdg");
    fs::remove_all("save/save1");
    fs::remove_all("save/" + whole);
    WriteLoadableSlot("save/save1", "newer");
    WriteLoadableSlot("save/" + whole, "older");
    if (c.cut) fs::remove("save/" + whole + "/C02.kzd");
    fs::last_write_time("save/" + whole + "/A00.kzd",
                        fs::last_write_time("save/save1/A00.kzd") - std::chrono::seconds(c.cut ? -60 : 60));
    const auto before = FilesBelow("save");
    for (const char* start : {"first", "next"}) {
      SCOPED_TRACE(start);
      std::string said;
      ASSERT_EQ(Start("", &said), 0);
      EXPECT_EQ(said, c.said);
      EXPECT_EQ(Text("xdg/vorrendal/save/save1/which.txt"), "newer");
      EXPECT_EQ(Slots(), (std::vector<std::string>{"save1", whole}));
    }
    EXPECT_EQ(FilesBelow("save"), before);
  }
}

// A file of the player's named "save1.old" in the game folder is no save: it
// stays there, slot 1 is carried, and no start says anything of it. Before,
// it kept slot 1 in the game folder, with a line at every start.
TEST_F(FirstStart, APlayersFileAtASetAsideSavesNameNeitherKeepsTheSlotNorIsSaid) {
  fs::remove_all("save/save1");
  WriteLoadableSlot("save/save1", "mine");
  std::ofstream("save/save1.old") << "notes of mine";
  const auto before = FilesBelow("save");
  for (const char* start : {"first", "next"}) {
    SCOPED_TRACE(start);
    std::string said;
    ASSERT_EQ(Start("", &said), 0);
    EXPECT_EQ(said, "");
    EXPECT_EQ(Text("xdg/vorrendal/save/save1/which.txt"), "mine");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"save1"}));
  }
  EXPECT_EQ(FilesBelow("save"), before);
}

// Where no sign tells mounts (statx and the handle call refused, no /proc),
// one passing fault of the first start at any of its steps in the player's
// folder (a sync or a rename that fails, a folder that cannot be made for a
// full disk, or a kill, at any of its folder's steps) never strands it: the
// next start clears what the first one made, each folder proved by the move
// that takes it, and carries every slot, and the start after that has
// nothing to say. A start that failed says so, and that the next start
// tries again. Before, the next start found what the first one made in
// 'save.first' and could not clear it, nor could any later start.
TEST_F(FirstStart, WhereNoSignTellsMountsOnePassingFaultNeverStrandsTheFirstStart) {
  std::vector<std::map<std::string, std::string>> before;
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string name = "save/save" + std::to_string(slot);
    fs::remove_all(name);
    WriteLoadableSlot(name, "slot " + std::to_string(slot));
    before.push_back(FilesBelow(name));
  }
  const std::string noSign = "SHIM_NO_STATX=ENOSYS SHIM_NO_PROC=1 SHIM_NO_HANDLES=1";
  const std::string user = here + "/xdg/vorrendal";
  // The steps of the first start's copy: the calls on its staging folder
  // and in it.
  const struct {
    const char* calls;  // the calls counted as steps
    const char* does;
  } faults[] = {
      {"sync", "EIO"},
      {"mkdir", "ENOSPC"},
      {"rename", "EIO"},
      {"mkdir,rename,rmdir,sync", "KILL"},
  };
  for (const auto& fault : faults) {
    int met = 0;
    for (int step = 1;; ++step) {
      SCOPED_TRACE(testing::Message() << fault.calls << " " << fault.does << " at step " << step);
      ASSERT_LT(step, 100) << "the first start never ends";
      fs::remove_all("xdg");
      fs::remove("met.txt");
      std::string said;
      const int exit = Start(noSign + " SHIM_STEP_PATH='" + user + "/save.first' SHIM_STEP_CALLS=" + fault.calls +
                                 " SHIM_STEP_AT=" + std::to_string(step) + " SHIM_STEP_ERRNO=" + fault.does +
                                 " SHIM_STEP_LOG=met.txt",
                             &said);
      if (!fs::exists("met.txt")) {  // no step left to fail: the start ran to its end
        EXPECT_EQ(exit, 0);
        EXPECT_EQ(said, "");
        break;
      }
      ++met;
      if (std::string(fault.does) != "KILL") {
        EXPECT_EQ(exit, 0) << said;
        // A start that cannot copy the old saves says that the next tries again.
        if (said.find("the old saves cannot be copied") != std::string::npos) {
          EXPECT_NE(said.find(" now (the next start tries again): "), std::string::npos) << said;
        }
      }
      ASSERT_EQ(Start(noSign, &said), 0) << said;
      const std::string next = said;
      ASSERT_EQ(Start(noSign, &said), 0) << said;
      EXPECT_EQ(said, "") << "the start before it said: " << next;
      EXPECT_EQ(Slots(), (std::vector<std::string>{"save1", "save2", "save3"})) << next;
      for (int slot = 1; slot <= 3; ++slot) {
        const std::string k = std::to_string(slot);
        EXPECT_EQ(Text("xdg/vorrendal/save/save" + k + "/which.txt"), "slot " + k);
      }
      EXPECT_EQ(fs::exists(fs::symlink_status(user + "/save.first")), false);
      EXPECT_EQ(fs::exists(fs::symlink_status(user + "/save.first.gone")), false);
    }
    EXPECT_GT(met, 0) << fault.calls;
  }
  // A start that could not use the player's folder played on the game
  // folder's: its slots are as they were.
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string name = "save/save" + std::to_string(slot);
    EXPECT_EQ(FilesBelow(name), before.at(slot - 1)) << name;
  }
}

}  // namespace first_start_test
