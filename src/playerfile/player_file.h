// The one open for reading of a file that a player may have put in place: the
// save layer, the shell, the switches, the floors, the events, the characters'
// rows and the archive reader all open through it. It never waits on a FIFO
// (or on a device's open), and hands out nothing but a regular file; what
// stands there instead is named, so that damage is never taken for absence.
// It sits below every one of them and needs nothing of theirs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

// What stands at a path, as the open for reading finds it without waiting on
// it: Missing only where the name leads nowhere; Unreadable (with the errno)
// for what is there but cannot be opened or read; NotAFile for a FIFO, a
// device, a folder.
enum class PlainFileState { Missing, Unreadable, NotAFile, File };

// The open itself. Its descriptor, or -1 with what stands there instead; size
// receives a regular file's size, error the errno of an Unreadable one.
int OpenRegularFile(const char* path, PlainFileState* state, std::int64_t* size, int* error);
// The same open, closed again at once: what stands at the path.
PlainFileState ProbePlainFile(const char* path, std::int64_t* size = nullptr, int* error = nullptr);
// Reads at most maxBytes from the start of a regular file into bytes (empty
// for anything else); size, when given, receives the whole file's size
// however much of it was read, error the errno of an Unreadable one.
PlainFileState ReadPlainFileHead(const char* path, std::size_t maxBytes, std::vector<std::uint8_t>* bytes,
                                 std::int64_t* size = nullptr, int* error = nullptr);
// Reads a regular file to its end, whatever size it claims (the kernel's
// files in /proc claim 0 and hold text), at most `most` bytes of it (SIZE_MAX
// for all of it); *more, when given, says whether it holds more than that,
// found from its size without reading where the size says so; size, when
// given, receives the size it claims.
PlainFileState ReadPlainFileToEnd(const char* path, std::size_t most, std::vector<std::uint8_t>* bytes, bool* more,
                                  std::int64_t* size = nullptr, int* error = nullptr);
// What a read at an offset got: the bytes read, and when they are fewer
// than asked for, the errno of the read that failed (0 when the file ended
// first).
struct ReadOutcome {
  std::size_t got = 0;
  int error = 0;
};
// Reads [offset, offset + size) of a file opened above into destination, as
// much of it as the file holds: the archives' one read of their files, on
// whichever thread reads them. `path` is the file's, for the test seam.
ReadOutcome ReadOpenFileAt(int fd, const char* path, std::uint64_t offset, void* destination, std::size_t size);

// Every name in a folder but "." and "..", or false with the errno of the
// open or of the read that failed: a listing cut short is never taken for
// the folder's whole content.
bool ListFolderNames(const char* path, std::vector<std::string>* names, int* error);

// What keeps a file from being read, in words for stderr: "missing", "not a
// regular file", "cannot be read: Permission denied"; empty for a File.
std::string PlainFileFault(PlainFileState state, int error);
// The same as a line says it after the file's quoted path: "is missing", "is
// damaged: not a regular file", "cannot be read: Permission denied". A read
// the system refused or failed is said as that, with its reason: damage is
// only what stands in the file's place or what its bytes say, and a player
// told so of a file they cannot read would look for a fault in the file.
std::string PlainFileSaid(PlainFileState state, int error);

// Resizes a buffer for bytes whose size a file claims. False instead of an
// exception when there is no memory for it.
template <typename Bytes>
bool TryResize(Bytes* buffer, std::size_t size) {
  try {
    buffer->resize(size);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}
