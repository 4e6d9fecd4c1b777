/* Preloaded (LD_PRELOAD) into the game and its tools by the tests that run
 * them: the file-system faults those tests need, which the machine running
 * them has none of. SHIM_NO_LINKS=1 makes every hard link fail with EPERM, as
 * on FAT or exFAT; SHIM_FAIL_LISTING=/save/save1 makes every read of a folder
 * whose path ends so fail with EIO, as a failing disk's getdents would;
 * SHIM_FAIL_READ=in/a.bin makes every read of a file opened by a path that
 * ends so fail with EIO, as a failing disk's read would;
 * SHIM_FAIL_WRITE=out/a.bin makes every write to a file opened by a path
 * that ends so fail with ENOSPC, as a full disk's would;
 * SHIM_FAIL_RENAMES=3:/save/save2.new.42 makes the first 3 renames of a path
 * ending so (rename or renameat2) fail with EIO, a fault that passes, and SHIM_RENAME_LOG, when
 * set, gets a line for each. SHIM_FAIL_UNLINKS=1 makes every removal of a
 * file fail with EIO, SHIM_FAIL_SYNCS=1 every sync, as a failing disk's
 * would. SHIM_NO_STATX=ENOSYS (or EPERM) makes every statx fail so, as on a
 * kernel without it (or under a sandbox's filter); SHIM_NO_PROC=1 makes
 * every open of a file under /proc fail with ENOENT, as where /proc is not
 * mounted; SHIM_NO_HANDLES=1 makes name_to_handle_at fail with ENOSYS.
 * SHIM_READ_ONLY=/save makes every open that would make a file in a
 * folder whose path ends so fail with EROFS, as a file system mounted
 * read-only does, for root too. SHIM_STEP_AT=3 with SHIM_STEP_CALLS=mkdir,sync
 * and SHIM_STEP_PATH=/xdg/ makes the third of the calls named (mkdir, rename,
 * link, unlink, rmdir, sync) whose path holds SHIM_STEP_PATH (a sync's: the
 * path its descriptor was opened by) fail with SHIM_STEP_ERRNO (EIO or
 * ENOSPC), a fault that passes, or where that is KILL end the process with
 * SIGKILL, as a power cut would; SHIM_STEP_LOG, when set, gets a line when
 * it does. Unset, each call goes straight to the C library. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

static int Set(const char* name) {
  const char* v = getenv(name);
  return v != NULL && v[0] != '\0';
}

/* The descriptors opened by a path that SHIM_STEP_PATH names, by number. */
enum { kMostStepped = 4096 };
static char steppedFd[kMostStepped];

static int StepPath(const char* path) {
  const char* part = getenv("SHIM_STEP_PATH");
  return path != NULL && part != NULL && part[0] != '\0' && strstr(path, part) != NULL;
}

/* Whether this call, of the kind `call` on `path` (NULL: a descriptor's,
 * `fd`), is the step that SHIM_STEP_AT names: then errno is set for its
 * failure, or the process ends. */
static int StepFails(const char* call, const char* path, int fd) {
  static long counted;
  const char* at = getenv("SHIM_STEP_AT");
  const char* calls = getenv("SHIM_STEP_CALLS");
  if (at == NULL || at[0] == '\0' || calls == NULL) return 0;
  const size_t n = strlen(call);
  const char* found = strstr(calls, call);
  while (found != NULL && ((found != calls && found[-1] != ',') || (found[n] != '\0' && found[n] != ','))) {
    found = strstr(found + 1, call);
  }
  if (found == NULL) return 0;
  if (path != NULL ? !StepPath(path) : fd < 0 || fd >= kMostStepped || !steppedFd[fd]) return 0;
  if (__atomic_add_fetch(&counted, 1, __ATOMIC_SEQ_CST) != atol(at)) return 0;
  const char* log = getenv("SHIM_STEP_LOG");
  const int out = log != NULL && log[0] != '\0' ? open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644) : -1;
  if (out >= 0) {
    if (write(out, call, n) != (ssize_t)n || write(out, "\n", 1) != 1) perror(log);
    close(out);
  }
  const char* does = getenv("SHIM_STEP_ERRNO");
  if (does != NULL && strcmp(does, "KILL") == 0) kill(getpid(), SIGKILL);
  errno = does != NULL && strcmp(does, "ENOSPC") == 0 ? ENOSPC : EIO;
  return 1;
}

int mkdir(const char* path, mode_t mode) {
  static int (*real)(const char*, mode_t);
  if (StepFails("mkdir", path, -1)) return -1;
  if (real == NULL) real = (int (*)(const char*, mode_t))dlsym(RTLD_NEXT, "mkdir");
  return real(path, mode);
}

