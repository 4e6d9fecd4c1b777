// A process of another program than the test's own (sleep), running from
// when it is made until it goes: a number that went to another program since
// a copy of the game used it in a name.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

class OtherProgram {
 public:
  OtherProgram() {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    char any;
    while (read(ready[0], &any, 1) > 0) {
    }
    close(ready[0]);  // closed by the exec: the program runs
  }
  ~OtherProgram() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};
