// The start-up look at the asset archives names each one that cannot serve
// its folder, and the files of it that cannot be read.
#include "archive/archive_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../fifo_watch.h"
#include "game_folder.h"
#include "playerfile/player_file_test.h"

namespace {

using Lines = std::vector<std::string>;

TEST(StartupCheck, SoundArchivesAndLooseFoldersSayNothing) {
  GameFolder folder;
  folder.Write("IMG.DXA", PackTree({FileNode("a.png", std::string(3000, 'a')),
                                    DirNode("SUB", {FileNode("b.png", "b")})}));
  folder.Write("wav.dxa", PackTree({FileNode("s.wav", "s")}));  // any case
  folder.Write("bgm/x.ogg", Bytes("loose"));
  EXPECT_EQ(CheckAssetArchives({"img", "wav", "bgm"}, kBuiltInArchiveKey), Lines{});
}

// A game folder whose listing fails says nothing of its archives, which
// stand whole: the folder is named once, with the reason, and the layer
// holds the run lost. The next start finds them.
TEST(StartupCheck, AFailedListingOfTheGameFolderIsNamedAsWhatItIs) {
  GameFolder folder;
  folder.Write("IMG.DXA", PackTree({FileNode("a.png", "a")}));
  folder.Write("wav.dxa", PackTree({FileNode("s.wav", "s")}));
  SettleFolder(folder.path());
  player_file::test::FailListing(folder.path().string(), EIO, 1);
  testing::internal::CaptureStderr();
  const Lines lines = CheckAssetArchives({"img", "wav", "bgm"}, kBuiltInArchiveKey);
  const std::string said = testing::internal::GetCapturedStderr();
  player_file::test::FailListing("", 0);
  EXPECT_EQ(lines, Lines{});
  EXPECT_EQ(said, "vorrendal: cannot list the game folder \'" + folder.path().string() +
                      "\' (Input/output error); the game cannot find its files and ends\n");
  EXPECT_TRUE(FileLayerLost());
  StartFileLayer();
  EXPECT_EQ(CheckAssetArchives({"img", "wav"}, kBuiltInArchiveKey), Lines{});
  EXPECT_FALSE(FileLayerLost());
}

// Whether a failed read of each path goes unnamed, the check having named
// its folder whole.
std::vector<bool> NamedAlready(const std::vector<const char*>& paths) {
  std::vector<bool> named;
  for (const char* path : paths) named.push_back(FileLayerNamed(path));
  return named;
}

TEST(StartupCheck, EachArchiveThatCannotServeItsFolderIsNamed) {
  StartFileLayer();
  GameFolder folder;
  const auto good = PackTree({FileNode("a.png", "a")});
  auto broken = good;
  Patch32(&broken, dxa::kHeaderTableOffset, static_cast<std::uint32_t>(good.size()));
  folder.Write("IMG.DXA", broken);
  folder.Write("IMG2.DXA", PackTree({FileNode("a.png", "a")}, "anotherkey"));
  folder.Write("img2/a.png", Bytes("a"));
  folder.Write("BGM.DXA", std::vector<std::uint8_t>(good.begin(), good.begin() + 20));
  EXPECT_EQ(CheckAssetArchives({"img", "img2", "wav", "bgm", "bgm2"}, kBuiltInArchiveKey),
            (Lines{"IMG.DXA: cannot be opened (damaged header or tables, or another key); none "
                   "of its files can be read",
                   "IMG2.DXA: cannot be opened (damaged header or tables, or another key); the "
                   "loose files of img2/ are read instead",
                   "WAV.DXA: missing, and no wav/ folder in its place",
                   "BGM.DXA: cannot be opened (20 bytes, shorter than its 24-byte header); none "
                   "of its files can be read",
                   "BGM2.DXA: missing, and no bgm2/ folder in its place"}));
  // The files of a folder that no archive or loose folder serves are named
  // with it, once, and not one by one; a loose folder's missing file is news.
  const std::vector<const char*> paths = {
      "img/a.png", "IMG/Sub/A.PNG", "./img/x/../b.png", "wav/s.wav", "bgm/t.ogg", "bgm2/t.ogg",
      "img2/a.png", "bgm3/t.ogg", "img", "imgx/a.png", "/tmp/img/a.png"};
  EXPECT_EQ(NamedAlready(paths),
            (std::vector<bool>{true, true, true, true, true, true, false, false, false, false, false}));
  StartFileLayer();
  EXPECT_EQ(NamedAlready(paths), std::vector<bool>(paths.size(), false)) << "a start forgets them";
}

// A key that none of the archives standing there opens with is not theirs;
// one archive that refuses it among others that open is damaged, and said so
// by the check above.
TEST(StartupCheck, AKeyThatNoArchiveOpensWithIsTold) {
  GameFolder folder;
  folder.Write("IMG.DXA", PackTree({FileNode("a.png", "a")}));
  folder.Write("wav.dxa", PackTree({FileNode("s.wav", "s")}));
  folder.Write("BGM.DXA", Bytes("short"));  // no header: damage, no key's
  folder.Write("bgm2/x.ogg", Bytes("loose"));
  const std::vector<std::string> folders = {"img", "wav", "bgm", "bgm2", "bgm3"};
  EXPECT_EQ(ArchivesClosedToKey(folders, "wrong"), (Lines{"IMG.DXA", "WAV.DXA"}));
  EXPECT_EQ(ArchivesClosedToKey(folders, kBuiltInArchiveKey), Lines{});
  folder.Write("WAV.DXA", PackTree({FileNode("s.wav", "s")}, "wrong"));
  EXPECT_EQ(ArchivesClosedToKey(folders, "wrong"), Lines{});
  EXPECT_EQ(ArchivesClosedToKey({"bgm", "bgm2", "bgm3"}, "wrong"), Lines{});
}

// An archive's name that stands there but cannot be read is said as what it
// is, not taken for a damaged archive; a FIFO is never waited on.
TEST(StartupCheck, AnArchiveThatCannotBeReadSaysWhatStandsThere) {
  GameFolder folder;
  ASSERT_EQ(::mkfifo("IMG.DXA", 0600), 0);
  std::filesystem::create_symlink("WAV.DXA", "WAV.DXA");  // a link loop
  folder.Write("wav/s.wav", Bytes("s"));
  std::filesystem::create_directory("BGM.DXA");
  // A link to nothing is a missing archive, as the loose folder beside it says.
  std::filesystem::create_symlink("nowhere.dxa", "BGM2.DXA");
  folder.Write("bgm2/a.ogg", Bytes("a"));
  FifoWatch watch("IMG.DXA");
  EXPECT_EQ(CheckAssetArchives({"img", "wav", "bgm", "bgm2"}, kBuiltInArchiveKey),
            (Lines{"IMG.DXA: cannot be opened (not a regular file); none of its files can be read",
                   "WAV.DXA: cannot be opened (cannot be read: Too many levels of symbolic links); "
                   "the loose files of wav/ are read instead",
                   "BGM.DXA: cannot be opened (not a regular file); none of its files can be read"}));
  EXPECT_EQ(watch.Waits(), 0) << "the check waited on the FIFO";
}

TEST(StartupCheck, DamagedFilesAreNamedAndTheRestStillRead) {
  GameFolder folder;
  std::vector<dxa::PackNode> files;
  for (char c = 'a'; c <= 'f'; ++c) files.push_back(FileNode(std::string(1, c) + ".png", std::string(4000, c)));
  files.push_back(DirNode("SUB", {FileNode("g.png", std::string(4000, 'g'))}));
  const auto bytes = PackTree(files);
  folder.Write("IMG.DXA", bytes);
  Archive archive;
  ASSERT_EQ(OpenArchive(&archive, "IMG.DXA", kBuiltInArchiveKey), 0);
  const std::size_t table = archive.header.tableOffset + archive.header.fileTable;
  std::vector<std::size_t> sizeFields;
  for (const char* name : {"a.png", "c.png", "d.png", "e.png", "SUB/g.png"}) {
    ArchiveEntry entry;
    ASSERT_TRUE(FindFileEntry(archive, name, &entry)) << name;
    ASSERT_TRUE(entry.IsCompressed());
    sizeFields.push_back(table + entry.offset + dxa::kEntrySize);
  }
  CloseArchive(&archive);

  // One wrong decoded size: only that file is lost.
  auto damaged = bytes;
  Patch32(&damaged, sizeFields[0], 3999);
  folder.Write("IMG.DXA", damaged);
  EXPECT_EQ(CheckAssetArchives({"img"}, kBuiltInArchiveKey),
            Lines{"IMG.DXA: 1 damaged file cannot be read: 'a.png'"});
  EXPECT_EQ(ReadThroughTable("img/b.png"), std::string(4000, 'b'));
  ReleaseUnreferencedArchives();

  // Five: the first three are named.
  for (std::size_t field : sizeFields) Patch32(&damaged, field, 1);
  folder.Write("IMG.DXA", damaged);
  EXPECT_EQ(CheckAssetArchives({"img"}, kBuiltInArchiveKey),
            Lines{"IMG.DXA: 5 damaged files cannot be read: 'a.png' 'c.png' 'd.png' ..."});
}

// A damaged file's name comes from the archive's tables: its bytes are shown,
// never handed to the terminal.
TEST(StartupCheck, ADamagedFilesNameIsQuoted) {
  GameFolder folder;
  const auto bytes = PackTree({FileNode("\x1b[2J.png", std::string(4000, 'a'))});
  folder.Write("IMG.DXA", bytes);
  const std::size_t sizeField = CompressedSizeField("\x1b[2J.png");
  auto damaged = bytes;
  Patch32(&damaged, sizeField, 3999);
  folder.Write("IMG.DXA", damaged);
  EXPECT_EQ(CheckAssetArchives({"img"}, kBuiltInArchiveKey),
            Lines{"IMG.DXA: 1 damaged file cannot be read: '\\x1b[2J.png'"});
}

// The tables lie at the end of the file: damage there loses every file, or
// every file of a directory, and the line says so instead of naming one.
TEST(StartupCheck, DamagedTablesSayWhatIsLost) {
  GameFolder folder;
  std::vector<dxa::PackNode> files;
  std::uint32_t noise = 12345;
  for (char c = 'a'; c <= 'h'; ++c) {
    std::string content(3000, ' ');
    for (char& byte : content) byte = static_cast<char>((noise = noise * 1103515245u + 12345u) >> 24);
    files.push_back(FileNode(std::string(1, c) + ".png", content));
  }
  files.push_back(DirNode("SUB", {FileNode("s.png", "s"), FileNode("t.png", "t")}));
  const auto bytes = PackTree(files);
  ASSERT_GT(bytes.size(), 5u * 4096);

  auto damaged = bytes;
  for (std::size_t i = damaged.size() - 4096; i < damaged.size(); ++i) {
    damaged[i] = static_cast<std::uint8_t>((noise = noise * 1103515245u + 12345u) >> 24);
  }
  folder.Write("IMG.DXA", damaged);
  StartFileLayer();
  EXPECT_EQ(CheckAssetArchives({"img"}, kBuiltInArchiveKey),
            Lines{"IMG.DXA: damaged file tables: none of its files can be read"});
  EXPECT_EQ(NamedAlready({"img/a.png", "img/SUB/s.png"}), (std::vector<bool>{true, true}));

  // SUB's record points outside the tables: its two files are lost, no other.
  folder.Write("IMG.DXA", bytes);
  Archive archive;
  ASSERT_EQ(OpenArchive(&archive, "IMG.DXA", kBuiltInArchiveKey), 0);
  ArchiveDirectory root;
  ASSERT_TRUE(ReadArchiveDirectory(archive, 0, &root));
  ArchiveEntry sub;
  for (std::uint32_t i = 0; i < root.count && !sub.IsDirectory(); ++i) {
    ASSERT_TRUE(ReadDirectoryEntry(archive, root, i, &sub));
  }
  ASSERT_TRUE(sub.IsDirectory());
  const std::size_t record =
      archive.header.tableOffset + archive.header.directoryTable + sub.dataOffset;
  CloseArchive(&archive);
  damaged = bytes;
  Patch32(&damaged, record + dxa::kDirFirstEntry, 0xFFFFFF00u);
  folder.Write("IMG.DXA", damaged);
  StartFileLayer();
  EXPECT_EQ(CheckAssetArchives({"img"}, kBuiltInArchiveKey),
            Lines{"IMG.DXA: damaged file tables: none of the files in 'SUB/' can be read"});
  EXPECT_EQ(NamedAlready({"img/a.png", "img/sub/s.png", "img/SUBx/s.png"}),
            (std::vector<bool>{false, true, false}));
  StartFileLayer();
  EXPECT_EQ(ReadThroughTable("img/h.png"), std::string(files[7].data.begin(), files[7].data.end()));
}

}  // namespace
