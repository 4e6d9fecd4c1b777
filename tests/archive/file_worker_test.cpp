// Threaded loose files: the worker's reads give byte for byte what direct
// reads give, asynchronous reads finish behind the idle check, read-ahead
// serves sequential reads, and a failed open leaves no thread behind.
#include <gtest/gtest.h>

#include <dirent.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "archive/file_worker.h"
#include "archive/plain_file.h"
#include "game_folder.h"

namespace {

// The threads of this process.
int ThreadCount() {
  int n = 0;
  DIR* dir = opendir("/proc/self/task");
  while (const dirent* e = readdir(dir)) n += e->d_name[0] != '.';
  closedir(dir);
  return n;
}

// A joined thread can stay listed for a moment while the kernel reaps it,
// so a count that should drop is given a second to do so.
int SettledThreadCount(int expected) {
  int n = ThreadCount();
  for (int i = 0; i < 1000 && n != expected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    n = ThreadCount();
  }
  return n;
}

std::vector<std::uint8_t> Pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  std::uint32_t x = 12345;
  for (auto& b : bytes) {
    x = x * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(x >> 16);
  }
  return bytes;
}

void WaitIdle(const PlainFile* file) {
  for (int i = 0; i < 5000 && PlainIdleCheck(file) == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Returns once the worker has read ahead after the commands given so far:
// its buffer holds what the file gives from there.
void WaitForReadAhead(const PlainFile* file) {
  const long before = file->worker->ReadAheads();
  for (int i = 0; i < 10000 && file->worker->ReadAheads() == before; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GT(file->worker->ReadAheads(), before) << "the worker never read ahead";
}

struct Step {
  std::int64_t seekTo;  // -1: no seek
  int origin;
  std::size_t size, count;
};

// Every step on a direct file and on a threaded one: the same results, flags,
// positions and bytes.
void ExpectSameAsDirect(int readAhead, int asynchronous, const std::vector<Step>& steps,
                        bool pauseForReadAhead) {
  auto direct = OpenPlainFile("data", 0, 1, 0);
  auto threaded = OpenPlainFile("data", readAhead, 1, asynchronous);
  ASSERT_TRUE(direct && threaded);
  ASSERT_EQ(threaded->threaded, 1);
  EXPECT_EQ(threaded->size, direct->size);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const Step& s = steps[i];
    if (s.seekTo >= 0) {
      EXPECT_EQ(SeekPlainFile(threaded.get(), s.seekTo, s.origin),
                SeekPlainFile(direct.get(), s.seekTo, s.origin));
    }
    if (pauseForReadAhead) WaitForReadAhead(threaded.get());
    std::vector<std::uint8_t> want(s.size * s.count + 1, 0xEE), got(s.size * s.count + 1, 0xEE);
    EXPECT_EQ(ReadPlainFile(got.data(), s.size, s.count, threaded.get()),
              ReadPlainFile(want.data(), s.size, s.count, direct.get()));
    WaitIdle(threaded.get());
    EXPECT_EQ(PlainIdleCheck(threaded.get()), 1);
    EXPECT_EQ(got, want);
    EXPECT_EQ(PlainFileAtEnd(threaded.get()), PlainFileAtEnd(direct.get()));
    EXPECT_EQ(TellPlainFile(threaded.get()), TellPlainFile(direct.get()));
  }
  EXPECT_EQ(ClosePlainFile(std::move(threaded)), 0);
}

const std::vector<Step> kSteps = {
    {5, 0, 3, 4},          {-1, 0, 1000, 3},       {-1, 0, 1, 70000},  // across the buffer
    {-1, 0, 4096, 40},     {0, 2, 1, 1},           {-10, 2, 3, 4},     // at and near the end
    {-1, 0, 3, 4},         {17, 0, 131072, 1},     {-5, 1, 7, 9},
    {400000, 0, 1, 1},     {0, 0, 300000, 1},      {3, 0, 0, 5},
};

TEST(FileWorker, ReadsAreTheDirectReads) {
  GameFolder folder;
  folder.Write("data", Pattern(300000));
  ExpectSameAsDirect(0, 1, kSteps, false);  // asynchronous, as the archives open
  ExpectSameAsDirect(1, 0, kSteps, false);  // read-ahead, waited for
  ExpectSameAsDirect(1, 1, kSteps, false);
  ExpectSameAsDirect(1, 0, kSteps, true);   // the buffer fills between reads
}

TEST(FileWorker, TheSmallFileEdgeCases) {
  GameFolder folder;
  folder.Write("data", Bytes("0123456789"));
  // 4 elements of 3 at 5 read one; at 8 none, flagging the end; a seek clears it.
  ExpectSameAsDirect(0, 1, {{5, 0, 3, 4}, {-1, 0, 3, 4}, {0, 0, 5, 2}, {-1, 0, 1, 1}}, false);
  auto file = OpenPlainFile("data", 0, 1, 1);
  char buffer[4] = {};
  ASSERT_EQ(SeekPlainFile(file.get(), 5, 0), 0);
  EXPECT_EQ(ReadPlainFile(buffer, 3, 4, file.get()), 1u);
  EXPECT_EQ(ReadPlainFile(buffer, 3, 4, file.get()), 0u);
  EXPECT_EQ(PlainFileAtEnd(file.get()), -1);
  EXPECT_EQ(SeekPlainFile(file.get(), 0, 0), 0);
  EXPECT_EQ(PlainFileAtEnd(file.get()), 0);
}

TEST(FileWorker, AnAsynchronousReadFinishesBehindTheIdleCheck) {
  GameFolder folder;
  const auto bytes = Pattern(8 << 20);
  folder.Write("data", bytes);
  auto file = OpenPlainFile("data", 0, 1, 1);
  ASSERT_TRUE(file);
  EXPECT_EQ(PlainIdleCheck(file.get()), 1);
  std::vector<std::uint8_t> got(bytes.size());
  // The count comes back at once, as if the whole read were done.
  EXPECT_EQ(ReadPlainFile(got.data(), 1024, 8192, file.get()), 8192u);
  EXPECT_EQ(TellPlainFile(file.get()), 8 << 20);
  WaitIdle(file.get());
  ASSERT_EQ(PlainIdleCheck(file.get()), 1);
  EXPECT_EQ(got, bytes);
  // The next command waits for the one in flight.
  std::vector<std::uint8_t> again(100);
  ASSERT_EQ(SeekPlainFile(file.get(), 50, 0), 0);
  EXPECT_EQ(ReadPlainFile(again.data(), 1, 100, file.get()), 100u);
  ASSERT_EQ(ReadPlainFile(got.data(), 1, 10, file.get()), 10u);  // one more in flight
  EXPECT_EQ(ClosePlainFile(std::move(file)), 0);  // close waits for it
  EXPECT_TRUE(std::equal(got.begin(), got.begin() + 10, bytes.begin() + 150));
}

TEST(FileWorker, EveryWorkerEndsWithItsFile) {
  GameFolder folder;
  folder.Write("data", Pattern(1000));
  // A first thread, so that helpers a runtime starts with it (a sanitizer's)
  // are counted before; the count is taken once the kernel has reaped it,
  // back to what it was without them.
  const int alone = ThreadCount();
  std::thread([] {}).join();
  const int before = SettledThreadCount(alone);
  {
    auto a = OpenPlainFile("data", 0, 1, 1);
    auto b = OpenPlainFile("data", 1, 1, 0);
    auto direct = OpenPlainFile("data", 0, 1, 0);
    ASSERT_TRUE(a && b && direct);
    EXPECT_EQ(ThreadCount(), before + 2);  // one worker per threaded file
    EXPECT_FALSE(direct->worker);
    ClosePlainFile(std::move(a));
    EXPECT_EQ(SettledThreadCount(before + 1), before + 1);
  }  // b goes with its record
  EXPECT_EQ(SettledThreadCount(before), before);
  EXPECT_FALSE(OpenPlainFile("missing", 0, 1, 1));
  EXPECT_FALSE(OpenPlainFile("missing", 1, 1, 1));
  EXPECT_EQ(SettledThreadCount(before), before);
}

TEST(FileWorker, AFileThatTheWorkerCannotOpenFailsTheOpen) {
  GameFolder folder;
  folder.Write("data", Pattern(10));
  // The size is taken, then the worker's own open fails.
  FileWorker worker(folder.path().string() + "/nothing-here", false);
  EXPECT_FALSE(worker.Opened());
}

// Archives open their files asynchronously: every entry reads the same as
// through a direct file.
TEST(FileWorker, ArchivesReadThroughTheirWorkers) {
  GameFolder folder;
  std::vector<dxa::PackNode> files;
  const auto noise = Pattern(200000);
  files.push_back(FileNode("noise.bin", std::string(noise.begin(), noise.end())));
  files.push_back(FileNode("text.txt", std::string(50000, 'x') + "end"));
  files.push_back(DirNode("SUB", {FileNode("small", "small")}));
  folder.Write("IMG.DXA", PackTree(files));
  Archive archive;
  ASSERT_EQ(OpenArchive(&archive, "IMG.DXA", kBuiltInArchiveKey), 0);
  ASSERT_TRUE(archive.file->worker);
  EXPECT_EQ(ReadThroughTable("img/noise.bin"), std::string(noise.begin(), noise.end()));
  EXPECT_EQ(ReadThroughTable("img/text.txt"), std::string(50000, 'x') + "end");
  EXPECT_EQ(ReadThroughTable("img/SUB/small"), "small");
  CloseArchive(&archive);
}

}  // namespace

namespace {

// The whole content of an entry read in chunks; asynchronous reads are polled
// until they are done before their bytes are taken.
std::string ReadInChunks(Archive* archive, const char* path, int asynchronous, std::size_t chunk,
                         int* polledBusy) {
  ArchiveStream stream;
  if (OpenArchiveStream(&stream, archive, path, asynchronous) != 0) return "<none>";
  std::string content;
  std::vector<char> buffer(chunk);
  while (true) {
    const std::size_t n = ReadArchiveStream(&stream, buffer.data(), chunk);
    if (n == 0) break;
    while (PollArchiveStream(&stream) == 0) {
      ++*polledBusy;
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    content.append(buffer.data(), n);
  }
  CloseArchiveStream(&stream);
  return content;
}

TEST(FileWorker, AsynchronousStreamsReadWhatWaitedStreamsRead) {
  GameFolder folder;
  const auto noise = Pattern(300000);  // stored: it does not compress
  std::vector<dxa::PackNode> files;
  files.push_back(FileNode("noise.bin", std::string(noise.begin(), noise.end())));
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i % 37) + "\n";
  files.push_back(FileNode("text.txt", text));  // compressed
  files.push_back(FileNode("tiny", "t"));
  folder.Write("IMG.DXA", PackTree(files));
  Archive archive;
  ASSERT_EQ(OpenArchive(&archive, "IMG.DXA", kBuiltInArchiveKey), 0);
  ArchiveEntry entry;
  ASSERT_TRUE(FindFileEntry(archive, "text.txt", &entry));
  ASSERT_TRUE(entry.IsCompressed());
  ASSERT_TRUE(FindFileEntry(archive, "noise.bin", &entry));
  ASSERT_FALSE(entry.IsCompressed());
  int busy = 0;
  for (const char* path : {"noise.bin", "text.txt", "tiny", "absent"}) {
    for (std::size_t chunk : {1u, 4096u, 65536u, 1u << 20}) {
      SCOPED_TRACE(std::string(path) + " " + std::to_string(chunk));
      if (chunk == 1 && std::string(path) == "noise.bin") continue;  // too slow a walk
      EXPECT_EQ(ReadInChunks(&archive, path, 1, chunk, &busy), ReadInChunks(&archive, path, 0, chunk, &busy));
    }
  }
  // Seeking, telling and the end flag wait for the read in flight.
  ArchiveStream stream;
  ASSERT_EQ(OpenArchiveStream(&stream, &archive, "text.txt", 1), 0);
  EXPECT_EQ(stream.pending, 1);
  EXPECT_EQ(SeekArchiveStream(&stream, 10, 0), 0);
  EXPECT_EQ(stream.pending, 0);
  char ten[10];
  ASSERT_EQ(ReadArchiveStream(&stream, ten, 10), 10u);
  EXPECT_EQ(std::string(ten, 10), text.substr(10, 10));
  ASSERT_EQ(OpenArchiveStream(&stream, &archive, "noise.bin", 1), 0);
  std::vector<std::uint8_t> got(200000);
  ASSERT_EQ(ReadArchiveStream(&stream, got.data(), got.size()), got.size());
  EXPECT_EQ(TellArchiveStream(&stream), 200000);
  EXPECT_EQ(stream.pending, 0);
  EXPECT_TRUE(std::equal(got.begin(), got.end(), noise.begin()));
  ASSERT_EQ(ReadArchiveStream(&stream, got.data(), got.size()), 100000u);
  EXPECT_EQ(CloseArchiveStream(&stream), 0);  // waits for the read
  EXPECT_TRUE(std::equal(got.begin(), got.begin() + 100000, noise.begin() + 200000));
  CloseArchive(&archive);
}

TEST(FileWorker, AnAsynchronousBlockFoundDamagedReadsAsNothing) {
  GameFolder folder;
  auto bytes = PackTree({FileNode("text.txt", std::string(20000, 'q') + "end")});
  folder.Write("IMG.DXA", bytes);
  Archive archive;
  ASSERT_EQ(OpenArchive(&archive, "IMG.DXA", kBuiltInArchiveKey), 0);
  ArchiveEntry entry;
  ASSERT_TRUE(FindFileEntry(archive, "text.txt", &entry));
  ASSERT_TRUE(entry.IsCompressed());
  const std::size_t escape = archive.header.dataBase + entry.dataOffset + 8;
  CloseArchive(&archive);
  bytes[escape + 1] ^= 0xFF;  // the first token no longer decodes to what it did
  bytes[escape + 2] ^= 0xFF;
  folder.Write("IMG.DXA", bytes);
  ASSERT_EQ(OpenArchive(&archive, "IMG.DXA", kBuiltInArchiveKey), 0);
  ArchiveStream stream;
  int busy = 0;
  EXPECT_EQ(ReadInChunks(&archive, "text.txt", 0, 100, &busy), "<none>");
  ASSERT_EQ(OpenArchiveStream(&stream, &archive, "text.txt", 1), 0);  // known only later
  char buffer[100];
  EXPECT_EQ(ReadArchiveStream(&stream, buffer, sizeof buffer), 0u);
  EXPECT_EQ(stream.failed, 1);
  EXPECT_EQ(ArchiveStreamAtEnd(&stream), -1);
  CloseArchiveStream(&stream);
  CloseArchive(&archive);
}

}  // namespace
