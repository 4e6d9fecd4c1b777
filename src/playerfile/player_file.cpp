#include "playerfile/player_file.h"

#include "playerfile/player_file_test.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The failures tests have the open's steps take, each for one path. A test
// sets them on its own thread while file workers open on theirs, so they are
// read and written under the lock alone; the game never sets one.
constexpr std::uint64_t kEveryByte = UINT64_MAX;
struct FailedStep {
  std::string path;
  int error = 0;
  int times = -1;  // the failures left; every one when negative
  int passes = 0;  // the steps that pass before the first failure
  std::uint64_t at = kEveryByte;  // a read fails only where it takes in this byte
};
std::mutex failedMutex;
FailedStep failedOpen, failedStat, failedRead, failedListing;

// errno for the step when a test has it fail for this path (a read of
// [from, from + size)), else 0; each failure handed out counts against the
// step's times.
int Failing(FailedStep& step, const char* path, std::uint64_t from = 0, std::uint64_t size = kEveryByte) {
  const std::lock_guard<std::mutex> lock(failedMutex);
  if (step.error == 0 || step.times == 0 || step.path != path) return 0;
  if (step.at != kEveryByte && (step.at < from || step.at - from >= size)) return 0;
  if (step.passes > 0) {
    --step.passes;
    return 0;
  }
  if (step.times > 0) --step.times;
  return step.error;
}

void Fail(FailedStep* step, const std::string& path, int error, int times, std::uint64_t at = kEveryByte,
          int passes = 0) {
  const std::lock_guard<std::mutex> lock(failedMutex);
  *step = {path, error, times, passes, at};
}

}  // namespace

namespace player_file::test {

void FailOpen(const std::string& path, int error, int times) { Fail(&failedOpen, path, error, times); }
void FailOpenAfter(const std::string& path, int passes, int error, int times) {
  Fail(&failedOpen, path, error, times, kEveryByte, passes);
}
void FailStat(const std::string& path, int error, int times) { Fail(&failedStat, path, error, times); }
void FailRead(const std::string& path, int error, int times) { Fail(&failedRead, path, error, times); }
void FailReadAt(const std::string& path, std::uint64_t at, int error, int times) {
  Fail(&failedRead, path, error, times, at);
}
void FailListing(const std::string& path, int error, int times) { Fail(&failedListing, path, error, times); }

}  // namespace player_file::test

int OpenRegularFile(const char* path, PlainFileState* state, std::int64_t* size, int* error) {
  // Non-blocking so that a FIFO cannot hang the open; the flag means nothing
  // for the regular files that pass the check below.
  const int failOpen = Failing(failedOpen, path);
  const int fd = failOpen != 0 ? -1 : ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int why = failOpen != 0 ? failOpen : errno;
    if (error) *error = why;
    *state = why == ENOENT || why == ENOTDIR ? PlainFileState::Missing : PlainFileState::Unreadable;
    return -1;
  }
  struct stat st;
  const int failStat = Failing(failedStat, path);
  if (failStat != 0 || ::fstat(fd, &st) != 0) {
    // Something stands there that the open took: damage with its reason,
    // never taken for a folder or a FIFO.
    if (error) *error = failStat != 0 ? failStat : errno;
    ::close(fd);
    *state = PlainFileState::Unreadable;
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    *state = PlainFileState::NotAFile;
    return -1;
  }
  *state = PlainFileState::File;
  if (size) *size = st.st_size;
  return fd;
}

PlainFileState ProbePlainFile(const char* path, std::int64_t* size, int* error) {
  PlainFileState state;
  const int fd = OpenRegularFile(path, &state, size, error);
  if (fd >= 0) ::close(fd);
  return state;
}

ReadOutcome ReadOpenFileAt(int fd, const char* path, std::uint64_t offset, void* destination, std::size_t size) {
  ReadOutcome outcome;
  outcome.error = Failing(failedRead, path, offset, size);
  auto* bytes = static_cast<std::uint8_t*>(destination);
  while (outcome.error == 0 && outcome.got < size) {
    const ssize_t n = ::pread(fd, bytes + outcome.got, size - outcome.got, static_cast<off_t>(offset + outcome.got));
    if (n > 0) {
      outcome.got += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      outcome.error = errno;
    }
  }
  return outcome;
}

