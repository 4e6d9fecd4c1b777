// The packer's archive of a folder reads back byte for byte through the
// stream operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "game_folder.h"

namespace {

// Goes through the shell, so the arguments may hold redirections. Relative paths start at the
// current folder, so a GameFolder must be in place first. The result is the exit status of the
// packer.
int RunPacker(const std::string& arguments) {
  const std::string command = std::string(VORRENDAL_BINARY_DIR) + "/dxapack " + arguments;
  return WEXITSTATUS(std::system(command.c_str()));
}

struct Source {
  std::string path;  // under the packed folder
  std::vector<std::uint8_t> content;
};

// The names of 4, 8 and 12 bytes fill their 4-byte units exactly, where the padding has to add a
// whole unit of zeros. The other entries bring an empty file, nested folders, names beyond ASCII,
// and one large file each that does and does not compress.
std::vector<Source> Sources() {
  std::mt19937 random(42);
  std::vector<std::uint8_t> noise(1 << 20);
  for (auto& b : noise) b = static_cast<std::uint8_t>(random());
  std::vector<std::uint8_t> repeats(1 << 20);
  // The text has 10 characters, so i % 10 never reaches its closing zero.
  for (std::size_t i = 0; i < repeats.size(); ++i) repeats[i] = "repeat me "[i % 10];
  return {
      {"abcd", Bytes("name of 4 bytes")},
      {"abcdefgh", Bytes("name of 8 bytes")},
      {"abcdefghijkl", Bytes("name of 12 bytes")},
      {"empty.bin", {}},
      {"nested/deeper/deepest/leaf.txt", Bytes("three levels down")},
      {"nested/Sibling.txt", Bytes("beside deeper")},
      {"bgm3/戦闘00.OGG", Bytes("UTF-8 name")},
      {"bgm3/メニュー/曲.ogg", Bytes("UTF-8 folder")},
      {"random.bin", noise},
      {"repeats.bin", repeats},
  };
}

// Elements are one byte, so each result is a byte count. The loop ends only after a read that
// gives nothing, and the round trip checks the end flag right after it.
std::vector<std::uint8_t> ReadAll(StreamHandle h, std::size_t chunk) {
  std::vector<std::uint8_t> out, buffer(chunk);
  std::int64_t n;
  while ((n = StreamRead(buffer.data(), 1, chunk, h)) > 0) out.insert(out.end(), buffer.begin(), buffer.begin() + n);
  return out;
}

TEST(Packer, FolderRoundTrip) {
  GameFolder folder;
  const auto sources = Sources();
  for (const Source& s : sources) folder.Write("src/" + s.path, s.content);
  ASSERT_EQ(RunPacker("src DATA.DXA"), 0);
  // The repeats shrink to almost nothing; random bytes are stored as they are.
  EXPECT_LT(std::filesystem::file_size(folder.path() / "DATA.DXA"), (1u << 20) + 32768);

  for (const Source& s : sources) {
    // The first part of the path names the archive: data/ leads into DATA.DXA.
    const std::string path = "data/" + s.path;
    const StreamHandle h = StreamOpen(path.c_str());
    ASSERT_NE(h, 0u) << path;
    // 1 << 20 is no multiple of 4093: 256 full reads leave a last one of 768 bytes, so short reads
    // are met too.
    EXPECT_EQ(ReadAll(h, 4093), s.content) << path;
    EXPECT_EQ(StreamEof(h), -1) << path;

    const auto size = static_cast<std::int64_t>(s.content.size());
    // A seek outside the file succeeds and stops at the nearest end: -7 lands on 0, and 12,345,678
    // past the end lands on the size.
    EXPECT_EQ(StreamSeek(h, -7, 0), 0);
    EXPECT_EQ(StreamTell(h), 0) << path;
    EXPECT_EQ(StreamSeek(h, 12345678, 1), 0);
    EXPECT_EQ(StreamTell(h), size) << path;
    EXPECT_EQ(StreamSeek(h, -5, 2), 0);
    // Files shorter than 5 bytes, here the empty one, start at 0.
    const std::int64_t from = std::max<std::int64_t>(size - 5, 0);
    EXPECT_EQ(StreamTell(h), from) << path;
    std::vector<std::uint8_t> tail(64);
    // Asks for 64 bytes where at most 5 are left; the result must be what is there.
    EXPECT_EQ(StreamRead(tail.data(), 1, tail.size(), h), size - from) << path;
    tail.resize(static_cast<std::size_t>(size - from));
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), s.content.end() - (size - from))) << path;
    EXPECT_EQ(StreamRead(tail.data(), 1, 1, h), 0);
    EXPECT_EQ(StreamEof(h), -1);
    // Only the two files of 1 MiB get here, one stored and one compressed, so a read from the
    // middle is checked in both forms.
    if (size > 1000) {
      EXPECT_EQ(StreamSeek(h, size / 3, 0), 0);
      std::vector<std::uint8_t> middle(777);
      EXPECT_EQ(StreamRead(middle.data(), 1, middle.size(), h), 777);
      EXPECT_TRUE(std::equal(middle.begin(), middle.end(), s.content.begin() + size / 3)) << path;
    }
    StreamClose(h);
  }
  // A folder inside the archive does not open as a stream.
  EXPECT_EQ(ReadThroughTable("data/nested/deeper"), "<none>");
}

