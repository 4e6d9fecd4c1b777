// Second names and copies of a save's files: where the file system makes no
// hard links, a slot set aside is carried whole by copying what it holds.
#include "savedata/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "playerfile/player_file.h"
#include "playerfile/write_all.h"
#include "savedata/file_io.h"
#include "savedata/file_steps.h"

namespace savedata::io {

namespace {

// link(), or its failure on a file system that makes no hard links.
int Link(const std::string& from, const std::string& to) {
  if (!LinksForbidden()) return ::link(from.c_str(), to.c_str());
  errno = EPERM;
  return -1;
}

// The reason in errno, as words.
std::string Why() { return std::strerror(errno); }

// A descriptor of ours, closed when it goes out of scope unless Close took
// it first.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes it now: false, with errno set, when the close reports that what
  // was written did not reach the file.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Copies the regular file `from` to the new file `to` with exactly its mode
// (never the umask's) and its times, and syncs it: every byte up to the end
// the read finds, which must be the size the file had when it was opened, or
// the copy is cut or grown.
bool CopyFile(const std::string& from, const std::string& to, std::string* why) {
  PlainFileState state;
  std::int64_t size = 0;
  int error = 0;
  const Descriptor in(OpenRegularFile(from.c_str(), &state, &size, &error));
  if (in.get() < 0) {
    *why = PlainFileFault(state, error);
    return false;
  }
  struct stat st;
  Descriptor out(::fstat(in.get(), &st) == 0 ? ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)
                                              : -1);
  if (out.get() < 0) {
    *why = Why();
    return false;
  }
  constexpr std::size_t kChunk = 1 << 20;
  std::vector<std::uint8_t> chunk;
  if (!TryResize(&chunk, kChunk)) {
    *why = std::strerror(ENOMEM);
    return false;
  }
  std::int64_t copied = 0;
  for (;;) {
    const ssize_t got = ::read(in.get(), chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *why = Why();
      return false;
    }
    if (got == 0) break;
    if (!WriteAll(out.get(), chunk.data(), static_cast<std::size_t>(got), Step)) {
      *why = Why();
      return false;
    }
    copied += got;
  }
  if (copied != size) {
    *why = "read " + std::to_string(copied) + " bytes of its " + std::to_string(size);
    return false;
  }
  // A copy that another owns than the file's owner or group would run as
  // the one who copied it: it drops the set-user-ID and set-group-ID bits,
  // as a copy tool does.
  struct stat made;
  if (::fstat(out.get(), &made) != 0) {
    *why = Why();
    return false;
  }
  const mode_t mode = made.st_uid == st.st_uid && made.st_gid == st.st_gid ? st.st_mode & 07777
                                                                            : st.st_mode & 01777;
  const timespec times[2] = {st.st_atim, st.st_mtim};
  if (::fchmod(out.get(), mode) != 0 || ::futimens(out.get(), times) != 0 ||
      !(Step() && ::fsync(out.get()) == 0) || !out.Close()) {
    *why = Why();
    return false;
  }
  return true;
}

// A link at `to` that leads where the link at `from` leads.
bool CopyLink(const std::string& from, std::int64_t size, const std::string& to, std::string* why) {
  std::string target(static_cast<std::size_t>(size) + 1, '\0');
  const ssize_t n = ::readlink(from.c_str(), target.data(), target.size());
  if (n < 0 || static_cast<std::size_t>(n) >= target.size()) {
    *why = n < 0 ? Why() : "it changed while it was read";
    return false;
  }
  target.resize(static_cast<std::size_t>(n));
  if (!(Step() && ::symlink(target.c_str(), to.c_str()) == 0)) {
    *why = Why();
    return false;
  }
  return true;
}

}  // namespace

bool LinkOrCopy(const std::string& from, const std::string& to, std::string* why) {
  struct stat st;
  if (::lstat(from.c_str(), &st) != 0) {
    *why = Why();
    return false;
  }
  if (!Step()) {
    *why = Why();
    return false;
  }
  if (Link(from, to) == 0) return true;
  if (S_ISLNK(st.st_mode)) return CopyLink(from, st.st_size, to, why);
  if (S_ISREG(st.st_mode)) return CopyFile(from, to, why);
  *why = std::string("no link can be made here (") + std::strerror(errno) +
         "), and it is no file that can be copied";
  return false;
}

bool LinkNew(const std::string& from, const std::string& to) {
  return Step() && Link(from, to) == 0;
}

bool SetModeAndTimes(const std::string& path, unsigned mode, const timespec& read, const timespec& changed) {
  const timespec times[2] = {read, changed};
  return Step() && ::fchmodat(AT_FDCWD, path.c_str(), mode & 07777, 0) == 0 &&
         ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

namespace {

// Whether the regular files `a` and `b`, of one size, hold the same bytes.
bool SameBytes(const std::string& a, const std::string& b) {
  PlainFileState state;
  std::int64_t size = 0;
  int error = 0;
  const int fa = OpenRegularFile(a.c_str(), &state, &size, &error);
  const int fb = fa < 0 ? -1 : OpenRegularFile(b.c_str(), &state, &size, &error);
  bool same = fb >= 0;
  std::array<char, 1 << 16> bytesA, bytesB;
  while (same) {
    const ssize_t n = ::read(fa, bytesA.data(), bytesA.size());
    same = n >= 0 && ::read(fb, bytesB.data(), static_cast<std::size_t>(n)) == n &&
           std::equal(bytesA.begin(), bytesA.begin() + n, bytesB.begin());
    if (n == 0) break;
  }
  for (const int fd : {fa, fb}) {
    if (fd >= 0) ::close(fd);
  }
  return same;
}

}  // namespace

bool SameTree(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (::lstat(a.c_str(), &sa) != 0 || ::lstat(b.c_str(), &sb) != 0 || (sa.st_mode & S_IFMT) != (sb.st_mode & S_IFMT)) {
    return false;
  }
  if (S_ISREG(sa.st_mode)) return sa.st_size == sb.st_size && SameBytes(a, b);
  if (S_ISLNK(sa.st_mode)) {
    std::error_code ea, eb;
    return std::filesystem::read_symlink(a, ea) == std::filesystem::read_symlink(b, eb) && !ea && !eb;
  }
  if (!S_ISDIR(sa.st_mode)) return true;
  std::vector<std::string> namesA, namesB;
  if (!ListEntries(a, &namesA) || !ListEntries(b, &namesB)) return false;
  std::sort(namesA.begin(), namesA.end());
  std::sort(namesB.begin(), namesB.end());
  return namesA == namesB && std::all_of(namesA.begin(), namesA.end(), [&](const std::string& name) {
           return SameTree(a + "/" + name, b + "/" + name);
         });
}

}  // namespace savedata::io
