// Fails a test's writes past a file size, as a full disk fails them: the
// limit holds until the object goes, and SIGXFSZ is ignored meanwhile, so a
// write past it returns EFBIG (File too large) instead of ending the process.
// It cuts every file the process writes, the stderr that gtest captures into
// a file among them: it stands under the file a test must stop and far above
// any line the test captures (which may name a deep TMPDIR many times), and
// the test compares once the limit has gone, so that where its output goes
// to a file its failure is not cut either.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    held_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    if (!held_) std::signal(SIGXFSZ, signal_);
  }
  ~FileSizeLimit() {
    if (!held_) return;
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  // Whether the limit was set.
  bool Held() const { return held_; }

 private:
  rlimit old_{};
  void (*signal_)(int) = SIG_DFL;
  bool held_ = false;
};