int rmdir(const char* path) {
  static int (*real)(const char*);
  if (StepFails("rmdir", path, -1)) return -1;
  if (real == NULL) real = (int (*)(const char*))dlsym(RTLD_NEXT, "rmdir");
  return real(path);
}

int link(const char* from, const char* to) {
  static int (*real)(const char*, const char*);
  if (StepFails("link", to, -1)) return -1;
  if (Set("SHIM_NO_LINKS")) {
    errno = EPERM;
    return -1;
  }
  if (real == NULL) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "link");
  return real(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  static int (*real)(int, const char*, int, const char*, int);
  if (StepFails("link", to, -1)) return -1;
  if (Set("SHIM_NO_LINKS")) {
    errno = EPERM;
    return -1;
  }
  if (real == NULL) real = (int (*)(int, const char*, int, const char*, int))dlsym(RTLD_NEXT, "linkat");
  return real(fromDir, from, toDir, to, flags);
}

/* A removal that fails on a failing disk still finds a missing name missing. */
static int RemovalFails(int dir, const char* path) {
  struct stat st;
  if (!Set("SHIM_FAIL_UNLINKS")) return 0;
  errno = fstatat(dir, path, &st, AT_SYMLINK_NOFOLLOW) == 0 ? EIO : ENOENT;
  return 1;
}

int unlink(const char* path) {
  static int (*real)(const char*);
  if (RemovalFails(AT_FDCWD, path) || StepFails("unlink", path, -1)) return -1;
  if (real == NULL) real = (int (*)(const char*))dlsym(RTLD_NEXT, "unlink");
  return real(path);
}

int unlinkat(int dir, const char* path, int flags) {
  static int (*real)(int, const char*, int);
  if ((flags & AT_REMOVEDIR) == 0 && RemovalFails(dir, path)) return -1;
  if (StepFails((flags & AT_REMOVEDIR) != 0 ? "rmdir" : "unlink", path, -1)) return -1;
  if (real == NULL) real = (int (*)(int, const char*, int))dlsym(RTLD_NEXT, "unlinkat");
  return real(dir, path, flags);
}

#define SHIM_SYNC(name)                                              \
  int name(int fd) {                                                 \
    static int (*real)(int);                                         \
    if (Set("SHIM_FAIL_SYNCS")) {                                    \
      errno = EIO;                                                   \
      return -1;                                                     \
    }                                                                \
    if (StepFails("sync", NULL, fd)) return -1;                      \
    if (real == NULL) real = (int (*)(int))dlsym(RTLD_NEXT, #name); \
    return real(fd);                                                 \
  }
SHIM_SYNC(fsync)
SHIM_SYNC(fdatasync)
SHIM_SYNC(syncfs)

static int EndsWith(const char* path, const char* tail) {
  const size_t n = strlen(path), t = strlen(tail);
  return n >= t && strcmp(path + n - t, tail) == 0;
}

/* Whether the path ends as the variable says. */
static int EndsAs(const char* path, const char* variable) {
  const char* tail = getenv(variable);
  return path != NULL && tail != NULL && tail[0] != '\0' && EndsWith(path, tail);
}

/* Whether a rename from the path fails, as SHIM_FAIL_RENAMES asks: then
 * errno is EIO, and the log has its line. */
static int RenameFails(const char* from) {
  static int failed;
  const char* asked = getenv("SHIM_FAIL_RENAMES");
  if (asked == NULL || asked[0] == '\0') return 0;
  char* tail;
  const long most = strtol(asked, &tail, 10);
  if (*tail != ':' || !EndsWith(from, tail + 1) || __atomic_fetch_add(&failed, 1, __ATOMIC_SEQ_CST) >= most) return 0;
  const char* log = getenv("SHIM_RENAME_LOG");
  const int fd = log != NULL && log[0] != '\0' ? open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644) : -1;
  if (fd >= 0) {
    if (write(fd, "failed\n", 7) != 7) perror(log);
    close(fd);
  }
  errno = EIO;
  return 1;
}

int rename(const char* from, const char* to) {
  static int (*real)(const char*, const char*);
  if (RenameFails(from) || StepFails("rename", from, -1)) return -1;
  if (real == NULL) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  return real(from, to);
}

/* The rename that never replaces, or exchanges, is a rename all the same. */
int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  static int (*real)(int, const char*, int, const char*, unsigned int);
  if (RenameFails(from) || StepFails("rename", from, -1)) return -1;
  if (real == NULL) real = (int (*)(int, const char*, int, const char*, unsigned int))dlsym(RTLD_NEXT, "renameat2");
  return real(fromDir, from, toDir, to, flags);
}

