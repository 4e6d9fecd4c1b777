// Loose files of the file system. Beneath the asset stream operations for
// assets that no archive covers, and beneath the archive reader for the
// archive files themselves.
//
// A file opened with read-ahead or asynchronous reads is threaded: a worker
// thread of its own opens it and carries out its reads one at a time (see
// file_worker.h). An asynchronous file's reads return at once with their
// count, and the destination is filled once PlainIdleCheck gives 1; every
// other read has finished when it returns. Direct files are read on the
// caller's thread, and so are the reads an asynchronous file without
// read-ahead waits for while its worker is idle (an archive's tables and
// headers: a hand-over to the worker and back costs more than a short read).
// Either way the bytes read are the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "archive/file_info.h"
#include "playerfile/player_file.h"

class FileWorker;

struct PlainFile {
  int fd = -1;  // direct files, and the waited reads of asynchronous ones without read-ahead
  int readAhead = 0;
  int asynchronous = 0;
  int threaded = 0;  // a worker serves the file: read-ahead or asynchronous
  std::unique_ptr<FileWorker> worker;
  int atEnd = 0;
  std::int64_t position = 0;
  std::int64_t size = 0;  // taken at open
  std::string path;       // as opened

  PlainFile() = default;
  PlainFile(const PlainFile&) = delete;
  PlainFile& operator=(const PlainFile&) = delete;
  ~PlainFile();
};

// Opens an existing regular file for reading, through the one open of player
// files (playerfile/player_file.h). Null when it cannot be opened, with
// *error (when given) the errno of the open that failed, or 0 where what
// stands there is no regular file. The third argument is ignored (callers
// pass 1).
std::unique_ptr<PlainFile> OpenPlainFile(const char* path, int readAhead, int unused,
                                         int asynchronous, int* error = nullptr);

// Reads whole elements at the position: the count is cut to the elements left
// before the end. Returns the number of whole elements read; 0 at the end, when
// it also sets the end-of-file flag. The position grows by the bytes asked for
// after the cut.
std::size_t ReadPlainFile(void* destination, std::size_t elementSize, std::size_t count,
                          PlainFile* file);

// Origin 0 from the start, 1 from the position, 2 from the end. A target past
// the end is allowed; a negative one or another origin gives -1 and keeps the
// position. Success clears the end-of-file flag.
int SeekPlainFile(PlainFile* file, std::int64_t offset, int origin);

std::int64_t TellPlainFile(const PlainFile* file);
int PlainFileAtEnd(const PlainFile* file);     // -1 when the end-of-file flag is set, else 0
// 1 when the file is direct or its worker has finished the last command.
int PlainIdleCheck(const PlainFile* file);
int ClosePlainFile(std::unique_ptr<PlainFile> file);

// Grows without clearing what it adds: for buffers that a read or a decoder
// fills whole before anything reads them (and that are dropped when it
// falls short), where clearing megabytes first is time thrown away.
template <typename T>
struct Uncleared : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = Uncleared<U>;
  };
  Uncleared() = default;
  template <typename U>
  Uncleared(const Uncleared<U>&) noexcept {}
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
using UnclearedBytes = std::vector<std::uint8_t, Uncleared<std::uint8_t>>;

// Reads exactly `size` bytes at `offset` without touching the position; a
// threaded file's read is waited for. False when it falls short, with
// *error (when given) the errno of the read that failed, or 0 when the file
// ended first.
bool ReadPlainFileAt(PlainFile* file, std::uint64_t offset, void* destination, std::size_t size,
                     int* error = nullptr);

// Starts reading `size` bytes at `offset` and returns at once when the file
// is threaded; PlainIdleCheck gives 1 once the bytes are in place, and with
// them how the read ended in *outcome (when given), which stays as untouched
// as the destination until then. A direct file reads them before it returns.
void ReadPlainFileLater(PlainFile* file, std::uint64_t offset, void* destination, std::size_t size,
                        ReadOutcome* outcome = nullptr);

// Listing a folder of the file system: the names of `directory` (".", ".."
// included, in byte order) that match the pattern without regard to ASCII
// case. Linux keeps no creation time: both dates are the last write.
struct PlainFind {
  std::string directory;
  std::string pattern;  // upper-cased
  std::vector<std::string> names;
  std::size_t next = 0;
};

// Null when the folder cannot be read or nothing matches; otherwise the first
// match is reported in *info (when given).
std::unique_ptr<PlainFind> PlainFindFirst(const std::string& directory, std::string_view pattern,
                                          FileInfo* info);
int PlainFindNext(PlainFind* find, FileInfo* info);  // 0, or -1 when nothing more matches
