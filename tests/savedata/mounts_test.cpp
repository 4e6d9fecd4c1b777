// What the player mounts in or beside a slot is the player's: a save never
// carries it nor empties it, and a start never removes it. Each test runs
// in mounts of its own (tests/mount_namespace.h), under each sign by which a
// mount's root is told, as on kernels that give fewer of them.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../ended_process.h"
#include "../mount_namespace.h"
#include "savedata/file_io.h"
#include "savedata/mount_roots.h"
#include "kit/kit_test.h"
#include "savedata/savedata_test.h"
#include "mounts_fixture.h"
#include "savedata_fixture.h"

namespace {

namespace fs = std::filesystem;
using mount_namespace::BindMount;
using mount_namespace::MountTmpfs;
using savedata::test::MountSign;
using Folder = std::map<std::string, Bytes>;

using mount_tests::Beside;
using mount_tests::kNoMountsHere;
using mount_tests::kNothingBeside;
using mount_tests::kPictures;
using mount_tests::MountSignsTest;
using mount_tests::MountsTest;
using mount_tests::SayingWithOwnMounts;
using mount_tests::SignName;
using mount_tests::WriteFiles;

// Bind mounts keep their device, so the device alone never tells them.
class BindMountsAlone : public MountSignsTest {};
// Another file system is told by every sign, the device alone too.
class OtherFileSystemsAlone : public MountSignsTest {};
// An overlay's files report their layers' devices; nothing there is mounted.
class OverlaysAlone : public MountSignsTest {};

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
    const std::string failed = SayingWithOwnMounts(GetParam(), [&]() -> std::string {
      if (!BindMount(c.file ? "notes.txt" : "pictures", c.at)) return kNoMountsHere;
      const Folder mounted = FilesBelow("save/save1");
      if (party().Save(1) != 0) return "the save was made";
      if (FilesBelow("save/save1") != mounted) return "the save changed the slot";
      savedata::RecoverSlots();
      if (FilesBelow("save/save1") != mounted) return "a start changed the slot";
      if (Beside() != kNothingBeside) return "something was left beside the slots";
      return "";
    });
    ExpectPassed(failed);
    if (failed == kNoMountsHere) return;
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
    const std::string failed = SayingWithOwnMounts(GetParam(), [&]() -> std::string {
      if (!BindMount("pictures", c.at)) return kNoMountsHere;
      savedata::RecoverSlots();
      if (FilesBelow(c.at) != kPictures) return "a start changed the mount";
      if (party().Save(1) != 1) return "the save was refused";
      if (FilesBelow(c.at) != kPictures) return "the save changed the mount";
      if (FilesBelow("save/save1") == old_) return "the slot holds the old save";  // the save was made
      return "";
    });
    ExpectPassed(failed);
    if (failed == kNoMountsHere) return;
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
  const std::string failed = SayingWithOwnMounts(GetParam(), [&]() -> std::string {
    if (!BindMount("mounted", "save/save1")) return kNoMountsHere;
    if (party().Save(1) != 0) return "the save was made";
    if (FilesBelow("save/save1") != old_) return "the save changed the slot";
    if (Beside() != kNothingBeside) return "something was left beside the slots";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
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
  const std::string failed = SayingWithOwnMounts(GetParam(), [&]() -> std::string {
    if (!BindMount("older", setAside)) return kNoMountsHere;
    savedata::RecoverSlots();
    if (FilesBelow(setAside) != old_) return "a start changed the set-aside save";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  EXPECT_EQ(Text("said.txt"), "vorrendal: '" + setAside +
                                  "' is a mount point, and no removal enters one: it stays beside the slot, whole, "
                                  "and once it is unmounted a later start looks at what is under it again\n");
  EXPECT_EQ(FilesBelow("older"), old_);
}

INSTANTIATE_TEST_SUITE_P(Signs, BindMountsAlone,
                         ::testing::Values(MountSign::RootAttribute, MountSign::MountNumber, MountSign::MountTable,
                                           MountSign::MountHandle),
                         [](const auto& info) { return SignName(info.param); });

// Another file system mounted inside a slot (a memory stick, say) fails the
// save, named, and keeps every file; inside a leftover of ours, the
// leftover's own files go and the volume keeps every file.
TEST_P(OtherFileSystemsAlone, AFileSystemMountedInASlotOrALeftoverKeepsEveryFile) {
  fs::create_directory("save/save1/stick");
  const std::string leftover = "save/save1.new." + std::to_string(EndedProcess());
  WriteFiles(leftover, {{"A00.kzd", Bytes(50, 7)}});
  fs::create_directory(leftover + "/stick");
  const std::string failed = SayingWithOwnMounts(GetParam(), [&]() -> std::string {
    if (!MountTmpfs("save/save1/stick") || !MountTmpfs(leftover + "/stick")) return kNoMountsHere;
    WriteFiles("save/save1/stick", kPictures);
    WriteFiles(leftover + "/stick", kPictures);
    if (party().Save(1) != 0) return "the save was made";
    if (FilesBelow("save/save1/stick") != kPictures) return "the save changed the volume in the slot";
    if (FilesBelow(leftover + "/stick") != kPictures) return "the volume in the leftover changed";
    if (fs::exists(leftover + "/A00.kzd")) return "the leftover kept its own file";
    if (fs::exists("save/save1.old." + std::to_string(::getpid()))) return "the old slot was left set aside";
    Folder slot = FilesBelow("save/save1");
    for (const auto& [name, bytes] : kPictures) slot.erase("stick/" + name);
    if (slot != old_) return "the save changed the slot";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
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
TEST_P(OverlaysAlone, ASaveIsMadeOnAnOverlayWithItsLayersOnTwoFileSystems) {
  // The save as it comes into an empty slot: the party's files alone.
  fs::remove_all("save/save1");
  ASSERT_EQ(party().Save(1), 1);
  const Folder made = FilesBelow("save/save1");
  for (const char* dir : {"lower", "upper", "work", "overlay"}) fs::create_directory(dir);
  const std::string failed = SayingWithOwnMounts(GetParam(), [&]() -> std::string {
    if (!MountTmpfs("lower")) return kNoMountsHere;
    fs::copy("save/data", "lower/data");
    if (!mount_namespace::MountOverlay("lower", "upper", "work", "overlay")) return kNoMountsHere;
    savedata::SetSaveFolder("overlay");
    for (int save = 0; save < 3; ++save) {
      if (party().Save(1) != 1) return "save " + std::to_string(save + 1) + " was refused";
    }
    if (FilesBelow("overlay/save1") != made) return "the slot holds another save";
    if (Beside() != std::vector<std::string>{"data", "save1"}) return "something was left beside the slot";
    return "";
  });
  savedata::SetSaveFolder("save");
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  EXPECT_EQ(Text("said.txt"), "");
  EXPECT_EQ(FilesBelow("upper/save1"), made);  // on the disk
}

// Where no sign tells a mount (statx refused, no /proc, no handle call) but
// the device, a folder on its folder's device may be a bind mount: none is
// carried nor entered, each said in one line, and everything is kept. The
// folders a save makes and moves are its own, and saves are made.
class NoMountSignAlone : public MountsTest {
 protected:
  std::string Saying(const std::function<std::string()>& run) { return SayingWithOwnMounts(MountSign::Device, run); }
};

const std::string kUntold =
    " may be a mount point, which nothing on this system tells (statx and name_to_handle_at give no answer, and "
    "/proc/self/mountinfo cannot be read)";

// Three saves in a row, by the exchange and by two renames, say nothing and
// leave nothing beside the slot: each folder the save removes is one it
// made or moved.
TEST_F(NoMountSignAlone, SavesAreMadeAgainAndAgainAndLeaveNothingBeside) {
  for (const bool exchange : {true, false}) {
    SCOPED_TRACE(exchange ? "exchange" : "two renames");
    savedata::test::ForbidExchange(!exchange);
    const std::string failed = Saying([&]() -> std::string {
      for (int save = 0; save < 3; ++save) {
        if (party().Save(1) != 1) return "save " + std::to_string(save + 1) + " was refused";
      }
      savedata::RecoverSlots();
      if (Beside() != kNothingBeside) return "something was left beside";
      if (FilesBelow("save/save1") == old_) return "the slot holds the old save";
      return "";
    });
    savedata::test::ForbidExchange(false);
    ExpectPassed(failed);
    if (failed == kNoMountsHere) return;
    EXPECT_EQ(Text("said.txt"), "");
  }
}

// A folder in a slot, bind-mounted or the player's own, is never carried:
// the save is refused in one line that says what the player can do, and
// the slot and the mount keep every file. Another file system's volume is
// still told by its device.
TEST_F(NoMountSignAlone, AFolderInASlotThatNoSignTellsIsNeverCarried) {
  const struct {
    const char* at;  // in the slot
    const char* from;  // what is mounted there; none for the player's own folder
    const char* said;
  } cases[] = {
      {"save/save1/pictures", "pictures", "vorrendal: 'save/save1' was not saved: 'save/save1/pictures'"},
      {"save/save1/notes", nullptr, "vorrendal: 'save/save1' was not saved: 'save/save1/notes'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    kit::test::ForgetLinesSaidOnce();
    WriteFiles(c.at, {{"mine.txt", Bytes(40, 2)}});
    const Folder slot = FilesBelow("save/save1");
    const std::string failed = Saying([&]() -> std::string {
      if (c.from != nullptr && !BindMount(c.from, c.at)) return kNoMountsHere;
      const Folder mounted = FilesBelow("save/save1");
      if (party().Save(1) != 0) return "the save was made";
      if (FilesBelow("save/save1") != mounted) return "the save changed the slot";
      if (Beside() != kNothingBeside) return "something was left beside";
      return "";
    });
    ExpectPassed(failed);
    if (failed == kNoMountsHere) return;
    EXPECT_EQ(Text("said.txt"), std::string(c.said) + kUntold +
                                    ", and a slot is never copied with one inside; move it out of the slot, "
                                    "unmounted if it is one; the slot keeps its old save\n");
    EXPECT_EQ(FilesBelow("pictures"), kPictures);
    EXPECT_EQ(FilesBelow("save/save1"), slot);
    fs::remove_all(c.at);
  }
  fs::create_directory("save/save1/stick");
  const std::string failed = Saying([&]() -> std::string {
    if (!MountTmpfs("save/save1/stick")) return kNoMountsHere;
    WriteFiles("save/save1/stick", kPictures);
    if (party().Save(1) != 0) return "the save was made";
    if (FilesBelow("save/save1/stick") != kPictures) return "the save changed the volume";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  EXPECT_EQ(Text("said.txt"), "vorrendal: 'save/save1' was not saved: 'save/save1/stick'" + kNotCarried +
                                  "; the slot keeps its old save\n");
}

// A slot that is a bind mount, told by nothing, is found one by its move,
// which the system refuses: the save says that it is one and what to do,
// as for a mount a sign tells, in one line, and the slot keeps its old
// save with nothing left beside it.
TEST_F(NoMountSignAlone, ASlotThatIsABindMountKeepsItsSave) {
  fs::rename("save/save1", "mounted");
  fs::create_directory("save/save1");
  const std::string failed = Saying([&]() -> std::string {
    if (!BindMount("mounted", "save/save1")) return kNoMountsHere;
    if (party().Save(1) != 0) return "the save was made";
    if (FilesBelow("save/save1") != old_) return "the save changed the slot";
    if (Beside() != kNothingBeside) return "something was left beside";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  EXPECT_EQ(Text("said.txt"), "vorrendal: 'save/save1' was not saved: 'save/save1' is a mount point, which a save "
                              "cannot move aside (the system refused its move: Device or resource busy); to save "
                              "into it, unmount it and keep its files in a folder of that name, or mount 'save' "
                              "instead; the slot keeps its old save\n");
  EXPECT_EQ(FilesBelow("mounted"), old_);
}

// A file bind-mounted over a slot's file is carried as a copy, since no
// sign tells it; the system removes no mount point, so the mount stays
// whole in the old slot, which stays beside the new one, named.
TEST_F(NoMountSignAlone, AFileBindMountedInASlotIsCopiedAndKeptWhole) {
  WriteBytes("notes.txt", Bytes(700, 9));
  WriteBytes("save/save1/notes.txt", Bytes(10, 1));
  const std::string failed = Saying([&]() -> std::string {
    const std::string stage = "save/save1.new." + std::to_string(::getpid());
    if (!BindMount("notes.txt", "save/save1/notes.txt")) return kNoMountsHere;
    if (party().Save(1) != 1) return "the save was refused";
    if (ReadBytes("save/save1/notes.txt") != Bytes(700, 9)) return "the slot holds no copy of the file";
    if (ReadBytes(stage + "/notes.txt") != Bytes(700, 9)) return "the mount left the old slot";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  const std::string stage = "save/save1.new." + Text("child.txt");
  EXPECT_EQ(Text("said.txt"), "vorrendal: 'save/save1' was saved, but the save before it stays: '" + stage +
                                  "' cannot be removed (Device or resource busy); it is left beside the slot, "
                                  "and a later start removes it\n");
  EXPECT_EQ(ReadBytes("notes.txt"), Bytes(700, 9));
}

// A leftover of a save's switch that no sign tells from a mount point is
// told one by its move, which the kernel refuses for a mount point: mounted,
// a start keeps it whole and says so, and once it is unmounted a later start
// removes it under the name it moved it to. One that holds a folder no sign
// tells from a mount point is never moved nor entered: every start keeps it
// whole and says so, advising no removal. The save beside it is made.
TEST_F(NoMountSignAlone, ALeftoverIsToldByItsMoveAndOneHoldingAFolderNoSignTellsIsNeverEntered) {
  const std::string leftover = "save/save1.new." + std::to_string(EndedProcess());
  // A folder of files alone: with a folder in it, no sign would tell that
  // one from a mount point either.
  const Folder album = {{"day1.jpg", Bytes(5000, 3)}};
  WriteFiles("album", album);
  const struct {
    std::string at;         // where it is mounted
    std::string from;       // what is mounted there
    std::string mounted;    // what a start says while it is
    std::string unmounted;  // what a later start says once it is not
  } cases[] = {
      {leftover, "album",
       "vorrendal: '" + leftover + "' is a mount point, and no removal enters one: it stays beside the slot, "
           "whole, and once it is unmounted a later start removes what is left under it\n",
       ""},
      {leftover + "/pictures", "pictures",
       "vorrendal: '" + leftover + "' cannot be removed: '" + leftover + "/pictures'" + kUntold +
           ", and no removal enters one; it stays beside the slot, whole\n",
       "vorrendal: '" + leftover + "' cannot be removed: '" + leftover + "/pictures'" + kUntold +
           ", and no removal enters one; it stays beside the slot, whole\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    kit::test::ForgetLinesSaidOnce();
    WriteFiles(leftover, {{"A00.kzd", Bytes(50, 7)}});
    fs::create_directories(c.at);
    const Folder before = FilesBelow(leftover);
    const std::string failed = Saying([&]() -> std::string {
      if (!BindMount(c.from, c.at)) return kNoMountsHere;
      const Folder mounted = FilesBelow(leftover);
      savedata::RecoverSlots();
      if (!fs::exists(leftover) || FilesBelow(leftover) != mounted) return "a start changed the leftover";
      if (party().Save(1) != 1) return "the save was refused";
      if (!fs::exists(leftover) || FilesBelow(leftover) != mounted) return "the save changed the leftover";
      return "";
    });
    ExpectPassed(failed);
    if (failed == kNoMountsHere) return;
    EXPECT_EQ(Text("said.txt"), c.mounted);
    EXPECT_EQ(FilesBelow("pictures"), kPictures);
    EXPECT_EQ(FilesBelow("album"), album);
    const std::string later = Saying([&]() -> std::string {
      savedata::RecoverSlots();
      if (c.unmounted.empty()) return Beside() == kNothingBeside ? "" : "the leftover was not removed";
      return FilesBelow(leftover) == before ? "" : "a later start changed the leftover";
    });
    ExpectPassed(later);
    EXPECT_EQ(Text("said.txt"), c.unmounted);
    fs::remove_all(leftover);
  }
}

// A save that a cut save left beside a missing slot, or that the first
// start carried there: where no sign tells whether it is a mount point, its
// rename does, as the kernel moves none. A folder comes back (the whole
// save, a pair's new half, a set-aside save), said as with every sign; one
// that is a bind mount stays, named as one in one line, the slot is not
// made and a save into it is refused in the same words.
TEST_F(NoMountSignAlone, ASaveBesideAMissingSlotComesBackUnlessItsRenameFindsAMount) {
  const std::string suffix = "." + std::to_string(EndedProcess());
  const struct {
    std::string at;     // the save to come back
    std::string older;  // its pair's old half; empty for none
    std::string back;   // what a start says when it comes back
    std::string holds;  // what the line of a mount says it holds
  } cases[] = {
      {"save/save1.whole" + suffix, "", "", "'save/save1.whole" + suffix + "' holds the last save, whole"},
      {"save/save1.new" + suffix, "save/save1.old" + suffix, "",
       "'save/save1.new" + suffix + "' holds the last save and 'save/save1.old" + suffix +
           "' the one before it; keep both, as the last alone would be taken for a cut save and removed"},
      {"save/save1.old" + suffix, "",
       "vorrendal: 'save/save1' is back from 'save/save1.old" + suffix + "', the save written last\n",
       "'save/save1.old" + suffix + "' holds the save set aside last"},
  };
  fs::rename("save/save1", "older");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    kit::test::ForgetLinesSaidOnce();
    WriteFiles(c.at, old_);
    if (!c.older.empty()) WriteFiles(c.older, {{"A00.kzd", Bytes(50, 7)}});
    const std::string failed = Saying([&]() -> std::string {
      savedata::RecoverSlots();
      if (!fs::exists("save/save1") || FilesBelow("save/save1") != old_) return "the save did not come back";
      if (Beside() != kNothingBeside) return "something was left beside";
      return party().Save(1) == 1 ? "" : "the save was refused";
    });
    ExpectPassed(failed);
    if (failed == kNoMountsHere) return;
    EXPECT_EQ(Text("said.txt"), c.back);
    // Mounted there, the save stays where the player mounted it.
    kit::test::ForgetLinesSaidOnce();
    fs::remove_all("save/save1");
    fs::create_directory(c.at);
    if (!c.older.empty()) WriteFiles(c.older, {{"A00.kzd", Bytes(50, 7)}});
    const std::string mounted = Saying([&]() -> std::string {
      if (!BindMount("older", c.at)) return kNoMountsHere;
      savedata::RecoverSlots();
      if (party().Save(1) != 0) return "the save was made";
      if (fs::exists("save/save1")) return "a slot was made";
      return FilesBelow(c.at) == old_ ? "" : "the mount lost files";
    });
    ExpectPassed(mounted);
    const std::string why = "'" + c.at +
                            "' is a mount point, which cannot be moved to 'save/save1'; to put it in the slot's place, "
                            "unmount it and keep its files in a folder of that name, or mount it at 'save/save1' "
                            "instead";
    EXPECT_EQ(Text("said.txt"), "vorrendal: 'save/save1' is not in place: " + c.holds + "; " + why +
                                    "; until then everything stays where it stands, and saves into the slot are "
                                    "refused\nvorrendal: 'save/save1' was not saved: " + why + "\n");
    EXPECT_EQ(FilesBelow("older"), old_);
    fs::remove_all(c.at);
    fs::remove_all(c.older);
  }
}

// A whole save beside a slot in place (a copy, or a cut in a slot that
// came with an overlay's lower layer) takes the slot's place where no sign
// tells mounts, as where one does: the renames of both tell that neither is
// a mount point, and nothing is said. Where the slot is a bind mount, no
// removal enters it, told so by a sign or by its rename, and nothing of it
// was removed: one line, once a start, says that it holds the save before
// the whole one, and everything stays.
TEST_F(NoMountSignAlone, AWholeSaveBesideASlotTakesItsPlaceUnlessTheSlotIsAMount) {
  const std::string whole = "save/save1.whole." + std::to_string(EndedProcess());
  Folder newer = old_;
  newer["which.txt"] = {'n'};
  for (const bool mounted : {false, true}) {
    for (const MountSign sign : {MountSign::RootAttribute, MountSign::Device}) {
      SCOPED_TRACE(std::string(SignName(sign)) + (mounted ? ", mounted" : ""));
      kit::test::ForgetLinesSaidOnce();
      WriteFiles(whole, newer);
      fs::remove_all("mounted");
      WriteFiles("mounted", old_);
      // The whole save written after the slot's, as a save makes it.
      fs::last_write_time(whole + "/A00.kzd", fs::last_write_time("mounted/A00.kzd") + std::chrono::seconds(1));
      const std::string failed = SayingWithOwnMounts(sign, [&]() -> std::string {
        if (mounted && !BindMount("mounted", "save/save1")) return kNoMountsHere;
        savedata::RecoverSlots();
        savedata::RecoverSlots();  // a later look in the same start: the whole save keeps its name
        if (FilesBelow("save/save1") != (mounted ? old_ : newer)) return "the slot holds another save";
        const std::vector<std::string> names = Beside();
        return names.size() == kNothingBeside.size() + (mounted ? 1 : 0) ? "" : "the names beside are not kept";
      });
      ExpectPassed(failed);
      if (failed == kNoMountsHere) return;
      // The whole save's move, before anything of the slot, told that it
      // can be moved in.
      const std::string now = "save/save1.whole." + Text("child.txt");
      EXPECT_EQ(Text("said.txt"), !mounted ? ""
                                           : "vorrendal: 'save/save1' is not in place: 'save/save1' is a mount "
                                             "point, and no removal enters one; unmount it; '" + now +
                                                 "' holds the last save, whole, and 'save/save1' the one before it; "
                                                 "they stay where they stand, and the next look at the slot tries "
                                                 "again\n");
      EXPECT_EQ(FilesBelow("mounted"), old_);
      for (const std::string& name : Beside()) {
        if (name.rfind("save1.whole.", 0) == 0) fs::remove_all("save/" + name);
      }
      fs::remove_all("save/save1");
      WriteFiles("save/save1", old_);
    }
  }
}

// A slot this process saved, then moved away and bind-mounted back at its
// place, with a whole save written after it beside it: nothing this process
// made or moved before proves the folder there no mount point; only the
// move the kernel refuses tells it one, and the mounted folder keeps every
// file, in every round of a process that saved before.
TEST_F(NoMountSignAlone, ASlotSavedThenBindMountedBackKeepsEveryFileBesideAWholeSave) {
  const std::string whole = "save/save1.whole." + std::to_string(EndedProcess());
  const std::string failed = Saying([&]() -> std::string {
    if (party().Save(1) != 1) return "the save was refused";
    const Folder saved = FilesBelow("save/save1");
    fs::rename("save/save1", "moved");
    fs::create_directory("save/save1");
    if (!BindMount("moved", "save/save1")) return kNoMountsHere;
    WriteFiles(whole, old_);
    fs::last_write_time(whole + "/A00.kzd", fs::last_write_time("moved/A00.kzd") + std::chrono::seconds(1));
    savedata::RecoverSlots();
    if (!savedata::ReadSlotSummary(1).notNow) return "the slot is shown in place";  // a later look
    if (FilesBelow("moved") != saved) return "the mounted folder lost files";
    if (FilesBelow("save/save1") != saved) return "the slot changed";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  EXPECT_EQ(Text("said.txt"), "vorrendal: 'save/save1' is not in place: 'save/save1' is a mount point, and no "
                              "removal enters one; unmount it; 'save/save1.whole." + Text("child.txt") +
                                  "' holds the last save, whole, and 'save/save1' the one before it; they stay "
                                  "where they stand, and the next look at the slot tries again\n");
}

// A folder's move to a name beside it is what proves it no mount point
// where no sign tells: the kernel refuses it for a bind mount (EBUSY), and
// nothing there is removed; a plain folder moves and goes. A name that
// leads out of the folder is refused before any move, as a rename into
// another folder may cross a mount and answer EXDEV, which then proves
// nothing.
TEST_F(NoMountSignAlone, OnlyAMoveBesideTheFolderProvesItNoMountPoint) {
  WriteFiles("save/plain", {{"a.txt", Bytes(10, 1)}});
  fs::create_directories("save/mounted");
  fs::create_directories("save/stick");
  const std::string failed = Saying([&]() -> std::string {
    if (!BindMount("pictures", "save/mounted") || !MountTmpfs("save/stick")) return kNoMountsHere;
    const savedata::io::Moved mounted = savedata::io::MoveBeside("save/mounted", "gone");
    if (mounted.error() != EBUSY || mounted.at() != "save/mounted" || mounted.provesNoMount()) {
      return "the bind mount's move proved it none";
    }
    savedata::io::MetMount met;
    if (savedata::io::RemoveFolder(mounted, &met) || errno != EBUSY || met.path != "save/mounted") {
      return "the bind mount was not kept whole";
    }
    if (FilesBelow("save/mounted") != kPictures) return "the mount lost files";
    const savedata::io::Moved elsewhere = savedata::io::MoveBeside("save/plain", "../stick/plain");
    if (elsewhere.error() != EINVAL || elsewhere.at() != "save/plain" || elsewhere.provesNoMount()) {
      return "a name out of the folder was taken";
    }
    if (!fs::exists("save/plain")) return "the refused move moved the folder";
    // Across a mount, a rename answers EXDEV without looking for a mount
    // point at the folder it moves.
    if (::rename("save/mounted", "save/stick/mounted") == 0 || errno != EXDEV) return "no EXDEV across the mount";
    const savedata::io::Moved plain = savedata::io::MoveBeside("save/plain", "plain.gone");
    if (!plain.done() || plain.at() != "save/plain.gone" || !plain.provesNoMount()) return "the folder did not move";
    if (!savedata::io::RemoveFolder(plain) || fs::exists("save/plain.gone")) return "the moved folder stayed";
    return "";
  });
  ExpectPassed(failed);
  if (failed == kNoMountsHere) return;
  EXPECT_EQ(Text("said.txt"), "");
  EXPECT_EQ(FilesBelow("pictures"), kPictures);
}

INSTANTIATE_TEST_SUITE_P(Signs, OtherFileSystemsAlone,
                         ::testing::Values(MountSign::RootAttribute, MountSign::MountNumber, MountSign::MountTable,
                                           MountSign::MountHandle),
                         [](const auto& info) { return SignName(info.param); });

INSTANTIATE_TEST_SUITE_P(Signs, OverlaysAlone,
                         ::testing::Values(MountSign::RootAttribute, MountSign::MountNumber, MountSign::MountTable,
                                           MountSign::MountHandle, MountSign::Device),
                         [](const auto& info) { return SignName(info.param); });

}  // namespace
