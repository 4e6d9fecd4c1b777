// Keeps a test from hanging on a FIFO that the code under test opens and
// waits on. After a grace no sound read needs, it opens the FIFO's writing
// end whenever a reader waits and closes it again, which ends that reader's
// wait with no bytes; Waits() counts the readers it had to free, so a test
// that expects no wait fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

class FifoWatch {
 public:
  explicit FifoWatch(std::string path) : path_(std::move(path)), thread_([this] { Run(); }) {}
  ~FifoWatch() {
    stop_ = true;
    thread_.join();
  }
  FifoWatch(const FifoWatch&) = delete;
  FifoWatch& operator=(const FifoWatch&) = delete;
  int Waits() const { return waits_; }

 private:
  void Run() {
    const auto grace = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (std::chrono::steady_clock::now() < grace) continue;
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        ::close(fd);
        ++waits_;
      }
    }
  }

  std::string path_;
  std::atomic<bool> stop_{false};
  std::atomic<int> waits_{0};
  std::thread thread_;
};
