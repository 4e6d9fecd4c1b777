// A read of an archive's file that fails, as a disk's I/O error or a refusal
// would fail it, is said as that, with its reason: the header, the tables, a
// block header at start-up, and a file's bytes later, waited for or left in
// flight with the worker. Damage stays for what the bytes show.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "archive/archive_check.h"
#include "archive/plain_file.h"
#include "game_folder.h"
#include "playerfile/player_file_test.h"

namespace read_fault_test {

using Lines = std::vector<std::string>;

// Every read fault is set on the archive's path as the layer opens it, and
// cleared when the test ends however it ends.
struct ReadFault {
  ~ReadFault() { player_file::test::FailRead("", 0); }
};

std::string ArchivePath(const GameFolder& folder) { return folder.path().string() + "/IMG.DXA"; }

// a.png and c.png compress, noise.bin is stored as it is.
std::vector<std::uint8_t> ThreeFiles() {
  std::string noise(5000, ' ');
  std::uint32_t x = 777;
  for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  return PackTree({FileNode("a.png", std::string(4000, 'a')), FileNode("c.png", std::string(4000, 'c')),
                   FileNode("noise.bin", noise)});
}

// Where a file's stored bytes start in the archive.
std::uint64_t DataAt(const char* path) {
  Archive archive;
  EXPECT_EQ(OpenArchive(&archive, "IMG.DXA", kBuiltInArchiveKey), 0);
  ArchiveEntry entry;
  EXPECT_TRUE(FindFileEntry(archive, path, &entry)) << path;
  const std::uint64_t at = archive.header.dataBase + entry.dataOffset;
  CloseArchive(&archive);
  return at;
}

std::uint64_t TablesAt() {
  Archive archive;
  EXPECT_EQ(OpenArchive(&archive, "IMG.DXA", kBuiltInArchiveKey), 0);
  const std::uint64_t at = archive.header.tableOffset;
  CloseArchive(&archive);
  return at;
}

// What the start-up check, the key check and an open say of an archive whose
// open or first reads fail with `error`: its reason, never damage, and
// nothing of the key. `arm` sets the fault before each, given how many looks
// at the name come before the open (the checks look first).
void ExpectLostWithReason(const GameFolder& folder, int error, const std::string& said,
                          const std::function<void(int looks)>& arm) {
  arm(1);
  EXPECT_EQ(CheckAssetArchives({"img"}, kBuiltInArchiveKey),
            Lines{"IMG.DXA: cannot be opened (" + said + "); none of its files can be read"});
  arm(1);
  EXPECT_EQ(ArchivesClosedToKey({"img"}, kBuiltInArchiveKey), Lines{});
  arm(0);
  Archive archive;
  int got = -1;
  EXPECT_EQ(OpenArchive(&archive, ArchivePath(folder).c_str(), kBuiltInArchiveKey, &got), -1);
  EXPECT_EQ(got, error);
}

TEST(ArchiveReadFault, AHeaderOrTablesThatCannotBeReadAreNotCalledDamaged) {
  GameFolder folder;
  folder.Write("IMG.DXA", ThreeFiles());
  const std::uint64_t tables = TablesAt();
  const struct {
    std::uint64_t at;
    int error;
    const char* said;
  } cases[] = {
      {0, EIO, "cannot be read: Input/output error"},
      {tables + 5, EIO, "cannot be read: Input/output error"},
      {0, EPERM, "cannot be read: Operation not permitted"},
      {tables, ENOSPC, "cannot be read: No space left on device"},
  };
  const ReadFault cleared;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.said) + " at " + std::to_string(c.at));
    StartFileLayer();
    player_file::test::FailReadAt(ArchivePath(folder), c.at, c.error);
    ExpectLostWithReason(folder, c.error, c.said, [](int) {});
  }
  player_file::test::FailRead("", 0);
  StartFileLayer();
  EXPECT_EQ(CheckAssetArchives({"img"}, kBuiltInArchiveKey), Lines{}) << "read whole once it reads";
}

// The start-up check looks at what stands at the archive's name first, then
// opens it to read it, and the reader's worker opens it once more: an open
// after the look that fails (too many open files, the file taken away
// between) is said with its reason, never as damage or as another key.
TEST(ArchiveReadFault, AnOpenThatFailsAfterTheFirstLookIsSaidWithItsReason) {
  GameFolder folder;
  folder.Write("IMG.DXA", ThreeFiles());
  const struct {
    int passes;  // the opens that go through first: the look, then the reader's
    int error;
    const char* said;
  } cases[] = {
      {1, EMFILE, "cannot be read: Too many open files"},
      {1, ENOENT, "cannot be read: No such file or directory"},
      {2, EMFILE, "cannot be read: Too many open files"},
      {2, EACCES, "cannot be read: Permission denied"},
  };
  struct Cleared {
    ~Cleared() { player_file::test::FailOpen("", 0); }
  } cleared;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.said) + " after " + std::to_string(c.passes) + " opens");
    StartFileLayer();
    ExpectLostWithReason(folder, c.error, c.said, [&](int looks) {
      player_file::test::FailOpenAfter(ArchivePath(folder), c.passes - 1 + looks, c.error, 1);
    });
  }
  player_file::test::FailOpen("", 0);
  StartFileLayer();
  EXPECT_EQ(CheckAssetArchives({"img"}, kBuiltInArchiveKey), Lines{}) << "read whole once it opens";
  EXPECT_EQ(ArchivesClosedToKey({"img"}, kBuiltInArchiveKey), Lines{});
  EXPECT_EQ(ArchivesClosedToKey({"img"}, "wrong"), Lines{"IMG.DXA"});
}

