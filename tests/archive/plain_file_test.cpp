#include "archive/plain_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_folder.h"

namespace {

TEST(PlainFile, ReadsWholeElementsAndFlagsTheEnd) {
  GameFolder folder;
  folder.Write("ten", Bytes("0123456789"));
  auto file = OpenPlainFile("ten", 0, 1, 0);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->size, 10);
  char buffer[16] = {};
  const struct {
    std::int64_t seekTo;  // -1: no seek
    std::size_t size, count, result;
    const char* bytes;
    int atEnd;
    std::int64_t position;
  } steps[] = {
      {5, 3, 4, 1, "567", 0, 8},   // one whole element of 3 before the end
      {-1, 3, 4, 0, "", -1, 8},    // none fits: the end
      {0, 3, 4, 3, "012345678", 0, 9},
      {0, 5, 2, 2, "0123456789", 0, 10},  // ends exactly at the end: not yet flagged
      {-1, 1, 1, 0, "", -1, 10},
      {20, 1, 5, 0, "", -1, 20},   // past the end
      {3, 0, 5, 0, "", 0, 3},      // elements of no size
  };
  for (const auto& s : steps) {
    if (s.seekTo >= 0) {
      EXPECT_EQ(SeekPlainFile(file.get(), s.seekTo, 0), 0);
      EXPECT_EQ(PlainFileAtEnd(file.get()), 0) << "a seek clears the flag";
    }
    std::fill(std::begin(buffer), std::end(buffer), 0);
    EXPECT_EQ(ReadPlainFile(buffer, s.size, s.count, file.get()), s.result) << s.bytes;
    EXPECT_STREQ(buffer, s.bytes);
    EXPECT_EQ(PlainFileAtEnd(file.get()), s.atEnd) << s.bytes;
    EXPECT_EQ(TellPlainFile(file.get()), s.position) << s.bytes;
  }
  EXPECT_EQ(PlainIdleCheck(file.get()), 1);
  EXPECT_EQ(ClosePlainFile(std::move(file)), 0);
}

TEST(PlainFile, Seeks) {
  GameFolder folder;
  folder.Write("ten", Bytes("0123456789"));
  auto file = OpenPlainFile("ten", 0, 1, 0);
  ASSERT_TRUE(file);
  const struct {
    std::int64_t offset;
    int origin, result;
    std::int64_t position;
  } steps[] = {
      {4, 0, 0, 4},  {3, 1, 0, 7},   {-2, 2, 0, 8}, {5, 2, 0, 15},
      {-1, 0, -1, 15}, {-16, 1, -1, 15}, {0, 3, -1, 15}, {-10, 2, 0, 0},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(SeekPlainFile(file.get(), s.offset, s.origin), s.result) << s.offset << "," << s.origin;
    EXPECT_EQ(TellPlainFile(file.get()), s.position) << s.offset << "," << s.origin;
  }
}

TEST(PlainFile, OpensOnlyRegularFiles) {
  GameFolder folder;
  folder.Write("dir/file", Bytes("x"));
  EXPECT_TRUE(OpenPlainFile("dir/file", 0, 1, 0));
  EXPECT_FALSE(OpenPlainFile("dir", 0, 1, 0));
  EXPECT_FALSE(OpenPlainFile("missing", 0, 1, 0));
  EXPECT_FALSE(OpenPlainFile(nullptr, 0, 1, 0));
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  EXPECT_FALSE(OpenPlainFile("fifo", 0, 1, 0)) << "must not hang either";
}

// An asynchronous file without read-ahead reads what it waits for on the
// caller's thread while its worker is idle, and through the worker while a
// read is in flight: the bytes are the file's either way.
TEST(PlainFile, WaitedReadsBesideAReadInFlightGetTheFilesBytes) {
  GameFolder folder;
  std::vector<std::uint8_t> bytes(std::size_t{1} << 20);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + (i >> 9));
  folder.Write("big", bytes);
  auto file = OpenPlainFile("big", 0, 1, 1);
  ASSERT_TRUE(file);
  ASSERT_TRUE(file->worker);
  std::vector<std::uint8_t> later(bytes.size()), now(4096);
  for (std::size_t round = 0; round < 8; ++round) {
    const std::size_t at = 123457 * round;
    ASSERT_TRUE(ReadPlainFileAt(file.get(), at, now.data(), now.size())) << round;
    EXPECT_TRUE(std::equal(now.begin(), now.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at)));
    std::fill(later.begin(), later.end(), 0);
    ReadPlainFileLater(file.get(), 0, later.data(), later.size());
    ASSERT_TRUE(ReadPlainFileAt(file.get(), at + 1, now.data(), now.size())) << round;
    EXPECT_TRUE(std::equal(now.begin(), now.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 1)));
    while (PlainIdleCheck(file.get()) == 0) {
    }
    EXPECT_EQ(later, bytes) << round;
  }
  EXPECT_FALSE(ReadPlainFileAt(file.get(), bytes.size() - 10, now.data(), now.size())) << "past the end";
}

}  // namespace
