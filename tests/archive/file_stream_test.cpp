#include "archive/file_stream.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "archive/asset_file.h"
#include "game_folder.h"
#include "playerfile/player_file.h"
#include "playerfile/player_file_test.h"
#include "kit/kit.h"
#include "kit/kit_test.h"

namespace {

TEST(FileStream, SearchRules) {
  GameFolder folder;
  folder.Write("IMG.DXA", PackTree({FileNode("A.PNG", "archived a")}));
  folder.Write("img/a.png", Bytes("loose a"));
  folder.Write("img/b.png", Bytes("loose b"));
  folder.Write("wav/s.wav", Bytes("loose s"));
  folder.Write("bgm.dxa", PackTree({FileNode("t.ogg", "lower-case archive")}));
  folder.Write("data/img2.dxa", PackTree({FileNode("x.png", "nested archive")}));
  folder.Write("lvl.dxa", PackTree({DirNode("sub", {FileNode("f", "top archive")})}));
  folder.Write("lvl/sub.dxa", PackTree({FileNode("f", "lower archive")}));
  folder.Write("fb.dxa", PackTree({FileNode("f", "fallback key")}, nullptr));
  folder.Write("wrong.dxa", PackTree({FileNode("f", "wrong key")}, "another key"));
  folder.Write("wrong/f", Bytes("loose beside a wrong-key archive"));
  auto v4 = PackTree({FileNode("f", "version 4")});
  v4[2] ^= 3 ^ 4;
  folder.Write("v4.dxa", v4);
  folder.Write("v4/f", Bytes("loose beside a version 4 archive"));

  const std::string absolute = (folder.path() / "img/a.png").string();
  GameFolder elsewhere;  // entered now; the first folder is left
  elsewhere.Write("IMG.DXA", PackTree({FileNode("A.PNG", "not this")}));
  elsewhere.Write("img/a.png", Bytes("outside, named absolutely"));
  const std::string outside = (elsewhere.path() / "img/a.png").string();
  const std::string outsideMissing = outside + "/../x.png";
  std::filesystem::current_path(folder.path());
  const struct {
    const char* path;
    const char* content;
  } cases[] = {
      {"img/a.png", "archived a"},
      {"IMG\\A.PNG", "archived a"},
      {"./img/x/../a.png", "archived a"},
      {"img//a.png", "archived a"},
      {"../../img/a.png", "archived a"},  // ".." stops at the game folder
      {absolute.c_str(), "archived a"},
      {"img/b.png", "<none>"},  // missing from the archive: no loose fallback
      {"wav/s.wav", "loose s"},
      {"WAV/S.WAV", "<none>"},  // loose files keep the file system's case
      {"bgm/t.ogg", "lower-case archive"},
      {"BGM/T.OGG", "lower-case archive"},
      {"data/img2/X.png", "nested archive"},
      {"lvl/sub/f", "top archive"},
      {"fb/f", "fallback key"},
      {"wrong/f", "loose beside a wrong-key archive"},
      {"v4/f", "loose beside a version 4 archive"},
      {outside.c_str(), "outside, named absolutely"},
      {outsideMissing.c_str(), "<none>"},
      {"img", "<none>"},
      {"", "<none>"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadThroughTable(c.path), c.content) << c.path;
  EXPECT_EQ(StreamOpen(nullptr), 0u);
}

TEST(FileStream, NormalizePath) {
  GameFolder folder;
  const std::string root = std::filesystem::current_path().string();
  const struct {
    const char* path;
    std::string normalized;
  } cases[] = {
      {"img/a.png", root + "/img/a.png"},
      {"IMG\\A.PNG", root + "/IMG/A.PNG"},
      {"./img/x/../a.png", root + "/img/a.png"},
      {"a//b/./c/", root + "/a/b/c"},
      {"../../a", root + "/a"},
      {"a/../..", root},
      {"", root},
      {nullptr, root},
      {"bgm3/戦闘00.OGG", root + "/bgm3/戦闘00.OGG"},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_TRUE(NormalizePath(c.path, &out)) << (c.path ? c.path : "null");
    EXPECT_EQ(out, c.normalized) << (c.path ? c.path : "null");
  }
  std::string out;
  EXPECT_TRUE(NormalizePath((root + "/x/../y").c_str(), &out));
  EXPECT_EQ(out, root + "/y");
  EXPECT_TRUE(NormalizePath("//etc/./passwd", &out));
  EXPECT_EQ(out, "/etc/passwd");
}

TEST(FileStream, HandlesAreSlotsAndRunOut) {
  GameFolder folder;
  folder.Write("IMG.DXA", PackTree({FileNode("a", "archived")}));
  folder.Write("loose", Bytes("loose"));
  std::vector<StreamHandle> handles;
  for (int i = 0; i < kMaxOpenFiles; ++i) {
    handles.push_back(StreamOpen(i % 2 ? "loose" : "img/a"));
    ASSERT_EQ(handles.back(), static_cast<StreamHandle>(i) | 0xF0000000u);
  }
  EXPECT_EQ(StreamOpen("loose"), 0u);
  EXPECT_EQ(StreamClose(handles[5]), 0);
  EXPECT_EQ(StreamOpen("img/a"), handles[5]);
  for (StreamHandle h : handles) EXPECT_EQ(StreamClose(h), 0);

  char byte;
  const StreamHandle invalid[] = {0xF0000000u, 0xF0000000u | 700, 0};
  for (StreamHandle h : invalid) {
    EXPECT_EQ(StreamClose(h), -1);
    EXPECT_EQ(StreamTell(h), -1);
    EXPECT_EQ(StreamSeek(h, 0, 0), -1);
    EXPECT_EQ(StreamRead(&byte, 1, 1, h), -1);
    EXPECT_EQ(StreamEof(h), -1);
    EXPECT_EQ(StreamIdleCheck(h), -1);
  }
}

// A read of elements at the end of a file: an archive entry copies the bytes
// that are left and counts bytes; a loose file reads whole elements and
// counts them.
TEST(FileStream, ReadsOfElementsAtTheEnd) {
  GameFolder folder;
  std::string content(250, '\0');
  for (int i = 0; i < 250; ++i) content[i] = static_cast<char>(i);
  folder.Write("IMG.DXA", PackTree({FileNode("f", content)}));
  folder.Write("wav/f", Bytes(content));
  const struct {
    const char* path;
    std::int64_t result;  // of 100 elements of 4 bytes at 240
    int copied;           // bytes
  } cases[] = {{"img/f", 10, 10}, {"wav/f", 2, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const StreamHandle h = StreamOpen(c.path);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(StreamSeek(h, 240, 0), 0);
    std::uint8_t buffer[400] = {};
    EXPECT_EQ(StreamRead(buffer, 4, 100, h), c.result);
    EXPECT_EQ(buffer[0], 240);
    EXPECT_EQ(buffer[c.copied - 1], 240 + c.copied - 1);
    EXPECT_EQ(buffer[c.copied], 0) << "no byte past the copy";
    EXPECT_EQ(StreamTell(h), 240 + c.copied);
    EXPECT_EQ(StreamEof(h), 0);
    EXPECT_EQ(StreamRead(buffer, 4, 1, h), 0);
    EXPECT_EQ(StreamEof(h), -1);
    EXPECT_EQ(StreamSeek(h, 0, 0), 0);
    EXPECT_EQ(StreamEof(h), 0);
    EXPECT_EQ(StreamIdleCheck(h), 1);
    StreamClose(h);
  }
}

TEST(FileStream, ArchivesStayCachedUntilReleased) {
  GameFolder folder;
  folder.Write("IMG.DXA", PackTree({FileNode("a", "archived")}));
  folder.Write("img/a", Bytes("loose"));
  const int before = CachedArchiveCount();
  ASSERT_EQ(before, 0);
  int index;
  std::string archivePath, rest;
  ASSERT_EQ(FindArchiveForPath("img/x/../a", &index, &archivePath, &rest), 0);
  EXPECT_EQ(archivePath, (folder.path() / "IMG.DXA").string());
  EXPECT_EQ(rest, "a");
  EXPECT_EQ(ArchiveReferenceCount(index), 1);
  const StreamHandle h = StreamOpen("img/a");
  EXPECT_EQ(ArchiveReferenceCount(index), 2);
  StreamClose(h);
  ReleaseArchiveReference(index);
  ReleaseArchiveReference(index);
  EXPECT_EQ(ArchiveReferenceCount(index), 0);
  EXPECT_EQ(CachedArchiveCount(), before + 1);

  // Cached: the archive serves its files even once its file is gone.
  std::filesystem::remove(folder.path() / "IMG.DXA");
  EXPECT_EQ(ReadThroughTable("img/a"), "archived");
  ReleaseUnreferencedArchives();
  EXPECT_EQ(CachedArchiveCount(), before);
  EXPECT_EQ(ReadThroughTable("img/a"), "loose");

  // An archive that failed to open is tried again next time.
  folder.Write("IMG.DXA", Bytes("not an archive"));
  EXPECT_EQ(ReadThroughTable("img/a"), "loose");
  folder.Write("IMG.DXA", PackTree({FileNode("a", "archived again")}));
  EXPECT_EQ(ReadThroughTable("img/a"), "archived again");
  ReleaseUnreferencedArchives();
}

TEST(FileStream, FullCacheDropsUnusedArchivesFirst) {
  // Filled at a lower limit: every archive opened holds a file worker, and
  // five hundred of them cost seconds under the thread checker for nothing
  // the cache does differently at its full size.
  constexpr int kLimit = 16;
  ASSERT_EQ(SetArchiveCacheLimit(kLimit), kMaxCachedArchives) << "the cache's own limit";
  GameFolder folder;
  const auto archive = PackTree({FileNode("f", "archived")});
  for (int i = 0; i <= kLimit; ++i) {
    folder.Write("A" + std::to_string(i) + ".DXA", archive);
    folder.Write("a" + std::to_string(i) + "/f", Bytes("loose"));
  }
  const std::string beyond = "a" + std::to_string(kLimit) + "/f";
  std::vector<int> indices;
  for (int i = 0; i < kLimit; ++i) {
    int index;
    ASSERT_EQ(FindArchiveForPath(("a" + std::to_string(i) + "/f").c_str(), &index, nullptr, nullptr), 0);
    indices.push_back(index);
  }
  EXPECT_EQ(CachedArchiveCount(), kLimit);
  EXPECT_EQ(ReadThroughTable(beyond.c_str()), "loose") << "every cached archive is in use";
  ReleaseArchiveReference(indices[7]);
  EXPECT_EQ(ReadThroughTable(beyond.c_str()), "archived");
  EXPECT_EQ(CachedArchiveCount(), kLimit);
  for (int index : indices) ReleaseArchiveReference(index);
  ReleaseUnreferencedArchives();
  EXPECT_EQ(CachedArchiveCount(), 0);
  SetArchiveCacheLimit(kMaxCachedArchives);
}

TEST(FileStream, TablesCanBeSwitched) {
  GameFolder folder;
  folder.Write("IMG.DXA", PackTree({FileNode("a", "archived")}));
  folder.Write("img/a", Bytes("loose"));
  EXPECT_EQ(ReadThroughTable("img/a"), "archived");
  SetUseArchive(0);
  EXPECT_EQ(ReadThroughTable("img/a"), "loose");
  EXPECT_EQ(ReadThroughTable("../../img/a"), "loose");
  SetUseArchive(1);
  EXPECT_EQ(ReadThroughTable("img/a"), "archived");

  SetStreamTable(&LooseFileStreamTable());
  SetUseArchive(0);
  SetUseArchive(1);
  EXPECT_EQ(ReadThroughTable("img/a"), "loose") << "an installed table stays";
  SetStreamTable(nullptr);
  EXPECT_EQ(ReadThroughTable("img/a"), "archived");
}

// The kit's start and end close the archives that no file holds; the start
// also puts the default table back.
TEST(FileStream, TheKitsStartAndEndDropUnusedArchives) {
  GameFolder folder;
  folder.Write("IMG.DXA", PackTree({FileNode("a", "archived")}));
  folder.Write("WAV.DXA", PackTree({FileNode("b", "held")}));
  kit::test::InitHeadless();  // no window
  EndPlatform();
  EXPECT_EQ(ReadThroughTable("img/a"), "archived");
  const StreamHandle held = StreamOpen("wav/b");
  ASSERT_NE(held, 0u);
  ASSERT_EQ(CachedArchiveCount(), 2);
  SetStreamTable(&LooseFileStreamTable());

  ASSERT_EQ(InitPlatform(), 0);
  EXPECT_EQ(CachedArchiveCount(), 1) << "the held archive stays open";
  EXPECT_EQ(CurrentStreamTable().open, &OpenArchiveOrFile);
  EXPECT_EQ(ReadThroughTable("img/a"), "archived");
  // Put back, the default table is the loose files' while the archives are off.
  SetStreamTable(&ArchiveStreamTable());
  SetUseArchive(0);
  EXPECT_EQ(CurrentStreamTable().open, &OpenArchiveOrFile) << "an installed table stays";
  EndPlatform();
  ASSERT_EQ(InitPlatform(), 0);
  EXPECT_EQ(CurrentStreamTable().open, LooseFileStreamTable().open);
  SetUseArchive(1);
  EXPECT_EQ(CurrentStreamTable().open, &OpenArchiveOrFile);

  EXPECT_EQ(CachedArchiveCount(), 1);
  StreamClose(held);
  EXPECT_EQ(CachedArchiveCount(), 1) << "closed, still cached";
  EndPlatform();
  EXPECT_EQ(CachedArchiveCount(), 0);
}

// Stamps name archive entries only, and each for as long as its archive stays
// open: a loose file, a missing one, a directory, and any file while the
// archives are off have none.
TEST(FileStream, StampsNameTheEntriesOfOpenArchives) {
  GameFolder folder;
  folder.Write("IMG.DXA", PackTree({FileNode("a", "x"), FileNode("b", "x"), DirNode("d", {})}));
  folder.Write("wav/s.wav", Bytes("loose"));
  auto stamp = [](const char* path) {
    AssetStamp s;
    return StampAsset(path, &s) ? std::optional<AssetStamp>(s) : std::nullopt;
  };
  const auto a = stamp("img/a");
  ASSERT_TRUE(a && stamp("img/b"));
  EXPECT_EQ(stamp("./IMG/A"), a);
  EXPECT_NE(stamp("img/b"), a);
  for (const char* none : {"wav/s.wav", "img/c", "img/d", "img"}) EXPECT_EQ(stamp(none), std::nullopt) << none;
  SetUseArchive(0);
  EXPECT_EQ(stamp("img/a"), std::nullopt);
  SetUseArchive(1);
  EXPECT_EQ(stamp("img/a"), a);
  ReleaseUnreferencedArchives();
  EXPECT_NE(stamp("img/a"), a);
}

// A settled folder (SettleFolder): its listing is kept between lookups, and
// every change after that is still seen.
TEST(FileStream, ASettledFolderIsLookedAtAgainOnceItChanges) {
  GameFolder folder;
  folder.Write("img/a.png", Bytes("loose a"));
  folder.Write("img.dxa", PackTree({FileNode("b.png", "lower-case archive")}));
  folder.Write("Img.dxa", PackTree({FileNode("b.png", "mixed-case archive")}));
  std::filesystem::rename(folder.path() / "img.dxa", folder.path() / "lower.keep");
  std::filesystem::rename(folder.path() / "Img.dxa", folder.path() / "mixed.keep");
  SettleFolder(folder.path());
  EXPECT_EQ(ReadThroughTable("img/a.png"), "loose a");
  EXPECT_EQ(ReadThroughTable("img/b.png"), "<none>");
  EXPECT_EQ(ReadThroughTable("img/a.png"), "loose a") << "the kept listing, asked again";

  // Names added, renamed in and removed after the listing was kept.
  std::filesystem::rename(folder.path() / "lower.keep", folder.path() / "img.dxa");
  EXPECT_EQ(ReadThroughTable("img/b.png"), "lower-case archive");
  ReleaseUnreferencedArchives();
  std::filesystem::rename(folder.path() / "mixed.keep", folder.path() / "Img.dxa");
  SettleFolder(folder.path());
  EXPECT_EQ(ReadThroughTable("img/b.png"), "mixed-case archive") << "the smallest name of the two";
  EXPECT_EQ(ReadThroughTable("img/a.png"), "<none>") << "the archive serves img/";
  ReleaseUnreferencedArchives();
  std::filesystem::remove(folder.path() / "Img.dxa");
  std::filesystem::remove(folder.path() / "img.dxa");
  EXPECT_EQ(ReadThroughTable("img/a.png"), "loose a");
  EXPECT_EQ(ReadThroughTable("img/b.png"), "<none>");

  // The same relative path from another working folder, loose and archived.
  GameFolder other;
  other.Write("img/a.png", Bytes("other a"));
  SettleFolder(other.path());
  EXPECT_EQ(ReadThroughTable("img/a.png"), "other a");
  SetUseArchive(0);
  EXPECT_EQ(ReadThroughTable("img/a.png"), "other a");
  std::filesystem::current_path(folder.path());
  EXPECT_EQ(ReadThroughTable("img/a.png"), "loose a");
  EXPECT_EQ(ReadThroughTable("img//a.png"), "loose a");
  EXPECT_EQ(ReadThroughTable("./img/a.png"), "loose a");
  EXPECT_EQ(ReadThroughTable("img/a.png/"), "loose a") << "a trailing separator folds away";
  EXPECT_EQ(ReadThroughTable("img"), "<none>");
  SetUseArchive(1);
  std::filesystem::current_path(other.path());
}

// A listing that fails is no folder without archives: the lookup that met it
// finds nothing, the folder is named once with the reason, and the layer
// holds the run lost until it starts again. Nothing of the failed listing is
// kept: the next lookup lists the folder again.
TEST(FileStream, AFailedListingIsNamedOnceAndNeverKept) {
  GameFolder folder;
  folder.Write("img.dxa", PackTree({FileNode("a.png", "archived a"), FileNode("b.png", "archived b")}));
  SettleFolder(folder.path());
  player_file::test::FailListing(folder.path().string(), EIO, 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReadThroughTable("img/a.png"), "<none>");
  EXPECT_EQ(ReadThroughTable("img/b.png"), "archived b") << "the folder listed again";
  const std::string said = testing::internal::GetCapturedStderr();
  player_file::test::FailListing("", 0);
  EXPECT_EQ(said, "vorrendal: cannot list the game folder \'" + folder.path().string() +
                      "\' (Input/output error); the game cannot find its files and ends\n");
  EXPECT_TRUE(FileLayerLost());
  StartFileLayer();
  EXPECT_FALSE(FileLayerLost());
  EXPECT_EQ(ReadThroughTable("img/a.png"), "archived a");
}

// The kept listings make room for more folders without losing the game
// folder's: a failed listing of it after many folders were listed is still
// one the game plays on with.
TEST(FileStream, TheGameFoldersListingOutlastsAFullTableOfListings) {
  StartFileLayer();
  GameFolder folder;
  folder.Write("img.dxa", PackTree({FileNode("a.png", "archived a")}));
  for (int n = 0; n < 64; ++n) folder.Write("d" + std::to_string(n) + "/sub/x.wav", Bytes("x"));
  SettleFolder(folder.path());
  EXPECT_EQ(ReadThroughTable("img/a.png"), "archived a");
  ReleaseUnreferencedArchives();
  for (int n = 0; n < 64; ++n) EXPECT_EQ(ReadThroughTable(("d" + std::to_string(n) + "/sub/x.wav").c_str()), "x") << n;
  folder.Write("wav/s.wav", Bytes("loose s"));  // a name added: the folder is listed again
  player_file::test::FailListing(folder.path().string(), EIO);
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReadThroughTable("img/a.png"), "archived a");
  const std::string said = testing::internal::GetCapturedStderr();
  player_file::test::FailListing("", 0);
  EXPECT_EQ(said, "vorrendal: cannot list the game folder \'" + folder.path().string() +
                      "\' again (Input/output error); the game plays on with the names it read there before\n");
  EXPECT_FALSE(FileLayerLost());
  ReleaseUnreferencedArchives();
  StartFileLayer();
}

// A folder listed whole whose listing fails later, in the middle of play,
// is no lost folder: its archives are found in the names read before, the
// folder is named once with the reason, and the run goes on, whether it
// changed a moment ago or long before the failing look.
TEST(FileStream, AFolderListedWholeThatCannotBeListedAgainKeepsItsNames) {
  for (const bool settledAgain : {false, true}) {
    SCOPED_TRACE(settledAgain ? "settled again" : "changed a moment ago");
    StartFileLayer();
    GameFolder folder;
    folder.Write("img.dxa", PackTree({FileNode("a.png", "archived a")}));
    SettleFolder(folder.path());
    EXPECT_EQ(ReadThroughTable("img/a.png"), "archived a");
    ReleaseUnreferencedArchives();
    folder.Write("wav/s.wav", Bytes("loose s"));  // a name added: the folder is listed again
    if (settledAgain) SettleFolder(folder.path());
    player_file::test::FailListing(folder.path().string(), EIO);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadThroughTable("img/a.png"), "archived a");
    ReleaseUnreferencedArchives();
    EXPECT_EQ(ReadThroughTable("img/a.png"), "archived a") << "the failing folder, looked at again";
    EXPECT_EQ(ReadThroughTable("wav/s.wav"), "loose s");
    const std::string said = testing::internal::GetCapturedStderr();
    player_file::test::FailListing("", 0);
    EXPECT_EQ(said, "vorrendal: cannot list the game folder \'" + folder.path().string() +
                        "\' again (Input/output error); the game plays on with the names it read there before\n");
    EXPECT_FALSE(FileLayerLost());
    ReleaseUnreferencedArchives();
  }
  StartFileLayer();
}

std::vector<std::string> List(const char* pattern) {
  std::vector<std::string> names;
  FileInfo info;
  const FindHandle find = StreamFindFirst(pattern, &info);
  if (find == -1) return names;
  do names.push_back(info.name);
  while (StreamFindNext(find, &info) == 0);
  StreamFindClose(find);
  return names;
}

TEST(FileStream, FindsListArchivesAndFolders) {
  GameFolder folder;
  folder.Write("IMG.DXA", PackTree({FileNode("a.png", "1"), FileNode("b.png", "22")}));
  folder.Write("wav/s1.wav", Bytes("x"));
  folder.Write("wav/S2.WAV", Bytes("yy"));
  folder.Write("wav/t.ogg", Bytes("z"));
  EXPECT_EQ(List("img/*"), (std::vector<std::string>{".", "a.png", "b.png"}));
  EXPECT_EQ(List("img/B*"), (std::vector<std::string>{"b.png"}));
  EXPECT_EQ(List("wav/*.wav"), (std::vector<std::string>{"S2.WAV", "s1.wav"}));
  EXPECT_EQ(List("wav/*"), (std::vector<std::string>{".", "..", "S2.WAV", "s1.wav", "t.ogg"}));
  EXPECT_EQ(List("none/*"), std::vector<std::string>{});
  FileInfo info;
  const FindHandle find = StreamFindFirst("wav/s2.wav", &info);
  ASSERT_NE(find, -1);
  EXPECT_EQ(info.size, 2u);
  EXPECT_EQ(info.isDirectory, 0);
  EXPECT_GT(info.written[0], 2000);
  StreamFindClose(find);

  char buffer[256];
  EXPECT_EQ(StreamGetDirectory(buffer), 0);
  EXPECT_EQ(std::string(buffer), folder.path().string());
  EXPECT_EQ(StreamSetDirectory("wav"), 0);
  EXPECT_EQ(ReadThroughTable("t.ogg"), "z");
  EXPECT_EQ(StreamSetDirectory(".."), 0);
}

TEST(AssetFile, ReadsArchivedAndLooseAssets) {
  GameFolder folder;
  folder.Write("IMG.DXA", PackTree({FileNode("a.png", "archived"), FileNode("empty", "")}));
  folder.Write("wav/s.wav", Bytes("loose"));
  AssetBytes data{1, 2, 3};
  auto text = [&] { return std::string(data.begin(), data.end()); };
  EXPECT_TRUE(ReadAssetFile("img/a.png", &data));
  EXPECT_EQ(text(), "archived");
  EXPECT_TRUE(ReadAssetFile("img/empty", &data));
  EXPECT_TRUE(data.empty());
  EXPECT_TRUE(ReadAssetFile("wav/s.wav", &data));
  EXPECT_EQ(text(), "loose");
  EXPECT_FALSE(ReadAssetFile("img/none.png", &data));
  EXPECT_FALSE(ReadAssetFile("no/such/file.png", &data));
  EXPECT_FALSE(ReadAssetFile("wav", &data)) << "a folder is no asset";
  EXPECT_FALSE(ReadAssetFile(nullptr, &data));
}

// A compressed entry is held decoded whole by its stream and handed over as
// it is; a stored one, a loose file and a stream already read from are read.
TEST(AssetFile, TakesCompressedEntriesAndReadsTheRest) {
  GameFolder folder;
  const std::string repeated(5000, 'r');
  folder.Write("IMG.DXA", PackTree({FileNode("big", repeated), FileNode("short", "xy")}));
  folder.Write("wav/big", Bytes(repeated));
  for (const char* path : {"img/big", "img/short", "wav/big"}) {
    AssetBytes data;
    EXPECT_TRUE(ReadAssetFile(path, &data)) << path;
    EXPECT_EQ(std::string(data.begin(), data.end()), path == std::string("img/short") ? "xy" : repeated)
        << path;
  }
  struct Case {
    const char* path;
    std::size_t readFirst;
    bool taken;
  };
  for (const Case c : {Case{"img/big", 0, true}, Case{"img/big", 1, false},
                       Case{"img/short", 0, false}, Case{"wav/big", 0, false}}) {
    const StreamHandle h = StreamOpen(c.path);
    ASSERT_NE(h, 0u) << c.path;
    std::uint8_t first = 0;
    if (c.readFirst) {
      EXPECT_EQ(StreamRead(&first, 1, 1, h), 1) << c.path;
    }
    AssetBytes data;
    EXPECT_EQ(StreamTakeContent(h, &data), c.taken) << c.path;
    if (c.taken) {
      EXPECT_EQ(data.size(), repeated.size());
      EXPECT_EQ(StreamTell(h), 5000) << "the stream is left at its end";
      EXPECT_EQ(StreamRead(&first, 1, 1, h), 0);
    } else {
      EXPECT_TRUE(data.empty()) << c.path;
      EXPECT_EQ(StreamTell(h), static_cast<std::int64_t>(c.readFirst)) << c.path;
    }
    StreamClose(h);
  }
  // Another table's handles are none of the archive layer's.
  SetStreamTable(&LooseFileStreamTable());
  const StreamHandle h = StreamOpen("wav/big");
  AssetBytes data;
  EXPECT_FALSE(StreamTakeContent(h, &data));
  StreamClose(h);
  SetStreamTable(nullptr);
}

// The packer's key: the variable's as it stands, else the built-in one.
TEST(ArchiveKeySetting, VariableOverridesTheBuiltInKey) {
  unsetenv("VORRENDAL_ARCHIVE_KEY");
  EXPECT_EQ(ArchiveKeySetting(), "qalitur815");
  SetArchiveKey("qalitur815");
  EXPECT_STREQ(StoredArchiveKey(), "qalitur815");
  setenv("VORRENDAL_ARCHIVE_KEY", "other", 1);
  EXPECT_EQ(ArchiveKeySetting(), "other");
  setenv("VORRENDAL_ARCHIVE_KEY", "", 1);
  EXPECT_EQ(ArchiveKeySetting(), "qalitur815");
  // Each setting is the caller's own: a later one changes no earlier one.
  setenv("VORRENDAL_ARCHIVE_KEY", "first key", 1);
  const auto first = ArchiveKeySetting();
  setenv("VORRENDAL_ARCHIVE_KEY", "second", 1);
  const auto second = ArchiveKeySetting();
  EXPECT_EQ(first, std::string("first key"));
  EXPECT_EQ(second, std::string("second"));
  unsetenv("VORRENDAL_ARCHIVE_KEY");
  SetArchiveKey("0123456789abcdef");
  EXPECT_STREQ(StoredArchiveKey(), "0123456789ab");
  SetArchiveKey(nullptr);
  EXPECT_EQ(StoredArchiveKey(), nullptr);
  SetArchiveKey("");
  EXPECT_EQ(StoredArchiveKey(), nullptr);
}

// The packer's key is read from its variable alone: the other switches'
// files, an input script among them, are never looked at for it.
TEST(ArchiveKeySetting, ReadsNoOtherSwitch) {
  GameFolder folder;
  folder.Write("keys.txt", Bytes("1 Z\n"));
  const std::string script = (folder.path() / "keys.txt").string();
  setenv("VORRENDAL_INPUT", script.c_str(), 1);
  setenv("VORRENDAL_ARCHIVE_KEY", "other", 1);
  // One failure of the script's open: spent if the key's read opens it.
  player_file::test::FailOpen(script, EIO, 1);
  EXPECT_EQ(ArchiveKeySetting(), "other");
  std::vector<std::uint8_t> bytes;
  int error = 0;
  EXPECT_EQ(ReadPlainFileHead(script.c_str(), 64, &bytes, nullptr, &error), PlainFileState::Unreadable);
  EXPECT_EQ(error, EIO);
  player_file::test::FailOpen("", 0);
  unsetenv("VORRENDAL_INPUT");
  unsetenv("VORRENDAL_ARCHIVE_KEY");
}

// Run in a process of its own by the test below, with the variable set
// before the switches are read.
TEST(ArchiveKeySettingChild, Run) {
  if (!std::getenv("VORRENDAL_KIT_CHILD")) GTEST_SKIP() << "run by ArchiveKeySetting tests only";
  SetArchiveKey("qalitur815");
  EXPECT_STREQ(StoredArchiveKey(), "other");
}

// The game's key: the variable, read with the other switches, takes the
// place of the one the game hands over.
TEST(ArchiveKeySetting, TheSwitchOverridesTheKeyTheGameHandsOver) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("VORRENDAL_KIT_CHILD", "1", 1);
    setenv("VORRENDAL_ARCHIVE_KEY", "other", 1);
    execl("/proc/self/exe", "child", "--gtest_filter=ArchiveKeySettingChild.Run", "--gtest_brief=1",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
