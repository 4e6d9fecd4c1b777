#include "savedata/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "playerfile/player_file.h"
#include "playerfile/write_all.h"
#include "savedata/file_steps.h"
#include "savedata/mount_roots.h"
#include "savedata/savedata.h"
#include "savedata/savedata_test.h"

namespace savedata {

namespace {

long operations = 0;
std::vector<long> failing;
long crashAt = 0;
bool exchangeForbidden = false;
bool linksForbidden = false;
bool noReplaceForbidden = false;
bool modesBeyondRefused = false;
std::vector<std::string> syncs;
std::string failingSync;

}  // namespace

namespace test {

void ResetOperations() { operations = 0; }
long Operations() { return operations; }
void FailAtOperation(long n) { failing = {n}; }
void FailAtOperations(const std::vector<long>& ops) { failing = ops; }
void CrashAtOperation(long n) { crashAt = n; }
void ForbidExchange(bool forbid) { exchangeForbidden = forbid; }
void ForbidLinks(bool forbid) { linksForbidden = forbid; }
void ForbidNoReplaceRename(bool forbid) { noReplaceForbidden = forbid; }
void RefuseModesBeyondPermissions(bool refuse) { modesBeyondRefused = refuse; }
const std::vector<std::string>& Syncs() { return syncs; }
void ResetSyncs() { syncs.clear(); }
void FailSync(const std::string& sync) { failingSync = sync; }

}  // namespace test

bool ReadFile(const std::string& path, std::vector<std::uint8_t>* bytes, std::size_t maxBytes) {
  return ReadPlainFileHead(path.c_str(), maxBytes, bytes) == PlainFileState::File;
}

bool WriteFileAtomic(const std::string& path, const std::uint8_t* bytes, std::size_t size, bool durable) {
  const std::string temp = path + ".tmp";
  const std::size_t cut = path.rfind('/');
  const std::string dir = cut == std::string::npos ? "." : path.substr(0, cut);
  if (!io::WriteNew(temp, bytes, size, durable) || !io::Rename(temp, path)) {
    // A cut write of ours left standing would be found at every later look.
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return false;
  }
  return !durable || io::SyncDir(dir);
}

bool WriteFilePlain(const std::string& path, const std::uint8_t* bytes, std::size_t size) {
  return io::WriteNew(path, bytes, size, false);
}

namespace io {

bool Step() {
  ++operations;
  if (operations == crashAt) _exit(86);
  if (std::find(failing.begin(), failing.end(), operations) == failing.end()) return true;
  errno = EIO;
  return false;
}

bool LinksForbidden() { return linksForbidden; }

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool Stands(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool MakeNewDir(const std::string& path) {
  if (!Step()) return false;
  return ::mkdir(path.c_str(), 0755) == 0;
}

bool MakeNewDir(const std::string& path, unsigned mode) {
  if (!Step() || ::mkdir(path.c_str(), mode & 0777) != 0) return false;
  if (::chmod(path.c_str(), mode & 07777) == 0) return true;
  const int error = errno;
  ::rmdir(path.c_str());
  errno = error;
  return false;
}

bool RemoveFile(const std::string& path) {
  return Step() && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

bool MakeDir(const std::string& path) {
  if (Exists(path)) return true;
  if (!Step()) return false;
  return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

bool WriteNew(const std::string& path, const std::uint8_t* bytes, std::size_t size, bool sync) {
  if (!Step()) return false;
  // A name left standing may be a second name of a file the live slot holds:
  // it goes first, and the open makes a new file or fails, so that no write
  // ever reaches a file the slot shares.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes, size, Step);
  if (ok && sync) ok = Step() && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  return ok;
}

bool Rename(const std::string& from, const std::string& to) {
  return Step() && ::rename(from.c_str(), to.c_str()) == 0;
}

bool RenameNew(const std::string& from, const std::string& to) {
  if (noReplaceForbidden) {
    errno = EINVAL;
    return false;
  }
  return Step() && ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

bool MoveNew(const std::string& from, const std::string& to) {
  if (RenameNew(from, to)) return true;
  if (errno != EINVAL) return false;
  if (Stands(to)) {
    errno = EEXIST;
    return false;
  }
  return Rename(from, to);
}

bool Exchange(const std::string& a, const std::string& b) {
  if (exchangeForbidden) {
    errno = EINVAL;
    return false;
  }
  if (!Step()) return false;
  return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

namespace {

// The path of `name` in the folder that `dir` stands in: empty, errno
// EINVAL, for a name that leads elsewhere.
std::string BesideOf(const std::string& dir, const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
    errno = EINVAL;
    return "";
  }
  const std::size_t cut = dir.rfind('/');
  return cut == std::string::npos ? name : dir.substr(0, cut + 1) + name;
}

}  // namespace

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool Moved::provesNoMount() const { return error_ == 0 || error_ == EXDEV; }

Moved MoveBeside(const std::string& dir, const std::string& name) { return Moved(dir, name, MoveNew); }

Moved ExchangeBeside(const std::string& dir, const std::string& name) { return Moved(dir, name, Exchange); }

Moved::Moved(const std::string& dir, const std::string& name, bool (*move)(const std::string&, const std::string&)) {
  const std::string to = BesideOf(dir, name);
  if (!to.empty() && move(dir, to)) {
    at_ = to;
    error_ = 0;
    return;
  }
  error_ = errno;
  at_ = dir;
  errno = error_;
}

namespace {

// Opens path with the extra flags and hands the descriptor to sync.
bool SyncOpened(const char* what, const std::string& path, int flags, int (*sync)(int)) {
  if (!Step()) return false;
  syncs.push_back(std::string(what) + " " + path);
  if (syncs.back() == failingSync) {
    errno = EIO;
    return false;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return false;
  const bool ok = sync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

bool SyncDir(const std::string& path) { return SyncOpened("dir", path, O_DIRECTORY, ::fsync); }

bool SyncFile(const std::string& path) { return SyncOpened("file", path, 0, ::fsync); }

bool SyncFileSystem(const std::string& path) {
  return SyncOpened("fs", path, O_DIRECTORY, ::syncfs);
}

bool ListEntries(const std::string& dir, std::vector<std::string>* names) {
  int error = 0;
  if (ListFolderNames(dir.c_str(), names, &error)) return true;
  errno = error;
  return false;
}

namespace {

// Locks a file of its own, made when missing: its descriptor, or -1 with
// errno set (EWOULDBLOCK: another process holds it and there was no waiting;
// ELOOP: a link stands in its place).
int LockFile(const std::string& file, bool wait) {
  // A link in the lock's place is never followed: made through a dangling
  // one, the lock would be a file wherever the link points, outside the
  // folder it guards. Nor is a FIFO there waited on.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  int got;
  do {
    got = ::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
  } while (got != 0 && errno == EINTR);
  if (got == 0) return fd;
  const int error = errno;
  ::close(fd);
  errno = error;
  return -1;
}

}  // namespace

int LockFolder(const std::string& dir) {
  static std::vector<std::string> held;
  static pid_t holder = 0;
  if (holder != ::getpid()) held.clear();  // a forked copy holds nothing of its own
  holder = ::getpid();
  if (std::find(held.begin(), held.end(), dir) != held.end()) return 1;
  // A file of its own, not the folder: locks on folders are not kept on
  // every file system. Its descriptor stays open, and the lock with it.
  if (LockFile(dir + "/lock", false) < 0) return errno == EWOULDBLOCK ? 0 : -1;
  held.push_back(dir);
  return 1;
}

int WaitForLock(const std::string& file) { return LockFile(file, true); }

std::string LockFault(const std::string& file, int error) {
  struct stat st;
  if (::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return "a link stands in its place";
  return std::strerror(error);
}

void Unlock(int lock) {
  if (lock >= 0) ::close(lock);
}

namespace {

// chmod, which a test may make as strict as a system may be.
bool SetPermissions(const std::string& path, unsigned mode) {
  if (modesBeyondRefused && (mode & ~07777u) != 0) {
    errno = EINVAL;
    return false;
  }
  return ::chmod(path.c_str(), mode) == 0;
}

// RemoveFolder: the root of a mount met is never entered nor removed
// (EBUSY), or a removal would empty a folder or a volume the player mounted
// there, and *mount names the first one met. `proved`: a move of the folder
// proved it none (Moved).
bool RemoveOutsideMounts(const std::string& dir, MountRoots& mounts, MetMount* mount, bool proved = false) {
  struct stat st;
  if (::lstat(dir.c_str(), &st) != 0) return errno == ENOENT;
  if (const int root = proved ? 0 : mounts.At(dir); root != 0) {
    if (root < 0) return errno == ENOENT;
    // An empty folder needs no proof: the kernel removes no mount point
    // (EBUSY), and nothing in it is entered.
    if (root == kMountUntold) {
      if (!Step()) return false;
      if (::rmdir(dir.c_str()) == 0) return true;
    }
    const bool told = root == 1 || errno == EBUSY;
    if (mount->path.empty()) *mount = {dir, told};
    errno = EBUSY;
    return false;
  }
  // Whatever else stands in the folder's place goes too, or no save could
  // start; a link goes, never what it leads to.
  if (!S_ISDIR(st.st_mode)) return Step() && ::unlink(dir.c_str()) == 0;
  // A folder left read-only (a slot the player locked, moved aside by an
  // older save) is ours to clear.
  if ((st.st_mode & S_IRWXU) != S_IRWXU && !(Step() && SetPermissions(dir, (st.st_mode & 07777) | S_IRWXU))) {
    return false;
  }
  // Folders inside go whole: an old slot set aside may hold one where a file
  // belonged, and a staging folder that cannot be cleared blocks the slot.
  std::vector<std::string> names;
  if (!ListEntries(dir, &names)) return false;
  int error = 0;
  for (const std::string& name : names) {
    if (!RemoveOutsideMounts(dir + "/" + name, mounts, mount) && error == 0) error = errno;
  }
  if (error != 0) {
    errno = error;
    return false;
  }
  return Step() && ::rmdir(dir.c_str()) == 0;
}

}  // namespace

namespace {

bool RemoveFolderProved(const std::string& dir, MetMount* mount, bool proved) {
  MountRoots mounts;
  MetMount met;
  const bool removed = RemoveOutsideMounts(dir, mounts, &met, proved);
  if (mount != nullptr) *mount = met;
  return removed;
}

}  // namespace

bool RemoveFolder(const std::string& dir, MetMount* mount) { return RemoveFolderProved(dir, mount, false); }

bool RemoveFolder(const Moved& moved, MetMount* mount) {
  return RemoveFolderProved(moved.at(), mount, moved.provesNoMount());
}

namespace {

bool FindMount(const std::string& path, MountRoots& mounts, MetMount* mount);

// The first root of a mount among the entries of the folder `dir` and
// below them, into *mount.
bool FindMountIn(const std::string& dir, MountRoots& mounts, MetMount* mount) {
  std::vector<std::string> names;
  if (!ListEntries(dir, &names)) return false;
  for (const std::string& name : names) {
    if (!FindMount(dir + "/" + name, mounts, mount)) return false;
    if (!mount->path.empty()) return true;
  }
  return true;
}

// The same, the entry at `path` itself first.
bool FindMount(const std::string& path, MountRoots& mounts, MetMount* mount) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (const int root = mounts.At(path); root != 0) {
    if (root < 0) return errno == ENOENT;
    *mount = {path, root == 1};
    return true;
  }
  return !S_ISDIR(st.st_mode) || FindMountIn(path, mounts, mount);
}

}  // namespace

bool MountBelow(const std::string& dir, MetMount* mount) {
  MountRoots mounts;
  *mount = {};
  struct stat st;
  if (::lstat(dir.c_str(), &st) != 0) return errno == ENOENT;
  return !S_ISDIR(st.st_mode) || FindMountIn(dir, mounts, mount);
}

const char* KindOf(unsigned mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a link";
  if (S_ISREG(mode)) return "a file";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

bool Writable(const std::string& dir) {
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return (st.st_mode & S_IWUSR) != 0 && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

}  // namespace io

}  // namespace savedata
