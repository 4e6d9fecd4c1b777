#include "kit/work_ahead.h"

#include "kit/kit_test.h"
#include "kit/switches.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace kit::detail {

class AheadTask {
 public:
  enum State { Queued, Running, Done, Cancelled };
  explicit AheadTask(std::function<void()> w) : work(std::move(w)) {}
  std::function<void()> work;  // kept until it has run, so that a forked child can run it again
  std::atomic<int> state{Queued};
};

namespace {

constexpr int kMostWorkers = 3;

class AheadPool {
 public:
  AheadPool(int workers, bool spare) : owner_(getpid()), spare_(spare) {
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
  }
  int Workers() const { return static_cast<int>(threads_.size()); }
  // Whether sized work waits for the frames' spare time (one core).
  bool Spare() const { return spare_; }
  // False in a child forked after the pool started: the threads, and whatever
  // held the pool's lock at the fork, live in the parent only.
  bool Mine() const { return getpid() == owner_; }

  void Push(std::shared_ptr<AheadTask> task) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(task));
    }
    wake_.notify_one();
  }

  void Finish(AheadTask& task) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (task.state.load(std::memory_order_relaxed) == AheadTask::Queued) {
      task.state.store(AheadTask::Running, std::memory_order_relaxed);
      lock.unlock();
      Run(task);
      return;
    }
    done_.wait(lock, [&] {
      const int s = task.state.load(std::memory_order_relaxed);
      return s == AheadTask::Done || s == AheadTask::Cancelled;
    });
  }

  void Cancel(AheadTask& task) {
    std::function<void()> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    if (task.state.load(std::memory_order_relaxed) != AheadTask::Queued) return;
    task.state.store(AheadTask::Cancelled, std::memory_order_relaxed);
    dropped = std::move(task.work);
  }

 private:
  // The task has been claimed (Running) by this thread.
  void Run(AheadTask& task) {
    task.work();
    std::function<void()> dropped;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      dropped = std::move(task.work);
      task.state.store(AheadTask::Done, std::memory_order_release);
    }
    done_.notify_all();
  }

  void Work() {
    for (;;) {
      std::shared_ptr<AheadTask> task;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return !queue_.empty(); });
        task = std::move(queue_.front());
        queue_.pop_front();
        if (task->state.load(std::memory_order_relaxed) != AheadTask::Queued) continue;
        task->state.store(AheadTask::Running, std::memory_order_relaxed);
      }
      Run(*task);
    }
  }

  pid_t owner_;
  bool spare_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<std::shared_ptr<AheadTask>> queue_;
  std::vector<std::thread> threads_;
};

// VORRENDAL_DECODE_THREADS sets the workers (0: everything on demand, with no
// spare-time work either).
// Made on first use and never destroyed: its threads wait for work until the
// process ends, and a forked child, which has none of them, must not join
// them on its way out.
AheadPool* Pool() {
  static AheadPool* pool = [] {
    if (const int n = kit::switches::Current().decodeThreads; n >= 0) {
      return new AheadPool(std::min(n, kit::switches::kMostDecodeThreads), false);
    }
    cpu_set_t cores;
    const int n = sched_getaffinity(0, sizeof cores, &cores) == 0
                      ? CPU_COUNT(&cores)
                      : static_cast<int>(std::thread::hardware_concurrency());
    const int workers = std::clamp(n - 1, 0, kMostWorkers);
    return new AheadPool(workers, workers == 0);
  }();
  return pool;
}

// Work waiting for spare time, on the main thread only. A piece nobody wants
// any more (its picture released) drops out by itself.
struct SparePiece {
  std::weak_ptr<AheadTask> task;
  AheadCost cost;
};
std::deque<SparePiece> g_spare;
constexpr std::size_t kMostSpare = 256;
bool g_spareAlways = false;
// What a pixel's decoding is expected to cost: a slow guess until a picture
// has run, then the best speed seen with a margin. The best, as a run slowed
// by a busy host would keep every large picture out for good, and nothing
// would run to say otherwise; and only pictures of some size teach it, as a
// small one's cost is mostly what any decode costs.
constexpr double kFirstGuessNsPerPixel = 40.0;
constexpr double kSpareMargin = 1.5;
constexpr std::size_t kLeastTeachingPixels = 128 * 128;
// A piece too quick for the clock to see is not taken for free.
constexpr double kLeastNsPerPixel = 1.0;
double g_bestNsPerPixel = 0.0;  // 0: no picture has taught it yet

double NsBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double, std::nano>(b - a).count();
}

double ExpectedNs(const AheadCost& cost) {
  if (cost.pixels > 0) {
    const double perPixel = g_bestNsPerPixel > 0 ? kSpareMargin * g_bestNsPerPixel : kFirstGuessNsPerPixel;
    return perPixel * static_cast<double>(cost.pixels);
  }
  return static_cast<double>(cost.guess.count());
}

// Runs a piece on this thread, as FinishAhead does alone.
void RunHere(AheadTask& task) {
  task.state.store(AheadTask::Running, std::memory_order_relaxed);
  task.work();
  task.work = nullptr;
  task.state.store(AheadTask::Done, std::memory_order_release);
}

}  // namespace

std::shared_ptr<AheadTask> WorkAhead(std::function<void()> work, AheadCost cost) {
  auto task = std::make_shared<AheadTask>(std::move(work));
  AheadPool* pool = Pool();
  if (!pool->Mine()) return task;
  if ((cost.pixels > 0 || cost.guess.count() > 0) && (pool->Spare() || g_spareAlways)) {
    // Without frame pacing (no window) nothing spends spare time: the oldest
    // pieces make room, to be done on demand.
    if (g_spare.size() == kMostSpare) g_spare.pop_front();
    g_spare.push_back(SparePiece{task, cost});
  } else if (pool->Workers() > 0) {
    pool->Push(task);
  }
  return task;
}

int UseSpareTime(std::chrono::steady_clock::time_point deadline) {
  using Clock = std::chrono::steady_clock;
  int ran = 0;
  for (;;) {
    std::erase_if(g_spare, [](const SparePiece& p) {
      const std::shared_ptr<AheadTask> task = p.task.lock();
      return !task || task->state.load(std::memory_order_acquire) != AheadTask::Queued;
    });
    const Clock::time_point start = Clock::now();
    const double left = NsBetween(start, deadline);
    const auto fits = std::find_if(g_spare.begin(), g_spare.end(),
                                   [left](const SparePiece& p) { return ExpectedNs(p.cost) <= left; });
    if (fits == g_spare.end()) break;
    const std::shared_ptr<AheadTask> task = fits->task.lock();
    const std::size_t pixels = fits->cost.pixels;
    g_spare.erase(fits);
    RunHere(*task);
    if (pixels >= kLeastTeachingPixels) {
      const double perPixel =
          std::max(kLeastNsPerPixel, NsBetween(start, Clock::now()) / static_cast<double>(pixels));
      g_bestNsPerPixel = g_bestNsPerPixel > 0 ? std::min(g_bestNsPerPixel, perPixel) : perPixel;
    }
    ++ran;
  }
  return ran;
}

void KeepForSpareTime(bool on) { g_spareAlways = on; }

bool SpareTimeOnly() {
  AheadPool* pool = Pool();
  return pool->Mine() && (pool->Spare() || g_spareAlways);
}

void ReadsAhead::Add(const char* path) {
  if (!path) return;
  if (!SpareTimeOnly()) return prepare_(path);
  std::erase_if(waiting_, [](const Entry& e) { return AheadDone(*e.task); });
  if (waiting_.size() == most_) waiting_.erase(waiting_.begin());
  waiting_.push_back(Entry{path, WorkAhead([prepare = prepare_, p = std::string(path)] { prepare(p.c_str()); },
                                           {.guess = guess_})});
}

void ReadsAhead::Drop(const char* path) {
  std::erase_if(waiting_, [path](const Entry& e) {
    if (e.path != path) return false;
    CancelAhead(*e.task);
    return true;
  });
}

void ReadsAhead::Clear() {
  for (const Entry& e : waiting_) CancelAhead(*e.task);
  waiting_.clear();
}

void FinishAhead(AheadTask& task) {
  if (AheadDone(task)) return;  // no loading work left: nothing to count
  const LoadSpan span(kit::test::LoadKind::Wait);
  AheadPool* pool = Pool();
  if (pool->Workers() > 0 && pool->Mine()) return pool->Finish(task);
  // Alone: whatever no thread of this process has finished is done here, from
  // the start (a worker of the parent may have been half-way through it).
  const int s = task.state.load(std::memory_order_acquire);
  if (s == AheadTask::Done || s == AheadTask::Cancelled) return;
  RunHere(task);
}

