/* Preloaded (LD_PRELOAD) into the game itself by the tests that run it: the
 * file-system faults those tests need, which the machine running them has
 * none of. SHIM_NO_LINKS=1 makes every hard link fail with EPERM, as on FAT
 * or exFAT; SHIM_FAIL_LISTING=/save/save1 makes every read of a folder whose
 * path ends so fail with EIO, as a failing disk's getdents would;
 * SHIM_FAIL_RENAMES=3:/save/save2.new.42 makes the first 3 renames of a path
 * ending so fail with EIO, a fault that passes, and SHIM_RENAME_LOG, when
 * set, gets a line for each. Unset, each call goes straight to the C
 * library. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int Set(const char* name) {
  const char* v = getenv(name);
  return v != NULL && v[0] != '\0';
}

int link(const char* from, const char* to) {
  static int (*real)(const char*, const char*);
  if (Set("SHIM_NO_LINKS")) {
    errno = EPERM;
    return -1;
  }
  if (real == NULL) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "link");
  return real(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  static int (*real)(int, const char*, int, const char*, int);
  if (Set("SHIM_NO_LINKS")) {
    errno = EPERM;
    return -1;
  }
  if (real == NULL) real = (int (*)(int, const char*, int, const char*, int))dlsym(RTLD_NEXT, "linkat");
  return real(fromDir, from, toDir, to, flags);
}

static int EndsWith(const char* path, const char* tail) {
  const size_t n = strlen(path), t = strlen(tail);
  return n >= t && strcmp(path + n - t, tail) == 0;
}

int rename(const char* from, const char* to) {
  static int (*real)(const char*, const char*);
  static int failed;
  const char* spec = getenv("SHIM_FAIL_RENAMES");
  if (spec != NULL && spec[0] != '\0') {
    char* tail;
    const long most = strtol(spec, &tail, 10);
    if (*tail == ':' && EndsWith(from, tail + 1) && __atomic_fetch_add(&failed, 1, __ATOMIC_SEQ_CST) < most) {
      const char* log = getenv("SHIM_RENAME_LOG");
      const int fd = log != NULL && log[0] != '\0' ? open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644) : -1;
      if (fd >= 0) {
        if (write(fd, "failed\n", 7) != 7) perror(log);
        close(fd);
      }
      errno = EIO;
      return -1;
    }
  }
  if (real == NULL) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  return real(from, to);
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
  const char* tail = getenv("SHIM_FAIL_LISTING");
  if (d != NULL && tail != NULL && tail[0] != '\0' && EndsWith(name, tail)) Mark(NULL, d);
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
