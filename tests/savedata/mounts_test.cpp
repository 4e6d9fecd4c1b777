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
#include "savedata_fixture.h"

namespace {

namespace fs = std::filesystem;
using mount_namespace::BindMount;
using mount_namespace::kNoMounts;
using mount_namespace::MountTmpfs;
using savedata::test::MountSign;
using Folder = std::map<std::string, Bytes>;

// Every file below a folder, by its path inside it.
Folder FilesBelow(const std::string& dir) {
  Folder files;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = ReadBytes(e.path().string());
  }
  return files;
}

void WriteFiles(const std::string& dir, const Folder& files) {
  for (const auto& [name, bytes] : files) {
    fs::create_directories(fs::path(dir + "/" + name).parent_path());
    WriteBytes(dir + "/" + name, bytes);
  }
}

// The names in the save folder.
std::vector<std::string> Beside() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(savedata::SaveFolder())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A folder of the player's, a file in a folder of its own too.
const Folder kPictures = {{"day1.jpg", Bytes(5000, 3)}, {"list.txt", Bytes{'a', 'b'}}, {"trip/peak.jpg", Bytes(300, 4)}};

std::string Text(const std::string& path) {
  const Bytes b = ReadBytes(path);
  return std::string(b.begin(), b.end());
}

// Runs `run` with mounts of its own and the mount roots told from `sign`,
// what it said on stderr kept in said.txt: its exit code, or kNoMounts.
int SayingWithOwnMounts(MountSign sign, const std::function<int()>& run) {
  return mount_namespace::WithOwnMounts([&] {
    savedata::test::TellMountRootsFrom(sign);
    testing::internal::CaptureStderr();
    const int result = run();
    const std::string said = testing::internal::GetCapturedStderr();
    WriteBytes("said.txt", Bytes(said.begin(), said.end()));
    return result;
  });
}

const char* SignName(MountSign sign) {
  switch (sign) {
    case MountSign::RootAttribute: return "RootAttribute";
    case MountSign::MountNumber: return "MountNumber";
    case MountSign::MountTable: return "MountTable";
    case MountSign::Device: return "Device";
  }
  return "";
}

class MountsTest : public SaveTest, public ::testing::WithParamInterface<MountSign> {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    kit::test::ForgetLinesSaidOnce();
    // An old game in slot 1; the party then goes on to the new one.
    Play();
    ASSERT_EQ(party().Save(1), 1);
    old_ = FilesBelow("save/save1");
    party().skillPts = 999;
    party().chara[7]->level = 34;
    WriteFiles("pictures", kPictures);
  }
  void TearDown() override {
    savedata::test::TellMountRootsFrom(MountSign::RootAttribute);
    SaveTest::TearDown();
  }

  // Skips where the system lets the test mount nothing.
  void Expect0(int result) {
    if (result == kNoMounts) GTEST_SKIP() << "no mounts of the test's own can be made here";
    EXPECT_EQ(result, 0);
  }

  Folder old_;
};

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
    EXPECT_EQ(Text("said.txt"), std::string("vorrendal: 'save/save1' was not saved: '") + c.at + "'" + kNotCarried +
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
       "vorrendal: '" + leftover +
           "' is a mount point, and no removal enters one: it stays beside the slot, whole, and once it is unmounted "
           "a later start removes what is left under it\n"},
      {leftover + "/pictures",
       "vorrendal: '" + leftover + "' cannot be removed whole: '" + leftover +
           "/pictures' is a mount point, and no removal enters one; what is left of it stays beside the slot, and "
           "once '" + leftover + "/pictures' is unmounted a later start removes it\n"},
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
            "vorrendal: 'save/save1' was not saved: 'save/save1' is a mount point, which a save cannot move aside; to "
            "save into it, unmount it and keep its files in a folder of that name, or mount 'save' instead; the slot "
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
  EXPECT_EQ(Text("said.txt"), "vorrendal: '" + setAside +
                                  "' is a mount point, and no removal enters one: it stays beside the slot, whole, "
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
            "vorrendal: '" + leftover + "' cannot be removed whole: '" + leftover +
                "/stick' is a mount point, and no removal enters one; what is left of it stays beside the slot, and "
                "once '" + leftover + "/stick' is unmounted a later start removes it\n"
                "vorrendal: 'save/save1' was not saved: 'save/save1/stick'" + kNotCarried +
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
