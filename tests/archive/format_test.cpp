/*
 * Pins the byte rules of the archive format: the 12-byte key made from a key string, the XOR
 * coding that repeats it, and the padded, upper-cased records that names are searched by. Results
 * are held against literal bytes or a plain loop beside the library call. The coding test takes
 * its key from PrepareKey, so a changed transform shows in the key test first.
 */
#include "archive/dxa_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dxa::Key;
using dxa::PrepareKey;

TEST(ArchiveKey, TransformIsFixed) {
  // Archives already packed depend on these bytes: they must never change.
  EXPECT_EQ(PrepareKey("qalitur815"),
            (Key{0xD4, 0xA6, 0x61, 0xBD, 0x91, 0xAB, 0xA3, 0x99, 0x7C, 0x26, 0x75, 0x65}));
  EXPECT_EQ(PrepareKey(nullptr),
            (Key{0x0F, 0x3B, 0x76, 0xCF, 0x64, 0x72, 0x71, 0x52, 0xF7, 0x23, 0x5E, 0xB7}));
  EXPECT_EQ(PrepareKey(""), PrepareKey(nullptr));
  EXPECT_EQ(dxa::FallbackKey(), PrepareKey(nullptr));
}

TEST(ArchiveKey, ShortKeysRepeatAndLongKeysAreCut) {
  // The string fills 12 characters before the transform: abcde, abcde, ab.
  EXPECT_EQ(PrepareKey("abcde"), PrepareKey("abcdeabcdeab"));
  EXPECT_EQ(PrepareKey("0123456789abXYZ"), PrepareKey("0123456789ab"));
  // The twelfth character is the last that still counts.
  EXPECT_NE(PrepareKey("0123456789ab"), PrepareKey("0123456789aX"));
}

TEST(ArchiveCoding, SpansEqualByteByByteCoding) {
  const Key key = PrepareKey("qalitur815");
  for (std::uint64_t offset = 0; offset < 30; ++offset) {
    for (std::size_t size = 0; size < 60; ++size) {
      std::vector<std::uint8_t> data(size), expected(size);
      for (std::size_t i = 0; i < size; ++i) {
        data[i] = static_cast<std::uint8_t>(i * 31 + 5);
        // The key position follows the offset in the file, not in the buffer: at offset 10, byte 3
        // takes key[13 % 12], which is key[1].
        expected[i] = data[i] ^ key[(offset + i) % 12];
      }
      dxa::CodeBytes(data.data(), data.size(), offset, key);
      ASSERT_EQ(data, expected) << offset << " " << size;
    }
  }
}

TEST(ArchiveNames, SearchRecords) {
  struct Case {
    std::string name;
    std::string padded;
    // Counts units of 4 bytes, with at least one closing zero byte: n / 4 + 1, so 5 bytes give 2
    // and 8 bytes give 3.
    std::uint16_t length;
  };
  const Case cases[] = {
      {"a.png", std::string("A.PNG\0\0\0", 8), 2},
      {"abcd", std::string("ABCD\0\0\0\0", 8), 2},
      {"abcdefgh", std::string("ABCDEFGH\0\0\0\0", 12), 3},
      {"abcdefghijkl", std::string("ABCDEFGHIJKL\0\0\0\0", 16), 4},
      {"", std::string("\0\0\0\0", 4), 1},
      // UTF-8 passes unchanged, also full-width letters; only ASCII a-z rise.
      {"戦闘00.ogg", "戦闘00.OGG" + std::string(4, '\0'), 4},
      {"ａb", "ａB" + std::string(4, '\0'), 2},
  };
  for (const Case& c : cases) {
    dxa::NameRecord record;
    ASSERT_TRUE(dxa::BuildNameRecord(c.name, &record)) << c.name;
    EXPECT_EQ(record.padded, c.padded) << c.name;
    EXPECT_EQ(record.length, c.length) << c.name;
    unsigned sum = 0;
    for (unsigned char ch : c.padded) sum += ch;
    EXPECT_EQ(record.sum, sum % 65536) << c.name;
  }
  dxa::NameRecord record;
  // 262,140 bytes would need 65,536 units, one more than 16 bits hold.
  EXPECT_FALSE(dxa::BuildNameRecord(std::string(4 * 65535, 'a'), &record));
}

}  // namespace
