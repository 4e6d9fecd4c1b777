// What the player mounts in or beside a slot is the player's: a save never
// carries it nor empties it, and a start never removes it. Each test runs
// in mounts of its own (tests/mount_namespace.h), under each sign by which a
// mount's root is told, as on kernels that give fewer of them.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../ended_process.h"
#include "../mount_namespace.h"
#include "kit/kit_test.h"
#include "savedata/savedata_test.h"
#include "mounts_fixture.h"
#include "savedata_fixture.h"

namespace {

namespace fs = std::filesystem;
using mount_namespace::BindMount;
using mount_namespace::kNoMounts;
using mount_namespace::MountTmpfs;
using savedata::test::MountSign;
using Folder = std::map<std::string, Bytes>;

using mount_tests::Beside;
using mount_tests::kPictures;
using mount_tests::MountsTest;
using mount_tests::SayingWithOwnMounts;
using mount_tests::SignName;
using mount_tests::WriteFiles;

// Bind mounts keep their device, so the device alone never tells them.
class BindMountsAlone : public MountsTest {};
// Another file system is told by every sign, the device alone too.
class OtherFileSystemsAlone : public MountsTest {};

const std::string kNotCarried =
    " is a mount point, and a slot is never copied with one inside; unmount it, or mount it outside the slot";

// A folder of the same file system bind-mounted inside a slot, and a file
// bind-mounted over one of the slot's: the save is refused in one line that
// names it, the slot keeps its old save and the mount every file, through
// the save and a start after it.
TEST_P(BindMountsAlone, ABindMountInsideASlotKeepsEveryFileThroughASaveAndAStart) {
  const struct {
    const char* at;  // in the slot
    bool file;
  } cases[] = {{"save/save1/pictures", false},
               {"save/save1/notes.txt", true},
               // The table of mounts writes a space as "\040".
               {"save/save1/my pictures", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    kit::test::ForgetLinesSaidOnce();
    WriteBytes("notes.txt", Bytes(700, 9));
    if (c.file) {
      WriteBytes(c.at, Bytes(10, 1));
    } else {
      fs::create_directory(c.at);
    }
    const Folder slot = FilesBelow("save/save1");
    const int result = SayingWithOwnMounts(GetParam(), [&] {
      if (!BindMount(c.file ? "notes.txt" : "pictures", c.at)) return kNoMounts;
      const Folder mounted = FilesBelow("save/save1");
      if (party().Save(1) != 0) return 1;
      if (FilesBelow("save/save1") != mounted) return 2;
      savedata::RecoverSlots();
      if (FilesBelow("save/save1") != mounted) return 3;
      if (Beside() != std::vector<std::string>{"data", "save1", "save2", "save3"}) return 4;
      return 0;
    });
    Expect0(result);
    if (result == kNoMounts) return;
    EXPECT_EQ(Text("said.txt"), std::string("vorrendal: save/save1 was not saved: ") + c.at + kNotCarried +
                                    "; the slot keeps its old save\n");
    EXPECT_EQ(FilesBelow("pictures"), kPictures);
    EXPECT_EQ(ReadBytes("notes.txt"), Bytes(700, 9));
    EXPECT_EQ(FilesBelow("save/save1"), slot);
    fs::remove_all(c.at);
  }
}

// A folder bind-mounted at a name a save's switch makes beside the slot, or
// inside a leftover of one: no start nor save removes anything of it. What
// of the leftover is ours goes; the mount point stays, named, until it is
// unmounted, and then a later start removes it.
TEST_P(BindMountsAlone, ABindMountAtALeftoversNameKeepsEveryFileThroughAStartAndASave) {
  const std::string leftover = "save/save1.new." + std::to_string(EndedProcess());
  const struct {
    std::string at;
    std::string said;
  } cases[] = {
      {leftover,
       "vorrendal: " + leftover +
           " is a mount point, and no removal enters one: it stays beside the slot, whole, and once it is unmounted "
           "a later start removes what is left under it\n"},
      {leftover + "/pictures",
       "vorrendal: " + leftover + " cannot be removed whole: " + leftover +
           "/pictures is a mount point, and no removal enters one; what is left of it stays beside the slot, and "
           "once " + leftover + "/pictures is unmounted a later start removes it\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    kit::test::ForgetLinesSaidOnce();
    WriteFiles(leftover, {{"A00.kzd", Bytes(50, 7)}});
    fs::create_directories(c.at);
    const int result = SayingWithOwnMounts(GetParam(), [&] {
      if (!BindMount("pictures", c.at)) return kNoMounts;
      savedata::RecoverSlots();
      if (FilesBelow(c.at) != kPictures) return 1;
      if (party().Save(1) != 1) return 2;
      if (FilesBelow(c.at) != kPictures) return 3;
      if (FilesBelow("save/save1") == old_) return 4;  // the save was made
      return 0;
    });
    Expect0(result);
    if (result == kNoMounts) return;
    EXPECT_EQ(Text("said.txt"), c.said);
    EXPECT_EQ(FilesBelow("pictures"), kPictures);
    // Unmounted, what is left is removed.
    kit::test::ForgetLinesSaidOnce();
    testing::internal::CaptureStderr();
    savedata::RecoverSlots();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(FilesBelow("pictures"), kPictures);
  }
}

// A slot that is itself a mount point cannot be moved aside: the save is
// refused before it starts, in one line that says so and what the player
// can do, and the slot keeps its old save with nothing left beside it.
TEST_P(BindMountsAlone, ASlotThatIsAMountPointIsRefusedSayingWhatToDo) {
  fs::rename("save/save1", "mounted");
  fs::create_directory("save/save1");
  const int result = SayingWithOwnMounts(GetParam(), [&] {
    if (!BindMount("mounted", "save/save1")) return kNoMounts;
    if (party().Save(1) != 0) return 1;
    if (FilesBelow("save/save1") != old_) return 2;
    if (Beside() != std::vector<std::string>{"data", "save1", "save2", "save3"}) return 3;
    return 0;
  });
  Expect0(result);
  if (result == kNoMounts) return;
  EXPECT_EQ(Text("said.txt"),
            "vorrendal: save/save1 was not saved: save/save1 is a mount point, which a save cannot move aside; to "
            "save into it, unmount it and keep its files in a folder of that name, or mount save instead; the slot "
            "keeps its old save\n");
  EXPECT_EQ(FilesBelow("mounted"), old_);
}

// A set-aside save that is a mount point, proved older than the slot, is
// never moved nor emptied: one line says it stays while it is mounted.
TEST_P(BindMountsAlone, ASetAsideSaveThatIsAMountPointStaysWholeAndIsSaidSo) {
  ASSERT_EQ(party().Save(1), 1);  // the slot, newer than the save set aside
  const std::string setAside = "save/save1.old." + std::to_string(EndedProcess());
  fs::create_directory(setAside);
  WriteFiles("older", old_);
  fs::last_write_time("older", fs::file_time_type::clock::now() - std::chrono::hours(1));
  const int result = SayingWithOwnMounts(GetParam(), [&] {
    if (!BindMount("older", setAside)) return kNoMounts;
    savedata::RecoverSlots();
    if (FilesBelow(setAside) != old_) return 1;
    return 0;
  });
  Expect0(result);
  if (result == kNoMounts) return;
  EXPECT_EQ(Text("said.txt"), "vorrendal: " + setAside +
                                  " is a mount point, and no removal enters one: it stays beside the slot, whole, "
                                  "and once it is unmounted a later start looks at what is under it again\n");
  EXPECT_EQ(FilesBelow("older"), old_);
}

INSTANTIATE_TEST_SUITE_P(Signs, BindMountsAlone,
                         ::testing::Values(MountSign::RootAttribute, MountSign::MountNumber, MountSign::MountTable),
                         [](const auto& info) { return SignName(info.param); });

// Another file system mounted inside a slot (a memory stick, say) fails the
// save, named, and keeps every file; inside a leftover of ours, the
// leftover's own files go and the volume keeps every file.
TEST_P(OtherFileSystemsAlone, AFileSystemMountedInASlotOrALeftoverKeepsEveryFile) {
  fs::create_directory("save/save1/stick");
  const std::string leftover = "save/save1.new." + std::to_string(EndedProcess());
  WriteFiles(leftover, {{"A00.kzd", Bytes(50, 7)}});
  fs::create_directory(leftover + "/stick");
  const int result = SayingWithOwnMounts(GetParam(), [&] {
    if (!MountTmpfs("save/save1/stick") || !MountTmpfs(leftover + "/stick")) return kNoMounts;
    WriteFiles("save/save1/stick", kPictures);
    WriteFiles(leftover + "/stick", kPictures);
    if (party().Save(1) != 0) return 1;
    if (FilesBelow("save/save1/stick") != kPictures) return 2;
    if (FilesBelow(leftover + "/stick") != kPictures || fs::exists(leftover + "/A00.kzd")) return 3;
    if (fs::exists("save/save1.old." + std::to_string(::getpid()))) return 4;
    Folder slot = FilesBelow("save/save1");
    for (const auto& [name, bytes] : kPictures) slot.erase("stick/" + name);
    if (slot != old_) return 5;
    return 0;
  });
  Expect0(result);
  if (result == kNoMounts) return;
  EXPECT_EQ(Text("said.txt"),
            "vorrendal: " + leftover + " cannot be removed whole: " + leftover +
                "/stick is a mount point, and no removal enters one; what is left of it stays beside the slot, and "
                "once " + leftover + "/stick is unmounted a later start removes it\n"
                "vorrendal: save/save1 was not saved: save/save1/stick" + kNotCarried +
                "; the slot keeps its old save\n");
}

// On an overlay whose layers stand on two file systems (a live system: the
// image below on one, the writable layer above on another), each file
// reports its own layer's device, unlike its folder: nothing there is a
// mount point, and saves are made, again and again.
TEST_P(OtherFileSystemsAlone, ASaveIsMadeOnAnOverlayWithItsLayersOnTwoFileSystems) {
  ASSERT_EQ(party().Save(1), 1);
  const Folder made = FilesBelow("save/save1");
  for (const char* dir : {"lower", "upper", "work", "overlay"}) fs::create_directory(dir);
  const int result = SayingWithOwnMounts(GetParam(), [&] {
    if (!MountTmpfs("lower")) return kNoMounts;
    fs::copy("save/data", "lower/data");
    if (!mount_namespace::MountOverlay("lower", "upper", "work", "overlay")) return kNoMounts;
    savedata::SetSaveFolder("overlay");
    for (int save = 0; save < 3; ++save) {
      if (party().Save(1) != 1) return 1 + save;
    }
    if (FilesBelow("overlay/save1") != made) return 4;
    if (Beside() != std::vector<std::string>{"data", "save1"}) return 5;
    return 0;
  });
  savedata::SetSaveFolder("save");
  Expect0(result);
  if (result == kNoMounts) return;
  EXPECT_EQ(Text("said.txt"), "");
  EXPECT_EQ(FilesBelow("upper/save1"), made);  // on the disk
}

INSTANTIATE_TEST_SUITE_P(Signs, OtherFileSystemsAlone,
                         ::testing::Values(MountSign::RootAttribute, MountSign::MountNumber, MountSign::MountTable,
                                           MountSign::Device),
                         [](const auto& info) { return SignName(info.param); });

}  // namespace
