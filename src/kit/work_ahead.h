// Work done ahead on worker threads, for results the main thread will want
// later (a picture decoded while its scene's first frames are being set up).
// Whoever wants a result first gets it: a piece of work no worker has started
// is done on the calling thread, one a worker is doing is waited for, so the
// result is the same whichever thread does it and nothing is ever skipped.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/kit_test.h"

namespace kit::detail {

class AheadTask;

// Queues `work` for the workers (started on first use: one fewer than the
// cores the process may run on, at most three; none on one core, and none in
// a process forked after they started, where Finish does every piece itself).
// On one core, work that says what it costs waits for the spare time of the
// frames instead: see UseSpareTime.
struct AheadCost {
  std::size_t pixels = 0;            // a picture's decoding: at the speed pictures decode at
  std::chrono::nanoseconds guess{};  // anything else: a fixed guess
};
std::shared_ptr<AheadTask> WorkAhead(std::function<void()> work, AheadCost cost = {});

// Runs work kept for spare time while a piece is expected to end before
// `deadline` (a picture by its pixels, at the speed the last picture decoded
// at, or a slow guess before the first; anything else by its own guess), the
// oldest of those first; returns how many ran. A
// frame's pacing calls it before it waits for the next tick, so that on one
// core a scene's pictures decode in the frames of the cover or fade before
// it. Whatever has not run by the time it is wanted runs then, as on demand.
int UseSpareTime(std::chrono::steady_clock::time_point deadline);

// For tests: costed work waits for spare time even where there are workers
// (the work already queued stays queued).
void KeepForSpareTime(bool on);

// Whether costed work waits for the frames' spare time (one core, or
// KeepForSpareTime): then it runs on the main thread alone, and work that
// only the main thread may do can be queued too.
bool SpareTimeOnly();

// Returns once the task's work has run, running it here if no worker has
// started it; what it wrote is then visible to the caller. A cancelled task
// is not run.
void FinishAhead(AheadTask& task);

// The work will not be wanted: if no worker has started it, none will.
void CancelAhead(AheadTask& task);

// Whether the task's work has run (without waiting for it).
bool AheadDone(AheadTask& task);

// The worker threads running (0 when everything is done on demand).
int AheadWorkers();

// Files prepared for a coming scene. Where SpareTimeOnly, even their reading
// waits for a frame's spare time, at most `most` of them (the oldest dropped
// first); a load of the file before its turn reads it itself and drops it
// here. Elsewhere they are prepared at once.
class ReadsAhead {
 public:
  using Prepare = void (*)(const char* path);
  ReadsAhead(Prepare prepare, std::size_t most, std::chrono::nanoseconds guess)
      : prepare_(prepare), most_(most), guess_(guess) {}
  void Add(const char* path);
  void Drop(const char* path);
  void Clear();

 private:
  struct Entry {
    std::string path;
    std::shared_ptr<AheadTask> task;
  };
  Prepare prepare_;
  std::size_t most_;
  std::chrono::nanoseconds guess_;
  std::vector<Entry> waiting_;
};

// Marks the main thread's loading work while it lives (reading an asset file,
// decoding what no worker had ready, waiting for a worker that has it in
// hand), which kit::test::LoadWorkMs adds up. Spans may nest: the outermost
// counts. What it is and its file are for kit::test::LogLoads.
class LoadSpan {
 public:
  explicit LoadSpan(kit::test::LoadKind kind, const char* path = nullptr);
  LoadSpan(kit::test::LoadKind kind, const std::string& path) : LoadSpan(kind, path.c_str()) {}
  ~LoadSpan();
  LoadSpan(const LoadSpan&) = delete;
  LoadSpan& operator=(const LoadSpan&) = delete;

 private:
  long long startNs_ = -1;  // -1 inside another span
  long long loggedNs_ = -1;  // -1 while not logging
  kit::test::LoadKind kind_;
  std::string path_;  // kept while logging only
  long long frame_ = 0;
  int depth_ = 0;
};

}  // namespace kit::detail
