// The worker thread of a threaded loose file: it opens the file for itself and
// carries out one command at a time (open, close, read, seek, exit) on the
// caller's request. A read may be left in flight; Idle() tells when it is
// done. With read-ahead it fills a 131,072-byte buffer while no command waits.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "playerfile/player_file.h"

class FileWorker {
 public:
  static constexpr std::size_t kReadAheadBytes = 131072;
  static constexpr int kReadAheadWaitMs = 100;

  // Starts the thread and has it open the file; Opened() tells whether it
  // could, OpenError() the errno of an open that failed (0 where what stands
  // there is no regular file).
  FileWorker(const std::string& path, bool readAhead);
  // Has the thread close the file and end, and waits for it.
  ~FileWorker();
  FileWorker(const FileWorker&) = delete;
  FileWorker& operator=(const FileWorker&) = delete;

  bool Opened() const { return !openFailed_; }
  int OpenError() const { return openError_; }
  // Reads size bytes at offset into destination, and how the read ended
  // into *outcome (when given); waits for the end unless asked not to (the
  // destination and *outcome must then stay untouched until Idle()).
  void Read(void* destination, std::uint64_t offset, std::size_t size, bool wait,
            ReadOutcome* outcome = nullptr);
  // Moves the worker's file position (only read-ahead depends on it).
  void Seek(std::uint64_t offset);
  // Whether the last command has finished.
  bool Idle();
  // How many times the worker has read ahead while no command waited; once
  // it has, after a command, the buffer holds what the file gives. For tests.
  long ReadAheads();

 private:
  enum Command { kOpen = 0, kClose = 1, kRead = 2, kSeek = 3, kExit = 4 };

  void Issue(Command command);
  void WaitDone(std::unique_lock<std::mutex>& lock);
  void Run();
  void Carry(Command command);
  void ReadAhead();

  std::mutex mutex_;
  std::condition_variable changed_;
  bool request_ = false;  // a command is ready for the worker
  bool done_ = true;      // the last command is finished
  bool ended_ = false;

  // Written by the caller while done_ is set, read by the worker after request_.
  Command command_ = kOpen;
  std::string path_;
  std::uint8_t* readDestination_ = nullptr;
  std::uint64_t readOffset_ = 0;
  std::size_t readSize_ = 0;
  ReadOutcome* readOutcome_ = nullptr;  // the caller's
  std::uint64_t seekOffset_ = 0;
  // Written by the worker before it sets done_.
  bool openFailed_ = false;
  int openError_ = 0;

  // The worker's own.
  int fd_ = -1;
  std::vector<std::uint8_t> buffer_;  // read-ahead; empty without it
  std::uint64_t bufferOffset_ = 0;
  std::size_t bufferCount_ = 0;
  long readAheads_ = 0;  // under mutex_

  std::thread thread_;
};