/* The open folders whose reads fail. */
enum { kMostFailing = 64 };
static DIR* failing[kMostFailing];
static pthread_mutex_t failingLock = PTHREAD_MUTEX_INITIALIZER;

static int Failing(DIR* d) {
  int found = 0;
  pthread_mutex_lock(&failingLock);
  for (int i = 0; i < kMostFailing; ++i) found |= failing[i] == d;
  pthread_mutex_unlock(&failingLock);
  return found;
}

static void Mark(DIR* d, DIR* as) {
  pthread_mutex_lock(&failingLock);
  for (int i = 0; i < kMostFailing; ++i) {
    if (failing[i] == d) {
      failing[i] = as;
      break;
    }
  }
  pthread_mutex_unlock(&failingLock);
}

DIR* opendir(const char* name) {
  static DIR* (*real)(const char*);
  if (real == NULL) real = (DIR * (*)(const char*)) dlsym(RTLD_NEXT, "opendir");
  DIR* d = real(name);
  if (d != NULL && EndsAs(name, "SHIM_FAIL_LISTING")) Mark(NULL, d);
  return d;
}

struct dirent* readdir(DIR* d) {
  static struct dirent* (*real)(DIR*);
  if (Failing(d)) {
    errno = EIO;
    return NULL;
  }
  if (real == NULL) real = (struct dirent * (*)(DIR*)) dlsym(RTLD_NEXT, "readdir");
  return real(d);
}

struct dirent64* readdir64(DIR* d) {
  static struct dirent64* (*real)(DIR*);
  if (Failing(d)) {
    errno = EIO;
    return NULL;
  }
  if (real == NULL) real = (struct dirent64 * (*)(DIR*)) dlsym(RTLD_NEXT, "readdir64");
  return real(d);
}

int closedir(DIR* d) {
  static int (*real)(DIR*);
  Mark(d, NULL);
  if (real == NULL) real = (int (*)(DIR*))dlsym(RTLD_NEXT, "closedir");
  return real(d);
}

int statx(int dir, const char* path, int flags, unsigned int mask, struct statx* out) {
  static int (*real)(int, const char*, int, unsigned int, struct statx*);
  const char* refused = getenv("SHIM_NO_STATX");
  if (refused != NULL && refused[0] != '\0') {
    errno = strcmp(refused, "EPERM") == 0 ? EPERM : ENOSYS;
    return -1;
  }
  if (real == NULL) real = (int (*)(int, const char*, int, unsigned int, struct statx*))dlsym(RTLD_NEXT, "statx");
  return real(dir, path, flags, mask, out);
}

int name_to_handle_at(int dir, const char* path, struct file_handle* handle, int* mount, int flags) {
  static int (*real)(int, const char*, struct file_handle*, int*, int);
  if (Set("SHIM_NO_HANDLES")) {
    errno = ENOSYS;
    return -1;
  }
  if (real == NULL) {
    real = (int (*)(int, const char*, struct file_handle*, int*, int))dlsym(RTLD_NEXT, "name_to_handle_at");
  }
  return real(dir, path, handle, mount, flags);
}

/* An open under /proc where it is hidden: ENOENT. */
static int Hidden(const char* path) {
  if (!Set("SHIM_NO_PROC") || path == NULL || strncmp(path, "/proc/", 6) != 0) return 0;
  errno = ENOENT;
  return 1;
}

/* The descriptors whose reads, and whose writes, fail, by number. */
enum { kMostDescriptors = 4096 };
static char failingRead[kMostDescriptors];
static char failingWrite[kMostDescriptors];

static int Opened(int fd, const char* path) {
  if (fd >= 0 && fd < kMostDescriptors) {
    __atomic_store_n(&failingRead[fd], (char)EndsAs(path, "SHIM_FAIL_READ"), __ATOMIC_RELAXED);
    __atomic_store_n(&failingWrite[fd], (char)EndsAs(path, "SHIM_FAIL_WRITE"), __ATOMIC_RELAXED);
  }
  if (fd >= 0 && fd < kMostStepped) __atomic_store_n(&steppedFd[fd], (char)StepPath(path), __ATOMIC_RELAXED);
  return fd;
}

static int ReadFails(int fd) {
  if (fd < 0 || fd >= kMostDescriptors || !__atomic_load_n(&failingRead[fd], __ATOMIC_RELAXED)) return 0;
  errno = EIO;
  return 1;
}

