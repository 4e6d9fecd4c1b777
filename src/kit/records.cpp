// Writes the records of a run (records.h).
#include "kit/records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "kit/kit.h"
#include "kit/new_folders.h"
#include "playerfile/player_file.h"

namespace kit::records {
namespace {

// How a frame the dump wrote begins: a PNG of the screen's size, 8-bit RGB.
constexpr std::uint8_t kFrameHead[] = {
    0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
    0, 0, kScreenWidth >> 8, kScreenWidth & 0xFF, 0, 0, kScreenHeight >> 8, kScreenHeight & 0xFF,
    8, 2};  // bits a channel, RGB
// Enough of a trace's head to hold its first line, which is far shorter
// (the window's title).
constexpr std::size_t kTraceHeadBytes = 4096;

// Whether a file's head is that of a record the game writes. A frame begins
// as kFrameHead. A trace begins with a call before the main loop: "0", the
// operation's name, its arguments and its result, tab-separated (no argument
// or result holds a tab of its own, as texts have theirs escaped), ended by
// a line feed.
bool WrittenAs(Record record, const std::vector<std::uint8_t>& head) {
  if (record == Record::Frame) {
    return head.size() >= sizeof kFrameHead && std::equal(std::begin(kFrameHead), std::end(kFrameHead), head.begin());
  }
  const std::string_view text(reinterpret_cast<const char*>(head.data()), head.size());
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos || !text.starts_with("0\t")) return false;
  const std::string_view line = text.substr(2, end - 2);
  const std::string_view operation = line.substr(0, line.find('\t'));
  const auto inName = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  return !operation.empty() && operation[0] >= 'A' && operation[0] <= 'Z' &&
         std::all_of(operation.begin(), operation.end(), inName) && std::count(line.begin(), line.end(), '\t') == 2;
}

// Every open of a record's name: never through a link at it, never
// waiting on a FIFO there, and read as well as written, for its head.
constexpr int kRecordOpen = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// What kind of entry `st` is, for a record to be written at it: empty for a
// regular file, else in words. Of what stands at the name before it is
// opened (so that nothing but a regular file is opened: a FIFO would answer
// a writer that waits on it, and a device is no file to keep), and of what
// was opened.
std::string KindFault(const struct stat& st) { return NoFileToWrite(st.st_mode, "the game"); }

// Why the run may not write its `record` over the file open at `fd`, in
// words for a line; empty where it may: a regular file that is empty, and
// so holds nothing to lose (as mktemp makes one), or that the game wrote as
// such a record (WrittenAs), with no second name, whose file would change
// with it. The game writes over nothing else: a name given by mistake (an
// archive, a save, the input script) would lose what it holds. The one
// check of what a record replaces, made on what is written.
std::string HeldFault(int fd, const std::string& path, Record record) {
  struct stat st;
  if (fstat(fd, &st) != 0) return std::strerror(errno);
  if (std::string kind = KindFault(st); !kind.empty()) return kind;
  if (st.st_size > 0) {
    std::vector<std::uint8_t> head(record == Record::Frame ? sizeof kFrameHead : kTraceHeadBytes);
    const ReadOutcome read = ReadOpenFileAt(fd, path.c_str(), 0, head.data(), head.size());
    if (read.error != 0) {
      return std::string("what stands there cannot be read to tell whether the game wrote it: ") +
             std::strerror(read.error);
    }
    head.resize(read.got);
    if (!WrittenAs(record, head)) {
      return record == Record::Trace ? "a file stands there that the game did not write as a trace"
                                     : "a file stands there that the game did not write as a frame";
    }
  }
  if (st.st_nlink != 1) return "a file stands there that has a second name, which would change with it";
  return "";
}

// The file at `path` opened to write `record` in, made where nothing stands
// (with `make`) and emptied: its descriptor, else -1 with the reason in
// *why (left empty where nothing stands and nothing is made). Only the
// entry at that very name is opened, and only as HeldFault passes it.
int OpenAt(const std::string& path, Record record, bool make, std::string* why) {
  why->clear();
  struct stat st;
  if (lstat(path.c_str(), &st) == 0) {
    *why = KindFault(st);
  } else if (errno != ENOENT) {
    *why = std::strerror(errno);
  } else if (!make) {
    return -1;
  }
  if (!why->empty()) return -1;
  const int fd = open(path.c_str(), kRecordOpen | (make ? O_CREAT : 0), 0666);
  if (fd < 0) {
    // Put in its place since the look: a link, which O_NOFOLLOW refuses.
    const int error = errno;
    *why = error == ELOOP && lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) ? KindFault(st)
           : error == ENOENT && !make                                               ? ""
                                                                                    : std::strerror(error);
    return -1;
  }
  *why = HeldFault(fd, path, record);
  if (why->empty() && make && ftruncate(fd, 0) != 0) *why = std::strerror(errno);
  if (why->empty()) return fd;
  close(fd);
  return -1;
}

}  // namespace

std::string ReplaceFault(const std::string& path, Record record) {
  std::string why;
  const int fd = OpenAt(path, record, false, &why);
  if (fd >= 0) close(fd);
  return why;
}

int OpenRecord(const std::string& path, Record record, std::string* why) {
  return OpenAt(path, record, true, why);
}

std::string NameLostFault(int fd, const std::string& path) {
  struct stat opened, named;
  if (fstat(fd, &opened) != 0) return std::strerror(errno);
  if (lstat(path.c_str(), &named) != 0) {
    return errno == ENOENT ? "it was removed during the run" : std::strerror(errno);
  }
  if (named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
    return "another entry was put at its name during the run";
  }
  return "";
}

std::string FrameFileName(long long frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
  return name;
}

}  // namespace kit::records