TEST(Packer, OptionsAndFailures) {
  GameFolder folder;
  // Equal bytes compress well, so an uncompressed entry further down comes from --store.
  folder.Write("src/a.txt", Bytes(std::string(300, 'a')));
  ASSERT_EQ(RunPacker("-k other --version 1 src other.dxa"), 0);
  ASSERT_EQ(RunPacker("--no-key --store src plain.dxa"), 0);
  Archive archive;
  ASSERT_EQ(OpenArchive(&archive, "other.dxa", "other"), 0);
  EXPECT_EQ(archive.header.version, 1);
  CloseArchive(&archive);
  ASSERT_EQ(OpenArchive(&archive, "plain.dxa", nullptr), 0);
  ArchiveEntry entry;
  // Search names are upper-cased, so A.TXT finds the file packed as a.txt.
  ASSERT_TRUE(FindFileEntry(archive, "A.TXT", &entry));
  EXPECT_FALSE(entry.IsCompressed());

  // What it was given that it cannot use refuses the run as an argument
  // would, before anything is written.
  EXPECT_EQ(RunPacker("missing out.dxa 2>/dev/null"), 2);
  EXPECT_EQ(RunPacker("src 2>/dev/null"), 2);
  EXPECT_EQ(RunPacker("--version 9 src x.dxa 2>/dev/null"), 2);
  folder.Write("clash/a.png", Bytes("1"));
  // Two files on a case-sensitive disk, but both names become A.PNG in the archive, where a search
  // could not tell them apart.
  folder.Write("clash/A.PNG", Bytes("2"));
  EXPECT_EQ(RunPacker("clash clash.dxa 2>/dev/null"), 2) << "names that differ only in case";
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "clash.dxa"));
}

// An archive that cannot be written is named once with its reason, and the
// temporary file it was written into goes: nothing half-made is left where
// the next build would look. A name that takes no archive refuses the run
// before anything is written.
TEST(Packer, AnArchiveThatCannotBeWrittenIsNamedWithItsReason) {
  GameFolder folder;
  folder.Write("src/a.txt", Bytes("a"));
  // A folder in the archive's place stops the write for any user, root included, which a file
  // without write permission would not.
  std::filesystem::create_directory(folder.path() / "taken.dxa");
  struct Case {
    const char* target;
    const char* line;
  } const cases[] = {
      {"taken.dxa", "dxapack: 'taken.dxa' cannot be written (Is a directory)\n"},
      {"nowhere/out.dxa", "dxapack: 'nowhere/out.dxa' cannot be written (No such file or directory)\n"},
  };
  for (const Case& c : cases) {
    // The shell empties err.txt at each run, so it holds this case's output alone.
    EXPECT_EQ(RunPacker(std::string("src ") + c.target + " 2>err.txt"), 2) << c.target;
    std::ifstream in(folder.path() / "err.txt");
    // The whole output is compared, so a second line about the same failure would fail the test
    // too.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.line);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / (std::string(c.target) + ".tmp"))) << c.target;
  }
}

}  // namespace
