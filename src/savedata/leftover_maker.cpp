#include "savedata/leftover_maker.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace savedata {

namespace {

// Seconds, with their fraction.
double Seconds(const timespec& t) { return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9; }

// Whether process `pid` started after what stands at `path` last changed:
// then it is another program that got the number since, not the maker.
// False where that cannot be told.
bool StartedAfter(long pid, const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return false;
  // The kernel's own file, which reports no size: read as it comes.
  char b[1024];
  const int fd = ::open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t got = ::read(fd, b, sizeof b - 1);
  ::close(fd);
  if (got <= 0) return false;
  // The start is field 22; the name in field 2 may hold spaces, but not ')'
  // after its closing one.
  const std::string line(b, static_cast<std::size_t>(got));
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return false;
  std::size_t at = close + 2;
  for (int field = 3; field < 22 && at < line.size(); ++field) {
    at = line.find(' ', at);
    if (at == std::string::npos) return false;
    ++at;
  }
  const double ticks = std::strtod(line.c_str() + std::min(at, line.size()), nullptr);
  const long perSecond = ::sysconf(_SC_CLK_TCK);
  timespec boot, now;
  if (ticks <= 0 || perSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &boot) != 0 ||
      ::clock_gettime(CLOCK_REALTIME, &now) != 0) {
    return false;
  }
  // Ages, not clock times: the start counts from the boot. The margin covers
  // the start's coarse ticks.
  constexpr double kMargin = 0.05;
  const double processAge = Seconds(boot) - ticks / static_cast<double>(perSecond);
  const double folderAge = Seconds(now) - Seconds(st.st_ctim);
  return processAge + kMargin < folderAge;
}

// Whether process `pid` runs a program other than this one (the number went
// to it since): false where that cannot be told.
bool RunsAnotherProgram(long pid) {
  struct stat theirs, ours;
  return ::stat(("/proc/" + std::to_string(pid) + "/exe").c_str(), &theirs) == 0 &&
         ::stat("/proc/self/exe", &ours) == 0 && (theirs.st_dev != ours.st_dev || theirs.st_ino != ours.st_ino);
}

}  // namespace

bool MakerRunning(long pid, const std::string& path) {
  if (pid <= 0 || pid == ::getpid()) return false;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
  return !StartedAfter(pid, path) && !RunsAnotherProgram(pid);
}

long WrittenNumber(const std::string& text, long most) {
  constexpr std::size_t kMostDigits = 9;
  if (text.empty() || text.size() > kMostDigits || text[0] == '0' ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return 0;
  }
  const long n = std::strtol(text.c_str(), nullptr, 10);
  return n <= most ? n : 0;
}

}  // namespace savedata
