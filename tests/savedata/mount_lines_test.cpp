// A mount the player made in or at a folder of a save's switch is named as
// a mount, in the words of every other mount line, and stays where the
// player mounted it. Each test runs in mounts of its own
// (tests/mount_namespace.h), under each sign by which a mount's root is
// told.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "../ended_process.h"
#include "../mount_namespace.h"
#include "kit/kit_test.h"
#include "savedata/savedata_test.h"
#include "mounts_fixture.h"
#include "savedata_fixture.h"

namespace mount_lines {

namespace fs = std::filesystem;
using mount_namespace::BindMount;
using mount_tests::kNoMountsHere;
using savedata::test::MountSign;
using mount_tests::Folder;

using mount_tests::kPictures;

class MountLinesAlone : public mount_tests::MountSignsTest {
 protected:
  void TearDown() override {
    savedata::test::ForbidExchange(false);
    MountsTest::TearDown();
  }

  std::string Saying(const std::function<std::string()>& run) {
    return mount_tests::SayingWithOwnMounts(GetParam(), run);
  }
};

// A folder mounted in the slot once the save began: the save is made, and
// the old slot, which stays with the mount in it, is named with the mount,
// under its own name where no exchange moved it.
TEST_P(MountLinesAlone, AMountInTheOldSlotOnceTheSaveBeganIsNamedAsAMount) {
  // The names of the switch, of the saving child's number.
  auto said = [](bool exchange, const std::string& pid) {
    const std::string old = (exchange ? "save/save1.new." : "save/save1.old.") + pid;
    return exchange ? "vorrendal: 'save/save1' was saved, but the save before it stays: '" + old +
                          "' cannot be removed whole: '" + old +
                          "/pictures' is a mount point, and no removal enters one; what is left of it stays beside "
                          "the slot, and once '" + old + "/pictures' is unmounted a later start removes it\n"
                    : "vorrendal: 'save/save1' was saved, but '" + old + "' cannot be removed: '" + old +
                          "/pictures' is a mount point, and no removal enters one; it stays beside the slot, whole, "
                          "and once '" + old + "/pictures' is unmounted a later start removes it\n";
  };
  for (const bool exchange : {true, false}) {
    SCOPED_TRACE(exchange ? "exchange" : "two renames");
    kit::test::ForgetLinesSaidOnce();
    savedata::test::ForbidExchange(!exchange);
    // The old slot, with the mount in it.
    Folder whole = FilesBelow("save/save1");
    for (const auto& [name, bytes] : kPictures) whole["pictures/" + name] = bytes;
    fs::create_directory("save/save1/pictures");
    const std::string failed = Saying([&]() -> std::string {
      const std::string pid = std::to_string(::getpid());
      WriteBytes("pid.txt", Bytes(pid.begin(), pid.end()));
      if (!savedata::BeginSlotSave(1)) return "the save could not begin";
      if (!BindMount("pictures", "save/save1/pictures")) return kNoMountsHere;
      party().Save(1);
      if (!savedata::CommitSlotSave(1)) return "the save was not committed";
      const std::string old = (exchange ? "save/save1.new." : "save/save1.old.") + pid;
      if (!fs::is_directory(old + "/pictures") || FilesBelow(old + "/pictures") != kPictures) {
        return "the old slot lost its mount";
      }
      if (!exchange && FilesBelow(old) != whole) return "the old slot is not whole";
      return "";
    });
    ExpectPassed(failed);
    if (failed == kNoMountsHere) return;
    const std::string pid = Text("pid.txt");
    EXPECT_EQ(Text("said.txt"), said(exchange, pid));
    EXPECT_EQ(FilesBelow("pictures"), kPictures);
    // Unmounted, a start removes what is left.
    savedata::RecoverSlots();
    EXPECT_FALSE(fs::exists("save/save1.new." + pid));
    EXPECT_FALSE(fs::exists("save/save1.old." + pid));
    fs::remove_all("save/save1/pictures");
  }
}

// A set-aside save, proved older than the slot, with a folder mounted in it:
// through a start and a save it stays whole under its own name, the mount
// where the player made it, said in one line; unmounted, a start removes it.
TEST_P(MountLinesAlone, ASetAsideSaveWithAMountInsideStaysWholeUnderItsOwnName) {
  ASSERT_EQ(party().Save(1), 1);  // the slot, newer than the save set aside
  const std::string suffix = "." + std::to_string(EndedProcess());
  const std::string setAside = "save/save1.old" + suffix;
  mount_tests::WriteFiles(setAside, old_);
  fs::create_directory(setAside + "/pictures");
  fs::last_write_time(setAside, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string failed = Saying([&]() -> std::string {
    if (!BindMount("pictures", setAside + "/pictures")) return kNoMountsHere;
    savedata::RecoverSlots();
    if (party().Save(1) != 1) return "the save was refused";
    if (FilesBelow(setAside + "/pictures") != kPictures) return "the mount lost files";
    Folder kept = FilesBelow(setAside);
    for (const auto& [name, bytes] : kPictures) kept.erase("pictures/" + name);
    if (kept != old_) return "the set-aside save is not whole";
    if (fs::exists("save/save1.new" + suffix)) return "the set-aside save was renamed";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  EXPECT_EQ(Text("said.txt"), "vorrendal: '" + setAside + "' cannot be removed: '" + setAside +
                                  "/pictures' is a mount point, and no removal enters one; it stays beside the slot, "
                                  "whole, and once '" + setAside + "/pictures' is unmounted a later start removes it\n");
  EXPECT_EQ(FilesBelow("pictures"), kPictures);
  savedata::RecoverSlots();
  EXPECT_FALSE(fs::exists(setAside));
}

// The save to come back in a missing slot's place is a mount point, which
// no rename moves: a start says so and what to do, and a save into the slot
// is refused in the same words; the mount keeps every file.
TEST_P(MountLinesAlone, AMountedSaveToComeBackIsNamedAsAMountPoint) {
  const std::string setAside = "save/save1.old." + std::to_string(EndedProcess());
  fs::rename("save/save1", "older");
  fs::create_directory(setAside);
  const std::string mounted = "'" + setAside +
                              "' is a mount point, which cannot be moved to 'save/save1'; to put it in the slot's "
                              "place, unmount it and keep its files in a folder of that name, or mount it at "
                              "'save/save1' instead";
  const std::string failed = Saying([&]() -> std::string {
    if (!BindMount("older", setAside)) return kNoMountsHere;
    savedata::RecoverSlots();
    savedata::RecoverSlots();  // said once
    if (party().Save(1) != 0) return "the save was made";
    if (fs::exists("save/save1")) return "a slot was made";
    if (FilesBelow(setAside) != old_) return "the mount lost files";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  EXPECT_EQ(Text("said.txt"), "vorrendal: 'save/save1' is not in place: '" + setAside +
                                  "' holds the save set aside last; " + mounted +
                                  "; until then everything stays where it stands, and saves into the slot are "
                                  "refused\nvorrendal: 'save/save1' was not saved: " + mounted + "\n");
  EXPECT_EQ(FilesBelow("older"), old_);
}

// A mount point at the name of a whole save whose slot was being cleared:
// the slot is never cleared for a save that no rename can move in. One line
// says so and what to do, the slot moved away first, and a save into the
// slot is refused.
TEST_P(MountLinesAlone, AMountedWholeSaveNeverClearsTheSlot) {
  const std::string whole = "save/save1.whole." + std::to_string(EndedProcess());
  fs::create_directory(whole);
  // A whole save, written after the slot's.
  fs::copy("save/save1", "newer", fs::copy_options::recursive);
  const Folder newer = FilesBelow("newer");
  const std::string mounted = "'" + whole +
                              "' is a mount point, which no rename moves; to put it in the slot's place, move "
                              "'save/save1' away, then unmount it and keep its files in a folder of that name, or "
                              "mount it at 'save/save1' instead";
  const std::string failed = Saying([&]() -> std::string {
    if (!BindMount("newer", whole)) return kNoMountsHere;
    savedata::RecoverSlots();
    if (party().Save(1) != 0) return "the save was made";
    if (FilesBelow("save/save1") != old_) return "the slot changed";
    if (FilesBelow(whole) != newer) return "the mount lost files";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  EXPECT_EQ(Text("said.txt"), "vorrendal: 'save/save1' is not in place: '" + whole +
                                  "' holds the last save, whole; " + mounted +
                                  "; until then everything stays where it stands, and saves into the slot are "
                                  "refused\nvorrendal: 'save/save1' was not saved: " + mounted + "\n");
  EXPECT_EQ(FilesBelow("save/save1"), old_);
  EXPECT_EQ(FilesBelow("newer"), newer);
}

INSTANTIATE_TEST_SUITE_P(Signs, MountLinesAlone,
                         ::testing::Values(MountSign::RootAttribute, MountSign::MountNumber, MountSign::MountTable),
                         [](const auto& info) { return mount_tests::SignName(info.param); });

}  // namespace mount_lines
