// A usage asked for that does not reach stdout is said with the reason the
// write met, or with none where no call tells it: never with an errno that
// something else set meanwhile. Run in a child, whose stdout is the place
// that refuses it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "kit/command_line.h"
#include "kit/report.h"

namespace asked_usage_test {

struct Sent {
  int code = -1;
  std::string said;  // on stderr
};

// The usage of `bytes` bytes asked for, with stdout at `to` ("" closes
// it), and errno set to EACCES after it was written, as a call between
// the write and the check would leave it.
Sent SendTo(const char* to, std::size_t bytes) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[0]);
    if (*to == '\0') {
      ::close(STDOUT_FILENO);
    } else if (const int fd = ::open(to, O_WRONLY | O_CLOEXEC); fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) {
      ::_exit(100);
    }
    ReportAs("usage");
    const std::string usage(bytes, 'u');
    ::_exit(command_line::SendAskedUsage([&] {
      std::fputs(usage.c_str(), stdout);
      errno = EACCES;
    }));
  }
  ::close(pipeEnds[1]);
  Sent sent;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) sent.said.append(buffer, got);
  ::close(pipeEnds[0]);
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) sent.code = WEXITSTATUS(status);
  return sent;
}

TEST(AskedUsage, ALostUsageIsSaidWithTheReasonItsWriteMetOrWithNone) {
  const struct {
    const char* to;
    std::size_t bytes;
    int code;
    const char* said;
  } cases[] = {
      {"/dev/null", 20000, 0, ""},
      {"/dev/full", 300, 1, "usage: the usage cannot be written to stdout (No space left on device)\n"},
      {"", 300, 1, "usage: the usage cannot be written to stdout (Bad file descriptor)\n"},
      // Past a stream's usual buffer, it is still written whole at the flush.
      {"/dev/full", 20000, 1, "usage: the usage cannot be written to stdout (No space left on device)\n"},
      // Past the room held for it, a write on the way fails and the flush
      // finds nothing left: no call says why.
      {"/dev/full", 100000, 1, "usage: the usage cannot be written to stdout\n"},
      {"", 100000, 1, "usage: the usage cannot be written to stdout\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(*c.to ? c.to : "closed") + ", " + std::to_string(c.bytes) + " bytes");
    const Sent sent = SendTo(c.to, c.bytes);
    EXPECT_EQ(sent.code, c.code);
    EXPECT_EQ(sent.said, c.said);
  }
}

}  // namespace asked_usage_test
