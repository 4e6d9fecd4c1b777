/*
 * Turns a byte string into an archive on disk and drives the archive reader over it.
 * FuzzArchiveInput stages the bytes, opens them and starts Walk at the root directory. Walk lists
 * each directory it enters by wildcard, hands files to ReadEntry and calls itself for
 * subdirectories. Nothing read is compared with an expected value. The process has a single
 * scratch path, rewritten by each input, so calls must not overlap.
 */
#include "archive/archive_fuzz.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "archive/archive.h"

namespace {

// A damaged tree may loop back on itself through its directory offsets.
constexpr int kMaxDepth = 6;
// Counts entries over the whole walk, not per directory: the depth limit alone would still let
// wide, looping directories multiply at each level.
constexpr int kMaxVisits = 256;

// One scratch file per process, removed at exit.
struct ScratchFile {
  std::string path;
  ScratchFile() {
    const char* dir = std::getenv("TMPDIR");
    path = std::string(dir && *dir ? dir : "/tmp") + "/vorrendal-fuzz-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd >= 0) ::close(fd);
  }
  ~ScratchFile() { ::unlink(path.c_str()); }
};

const std::string& ScratchPath() {
  static const ScratchFile file;
  return file.path;
}

bool WriteScratch(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> coded(data, data + size);
  // Coded from offset 0 with the key that opening with a null key string uses, so the reader sees
  // exactly the input bytes after decoding.
  dxa::CodeBytes(coded.data(), coded.size(), 0, dxa::PrepareKey(nullptr));
  const int fd = ::open(ScratchPath().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::write(fd, coded.data(), coded.size()) == static_cast<ssize_t>(coded.size());
  ::close(fd);
  return ok;
}

void ReadEntry(Archive* archive, const std::string& path) {
  ArchiveStream stream;
  if (OpenArchiveStream(&stream, archive, path, 0) != 0) return;
  std::uint8_t buffer[97];
  while (ReadArchiveStream(&stream, buffer, sizeof buffer) != 0) {
  }
  // These offsets lie before the start, three bytes before the end, and far beyond the current
  // position; the results are ignored and reading goes on from wherever the stream then stands.
  SeekArchiveStream(&stream, -5, 0);
  SeekArchiveStream(&stream, -3, 2);
  ReadArchiveStream(&stream, buffer, sizeof buffer);
  SeekArchiveStream(&stream, 1 << 30, 1);
  ReadArchiveStream(&stream, buffer, 1);
  CloseArchiveStream(&stream);

  // The first call, without a buffer, only asks for the size; an empty or failed entry ends here.
  const std::int64_t size = ReadWholeEntry(archive, path, nullptr, 0);
  if (size > 0) {
    std::vector<std::uint8_t> whole(static_cast<std::size_t>(size));
    ReadWholeEntry(archive, path, whole.data(), whole.size());
  }
}

void Walk(Archive* archive, const ArchiveDirectory& directory, const std::string& prefix,
          int depth, int* visits) {
  FileInfo info;
  if (auto find = ArchiveFindFirst(*archive, prefix + "*", &info)) {
    while (ArchiveFindNext(find.get(), &info) == 0) {
    }
  }
  for (std::uint32_t i = 0; i < directory.count && ++*visits <= kMaxVisits; ++i) {
    ArchiveEntry entry;
    if (!ReadDirectoryEntry(*archive, directory, i, &entry)) return;
    const std::string path = prefix + std::string(StoredEntryName(*archive, entry));
    ArchiveDirectory child;
    if (!entry.IsDirectory()) {
      ReadEntry(archive, path);
    } else if (depth < kMaxDepth && ReadArchiveDirectory(*archive, entry.dataOffset, &child)) {
      Walk(archive, child, path + "/", depth + 1, visits);
    }
  }
}

}  // namespace

int FuzzArchiveInput(const std::uint8_t* data, std::size_t size) {
  if (!WriteScratch(data, size)) return 0;
  Archive archive;
  if (OpenArchive(&archive, ScratchPath().c_str(), nullptr) != 0) return 0;
  ArchiveDirectory root;
  int visits = 0;
  if (ReadArchiveDirectory(archive, 0, &root)) Walk(&archive, root, "", 0, &visits);
  CloseArchive(&archive);
  return 0;
}
