// The start-up check reads an archive's tables and block headers only: damage
// inside a compressed block's tokens shows when the file is first read, which
// fails and names it once on stderr.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/archive_check.h"
#include "archive/lz.h"
#include "game_folder.h"

namespace late_damage_test {

TEST(LateArchiveDamage, DamagedTokensAreNamedAtTheFirstRead) {
  GameFolder folder;
  auto bytes = PackTree({FileNode("a.png", std::string(4000, 'a')),
                         FileNode("b.png", std::string(4000, 'b'))});
  folder.Write("IMG.DXA", bytes);
  Archive archive;
  ASSERT_EQ(OpenArchive(&archive, "IMG.DXA", kBuiltInArchiveKey), 0);
  EXPECT_EQ(archive.name, "IMG.DXA");
  ArchiveEntry entry;
  ASSERT_TRUE(FindFileEntry(archive, "a.png", &entry));
  ASSERT_TRUE(entry.IsCompressed());
  const std::size_t at = archive.header.dataBase + entry.dataOffset;
  const dxa::Key key = archive.key;
  CloseArchive(&archive);

  // Every token after the block's header made one plain byte: the header still
  // fits the entry, the tokens fall far short of its 4,000 bytes.
  std::vector<std::uint8_t> block(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(at + entry.compressedSize));
  dxa::CodeBytes(block.data(), block.size(), at, key);
  const std::uint8_t plain = block[8] == 'z' ? 'y' : 'z';  // never the escape
  std::fill(block.begin() + dxa::kLzHeaderSize, block.end(), plain);
  dxa::CodeBytes(block.data(), block.size(), at, key);
  std::copy(block.begin(), block.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  folder.Write("IMG.DXA", bytes);

  EXPECT_EQ(CheckAssetArchives({"img"}, kBuiltInArchiveKey), std::vector<std::string>{});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ReadThroughTable("img/a.png"), "<none>");
  EXPECT_EQ(ReadThroughTable("img/a.png"), "<none>");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "vorrendal: IMG.DXA: 1 damaged file cannot be read: 'a.png'\n");
  EXPECT_EQ(ReadThroughTable("img/b.png"), std::string(4000, 'b'));
}

}  // namespace late_damage_test
