#include "savedata/mount_roots.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "playerfile/player_file.h"
#include "savedata/savedata_test.h"

namespace savedata {

namespace {

test::MountSign firstSign = test::MountSign::RootAttribute;

// The folder an entry stands in.
std::string Parent(const std::string& path) {
  const std::size_t cut = path.rfind('/');
  return cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
}

// Whether the kernel's word is to be taken, a test's choice aside.
bool Taken(test::MountSign sign) { return static_cast<int>(firstSign) <= static_cast<int>(sign); }

// The mount points of the table that /proc/self/mountinfo gives, each the
// fifth field of its line with the kernel's octal escapes (a space as
// "\040") undone: false when it cannot be read whole. The kernel's own file
// reports no size: read as it comes, to its end.
bool ReadMountPoints(std::vector<std::string>* points) {
  PlainFileState state;
  std::int64_t size = 0;
  int error = 0;
  const int fd = OpenRegularFile("/proc/self/mountinfo", &state, &size, &error);
  if (fd < 0) return false;
  // Far above the table of any system; one that grows past it is not taken.
  constexpr std::size_t kLargestTable = 64 << 20;
  std::string table;
  char chunk[1 << 14];
  bool whole = false;
  while (table.size() <= kLargestTable) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      whole = n == 0;
      break;
    }
    table.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!whole) return false;
  points->clear();
  std::size_t line = 0;
  while (line < table.size()) {
    std::size_t end = table.find('\n', line);
    if (end == std::string::npos) end = table.size();
    std::size_t at = line;
    for (int field = 0; field < 4 && at < end; ++field) {
      at = table.find(' ', at);
      at = at == std::string::npos || at > end ? end : at + 1;
    }
    std::size_t stop = table.find(' ', at);
    if (stop == std::string::npos || stop > end) stop = end;
    std::string point;
    for (std::size_t i = at; i < stop; ++i) {
      const auto digit = [&](std::size_t k) { return table[k] >= '0' && table[k] <= '7'; };
      if (table[i] == '\\' && i + 3 < stop && digit(i + 1) && digit(i + 2) && digit(i + 3)) {
        point += static_cast<char>((table[i + 1] - '0') * 64 + (table[i + 2] - '0') * 8 + (table[i + 3] - '0'));
        i += 3;
      } else {
        point += table[i];
      }
    }
    if (!point.empty()) points->push_back(point);
    line = end + 1;
  }
  return true;
}

// The entry's full path, its folder's links and dots resolved and the
// entry itself not: as the table of mounts names a mount point.
bool FullPath(const std::string& path, std::string* full) {
  char resolved[PATH_MAX];
  if (::realpath(Parent(path).c_str(), resolved) == nullptr) return false;
  const std::size_t cut = path.rfind('/');
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  const std::string folder = resolved;
  *full = folder == "/" ? "/" + name : folder + "/" + name;
  return true;
}

}  // namespace

namespace test {

void TellMountRootsFrom(MountSign first) { firstSign = first; }

}  // namespace test

namespace io {

int MountRoot(const std::string& path) {
  MountRoots roots;
  return roots.At(path);
}

int MountRoots::At(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return -1;
  // Never the automounter's mount made by the look itself.
  constexpr int kFlags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT;
  struct statx entry;
  if (::statx(AT_FDCWD, path.c_str(), kFlags, STATX_TYPE | STATX_MNT_ID, &entry) == 0) {
    if (Taken(test::MountSign::RootAttribute) && (entry.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
      return (entry.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0 ? 1 : 0;
    }
    struct statx folder;
    if (Taken(test::MountSign::MountNumber) && (entry.stx_mask & STATX_MNT_ID) != 0 &&
        ::statx(AT_FDCWD, Parent(path).c_str(), AT_NO_AUTOMOUNT, STATX_TYPE | STATX_MNT_ID, &folder) == 0 &&
        (folder.stx_mask & STATX_MNT_ID) != 0) {
      return entry.stx_mnt_id != folder.stx_mnt_id ? 1 : 0;
    }
  } else if (errno == ENOENT) {
    return -1;
  }
  // Where statx is missing (ENOSYS) or a sandbox's filter refuses it
  // (EPERM), the entry, looked at above, is told the older ways: a save
  // never fails for want of it.
  if (Taken(test::MountSign::MountTable)) {
    if (!tableTried_) {
      tableTried_ = true;
      tableRead_ = ReadMountPoints(&mountPoints_);
    }
    std::string full;
    if (tableRead_ && FullPath(path, &full)) {
      return std::find(mountPoints_.begin(), mountPoints_.end(), full) != mountPoints_.end() ? 1 : 0;
    }
  }
  // Neither the kernel nor the table: another file system's top, at least,
  // stands on a device of its own.
  struct stat folder;
  if (!S_ISDIR(st.st_mode)) return 0;
  if (::stat(Parent(path).c_str(), &folder) != 0) return -1;
  return st.st_dev != folder.st_dev ? 1 : 0;
}

}  // namespace io

}  // namespace savedata
