/*
 * Runs one file's open, seeks and reads on a thread of its own, so that a caller can start a read
 * and go on. Caller and worker share a single command slot guarded by the mutex: request_ hands a
 * command over, done_ hands the slot back, and one condition variable signals both. With a
 * read-ahead buffer, the worker also uses idle time to fetch the bytes that follow the last read
 * or seek.
 */
#include "archive/file_worker.h"

#include "playerfile/player_file.h"

#include <unistd.h>

#include <chrono>
#include <cstring>

FileWorker::FileWorker(const std::string& path, bool readAhead) {
  if (readAhead) buffer_.resize(kReadAheadBytes);
  path_ = path;
  std::unique_lock<std::mutex> lock(mutex_);
  // Set before the thread exists, so no notify is needed: the worker finds request_ already true
  // at its first wait.
  command_ = kOpen;
  done_ = false;
  request_ = true;
  thread_ = std::thread(&FileWorker::Run, this);
  WaitDone(lock);
}

FileWorker::~FileWorker() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // After a failed open the worker has already returned and would answer no exit command; only
    // the join is left.
    if (!ended_) {
      WaitDone(lock);
      command_ = kExit;
      done_ = false;
      request_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return ended_; });
    }
  }
  thread_.join();
}

void FileWorker::WaitDone(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [this] { return done_; });
}

void FileWorker::Issue(Command command) {
  command_ = command;
  done_ = false;
  request_ = true;
  changed_.notify_all();
}

void FileWorker::Read(void* destination, std::uint64_t offset, std::size_t size, bool wait,
                      ReadOutcome* outcome) {
  std::unique_lock<std::mutex> lock(mutex_);
  // An earlier command may still be using these fields, so they are not overwritten until it is
  // done.
  WaitDone(lock);
  readDestination_ = static_cast<std::uint8_t*>(destination);
  readOffset_ = offset;
  readSize_ = size;
  readOutcome_ = outcome;
  Issue(kRead);
  // Without the wait, the destination and the outcome must stay valid until the worker is done,
  // because it writes to them later.
  if (wait) WaitDone(lock);
}

void FileWorker::Seek(std::uint64_t offset) {
  std::unique_lock<std::mutex> lock(mutex_);
  WaitDone(lock);
  seekOffset_ = offset;
  Issue(kSeek);
}

bool FileWorker::Idle() {
  std::lock_guard<std::mutex> lock(mutex_);
  return done_;
}

long FileWorker::ReadAheads() {
  std::lock_guard<std::mutex> lock(mutex_);
  return readAheads_;
}

void FileWorker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    if (buffer_.empty()) {
      changed_.wait(lock, [this] { return request_; });
    } else {
      while (!request_) {
        const bool woken = changed_.wait_for(lock, std::chrono::milliseconds(kReadAheadWaitMs),
                                             [this] { return request_; });
        if (!woken) {
          // Runs with the lock held, so a caller that arrives meanwhile blocks until this read
          // returns.
          ReadAhead();
          ++readAheads_;
        }
      }
    }
    request_ = false;
    const Command command = command_;
    // The command fields stay the caller's to read until done_ is set again;
    // the worker works on them with the lock released only for file I/O.
    lock.unlock();
    Carry(command);
    lock.lock();
    if (command == kExit || (command == kOpen && openFailed_)) {
      done_ = true;
      ended_ = true;
      changed_.notify_all();
      return;
    }
    done_ = true;
    changed_.notify_all();
  }
}

void FileWorker::ReadAhead() {
  // New bytes go behind those already held, which keeps the buffer one unbroken run starting at
  // bufferOffset_.
  if (fd_ < 0 || bufferCount_ == buffer_.size()) return;
  // A read ahead that fails keeps what it got; the read it prepares for
  // reads the rest itself, and says why when that fails too.
  bufferCount_ += ReadOpenFileAt(fd_, path_.c_str(), bufferOffset_ + bufferCount_, buffer_.data() + bufferCount_,
                                 buffer_.size() - bufferCount_)
                      .got;
}

void FileWorker::Carry(Command command) {
  switch (command) {
    case kOpen: {
      // The same open as the caller's: what stands there now may have been
      // swapped since, and a FIFO is waited on no more here than there.
      PlainFileState state;
      fd_ = OpenRegularFile(path_.c_str(), &state, nullptr, &openError_);
      openFailed_ = fd_ < 0;
      break;
    }
    case kClose:
    case kExit:
      if (fd_ >= 0) ::close(fd_);
      fd_ = -1;
      break;
    case kRead: {
      std::uint8_t* destination = readDestination_;
      std::uint64_t offset = readOffset_;
      std::size_t size = readSize_;
      ReadOutcome end;
      // Only a read starting exactly at bufferOffset_ uses the buffer. With 100 bytes held at 0, a
      // read of 150 copies 100, takes 50 from the file at 100, and leaves the buffer empty at 150.
      if (bufferCount_ > 0 && bufferOffset_ == offset) {
        const std::size_t n = size < bufferCount_ ? size : bufferCount_;
        std::memcpy(destination, buffer_.data(), n);
        std::memmove(buffer_.data(), buffer_.data() + n, bufferCount_ - n);
        destination += n;
        offset += n;
        size -= n;
        end.got += n;
        bufferOffset_ += n;
        bufferCount_ -= n;
      }
      if (size != 0 && fd_ >= 0) {
        const ReadOutcome rest = ReadOpenFileAt(fd_, path_.c_str(), offset, destination, size);
        end.got += rest.got;
        end.error = rest.error;
        if (!buffer_.empty()) {
          bufferOffset_ = offset + size;
          bufferCount_ = 0;
        }
      }
      if (readOutcome_) *readOutcome_ = end;
      break;
    }
    case kSeek:
      // Reads carry their own offset, so a seek only redirects the read-ahead and drops what it
      // held.
      if (!buffer_.empty()) {
        bufferOffset_ = seekOffset_;
        bufferCount_ = 0;
      }
      break;
  }
}
