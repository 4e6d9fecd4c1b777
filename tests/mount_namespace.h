// Mounts of a test's own: a child process in a mount namespace of its own,
// entered through a user namespace of its own, so that a test whose user is
// not root mounts as well as root does. Nothing it mounts is seen outside
// the child, and all of it goes when the child ends. The tests that use it
// sit in suites named "...Alone" (tests/ctest_batches.cmake), each its own
// ctest entry, so that a system that lets a test mount nothing shows them
// skipped.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace mount_namespace {

// The exit code of a child that could enter no mount namespace of its own.
inline constexpr int kNoMounts = 77;

// Writes one of the kernel's files of this process whole, in one write.
inline bool WriteProcFile(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool whole = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && whole;
}

// Takes this process into mounts of its own: a user namespace where it is
// the user it was (uid and gid mapped to themselves), holding a mount
// namespace whose mounts reach no other; where no user namespace may be
// made, the mount namespace alone (root may still make it). False where
// neither can be had.
inline bool EnterOwnMounts() {
  const std::string uid = std::to_string(::getuid());
  const std::string gid = std::to_string(::getgid());
  const bool user = ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
  if (user) {
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", uid + " " + uid + " 1\n") ||
        !WriteProcFile("/proc/self/gid_map", gid + " " + gid + " 1\n")) {
      return false;
    }
  } else if (::unshare(CLONE_NEWNS) != 0) {
    return false;
  }
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

inline bool BindMount(const std::string& from, const std::string& at) {
  return ::mount(from.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
}

inline bool MountTmpfs(const std::string& at) { return ::mount("tmpfs", at.c_str(), "tmpfs", 0, nullptr) == 0; }

// An overlay at `at` of the folders `lower` below and `upper` above (`work`
// the overlay's own, beside `upper`), each file reporting the device of its
// own layer as a live system's does where the layers stand on two file
// systems. Inside a user namespace the overlay keeps its marks as the
// user's own attributes (userxattr), where the kernel has them.
inline bool MountOverlay(const std::string& lower, const std::string& upper, const std::string& work,
                         const std::string& at) {
  namespace fs = std::filesystem;
  const std::string layers = "lowerdir=" + fs::absolute(lower).string() + ",upperdir=" + fs::absolute(upper).string() +
                             ",workdir=" + fs::absolute(work).string() + ",xino=off";
  return ::mount("overlay", at.c_str(), "overlay", 0, (layers + ",userxattr").c_str()) == 0 ||
         ::mount("overlay", at.c_str(), "overlay", 0, layers.c_str()) == 0;
}

// The exit code of `run` in a child process with mounts of its own:
// kNoMounts where none can be had, -1 when the child did not exit.
inline int WithOwnMounts(const std::function<int()>& run) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (!EnterOwnMounts()) _exit(kNoMounts);
    const int result = run();
    std::fflush(nullptr);
    _exit(result);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// What a check in a child with mounts of its own says where none can be made.
inline const std::string kNoMountsHere = "no mounts of the test's own can be made here";

// Runs `check` in a child with mounts of its own: the words of the check that
// failed (a child's exit code says no more than a number), "" when none did,
// or kNoMountsHere. The words come back through failed.txt.
inline std::string FailedWithOwnMounts(const std::function<std::string()>& check) {
  std::remove("failed.txt");
  const int exit = WithOwnMounts([&] {
    std::string failed = "the check threw";  // an exception must not run the rest of the tests in the child
    try {
      failed = check();
    } catch (...) {
    }
    std::ofstream("failed.txt", std::ios::binary) << failed;
    return failed == kNoMountsHere ? kNoMounts : failed.empty() ? 0 : 1;
  });
  if (exit == kNoMounts) return kNoMountsHere;
  std::ifstream in("failed.txt", std::ios::binary);
  const std::string failed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (exit == 0) return "";
  if (exit < 0) return "the child did not exit";
  return failed.empty() ? "the child ended with exit code " + std::to_string(exit) : failed;
}

}  // namespace mount_namespace
