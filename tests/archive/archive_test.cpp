/*
 * Tests the archive reader against small archives that are packed in memory and written to a
 * temporary game folder, then opened by name. They cover path lookup, reading and seeking in
 * streams, format versions, keys, damaged input and directory listing. Damage to the header must
 * stop the archive from opening, while damage to one entry must leave the other entries readable.
 * Most checks of content go through Whole, which turns a failed read into a marker string that can
 * be compared like any content.
 */
#include "archive/archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_folder.h"

namespace {

std::string Whole(Archive* archive, const char* path) {
  const std::int64_t size = ReadWholeEntry(archive, path, nullptr, 0);
  if (size < 0) return "<none>";
  std::string content(static_cast<std::size_t>(size), '\0');
  if (size > 0 && ReadWholeEntry(archive, path, content.data(), content.size()) != 0) {
    return "<failed>";
  }
  return content;
}

std::uint32_t Field32(const std::vector<std::uint8_t>& coded, std::size_t offset,
                      const char* key = kBuiltInArchiveKey) {
  // Works on a copy, so the coded archive stays as it was. The field's own offset goes to
  // CodeBytes because the key byte used depends on the position in the file.
  std::uint8_t field[4] = {coded[offset], coded[offset + 1], coded[offset + 2], coded[offset + 3]};
  dxa::CodeBytes(field, 4, offset, dxa::PrepareKey(key));
  return dxa::LoadU32(field);
}

// Lookup ignores the case of ASCII letters and takes both kinds of slash. A leading slash or "./"
// means the root, and ".." may not climb above it. Directories are not readable as files, nor can
// a path lead through a file. Full-width letters keep their case: "ａ.PNG" finds "ａ.png", but
// "Ａ.png" does not.
TEST(Archive, LookupRules) {
  GameFolder folder;
  folder.Write("t.dxa",
               PackTree({FileNode("a.png", "root a"),
                         DirNode("SUB", {FileNode("FILE.PNG", "in sub"),
                                         DirNode("deep", {FileNode("x.txt", "deep x")})}),
                         FileNode("missing", "a file named like a directory"),
                         FileNode("ａ.png", "full-width")}));
  Archive archive;
  ASSERT_EQ(OpenArchive(&archive, "t.dxa", kBuiltInArchiveKey), 0);
  const struct {
    const char* path;
    const char* content;
  } cases[] = {
      {"a.png", "root a"},         {"A.PNG", "root a"},
      {"./a.png", "root a"},       {"/a.png", "root a"},
      {"SUB\\FILE.PNG", "in sub"}, {"sub/file.png", "in sub"},
      {"SUB/deep/x.txt", "deep x"}, {"SUB/deep/../FILE.PNG", "in sub"},
      {"SUB", "<none>"},           {"SUB/", "<none>"},
      {"SUB/deep", "<none>"},      {"missing/x.txt", "<none>"},
      {"../a.png", "<none>"},      {"b.png", "<none>"},
      {"", "<none>"},              {"ａ.PNG", "full-width"},
      {"Ａ.png", "<none>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Whole(&archive, c.path), c.content) << c.path;
  ArchiveStream stream;
  EXPECT_EQ(OpenArchiveStream(&stream, &archive, "SUB", 0), -1);
}

// The content is 250 bytes in which the byte at position p is the digit p % 10, so each expected
// string follows from its position. The same steps run on a stored and a compressed entry and must
// behave alike.
TEST(Archive, StreamReadsAndSeeksStoredAndCompressed) {
  for (const bool compress : {false, true}) {
    GameFolder folder;
    dxa::PackOptions options;
    options.keyString = kBuiltInArchiveKey;
    options.compress = compress;
    std::vector<std::uint8_t> bytes;
    std::string content;
    for (int i = 0; i < 25; ++i) content += "0123456789";
    ASSERT_TRUE(dxa::PackArchive(DirNode("", {FileNode("f", content)}), options, &bytes, nullptr));
    folder.Write("t.dxa", bytes);
    Archive archive;
    ASSERT_EQ(OpenArchive(&archive, "t.dxa", kBuiltInArchiveKey), 0);
    ArchiveStream s;
    ASSERT_EQ(OpenArchiveStream(&s, &archive, "f", 0), 0);
    // Makes sure that each round really takes the path it is meant to test.
    EXPECT_EQ(s.entry.IsCompressed(), compress);

    char buffer[300] = {};
    EXPECT_EQ(ReadArchiveStream(&s, buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    // Seeking does not fail outside the entry but stops at its ends: -5 gives 0, and 1000 gives
    // 250.
    SeekArchiveStream(&s, -5, 0);
    EXPECT_EQ(TellArchiveStream(&s), 0);
    SeekArchiveStream(&s, 1000, 0);
    EXPECT_EQ(TellArchiveStream(&s), 250);
    EXPECT_EQ(ReadArchiveStream(&s, buffer, 1), 0u);
    EXPECT_EQ(ArchiveStreamAtEnd(&s), -1);
    // Origin 2 counts from the end, so this lands on 247. Seeking also clears the end state set by
    // the empty read before it.
    SeekArchiveStream(&s, -3, 2);
    EXPECT_EQ(ArchiveStreamAtEnd(&s), 0);
    EXPECT_EQ(TellArchiveStream(&s), 247);
    // A read across the end gives the bytes up to it, the next one nothing.
    EXPECT_EQ(ReadArchiveStream(&s, buffer, 100), 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    // Reaching the last byte is not yet the end. Only a read that finds nothing left sets the
    // state, as the next read does.
    EXPECT_EQ(ArchiveStreamAtEnd(&s), 0);
    EXPECT_EQ(ReadArchiveStream(&s, buffer, 100), 0u);
    EXPECT_EQ(ArchiveStreamAtEnd(&s), -1);
    // Origin 1 counts from the current position: 250 - 12 is 238, where the digits continue with
    // 8, 9, 0, 1, 2.
    SeekArchiveStream(&s, -12, 1);
    EXPECT_EQ(TellArchiveStream(&s), 238);
    EXPECT_EQ(ReadArchiveStream(&s, buffer, 5), 5u);
    EXPECT_EQ(std::string(buffer, 5), "89012");
    EXPECT_EQ(PollArchiveStream(&s), 1);
    CloseArchiveStream(&s);
  }
}

// Versions 0 to 3 must open and give the same text, though the entry size changes at version 2 and
// only versions 2 and 3 are packed compressed here.
TEST(Archive, VersionsAndEntrySizes) {
  GameFolder folder;
  const std::string text(400, 'q');
  for (std::uint16_t version = 0; version <= 3; ++version) {
    const auto bytes = PackTree({FileNode("t.txt", text)}, kBuiltInArchiveKey, version);
    folder.Write("v.dxa", bytes);
    Archive archive;
    ASSERT_EQ(OpenArchive(&archive, "v.dxa", kBuiltInArchiveKey), 0) << version;
    EXPECT_EQ(archive.header.version, version);
    // Two entries (the root's and the file's) of 40 or 44 bytes.
    EXPECT_EQ(archive.header.directoryTable - archive.header.fileTable, version >= 2 ? 88u : 80u);
    ArchiveEntry entry;
    ASSERT_TRUE(FindFileEntry(archive, "T.TXT", &entry));
    EXPECT_EQ(entry.IsCompressed(), version >= 2);
    EXPECT_EQ(Whole(&archive, "t.txt"), text);
  }
  auto bytes = PackTree({FileNode("t.txt", "x")});
  // The coding is an XOR with the key, so flipping bits in the coded byte flips the same bits in
  // the decoded one. 3 ^ 4 is 7, and 3 ^ 7 is 4, whatever the key byte is.
  bytes[2] ^= 3 ^ 4;  // version 3 becomes 4
  folder.Write("v4.dxa", bytes);
  Archive archive;
  EXPECT_EQ(OpenArchive(&archive, "v4.dxa", kBuiltInArchiveKey), -1);
  // A refused archive must not keep its file open.
  EXPECT_FALSE(archive.file);
}

// An archive packed without a key opens even when a key is given, but one with its own key opens
// only with that key. Only the first twelve characters count: the archive packed with
// "0123456789abXYZ" opens with any ending after "ab".
TEST(Archive, KeysAndTheFallback) {
  GameFolder folder;
  folder.Write("other.dxa", PackTree({FileNode("f", "other")}, "other"));
  folder.Write("nokey.dxa", PackTree({FileNode("f", "nokey")}, nullptr));
  folder.Write("long.dxa", PackTree({FileNode("f", "long")}, "0123456789abXYZ"));
  const struct {
    const char* file;
    const char* key;
    bool opens;
  } cases[] = {
      {"other.dxa", "other", true},
      {"other.dxa", kBuiltInArchiveKey, false},
      {"other.dxa", nullptr, false},
      {"nokey.dxa", kBuiltInArchiveKey, true},  // through the fallback key
      {"nokey.dxa", nullptr, true},
      {"long.dxa", "0123456789ab", true},
      {"long.dxa", "0123456789abQQQ", true},
  };
  for (const auto& c : cases) {
    Archive archive;
    EXPECT_EQ(OpenArchive(&archive, c.file, c.key) == 0, c.opens) << c.file << " " << (c.key ? c.key : "-");
    if (c.opens) {
      EXPECT_NE(Whole(&archive, "f"), "<none>");
    }
  }
}

TEST(Archive, DamagedArchivesFailToOpen) {
  GameFolder folder;
  const auto good = PackTree({FileNode("f", "content")});
  // The patches start from the real values so that they miss by little. With the offset one higher
  // and the size unchanged, the table ends one byte beyond the file.
  const std::uint32_t tableOffset = Field32(good, dxa::kHeaderTableOffset);
  const std::uint32_t tableSize = Field32(good, dxa::kHeaderTableSize);
  const struct {
    const char* name;
    std::size_t field;
    std::uint32_t value;
  } patches[] = {
      {"table past the end", dxa::kHeaderTableOffset, tableOffset + 1},
      {"huge table", dxa::kHeaderTableSize, 0xFFFFFFF0u},
      {"file table outside", dxa::kHeaderFileTable, tableSize + 1},
      {"no root record", dxa::kHeaderDirectoryTable, tableSize - 8},
  };
  for (const auto& p : patches) {
    // Each case starts from a fresh copy, so it fails for its own damage only.
    auto bytes = good;
    Patch32(&bytes, p.field, p.value);
    folder.Write("bad.dxa", bytes);
    Archive archive;
    EXPECT_EQ(OpenArchive(&archive, "bad.dxa", kBuiltInArchiveKey), -1) << p.name;
  }
  // Files cut off within the first 24 bytes, including an empty one, must be refused.
  for (std::size_t size : {0, 10, 23}) {
    folder.Write("short.dxa", std::vector<std::uint8_t>(good.begin(), good.begin() + size));
    Archive archive;
    EXPECT_EQ(OpenArchive(&archive, "short.dxa", kBuiltInArchiveKey), -1) << size;
  }
  Archive archive;
  EXPECT_EQ(OpenArchive(&archive, "absent.dxa", kBuiltInArchiveKey), -1);
  folder.Write("good.dxa", good);
  // The same object has just failed to open a missing file, so this also shows that a failed open
  // leaves it usable. Opening it once more without closing must fail.
  ASSERT_EQ(OpenArchive(&archive, "good.dxa", kBuiltInArchiveKey), 0);
  EXPECT_EQ(OpenArchive(&archive, "good.dxa", kBuiltInArchiveKey), -1) << "already open";
}

TEST(Archive, DamagedEntriesFailAlone) {
  GameFolder folder;
  // 5000 equal bytes ensure that this entry is packed compressed, which the patches on its
  // compressed and decoded size need. "stored" is too short to gain from that.
  std::string big(5000, 'a');
  auto bytes = PackTree({FileNode("big", big), FileNode("ok", "fine"), FileNode("stored", "xyz")});
  Archive archive;
  folder.Write("t.dxa", bytes);
  ASSERT_EQ(OpenArchive(&archive, "t.dxa", kBuiltInArchiveKey), 0);
  ArchiveEntry entryBig, entryStored;
  ASSERT_TRUE(FindFileEntry(archive, "big", &entryBig));
  ASSERT_TRUE(FindFileEntry(archive, "stored", &entryStored));
  ASSERT_TRUE(entryBig.IsCompressed());
  // File position of the file table. An entry's offset counts from here, so adding it and a field
  // offset gives the place to patch.
  const std::size_t table = archive.header.tableOffset + archive.header.fileTable;
  // Must be closed before the loop, since an archive that is already open cannot be opened again.
  CloseArchive(&archive);

  const struct {
    const char* name;
    std::size_t field;
    std::uint32_t value;
  } patches[] = {
      {"stored data past the end", table + entryStored.offset + dxa::kEntrySize, 0x7FFFFFFF},
      {"compressed size past the end", table + entryBig.offset + dxa::kEntryCompressedSize, 0x7FFFFFFF},
      {"decoded size differs", table + entryBig.offset + dxa::kEntrySize, 4999},
      {"data offset wraps", table + entryBig.offset + dxa::kEntryDataOffset, 0xFFFFFFFF},
      {"name outside the table", table + entryBig.offset + dxa::kEntryName, 0xFFFFFFF0},
  };
  for (const auto& p : patches) {
    auto damaged = bytes;
    Patch32(&damaged, p.field, p.value);
    folder.Write("t.dxa", damaged);
    ASSERT_EQ(OpenArchive(&archive, "t.dxa", kBuiltInArchiveKey), 0) << p.name;
    EXPECT_EQ(Whole(&archive, "ok"), "fine") << p.name;
    const bool bigFails = Whole(&archive, "big") == "<none>";
    const bool storedFails = Whole(&archive, "stored") == "<none>";
    EXPECT_TRUE(bigFails || storedFails) << p.name;
    CloseArchive(&archive);
  }
}

// Patterns ignore case, but names come back as they were packed. The root lists "." without "..",
// a subdirectory lists both, and a pattern matches within its own directory only: "*.png" does not
// reach Sub/File.png.
TEST(Archive, Listing) {
  GameFolder folder;
  folder.Write("t.dxa", PackTree({FileNode("a.png", "1"), FileNode("b.wav", "22"),
                                  DirNode("Sub", {FileNode("File.png", "333")})}));
  Archive archive;
  ASSERT_EQ(OpenArchive(&archive, "t.dxa", kBuiltInArchiveKey), 0);
  const struct {
    const char* pattern;
    std::vector<std::string> names;
  } cases[] = {
      {"*", {".", "a.png", "b.wav", "Sub"}},
      {"*.png", {"a.png"}},
      {"?.*", {"a.png", "b.wav"}},
      {"sub/*", {".", "..", "File.png"}},
      {"SUB\\f*", {"File.png"}},
      {"sub/..", {".."}},
      {"x*", {}},
      {"nowhere/*", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> names;
    FileInfo info;
    auto find = ArchiveFindFirst(archive, c.pattern, &info);
    if (find) {
      // ArchiveFindFirst has already filled info with the first match, so the name is stored
      // before the next one is asked for. Without a match it returns null and the list stays
      // empty.
      do names.push_back(info.name);
      while (ArchiveFindNext(find.get(), &info) == 0);
    }
    EXPECT_EQ(names, c.names) << c.pattern;
  }
  FileInfo info;
  auto find = ArchiveFindFirst(archive, "sub/file.png", &info);
  ASSERT_TRUE(find);
  EXPECT_EQ(info.size, 3u);
  EXPECT_EQ(info.isDirectory, 0);
  // A path without a wildcard finds the directory itself rather than its contents.
  ASSERT_TRUE(ArchiveFindFirst(archive, "SUB", &info));
  EXPECT_EQ(info.isDirectory, 1);
}

}  // namespace