namespace {

// Reads from `fd` into *bytes, from its start, until the end of the file
// or until it holds `most` bytes, growing it as needed: false with *error
// on a read that fails.
bool ReadOn(int fd, const char* path, std::size_t most, std::vector<std::uint8_t>* bytes, int* error) {
  std::size_t got = 0;
  const int failRead = Failing(failedRead, path, 0, most);
  while (got < most) {
    if (got == bytes->size() && !TryResize(bytes, std::min(most, std::max<std::size_t>(got * 2, 4096)))) {
      if (error) *error = ENOMEM;
      return false;
    }
    if (failRead != 0) errno = failRead;
    const ssize_t n = failRead != 0 ? -1 : ::read(fd, bytes->data() + got, bytes->size() - got);
    if (n > 0) {
      got += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      if (error) *error = errno;
      return false;
    }
  }
  bytes->resize(got);
  return true;
}

// The head of a file (no more than its size claims: a caller may ask for
// all of it), or with `toEnd` the file to its end, whatever size it claims:
// one byte past the most tells a file larger than it there, and a size that
// says so spares the read.
PlainFileState ReadFile(const char* path, std::size_t maxBytes, bool toEnd, std::vector<std::uint8_t>* bytes,
                        bool* more, std::int64_t* size, int* error) {
  bytes->clear();
  PlainFileState state;
  std::int64_t whole = 0;
  const int fd = OpenRegularFile(path, &state, &whole, error);
  if (fd < 0) return state;
  if (size) *size = whole;
  const bool larger = static_cast<std::uint64_t>(whole) > maxBytes;
  if (more) *more = larger;
  // One past the most, unless no file can hold more than the most.
  const std::size_t pastMost = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
  const std::size_t most = !toEnd ? std::min(maxBytes, static_cast<std::size_t>(whole)) : larger ? 0 : pastMost;
  // The head's room is made at once; the rest grows as it is read.
  bool read = toEnd || TryResize(bytes, most);
  if (!read && error) *error = ENOMEM;
  read = read && ReadOn(fd, path, most, bytes, error);
  ::close(fd);
  if (!read) {
    bytes->clear();
    return PlainFileState::Unreadable;
  }
  if (bytes->size() > maxBytes) {
    if (more) *more = true;
    bytes->resize(maxBytes);
  }
  return PlainFileState::File;
}

}  // namespace

PlainFileState ReadPlainFileHead(const char* path, std::size_t maxBytes, std::vector<std::uint8_t>* bytes,
                                 std::int64_t* size, int* error) {
  return ReadFile(path, maxBytes, false, bytes, nullptr, size, error);
}

PlainFileState ReadPlainFileToEnd(const char* path, std::size_t most, std::vector<std::uint8_t>* bytes, bool* more,
                                  std::int64_t* size, int* error) {
  if (more) *more = false;
  return ReadFile(path, most, true, bytes, more, size, error);
}

bool ListFolderNames(const char* path, std::vector<std::string>* names, int* error) {
  names->clear();
  DIR* dir = ::opendir(path);
  if (dir == nullptr) {
    *error = errno;
    return false;
  }
  const int failListing = Failing(failedListing, path);
  // readdir gives null at the end and on a failed read alike: only errno,
  // cleared before each call, tells them apart.
  for (;;) {
    errno = failListing;
    const dirent* e = failListing != 0 ? nullptr : ::readdir(dir);
    if (e == nullptr) break;
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names->emplace_back(e->d_name);
  }
  *error = errno;
  ::closedir(dir);
  if (*error == 0) return true;
  names->clear();
  return false;
}

std::string PlainFileFault(PlainFileState state, int error) {
  switch (state) {
    case PlainFileState::Missing:
      return "missing";
    case PlainFileState::Unreadable:
      return std::string("cannot be read: ") + std::strerror(error);
    case PlainFileState::NotAFile:
      return "not a regular file";
    case PlainFileState::File:
      break;
  }
  return "";
}

std::string PlainFileSaid(PlainFileState state, int error) {
  switch (state) {
    case PlainFileState::Missing:
      return "is " + PlainFileFault(state, error);
    case PlainFileState::NotAFile:
      return "is damaged: " + PlainFileFault(state, error);
    case PlainFileState::Unreadable:
    case PlainFileState::File:
      break;
  }
  return PlainFileFault(state, error);
}
