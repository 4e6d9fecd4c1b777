// The number of a process that has ended, for a leftover named after one (a
// save's staging folder, the names of a cut switch): a child made and
// reaped here. No number stands in when it cannot be made: 1 runs and -1
// names no process, so either would test another case than the one asked.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The child's number; where the fork or the wait fails, the test fails with
// the reason, and -1 comes back.
inline pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  if (child < 0) {
    const int error = errno;
    ADD_FAILURE() << "no process could be made to end (" << std::strerror(error) << ")";
    return -1;
  }
  if (waitpid(child, nullptr, 0) != child) {
    const int error = errno;
    ADD_FAILURE() << "process " << child << " could not be waited for (" << std::strerror(error) << ")";
    return -1;
  }
  return child;
}
