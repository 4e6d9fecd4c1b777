#include "archive/plain_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "playerfile/player_file_test.h"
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

// What stands at a path, and its fault in words, as the one open for
// reading finds it: a name that leads nowhere is missing, anything else that
// is no regular file is damage with its reason, and nothing is waited on.
TEST(PlainFile, TheProbeNamesWhatStandsAtAPath) {
  GameFolder folder;
  folder.Write("dir/file", Bytes("0123456789"));
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  ASSERT_EQ(symlink("nowhere", "dangling"), 0);
  ASSERT_EQ(symlink("loop", "loop"), 0);
  const struct {
    const char* path;
    int failOpen;  // the errno a test seam gives the open, 0 none
    int failStat;  // likewise for the look at what it opened
    PlainFileState state;
    std::int64_t size;
    const char* fault;
    const char* said;  // after the path, in a line
  } cases[] = {
      {"dir/file", 0, 0, PlainFileState::File, 10, "", ""},
      {"missing", 0, 0, PlainFileState::Missing, -1, "missing", "is missing"},
      {"dangling", 0, 0, PlainFileState::Missing, -1, "missing", "is missing"},
      {"dir/file/below", 0, 0, PlainFileState::Missing, -1, "missing", "is missing"},
      {"dir", 0, 0, PlainFileState::NotAFile, -1, "not a regular file", "is damaged: not a regular file"},
      {"fifo", 0, 0, PlainFileState::NotAFile, -1, "not a regular file", "is damaged: not a regular file"},
      // A read refused or failed is said as that, never as damage.
      {"loop", 0, 0, PlainFileState::Unreadable, -1, "cannot be read: Too many levels of symbolic links",
       "cannot be read: Too many levels of symbolic links"},
      {"dir/file", EACCES, 0, PlainFileState::Unreadable, -1, "cannot be read: Permission denied",
       "cannot be read: Permission denied"},
      {"dir/file", EPERM, 0, PlainFileState::Unreadable, -1, "cannot be read: Operation not permitted",
       "cannot be read: Operation not permitted"},
      // A look that fails says its own reason: the file is no FIFO or folder.
      {"dir/file", 0, EIO, PlainFileState::Unreadable, -1, "cannot be read: Input/output error",
       "cannot be read: Input/output error"},
      {"dir/file", 0, EOVERFLOW, PlainFileState::Unreadable, -1,
       "cannot be read: Value too large for defined data type", "cannot be read: Value too large for defined data type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.fault);
    player_file::test::FailOpen(c.path, c.failOpen);
    player_file::test::FailStat(c.path, c.failStat);
    std::int64_t size = -1;
    int error = 0;
    const PlainFileState state = ProbePlainFile(c.path, &size, &error);
    EXPECT_EQ(state, c.state);
    EXPECT_EQ(size, c.size);
    EXPECT_EQ(PlainFileFault(state, error), c.fault);
    EXPECT_EQ(PlainFileSaid(state, error), c.said);
    EXPECT_EQ(OpenPlainFile(c.path, 0, 1, 0) != nullptr, c.state == PlainFileState::File);
  }
  player_file::test::FailOpen("", 0);
  player_file::test::FailStat("", 0);
}

// A test sets a failure on its own thread while other threads open through
// the same open (the file workers do): each open sees the rule whole, as it
// stood before a change or after it, and the change is no data race.
TEST(PlainFile, AFailureSetWhileOtherThreadsOpenIsSeenWholeByEach) {
  GameFolder folder;
  folder.Write("file", Bytes("0123456789"));
  constexpr int kOpeners = 2;
  constexpr int kOpens = 400;
  std::atomic<int> finished{0}, opened{0}, refused{0};
  std::vector<std::thread> openers;
  for (int t = 0; t < kOpeners; ++t) {
    openers.emplace_back([&] {
      for (int i = 0; i < kOpens; ++i) {
        int error = 0;
        const PlainFileState state = ProbePlainFile("file", nullptr, &error);
        if (state == PlainFileState::File) ++opened;
        if (state == PlainFileState::Unreadable && error == EACCES) ++refused;
      }
      ++finished;
    });
  }
  // Changed until every opener is done, so that the changes meet their opens.
  for (int i = 0; i == 0 || finished.load() < kOpeners; ++i) {
    player_file::test::FailOpen(i % 2 != 0 ? "file" : "another file", EACCES);
  }
  for (std::thread& t : openers) t.join();
  player_file::test::FailOpen("", 0);
  EXPECT_EQ(opened.load() + refused.load(), kOpeners * kOpens);
  EXPECT_EQ(ProbePlainFile("file"), PlainFileState::File);
}

// The head of a file: at most the bytes asked for, with the whole size; none
// of anything else.
// The listing gives the folder's own names, never "." and "..", which every
// caller would otherwise have to leave out.
TEST(PlainFile, TheListingGivesEveryNameButTheDots) {
  GameFolder folder;
  folder.Write("a.png", Bytes("a"));
  folder.Write("sub/b.png", Bytes("b"));
  std::vector<std::string> names;
  int error = 0;
  ASSERT_TRUE(ListFolderNames(".", &names, &error));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.png", "sub"}));
  ASSERT_TRUE(ListFolderNames("sub", &names, &error));
  EXPECT_EQ(names, std::vector<std::string>{"b.png"});
}

TEST(PlainFile, TheHeadIsReadUpToItsLimitWithTheWholeSize) {
  GameFolder folder;
  folder.Write("file", Bytes("0123456789"));
  const struct {
    const char* path;
    std::size_t most;
    PlainFileState state;
    const char* head;
    std::int64_t size;
  } cases[] = {
      {"file", 4, PlainFileState::File, "0123", 10},
      {"file", 10, PlainFileState::File, "0123456789", 10},
      {"file", 64, PlainFileState::File, "0123456789", 10},
      {"file", 0, PlainFileState::File, "", 10},
      {".", 4, PlainFileState::NotAFile, "", -1},
      {"missing", 4, PlainFileState::Missing, "", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.most));
    std::vector<std::uint8_t> bytes = Bytes("left over");
    std::int64_t size = -1;
    EXPECT_EQ(ReadPlainFileHead(c.path, c.most, &bytes, &size), c.state);
    EXPECT_EQ(bytes, Bytes(c.head));
    EXPECT_EQ(size, c.size);
  }
}