TEST(ArchiveReadFault, ABlockHeaderThatCannotBeReadIsNamedWithItsReason) {
  GameFolder folder;
  folder.Write("IMG.DXA", ThreeFiles());
  auto bytes = ThreeFiles();
  Patch32(&bytes, CompressedSizeField("a.png"), 3999);  // a.png's decoded size, wrong: damage
  folder.Write("IMG.DXA", bytes);

  const ReadFault cleared;
  player_file::test::FailReadAt(ArchivePath(folder), DataAt("c.png") + 3, EIO);
  StartFileLayer();
  EXPECT_EQ(CheckAssetArchives({"img"}, kBuiltInArchiveKey),
            (Lines{"IMG.DXA: 1 damaged file cannot be read: 'a.png'",
                   "IMG.DXA: 1 file cannot be read (Input/output error): 'c.png'"}));
}

// A file's bytes read later, through the stream table: the read that fails
// names the file once, with its reason, and nothing of it is kept: the next
// read after the fault passes reads it whole.
TEST(ArchiveReadFault, AFileThatCannotBeReadLaterSaysWhy) {
  GameFolder folder;
  folder.Write("IMG.DXA", ThreeFiles());
  const std::string noise = ReadThroughTable("img/noise.bin");  // the archive stays open in the cache
  ASSERT_EQ(noise.size(), 5000u);
  const struct {
    const char* path;
    int error;
    const char* read;  // what the stream table gives
    const char* said;
  } cases[] = {
      {"img/a.png", EIO, "<none>", "vorrendal: IMG.DXA: 1 file cannot be read (Input/output error): 'a.png'\n"},
      {"img/c.png", EPERM, "<none>",
       "vorrendal: IMG.DXA: 1 file cannot be read (Operation not permitted): 'c.png'\n"},
      {"img/noise.bin", ENOSPC, "",
       "vorrendal: IMG.DXA: 1 file cannot be read (No space left on device): 'noise.bin'\n"},
  };
  const ReadFault cleared;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    player_file::test::FailRead(ArchivePath(folder), c.error);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadThroughTable(c.path), c.read);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    player_file::test::FailRead("", 0);
    EXPECT_NE(ReadThroughTable(c.path), c.read);
  }
  EXPECT_EQ(ReadThroughTable("img/a.png"), std::string(4000, 'a'));
}

// The same reads left in flight with the archive's worker: the worker hands
// back how each ended, and the poll names the one that failed.
TEST(ArchiveReadFault, AReadLeftInFlightThatFailsSaysWhy) {
  GameFolder folder;
  folder.Write("IMG.DXA", ThreeFiles());
  Archive archive;
  ASSERT_EQ(OpenArchive(&archive, ArchivePath(folder).c_str(), kBuiltInArchiveKey), 0);
  ASSERT_TRUE(archive.file->worker);
  const ReadFault cleared;
  player_file::test::FailRead(ArchivePath(folder), EIO);
  testing::internal::CaptureStderr();
  ArchiveStream stream;
  ASSERT_EQ(OpenArchiveStream(&stream, &archive, "a.png", 1), 0);
  char buffer[100];
  EXPECT_EQ(ReadArchiveStream(&stream, buffer, sizeof buffer), 0u);
  EXPECT_EQ(stream.failed, 1);
  CloseArchiveStream(&stream);
  // Stored bytes were counted when the read was left: the poll names it.
  ASSERT_EQ(OpenArchiveStream(&stream, &archive, "noise.bin", 1), 0);
  EXPECT_EQ(ReadArchiveStream(&stream, buffer, sizeof buffer), sizeof buffer);
  while (PollArchiveStream(&stream) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  CloseArchiveStream(&stream);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vorrendal: IMG.DXA: 1 file cannot be read (Input/output error): 'a.png'\n"
            "vorrendal: IMG.DXA: 1 file cannot be read (Input/output error): 'noise.bin'\n");
  player_file::test::FailRead("", 0);
  ASSERT_EQ(OpenArchiveStream(&stream, &archive, "a.png", 1), 0);
  ASSERT_EQ(ReadArchiveStream(&stream, buffer, sizeof buffer), sizeof buffer);
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, 'a'));
  CloseArchiveStream(&stream);
  CloseArchive(&archive);
}

}  // namespace read_fault_test