void CancelAhead(AheadTask& task) {
  AheadPool* pool = Pool();
  if (pool->Workers() > 0 && pool->Mine()) return pool->Cancel(task);
  if (task.state.load(std::memory_order_acquire) != AheadTask::Queued) return;
  task.state.store(AheadTask::Cancelled, std::memory_order_release);
  task.work = nullptr;
}

bool AheadDone(AheadTask& task) {
  return task.state.load(std::memory_order_acquire) == AheadTask::Done;
}

int AheadWorkers() {
  AheadPool* pool = Pool();
  return pool->Mine() ? pool->Workers() : 0;
}

namespace {

thread_local int t_loadDepth = 0;
std::atomic<long long> g_loadWorkNs{0};
std::atomic<bool> g_logLoads{false};
std::mutex g_loadLogMutex;
std::vector<kit::test::LoadEntry> g_loadLog;

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

LoadSpan::LoadSpan(kit::test::LoadKind kind, const char* path) : kind_(kind) {
  depth_ = t_loadDepth++;
  if (depth_ == 0) startNs_ = NowNs();
  if (g_logLoads.load(std::memory_order_relaxed)) {
    loggedNs_ = depth_ == 0 ? startNs_ : NowNs();
    if (path) path_ = path;
    frame_ = kit::test::FrameNumber();
  }
}

LoadSpan::~LoadSpan() {
  --t_loadDepth;
  const long long end = startNs_ >= 0 || loggedNs_ >= 0 ? NowNs() : 0;
  if (startNs_ >= 0) g_loadWorkNs.fetch_add(end - startNs_, std::memory_order_relaxed);
  if (loggedNs_ < 0 || !g_logLoads.load(std::memory_order_relaxed)) return;
  const std::lock_guard<std::mutex> lock(g_loadLogMutex);
  g_loadLog.push_back(kit::test::LoadEntry{.kind = kind_,
                                           .path = std::move(path_),
                                           .startMs = static_cast<double>(loggedNs_) / 1e6,
                                           .ms = static_cast<double>(end - loggedNs_) / 1e6,
                                           .frame = frame_,
                                           .depth = depth_});
}

}  // namespace kit::detail

namespace kit::test {

int UseSpareTime(double ms) {
  const auto span = std::chrono::duration<double, std::milli>(ms);
  return kit::detail::UseSpareTime(std::chrono::steady_clock::now() +
                                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(span));
}

double LoadWorkMs() {
  return static_cast<double>(kit::detail::g_loadWorkNs.load(std::memory_order_relaxed)) / 1e6;
}

const char* LoadKindName(LoadKind kind) {
  switch (kind) {
    case LoadKind::PictureRead: return "picture read";
    case LoadKind::PicturePrepare: return "picture prepare";
    case LoadKind::PictureDecode: return "picture decode";
    case LoadKind::SoundLoad: return "sound load";
    case LoadKind::SoundPrepare: return "sound prepare";
    case LoadKind::SoundDecode: return "sound decode";
    case LoadKind::MusicOpen: return "music open";
    case LoadKind::ArchiveRead: return "archive read";
    case LoadKind::FontOpen: return "font open";
    case LoadKind::Wait: return "wait";
  }
  return "?";
}

void LogLoads(bool on) {
  const std::lock_guard<std::mutex> lock(kit::detail::g_loadLogMutex);
  kit::detail::g_logLoads.store(on, std::memory_order_relaxed);
  kit::detail::g_loadLog.clear();
}

std::vector<LoadEntry> TakeLoads() {
  std::vector<LoadEntry> taken;
  {
    const std::lock_guard<std::mutex> lock(kit::detail::g_loadLogMutex);
    taken.swap(kit::detail::g_loadLog);
  }
  std::stable_sort(taken.begin(), taken.end(),
                   [](const LoadEntry& a, const LoadEntry& b) {
                     return a.startMs != b.startMs ? a.startMs < b.startMs : a.depth < b.depth;
                   });
  return taken;
}

}  // namespace kit::test