// Read to its end, the file's claimed size aside: the kernel's own files
// claim none and hold text; one byte past the most tells a larger file.
TEST(PlainFile, AFileIsReadToItsEndWhateverSizeItClaims) {
  GameFolder folder;
  folder.Write("file", Bytes("0123456789"));
  const struct {
    const char* path;
    std::size_t most;
    PlainFileState state;
    const char* bytes;
    bool more;
  } cases[] = {
      {"file", 10, PlainFileState::File, "0123456789", false},
      {"file", 64, PlainFileState::File, "0123456789", false},
      {"file", 9, PlainFileState::File, "", true},  // told by its size, unread
      {"/proc/version", 5, PlainFileState::File, "Linux", true},
      {"/proc/version", 1 << 16, PlainFileState::File, nullptr, false},
      // No most: all of it.
      {"file", SIZE_MAX, PlainFileState::File, "0123456789", false},
      {"/proc/version", SIZE_MAX, PlainFileState::File, nullptr, false},
      {".", 4, PlainFileState::NotAFile, "", false},
      {"missing", 4, PlainFileState::Missing, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.most));
    std::vector<std::uint8_t> bytes = Bytes("left over");
    bool more = !c.more;
    EXPECT_EQ(ReadPlainFileToEnd(c.path, c.most, &bytes, &more), c.state);
    EXPECT_EQ(more, c.more);
    if (c.bytes) {
      EXPECT_EQ(bytes, Bytes(c.bytes));
    } else {
      ASSERT_GT(bytes.size(), 14u);
      EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 14), "Linux version ");
    }
  }
}

// A read to the end that asks nothing of whether more stands past the most
// reads as one that asks.
TEST(PlainFile, AReadToTheEndNeedsNoWordOfMore) {
  GameFolder folder;
  folder.Write("file", Bytes("0123456789"));
  const struct {
    const char* path;
    std::size_t most;
    const char* bytes;
  } cases[] = {
      {"file", 64, "0123456789"},
      {"file", 9, ""},  // told by its size, unread
      {"/proc/version", 5, "Linux"},
      {"missing", 4, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.most));
    std::vector<std::uint8_t> bytes = Bytes("left over");
    ReadPlainFileToEnd(c.path, c.most, &bytes, nullptr);
    EXPECT_EQ(bytes, Bytes(c.bytes));
  }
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

// A read at an offset that fails gives its errno, whoever carries it out: the
// caller's thread, the worker beside a descriptor of its own, or the worker
// alone (read-ahead); and so does a read left in flight, once the file is
// idle. A read that the file ends before gives none.
TEST(PlainFile, AReadAtAnOffsetThatFailsGivesItsErrno) {
  GameFolder folder;
  folder.Write("data", Bytes("0123456789"));
  const std::string path = folder.path().string() + "/data";
  const struct {
    int readAhead, asynchronous;
  } opens[] = {{0, 0}, {0, 1}, {1, 0}};
  for (const auto& o : opens) {
    SCOPED_TRACE(std::to_string(o.readAhead) + std::to_string(o.asynchronous));
    auto file = OpenPlainFile(path.c_str(), o.readAhead, 1, o.asynchronous);
    ASSERT_TRUE(file);
    char buffer[4];
    player_file::test::FailReadAt(path, 6, EIO);
    int error = -1;
    EXPECT_FALSE(ReadPlainFileAt(file.get(), 4, buffer, sizeof buffer, &error));
    EXPECT_EQ(error, EIO);
    EXPECT_TRUE(ReadPlainFileAt(file.get(), 0, buffer, sizeof buffer, &error)) << "the bad byte is not read";
    EXPECT_EQ(error, 0);
    ReadOutcome later{99, -1};
    ReadPlainFileLater(file.get(), 5, buffer, sizeof buffer, &later);
    while (PlainIdleCheck(file.get()) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(later.got, 0u);
    EXPECT_EQ(later.error, EIO);
    player_file::test::FailRead("", 0);
    ReadPlainFileLater(file.get(), 5, buffer, sizeof buffer, &later);
    while (PlainIdleCheck(file.get()) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(later.got, 4u);
    EXPECT_EQ(later.error, 0);
    EXPECT_EQ(std::string(buffer, 4), "5678");
    EXPECT_FALSE(ReadPlainFileAt(file.get(), 8, buffer, sizeof buffer, &error));
    EXPECT_EQ(error, 0) << "the file ended first";
  }
}

}  // namespace
