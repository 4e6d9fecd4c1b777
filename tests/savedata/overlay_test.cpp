// A slot that came with an overlay's lower layer (a read-only image below a
// writable layer: a kiosk's root, a live system, a container image committed
// after play) can be neither renamed nor exchanged, only cleared: a save
// there is made as safely as anywhere, and from then on the slot is a
// folder of the writable layer that moves freely. Each test runs in mounts
// of its own (tests/mount_namespace.h).
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../ended_process.h"
#include "../mount_namespace.h"
#include "kit/kit_test.h"
#include "playerfile/player_file_test.h"
#include "savedata/savedata_test.h"
#include "mounts_fixture.h"
#include "savedata_fixture.h"

namespace {

namespace fs = std::filesystem;
using mount_namespace::kNoMountsHere;
using Folder = std::map<std::string, Bytes>;

std::vector<std::string> NamesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Files of the player's kept in the slot, in a folder of its own too.
const Folder kPlayers = {{"notes.txt", Bytes(700, 9)}, {"pictures/day1.jpg", Bytes(5000, 3)}};

// Where the lower layer stands: a file system of its own (a live system's
// image), or the one the writable layer is on.
struct Layers {
  bool lowerOnItsOwn;
  bool exchange;  // whether the file system offers the one-step exchange
  // The first sign that tells mounts: Device where none does.
  savedata::test::MountSign sign = savedata::test::MountSign::RootAttribute;
};

// The old game in slot 1, with files of the player's beside it.
class PlayersFilesTest : public OldGameTest {
 protected:
  void SetUp() override {
    OldGameTest::SetUp();
    for (const auto& [name, bytes] : kPlayers) {
      fs::create_directories(fs::path("save/save1/" + name).parent_path());
      WriteBytes("save/save1/" + name, bytes);
    }
    old_ = FilesBelow("save/save1");
  }
};

class OverlayAlone : public PlayersFilesTest, public ::testing::WithParamInterface<Layers> {
 protected:
  void SetUp() override {
    PlayersFilesTest::SetUp();
    savedata::test::ForbidExchange(!GetParam().exchange);
    // Where no sign tells mounts, no folder in a slot is carried (it may be
    // a bind mount): there the player keeps files alone in it.
    if (GetParam().sign == savedata::test::MountSign::Device) fs::remove_all("save/save1/pictures");
    old_ = FilesBelow("save/save1");
    fs::copy("save", "image", fs::copy_options::recursive);
    // The slot after each of three saves, as a plain folder takes them.
    for (int save = 0; save < 3; ++save) {
      NextGame(save);
      ASSERT_EQ(party().Save(1), 1);
      made_.push_back(FilesBelow("save/save1"));
    }
    ASSERT_NE(made_[0], old_);
    ASSERT_NE(made_[1], made_[0]);
    fs::remove_all("save");
    for (const char* dir : {"layers", "overlay"}) fs::create_directory(dir);
    savedata::test::TellMountRootsFrom(GetParam().sign);
  }
  void TearDown() override {
    savedata::test::ForbidExchange(false);
    savedata::test::TellMountRootsFrom(savedata::test::MountSign::RootAttribute);
    savedata::test::CrashAtOperation(0);
    savedata::SetSaveFolder("save");
    PlayersFilesTest::TearDown();
  }

  // The party as the save `n` (from 0) of the three writes it.
  void NextGame(int n) {
    party().skillPts = 1000 + n;
    party().chara[7]->level = 34 + n;
  }

  // The old save as it came with the lower layer, under a fresh writable
  // layer: false where the overlay cannot be mounted. The layers stand in
  // memory, where the save's syncs cost nothing. `laid`, when given, runs
  // once the lower layer is filled, before the overlay is mounted on it.
  bool MountImage(const std::function<void()>& laid = {}) {
    ::umount2("overlay", MNT_DETACH);
    ::umount2("layers/lower", MNT_DETACH);
    ::umount2("layers", MNT_DETACH);
    if (!mount_namespace::MountTmpfs("layers")) return false;
    for (const char* dir : {"layers/lower", "layers/upper", "layers/work"}) fs::create_directory(dir);
    if (GetParam().lowerOnItsOwn && !mount_namespace::MountTmpfs("layers/lower")) return false;
    fs::copy("image", "layers/lower/save", fs::copy_options::recursive);
    if (laid) laid();
    if (!mount_namespace::MountOverlay("layers/lower", "layers/upper", "layers/work", "overlay")) return false;
    savedata::SetSaveFolder("overlay/save");
    return true;
  }