/* Whether an open with these flags would make `path` in the folder that
 * SHIM_READ_ONLY names. */
static int MakesInReadOnly(const char* path, int flags) {
  const char* tail = getenv("SHIM_READ_ONLY");
  if ((flags & O_CREAT) == 0 || path == NULL || tail == NULL || tail[0] == '\0') return 0;
  const char* slash = strrchr(path, '/');
  const size_t n = slash == NULL ? 0 : (size_t)(slash - path), t = strlen(tail);
  if (n < t || strncmp(path + n - t, tail, t) != 0) return 0;
  errno = EROFS;
  return 1;
}

/* The mode is there only when the flags make a file. */
static mode_t ModeOf(int flags, va_list args) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, mode_t) : 0;
}

#define SHIM_OPEN(name)                                                                   \
  int name(const char* path, int flags, ...) {                                            \
    static int (*real)(const char*, int, ...);                                            \
    va_list args;                                                                         \
    va_start(args, flags);                                                                \
    const mode_t mode = ModeOf(flags, args);                                              \
    va_end(args);                                                                         \
    if (Hidden(path)) return -1;                                                          \
    if (MakesInReadOnly(path, flags)) return -1;                                          \
    if (real == NULL) real = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, #name);     \
    return Opened(real(path, flags, mode), path);                                         \
  }
#define SHIM_OPENAT(name)                                                                 \
  int name(int dir, const char* path, int flags, ...) {                                   \
    static int (*real)(int, const char*, int, ...);                                       \
    va_list args;                                                                         \
    va_start(args, flags);                                                                \
    const mode_t mode = ModeOf(flags, args);                                              \
    va_end(args);                                                                         \
    if (Hidden(path)) return -1;                                                          \
    if (MakesInReadOnly(path, flags)) return -1;                                          \
    if (real == NULL) real = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, #name); \
    return Opened(real(dir, path, flags, mode), path);                                    \
  }
SHIM_OPEN(open)
SHIM_OPEN(open64)
SHIM_OPENAT(openat)
SHIM_OPENAT(openat64)

ssize_t read(int fd, void* buffer, size_t count) {
  static ssize_t (*real)(int, void*, size_t);
  if (ReadFails(fd)) return -1;
  if (real == NULL) real = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
  return real(fd, buffer, count);
}

ssize_t __read_chk(int fd, void* buffer, size_t count, size_t size) {
  static ssize_t (*real)(int, void*, size_t, size_t);
  if (ReadFails(fd)) return -1;
  if (real == NULL) real = (ssize_t(*)(int, void*, size_t, size_t))dlsym(RTLD_NEXT, "__read_chk");
  return real(fd, buffer, count, size);
}

ssize_t write(int fd, const void* buffer, size_t count) {
  static ssize_t (*real)(int, const void*, size_t);
  if (fd >= 0 && fd < kMostDescriptors && __atomic_load_n(&failingWrite[fd], __ATOMIC_RELAXED)) {
    errno = ENOSPC;
    return -1;
  }
  if (real == NULL) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  return real(fd, buffer, count);
}

static void Closed(int fd) {
  if (fd >= 0 && fd < kMostDescriptors) {
    __atomic_store_n(&failingRead[fd], 0, __ATOMIC_RELAXED);
    __atomic_store_n(&failingWrite[fd], 0, __ATOMIC_RELAXED);
  }
  if (fd >= 0 && fd < kMostStepped) __atomic_store_n(&steppedFd[fd], 0, __ATOMIC_RELAXED);
}

int close(int fd) {
  static int (*real)(int);
  Closed(fd);
  if (real == NULL) real = (int (*)(int))dlsym(RTLD_NEXT, "close");
  return real(fd);
}

/* The C library's streams open and close inside it, past the calls above. */
#define SHIM_FOPEN(name)                                                                    \
  FILE* name(const char* path, const char* how) {                                           \
    static FILE* (*real)(const char*, const char*);                                         \
    if (Hidden(path)) return NULL;                                                          \
    if (real == NULL) real = (FILE * (*)(const char*, const char*)) dlsym(RTLD_NEXT, #name); \
    FILE* f = real(path, how);                                                              \
    if (f != NULL) Opened(fileno(f), path);                                                 \
    return f;                                                                               \
  }
SHIM_FOPEN(fopen)
SHIM_FOPEN(fopen64)

int fclose(FILE* f) {
  static int (*real)(FILE*);
  Closed(fileno(f));
  if (real == NULL) real = (int (*)(FILE*))dlsym(RTLD_NEXT, "fclose");
  return real(f);
}
