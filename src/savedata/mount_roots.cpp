#include "savedata/mount_roots.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "kit/quote.h"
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

// Whether a test refuses the sign, as a system that gives none of it.
bool Refused(test::MountSign sign) { return static_cast<int>(sign) < static_cast<int>(firstSign); }

// statx, refused as a test asks: as on a kernel without it (ENOSYS), or as a
// sandbox's filter refuses it (EPERM).
int Statx(const std::string& path, int flags, struct statx* out) {
  if (Refused(test::MountSign::MountNumber)) {
    errno = Refused(test::MountSign::MountTable) ? EPERM : ENOSYS;
    return -1;
  }
  return ::statx(AT_FDCWD, path.c_str(), flags, STATX_TYPE | STATX_MNT_ID, out);
}

// The number of the mount that `path` lies on, from the handle call asked
// for a handle of no bytes, which fails with EOVERFLOW and gives the number
// all the same: false where the call gives none (a kernel or a filter
// without it, a file system that makes no handles).
bool HandleMountNumber(const std::string& path, int flags, int* number) {
  if (Refused(test::MountSign::MountHandle)) {
    errno = ENOSYS;
    return false;
  }
  // Asked for a handle that only tells files apart (kernels since 6.5), a
  // file system that makes none for reopening answers too.
  constexpr int kIdentifierOnly = 0x200;  // AT_HANDLE_FID
  alignas(struct file_handle) unsigned char head[sizeof(struct file_handle)] = {};
  auto* handle = reinterpret_cast<struct file_handle*>(head);
  for (const int only : {0, kIdentifierOnly}) {
    handle->handle_bytes = 0;
    if (::name_to_handle_at(AT_FDCWD, path.c_str(), handle, number, flags | only) == 0 || errno == EOVERFLOW) {
      return true;
    }
    if (errno != EOPNOTSUPP) return false;
  }
  return false;
}

// The mount points of the table that /proc/self/mountinfo gives, each the
// fifth field of its line with the kernel's octal escapes (a space as
// "\040") undone: false when it cannot be read whole, through the one
// read of a file to its end, as the kernel's own file reports no size.
bool ReadMountPoints(std::vector<std::string>* points) {
  if (Refused(test::MountSign::MountTable)) return false;
  // Far above the table of any system; one that grows past it is not taken.
  constexpr std::size_t kLargestTable = 64 << 20;
  std::vector<std::uint8_t> bytes;
  bool more = false;
  if (ReadPlainFileToEnd("/proc/self/mountinfo", kLargestTable, &bytes, &more) != PlainFileState::File || more) {
    return false;
  }
  const std::string table(bytes.begin(), bytes.end());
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
  if (Statx(path, kFlags, &entry) == 0) {
    if (!Refused(test::MountSign::RootAttribute) && (entry.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
      return (entry.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0 ? 1 : 0;
    }
    struct statx folder;
    if ((entry.stx_mask & STATX_MNT_ID) != 0 && Statx(Parent(path), AT_NO_AUTOMOUNT, &folder) == 0 &&
        (folder.stx_mask & STATX_MNT_ID) != 0) {
      return entry.stx_mnt_id != folder.stx_mnt_id ? 1 : 0;
    }
  } else if (errno == ENOENT) {
    return -1;
  }
  // Where statx is missing (ENOSYS) or a sandbox's filter refuses it
  // (EPERM), the entry, looked at above, is told the older ways: a save
  // never fails for want of it.
  if (!tableTried_) {
    tableTried_ = true;
    tableRead_ = ReadMountPoints(&mountPoints_);
  }
  std::string full;
  if (tableRead_ && FullPath(path, &full)) {
    return std::find(mountPoints_.begin(), mountPoints_.end(), full) != mountPoints_.end() ? 1 : 0;
  }
  // Without /proc (a chroot, a sandbox), the handle call still names the
  // mount: the entry's (a link's own), against its folder's.
  int mount = 0;
  int folderMount = 0;
  if (HandleMountNumber(path, 0, &mount) && HandleMountNumber(Parent(path), AT_SYMLINK_FOLLOW, &folderMount)) {
    return mount != folderMount ? 1 : 0;
  }
  // No sign but the device: another file system's top stands on a device
  // of its own, and a bind mount of the same one cannot be told from a
  // folder.
  struct stat folder;
  if (!S_ISDIR(st.st_mode)) return 0;
  if (::stat(Parent(path).c_str(), &folder) != 0) return -1;
  if (st.st_dev != folder.st_dev) return 1;
  return kMountUntold;
}

std::string MountUntold(const std::string& path) {
  return kit::Named(path) +
         " may be a mount point, which nothing on this system tells (statx and name_to_handle_at give no answer, "
         "and /proc/self/mountinfo cannot be read)";
}

std::string MountMetSaid(const MetMount& met, const std::string& never, const std::string& whenTold,
                         const std::string& whenUntold) {
  if (met.told) return kit::Named(met.path) + " is a mount point, and " + never + whenTold;
  return MountUntold(met.path) + ", and " + never + whenUntold;
}

}  // namespace io

}  // namespace savedata