  // Runs `run` on the image mounted anew, with mounts of its own, what it
  // said on stderr kept in said.txt: the words of the check that failed,
  // "" when none did, or kNoMountsHere.
  std::string Saying(const std::function<std::string()>& run) {
    return mount_tests::SayingWithOwnMounts(GetParam().sign, [&] { return MountImage() ? run() : kNoMountsHere; });
  }

  // Skips where the system lets the test mount nothing.
  void ExpectPassed(const std::string& failed) {
    if (failed == kNoMountsHere) GTEST_SKIP() << "no overlay of the test's own can be mounted here";
    EXPECT_EQ(failed, "");
  }

  std::vector<Folder> made_;
};

const std::vector<std::string> kAlone = {"data", "save1", "save2", "save3"};

// Three saves in a row: each is made, says nothing and leaves nothing
// beside the slot, and the player's files stay in it.
TEST_P(OverlayAlone, ThreeSavesInARowIntoASlotThatCameWithTheLowerLayer) {
  const std::string failed = Saying([&]() -> std::string {
    if (rename("overlay/save/save1", "overlay/save/moved") == 0 || errno != EXDEV) {
      return "the slot came with no lower layer";
    }
    for (int save = 0; save < 3; ++save) {
      NextGame(save);
      const std::string which = " (save " + std::to_string(save + 1) + ")";
      if (party().Save(1) != 1) return "the save was refused" + which;
      if (FilesBelow("overlay/save/save1") != made_[save]) return "the slot is not the save made" + which;
      if (NamesIn("overlay/save") != kAlone) return "something was left beside the slots" + which;
    }
    if (FilesBelow("layers/upper/save/save1") != made_[2]) return "the save is not in the writable layer";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  EXPECT_EQ(Text("said.txt"), "");
}

// The first save into such a slot syncs the save folder once its whole save
// has its name, before the slot is cleared, and again once it is in the
// slot's place, as every switch syncs its last rename.
TEST_P(OverlayAlone, TheFirstSaveSyncsItsLastRename) {
  const std::string failed = Saying([&]() -> std::string {
    if (!MountImage()) return kNoMountsHere;
    NextGame(0);
    savedata::test::ResetSyncs();
    if (party().Save(1) != 1) return "the save was refused";
    std::vector<std::string> folders;
    for (const std::string& sync : savedata::test::Syncs()) {
      if (sync == "dir overlay/save") folders.push_back(sync);
    }
    if (folders.size() != 2) return std::to_string(folders.size()) + " syncs of the save folder, not 2";
    if (savedata::test::Syncs().back() != "dir overlay/save") return "the last sync is " + savedata::test::Syncs().back();
    return "";
  });
  ExpectPassed(failed);
}

// Killed at each step of the first save: a start finds the old save or the
// new one whole, every file of the player's in it, nothing beside it, and
// says nothing; the next save is then made. Where no sign tells mounts, a
// staging folder the kill left is the one thing that stays: no start
// enters what may be a mount point, and its line tells the player, who
// removes it.
TEST_P(OverlayAlone, KilledAtEveryStepOfTheFirstSave) {
  const bool signless = GetParam().sign == savedata::test::MountSign::Device;
  const std::string failed = Saying([&]() -> std::string {
    NextGame(0);
    int oldSeen = 0;
    int newSeen = 0;
    for (long n = 1; n < 2000; ++n) {
      if (!MountImage()) return kNoMountsHere;
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child == 0) {
        savedata::test::ResetOperations();
        savedata::test::CrashAtOperation(n);
        _exit(party().Save(1) == 1 ? 0 : 1);
      }
      int status = 0;
      const std::string when = " (killed at step " + std::to_string(n) + ")";
      if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return "the saving child did not exit" + when;
      const int exit = WEXITSTATUS(status);
      if (exit != 86 && exit != 0) return "the saving child ended with exit code " + std::to_string(exit) + when;
      kit::test::ForgetLinesSaidOnce();
      savedata::RecoverSlots();
      for (const std::string& name : NamesIn("overlay/save")) {
        if (signless && name.rfind("save1.new.", 0) == 0) fs::remove_all("overlay/save/" + name);
      }
      const Folder now = FilesBelow("overlay/save/save1");
      if (now != old_ && now != made_[0]) {
        std::string names = "the slot is neither the old save nor the new one" + when + ":";
        for (const auto& [name, bytes] : now) names += " " + name;
        return names;
      }
      if (NamesIn("overlay/save") != kAlone) return "something was left beside the slots" + when;
      oldSeen += now == old_;
      newSeen += now == made_[0];
      // The slot takes the next save, whichever it holds.
      NextGame(1);
      if (party().Save(1) != 1 || FilesBelow("overlay/save/save1") != made_[1]) return "the next save failed" + when;
      if (NamesIn("overlay/save") != kAlone) return "the next save left something beside the slots" + when;
      NextGame(0);
      if (exit == 0) return oldSeen > 0 && newSeen > 0 ? "" : "no kill left the old save, or none the new one";
    }
    return "the save never ended before the last kill";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  std::istringstream said(Text("said.txt"));
  for (std::string line; std::getline(said, line);) {
    EXPECT_TRUE(signless && line.rfind("vorrendal: 'overlay/save/save1.new.", 0) == 0 &&
                line.find("' may be a mount point, which nothing on this system tells") != std::string::npos)
        << line;
  }
}

// A failure at each step of the first save, alone and with the next step:
// the slot keeps its old save or
// holds the new one (then nothing is said), a look at it finishes what the
// failure left, and the next save is made. Where the whole save cannot be
// put on the disk under its new name, the save is refused in one line that
// says why and what the player can do; where the old slot cannot be
// cleared, one line says which folder holds which save.
TEST_P(OverlayAlone, FailingAtEachStepOfTheFirstSave) {
  const std::string failed = mount_namespace::FailedWithOwnMounts([&]() -> std::string {
    if (!MountImage()) return kNoMountsHere;
    NextGame(0);
    savedata::test::ResetOperations();
    if (party().Save(1) != 1) return "the save with no failure was refused";
    const long steps = savedata::test::Operations();
    std::string said;
    for (long m = 1; m <= 2 * steps; ++m) {
      // Each step alone, then each with the next (a failure and the undoing of it).
      const long n = (m - 1) % steps + 1;
      const std::string when = " (failing at step " + std::to_string(n) + (m <= steps ? ")" : " and the next)");
      if (!MountImage()) return kNoMountsHere;
      kit::test::ForgetLinesSaidOnce();
      NextGame(0);
      testing::internal::CaptureStderr();
      savedata::test::ResetOperations();
      savedata::test::FailAtOperations(m <= steps ? std::vector<long>{n} : std::vector<long>{n, n + 1});
      const int saved = party().Save(1);
      savedata::test::FailAtOperation(0);
      const std::string line = testing::internal::GetCapturedStderr();
      said += line;
      if (saved == 1 && !line.empty()) return "a save that was made said a line" + when;
      // A save that the next look puts in place is shown so, not as failed.
      const bool beside = line.find(" is not in place: ") != std::string::npos ||
                          line.find(" keeps its old save for now: ") != std::string::npos;
      if (saved == 0 && beside != savedata::SlotNotInPlace(1)) return "the slot's place is told wrong" + when;
      if (saved == 1 && FilesBelow("overlay/save/save1") != made_[0]) {
        return "a save that was made is not in the slot" + when;
      }
      savedata::RecoverSlots();
      savedata::RecoverSlots();  // a staging folder whose removal failed goes at the next look
      const Folder now = FilesBelow("overlay/save/save1");
      if (now != old_ && now != made_[0]) return "the slot is neither the old save nor the new one" + when;
      if (NamesIn("overlay/save") != kAlone) return "something was left beside the slots" + when;
      NextGame(1);
      if (party().Save(1) != 1 || FilesBelow("overlay/save/save1") != made_[1]) return "the next save failed" + when;
    }
    WriteBytes("said.txt", Bytes(said.begin(), said.end()));
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  const std::string said = Text("said.txt");
  const std::string path = "overlay/save/save1", slot = "'" + path + "'";
  EXPECT_NE(said.find("vorrendal: " + slot + " was not saved: " + slot +
                      " cannot be moved (Invalid cross-device link), as no folder an overlay's lower layer holds can "
                      "be, and 'overlay/save' cannot be synced (Input/output error); to save into it, copy it to a "
                      "folder of another name, remove it and rename the copy to " + slot +
                      "; the slot keeps its old save\n"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("vorrendal: " + slot + " is not in place: " + slot + " cannot be cleared (Input/output error); '" +
                      path + ".whole."),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("vorrendal: " + slot + " keeps its old save for now: " + slot +
                      " cannot be moved (Invalid cross-device link), as no folder an overlay's lower layer holds can "
                      "be, and 'overlay/save' cannot be synced (Input/output error), and '" + path + ".whole."),
            std::string::npos)
      << said;
  EXPECT_NE(said.find(" holds the new save, whole, and the next look at the slot puts it in its place\n"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find(" holds the last save, whole, and " + slot +
                      " what is left of the one before it; they stay where they stand, and the next look at the slot "
                      "tries again\n"),
            std::string::npos)
      << said;
}

// What a cut switch left beside the slot and an overlay image then kept in
// its lower layer: a set-aside save, a pair or a whole save, which no rename
// moves out of it. The slot is not in place, said once with what the player
// can do; nothing goes, and a save into the slot is refused, saying the same.
TEST_P(OverlayAlone, RemainsThatCameWithTheLowerLayerAreSaidWithWhatToDo) {
  const std::string pid = std::to_string(EndedProcess());
  const std::string slot = "'overlay/save/save1'";
  const struct {
    const char* name;
    std::vector<std::string> beside;  // the slot's save copied there, in the image
    bool slotStays;
    std::string holds;
    std::string remove;  // what the player removes after the copy
  } cases[] = {
      {"set aside", {"save1.old." + pid}, false, "'overlay/save/save1.old." + pid + "' holds the save set aside last",
       "it"},
      {"pair", {"save1.new." + pid, "save1.old." + pid}, false,
       "'overlay/save/save1.new." + pid + "' holds the last save and 'overlay/save/save1.old." + pid +
           "' the one before it; keep both, as the last alone would be taken for a cut save and removed",
       "it and 'overlay/save/save1.old." + pid + "'"},
      {"whole", {"save1.whole." + pid}, true, "'overlay/save/save1.whole." + pid + "' holds the last save, whole",
       "it"},
  };
  fs::rename("image", "image.old");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all("image");
    fs::copy("image.old", "image", fs::copy_options::recursive);
    for (const std::string& name : c.beside) fs::copy("image/save1", "image/" + name, fs::copy_options::recursive);
    if (!c.slotStays) fs::remove_all("image/save1");
    const std::string failed = Saying([&]() -> std::string {
      // The whole save written after the slot it was cut from.
      const bool laid = MountImage([&] {
        if (c.slotStays) {
          fs::last_write_time("layers/lower/save/" + c.beside[0] + "/A00.kzd",
                              fs::last_write_time("layers/lower/save/save1/A00.kzd") + std::chrono::seconds(1));
        }
      });
      if (!laid) return kNoMountsHere;
      const Folder kept = FilesBelow("overlay/save/" + c.beside[0]);
      const Folder slotKept = c.slotStays ? FilesBelow("overlay/save/save1") : Folder{};
      savedata::RecoverSlots();
      savedata::RecoverSlots();
      if (party().Save(1) != 0) return "the save was made";
      if (FilesBelow("overlay/save/" + c.beside[0]) != kept) return "the save beside the slot changed";
      if (c.slotStays && FilesBelow("overlay/save/save1") != slotKept) return "the slot was cleared";
      if (!savedata::SlotNotInPlace(1)) return "the slot is in place";
      return "";
    });
    ExpectPassed(failed);
    if (failed == kNoMountsHere) return;
    // The whole save's rename told that it cannot be moved before anything
    // of the slot was cleared for it.
    const bool slotLeft = c.slotStays;
    const std::string what = "'overlay/save/" + c.beside[0] +
                             "' came with an overlay's lower layer, from which no folder can be moved (Invalid "
                             "cross-device link); to put it in the slot's place, " +
                             (slotLeft ? "move " + slot + " away, " : "") + "copy it to " + slot +
                             " and then remove " + c.remove;
    EXPECT_EQ(Text("said.txt"), "vorrendal: " + slot + " is not in place: " + c.holds + "; " + what +
                                    "; until then everything stays where it stands, and saves into the slot are "
                                    "refused\nvorrendal: " + slot + " was not saved: " + what + "\n");
  }
}

// A set-aside save older than the slot, which an overlay image kept in its
// lower layer: no start can remove it, as a start removes one only under
// the staging name, which no rename gives it. One line says so and what
// the player can do; the slot stays in place and takes saves.
TEST_P(OverlayAlone, AnOlderSetAsideSaveThatCameWithTheLowerLayerIsSaidWithWhatToDo) {
  const std::string old = "save1.old." + std::to_string(EndedProcess());
  fs::copy("image/save1", "image/" + old, fs::copy_options::recursive);
  const std::string failed = Saying([&]() -> std::string {
    const bool laid = MountImage([&] {
      fs::last_write_time("layers/lower/save/" + old,
                          fs::last_write_time("layers/lower/save/save1") - std::chrono::seconds(10));
    });
    if (!laid) return kNoMountsHere;
    const Folder kept = FilesBelow("overlay/save/" + old);
    savedata::RecoverSlots();
    savedata::RecoverSlots();
    if (FilesBelow("overlay/save/" + old) != kept) return "the set-aside save changed";
    if (FilesBelow("overlay/save/save1") != old_) return "the slot changed";
    if (savedata::SlotNotInPlace(1)) return "the slot is not in place";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  const std::string path = "'overlay/save/" + old + "'";
  EXPECT_EQ(Text("said.txt"), "vorrendal: " + path + " cannot be removed: " + path +
                                  " came with an overlay's lower layer, from which no folder can be moved (Invalid "
                                  "cross-device link), and a start removes a set-aside save only under the staging "
                                  "name; it stays beside the slot, whole; to drop it, remove it yourself\n");
}

// What a save cut while its slot was cleared leaves, on any file system: the
// whole new save beside what is left of the old slot, or beside no slot.
class ClearedSlotTest : public PlayersFilesTest {
 protected:
  void SetUp() override {
    PlayersFilesTest::SetUp();
    party().skillPts = 999;
    fs::copy("save/save1", whole_, fs::copy_options::recursive);
    newer_ = FilesBelow(whole_);
  }
  void TearDown() override {
    savedata::test::FailAtOperation(0);
    PlayersFilesTest::TearDown();
  }

  // A start puts the whole save in the slot's place, saying nothing.
  void ExpectAStartPutsItInPlace() {
    testing::internal::CaptureStderr();
    savedata::RecoverSlots();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(FilesBelow("save/save1"), newer_);
    EXPECT_EQ(NamesIn("save"), kAlone);
  }

  const std::string whole_ = "save/save1.whole." + std::to_string(EndedProcess());
  Folder newer_;
};

// A start puts the whole save in the slot's place, saying nothing, whether
// the old slot was cut, emptied or already removed.
TEST_F(ClearedSlotTest, AStartPutsTheWholeSaveInPlace) {
  const std::string cases[] = {"cut", "empty", "removed"};
  for (const std::string& c : cases) {
    SCOPED_TRACE(c);
    fs::remove_all("save/save1");
    if (c != "removed") fs::create_directory("save/save1");
    if (c == "cut") WriteBytes("save/save1/C05.kzd", Bytes(100, 5));
    if (!fs::exists(whole_)) fs::create_directory(whole_);
    for (const auto& [name, bytes] : newer_) {
      fs::create_directories(fs::path(whole_ + "/" + name).parent_path());
      WriteBytes(whole_ + "/" + name, bytes);
    }
    ExpectAStartPutsItInPlace();
  }
}

// Where a move of the whole save or of the slot fails (the whole save's
// to a name of this process's, the slot's aside, the whole save's into the
// slot's place), one line says which folder holds which save, and the slot
// keeps everything; the next look at the slot (here, a save's) puts the
// whole save in place, and the save is made.
TEST_F(ClearedSlotTest, AMoveThatFailsKeepsTheSlotWholeAndTheNextLookTriesAgain) {
  const std::string own = "save/save1.whole." + std::to_string(::getpid());
  const std::string aside = "save/save1.old." + std::to_string(::getpid());
  const std::string stays = "; they stay where they stand, and the next look at the slot tries again\n";
  // A whole save under this process's name stays at it, or each look would
  // name it anew: the look sets the slot aside first, and the whole save's
  // move into the slot's place proves it.
  const struct {
    long failing;     // the operation that fails
    std::string at;   // where the whole save stands then
    std::string said;
  } cases[] = {
      {1, whole_, "vorrendal: 'save/save1' is not in place: '" + whole_ + "' cannot be moved to '" + own +
              "' (Input/output error); '" + whole_ + "' holds the last save, whole, and 'save/save1' the one "
              "before it" + stays},
      {2, own, "vorrendal: 'save/save1' is not in place: 'save/save1' cannot be moved to '" + aside +
              "' (Input/output error); '" + own + "' holds the last save, whole, and 'save/save1' the one before "
              "it" + stays},
      {2, own, "vorrendal: 'save/save1' is not in place: '" + own + "' cannot be moved to 'save/save1' "
              "(Input/output error); '" + own + "' holds the last save, whole, and 'save/save1' the one before it" + stays},
  };
  WriteBytes("save/save1/C05.kzd", Bytes(100, 5));
  const Folder slot = FilesBelow("save/save1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    kit::test::ForgetLinesSaidOnce();
    testing::internal::CaptureStderr();
    savedata::test::ResetOperations();
    savedata::test::FailAtOperation(c.failing);
    savedata::RecoverSlots();
    savedata::test::FailAtOperation(0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    EXPECT_EQ(FilesBelow(c.at), newer_);
    EXPECT_EQ(FilesBelow("save/save1"), slot);
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(party().Save(1), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(NamesIn("save"), kAlone);
  const Folder saved = FilesBelow("save/save1");
  EXPECT_NE(saved, newer_);
  for (const auto& [name, bytes] : kPlayers) EXPECT_EQ(saved.at(name), bytes) << name;
}

// A whole save goes in the slot's place only where the load's check finds
// it whole and it was written after the save in the slot: two whole saves
// bring up the newer, and a cut, an empty or an older one (a copy of the
// game that went on saving where the folder could not be locked) leaves the
// good slot in place. What stays is named in one line, once a start, with
// what the clock says of it and the slot (or the whole save that went in):
// written before it, at the same time, or that nothing tells.
TEST_F(ClearedSlotTest, AWholeSaveGoesInPlaceOnlyWholeAndWrittenAfterTheSlot) {
  const std::string other = whole_ + "-1";
  const Folder good = FilesBelow("save/save1");
  const auto slotWritten = fs::last_write_time("save/save1/A00.kzd");
  // A whole save holding `files`, its header written `late` seconds after the slot's.
  auto lay = [&](const std::string& dir, const Folder& files, int late) {
    fs::remove_all(dir);
    fs::create_directory(dir);
    for (const auto& [name, bytes] : files) {
      fs::create_directories(fs::path(dir + "/" + name).parent_path());
      WriteBytes(dir + "/" + name, bytes);
    }
    if (fs::exists(dir + "/A00.kzd")) fs::last_write_time(dir + "/A00.kzd", slotWritten + std::chrono::seconds(late));
  };
  Folder newest = newer_;
  newest["which.txt"] = {'n'};
  const Folder cut = {{"A00.kzd", newer_.at("A00.kzd")}, {"B00.kzd", newer_.at("B00.kzd")}};
  // The newer save, whole but for its shown character (bytes 68-69).
  auto shown = [&](std::uint8_t high, std::uint8_t low) {
    Folder save = newer_;
    save["A00.kzd"][68] = high;
    save["A00.kzd"][69] = low;
    return save;
  };
  const std::string kept = "; 'save/save1' holds another, and it stays where it stands; to play it, move "
                           "'save/save1' away and rename '";
  const std::string keptOlder = "' holds an older save whose slot was being cleared for it" + kept;
  const struct {
    const char* name;
    Folder whole;
    int late;
    bool twoWhole;  // a newer whole save beside it, at `other`
    std::string said;
  } cases[] = {
      {"two whole saves", newer_, 1, true,
       "vorrendal: '" + whole_ + keptOlder + whole_ + "' to 'save/save1'; to drop it, remove it\n"},
      {"two whole saves written at the same time", newer_, 2, true,
       "vorrendal: '" + whole_ + "' holds a save whose slot was being cleared for it, written at the same time as "
           "the save in 'save/save1' by the clock, which cannot tell which is newer" + kept + whole_ +
           "' to 'save/save1'; to drop it, remove it\n"},
      {"cut", cut, 1, false,
       "vorrendal: '" + whole_ + "' holds a save whose slot was being cleared for it, but '" + whole_ +
           "/B01.kzd' is missing; 'save/save1' holds another, and it stays where it stands; to drop it, remove it\n"},
      {"empty", {}, 1, false,
       "vorrendal: '" + whole_ + "' holds a save whose slot was being cleared for it, but '" + whole_ +
           "/A00.kzd' is missing; 'save/save1' holds another, and it stays where it stands; to drop it, remove it\n"},
      {"its shown character out of range", shown(0x50, 0x00), 1, false,
       "vorrendal: '" + whole_ + "' holds a save whose slot was being cleared for it, but '" + whole_ +
           "/A00.kzd' is damaged: its shown character is 20480, not 0-39; 'save/save1' holds another, and it stays "
           "where it stands; to drop it, remove it\n"},
      {"an empty slot's header", shown(0xFF, 0xFF), 1, false,
       "vorrendal: '" + whole_ + "' holds a save whose slot was being cleared for it, but '" + whole_ +
           "/A00.kzd' is damaged: its shown character is 65535, not 0-39; 'save/save1' holds another, and it stays "
           "where it stands; to drop it, remove it\n"},
      // A clock that was ahead, or a hand copy: what the clock says, and
      // that the whole save may be the newer all the same.
      {"written before the slot", newer_, -1, false,
       "vorrendal: '" + whole_ + "' holds a save whose slot was being cleared for it, written before the save in "
           "'save/save1' by the clock" + kept + whole_ + "' to 'save/save1'; to drop it, remove it\n"},
      {"written at the same time as the slot", newer_, 0, false,
       "vorrendal: '" + whole_ + "' holds a save whose slot was being cleared for it, written at the same time as "
           "the save in 'save/save1' by the clock, which cannot tell which is newer" + kept + whole_ +
           "' to 'save/save1'; to drop it, remove it\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::test::ForgetLinesSaidOnce();
    lay(whole_, c.whole, c.late);
    if (c.twoWhole) {
      lay(other, newest, 2);
      // Found first of the two, as the folder written later.
      fs::last_write_time(other, fs::last_write_time(whole_) + std::chrono::seconds(1));
    }
    testing::internal::CaptureStderr();
    savedata::RecoverSlots();
    savedata::RecoverSlots();  // a later look in the same start
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    EXPECT_EQ(FilesBelow("save/save1"), c.twoWhole ? newest : good);
    EXPECT_EQ(FilesBelow(whole_), c.whole);
    EXPECT_FALSE(fs::exists(other));
    EXPECT_FALSE(savedata::SlotNotInPlace(1));
    if (c.twoWhole) {
      lay("save/save1", good, 0);
      fs::remove_all(other);
    }
  }
  // Where the slot's header cannot be looked at (a file of the player's in
  // the slot's place), nothing tells which is newer, and that is said.
  kit::test::ForgetLinesSaidOnce();
  lay(whole_, newer_, 1);
  fs::remove_all("save/save1");
  WriteBytes("save/save1", Bytes{'m', 'y'});
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: '" + whole_ + "' holds a save whose slot was being cleared for it, but which of it and the "
                "save in 'save/save1' is newer cannot be told: 'save/save1/A00.kzd' cannot be read (Not a "
                "directory)" + kept + whole_ + "' to 'save/save1'; to drop it, remove it\n");
  EXPECT_EQ(ReadBytes("save/save1"), (Bytes{'m', 'y'}));
  EXPECT_EQ(FilesBelow(whole_), newer_);
}

// A file of the newest of two whole saves beside a slot that cannot be read
// now (a passing read error): nothing beside the slot goes in at that look,
// which says so once and names nothing to remove, and the slot is not in
// place until the next look, which brings up the newest.
TEST_F(ClearedSlotTest, APassingReadErrorPutsNoWholeSaveIn) {
  const std::string other = whole_ + "-1";
  const Folder good = FilesBelow("save/save1");
  const auto slotWritten = fs::last_write_time("save/save1/A00.kzd");
  Folder newest = newer_;
  newest["which.txt"] = {'n'};
  for (const auto& [dir, files, late] :
       {std::tuple{whole_, newer_, 1}, std::tuple{other, newest, 2}}) {
    fs::remove_all(dir);
    for (const auto& [name, bytes] : files) {
      fs::create_directories(fs::path(dir + "/" + name).parent_path());
      WriteBytes(dir + "/" + name, bytes);
    }
    fs::last_write_time(dir + "/A00.kzd", slotWritten + std::chrono::seconds(late));
  }
  player_file::test::FailOpen(other + "/DS08.kzd", EIO, 1);
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  player_file::test::FailOpen("", 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: '" + other + "/DS08.kzd' cannot be read now: Input/output error; nothing beside 'save/save1' "
            "goes in its place at this look, and the next look at the slot tries again\n");
  EXPECT_EQ(FilesBelow("save/save1"), good);
  EXPECT_EQ(FilesBelow(whole_), newer_);
  EXPECT_EQ(FilesBelow(other), newest);
  EXPECT_TRUE(savedata::SlotNotInPlace(1));
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: '" + whole_ + "' holds an older save whose slot was being cleared for it; 'save/save1' holds "
            "another, and it stays where it stands; to play it, move 'save/save1' away and rename '" + whole_ +
            "' to 'save/save1'; to drop it, remove it\n");
  EXPECT_EQ(FilesBelow("save/save1"), newest);
  EXPECT_FALSE(savedata::SlotNotInPlace(1));
}

// A whole save one of whose files cannot be read for a cause that lasts
// (refused to the player) may be the newer save: it stays, and its line
// says first how to keep it; made readable, the next start puts it in
// place.
TEST_F(ClearedSlotTest, AWholeSaveWithAFileThatCannotBeReadSaysHowToKeepIt) {
  fs::last_write_time(whole_ + "/A00.kzd", fs::last_write_time("save/save1/A00.kzd") + std::chrono::seconds(1));
  const Folder good = FilesBelow("save/save1");
  player_file::test::FailOpen(whole_ + "/B01.kzd", EACCES);
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  savedata::RecoverSlots();  // a later look in the same start
  player_file::test::FailOpen("", 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: '" + whole_ + "' holds a save whose slot was being cleared for it, but '" + whole_ +
                "/B01.kzd' cannot be read: Permission denied; 'save/save1' holds another, and it stays where it "
                "stands; to keep it, make '" + whole_ + "/B01.kzd' readable and start the game again; to drop it, "
                "remove it\n");
  EXPECT_EQ(FilesBelow("save/save1"), good);
  EXPECT_EQ(FilesBelow(whole_), newer_);
  kit::test::ForgetLinesSaidOnce();  // the next start
  ExpectAStartPutsItInPlace();
}

// A slot that holds only the empty slot's header (as the game folder's
// empty slots do) holds no game, whenever it was written: a whole save
// beside it goes in its place, saying nothing, and one that does not load
// is named beside no save.
TEST_F(ClearedSlotTest, ASlotHoldingOnlyTheEmptyHeaderCountsAsNoSave) {
  const Bytes empty = ReadBytes("save/save2/A00.kzd");
  const struct {
    const char* name;
    bool whole;
    std::string said;
  } cases[] = {
      {"a whole save", true, ""},
      {"a cut save", false,
       "vorrendal: '" + whole_ + "' holds a save whose slot was being cleared for it, but '" + whole_ +
           "/B01.kzd' is missing; no save stands in 'save/save1'; to drop it, remove it\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::test::ForgetLinesSaidOnce();
    fs::remove_all(whole_);
    Folder files = newer_;
    if (!c.whole) files.erase("B01.kzd");
    mount_tests::WriteFiles(whole_, files);
    fs::remove_all("save/save1");
    fs::create_directory("save/save1");
    WriteBytes("save/save1/A00.kzd", empty);
    // The empty header written after the whole save.
    fs::last_write_time("save/save1/A00.kzd", fs::last_write_time(whole_ + "/A00.kzd") + std::chrono::seconds(5));
    testing::internal::CaptureStderr();
    savedata::RecoverSlots();
    savedata::RecoverSlots();  // a later look in the same start
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    if (c.whole) {
      EXPECT_EQ(FilesBelow("save/save1"), newer_);
      EXPECT_EQ(NamesIn("save"), kAlone);
    } else {
      EXPECT_EQ(ReadBytes("save/save1/A00.kzd"), empty);
      EXPECT_TRUE(fs::exists(whole_));
    }
  }
}

// A cut whole save beside no slot stays, and is named all the same: the
// menus show the slot empty, and a save into it is made beside it.
TEST_F(ClearedSlotTest, ACutWholeSaveBesideNoSlotIsNamed) {
  fs::remove_all(whole_);
  fs::create_directory(whole_);
  WriteBytes(whole_ + "/A00.kzd", newer_.at("A00.kzd"));
  fs::remove_all("save/save1");
  testing::internal::CaptureStderr();
  savedata::RecoverSlots();
  savedata::RecoverSlots();  // a later look in the same start
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: '" + whole_ + "' holds a save whose slot was being cleared for it, but '" + whole_ +
                "/B00.kzd' is missing; no save stands in 'save/save1'; to drop it, remove it\n");
  EXPECT_FALSE(fs::exists("save/save1"));
  EXPECT_EQ(FilesBelow(whole_).size(), 1u);
  EXPECT_TRUE(savedata::ReadSlotSummary(1).empty);
  EXPECT_FALSE(savedata::SlotNotInPlace(1));
}

INSTANTIATE_TEST_SUITE_P(Layers, OverlayAlone,
                         ::testing::Values(Layers{true, true}, Layers{false, true}, Layers{true, false},
                                           Layers{true, true, savedata::test::MountSign::Device},
                                           Layers{true, false, savedata::test::MountSign::Device}),
                         [](const auto& info) {
                           return std::string(info.param.lowerOnItsOwn ? "LowerOnItsOwn" : "LowerBesideTheUpper") +
                                  (info.param.exchange ? "" : "WithoutExchange") +
                                  (info.param.sign == savedata::test::MountSign::Device ? "NoMountSign" : "");
                         });

}  // namespace
