// The pictures behind image handles (pictures.h).
#include "kit/pictures.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <list>
#include <optional>

#include "kit/kit.h"
#include "kit/kit_test.h"
#include "kit/png.h"
#include "kit/work_ahead.h"

namespace kit::pictures {

using kit::detail::FileBytes;
using kit::detail::SameBytes;

// A picture file's decoding, done on a worker thread from the load on, or by
// the first draw that needs it if no worker has started it. It touches
// nothing but its own fields, and can be run again from the start.
struct DecodeJob {
  FileBytes encoded;
  int w = 0, h = 0;
  PixelBuffer straight, pm;
  bool ok = false;
  bool badChecksum = false;  // decoded all the same
  void Run();
};

// The ink maps made of one set of pixel words, by the rectangle and the kind
// of ink: a picture loaded again (a spell's picture at every cast, an enemy's
// at every battle) or another handle on the same rectangle finds its maps
// made.
struct InkShelf {
  struct Entry {
    int x, y, w, h;
    InkKind kind;
    std::shared_ptr<const InkMap> map;
  };
  std::vector<Entry> entries;
};

namespace {

// Pixels are numbered as they are made, never twice, so that a number and a
// count of edits name the same texels for as long as the pixels live.
std::atomic<std::uint64_t> g_pixelsMade{0};

// Decoded pictures kept by their file's bytes, most recently used first, so
// that a picture loaded again (the dungeon's grid on every floor, a spell cast
// twice, a scene entered again) shares the pixels instead of decoding anew.
struct KeptPicture {
  std::size_t hash = 0;
  FileBytes encoded;
  PixelBuffer straight, pm;
  std::shared_ptr<InkShelf> inks;
  std::size_t Bytes() const { return encoded->size() + 4 * (straight.size() + pm.size()); }
};
std::list<KeptPicture> g_kept;
std::size_t g_keptBytes = 0;
constexpr std::size_t kKeptBytes = std::size_t{64} << 20;

// The pixels of the last few blank pictures made, which new blanks of the
// same kind share until they are written to (a spell that makes screen-sized
// canvases each time it is cast, and may never capture into them). Only
// pictures up to the screen's size are kept.
struct BlankPixels {
  int w = 0, h = 0, useAlpha = 0;
  PixelBuffer straight, pm;
};
std::list<BlankPixels> g_blanks;
constexpr std::size_t kKeptBlanks = 4;

// The pixels of a file decoded before, if they are still kept: at the load
// (`encoded` the file's bytes, px.encoded), or for a picture still held as
// its bytes (`encoded` its job's) that another load of the same file has
// decoded since.
std::list<KeptPicture>::iterator FindKept(std::size_t hash, const FileBytes& encoded) {
  return std::find_if(g_kept.begin(), g_kept.end(),
                      [&](const KeptPicture& k) { return k.hash == hash && SameBytes(k.encoded, encoded); });
}

bool TakeKept(Pixels& px, const FileBytes& encoded) {
  const auto it = FindKept(px.hash, encoded);
  if (it == g_kept.end()) return false;
  px.straight = it->straight;
  px.pm = it->pm;
  px.inks = it->inks;
  g_kept.splice(g_kept.begin(), g_kept, it);
  return true;
}
bool TakeKept(Pixels& px) { return TakeKept(px, px.encoded); }

void Keep(Pixels& px) {
  KeptPicture kept;
  kept.hash = px.hash;
  kept.encoded = std::move(px.encoded);
  kept.straight = px.straight;
  kept.pm = px.pm;
  if (!px.inks) px.inks = std::make_shared<InkShelf>();
  kept.inks = px.inks;
  g_keptBytes += kept.Bytes();
  g_kept.push_front(std::move(kept));
  while (g_keptBytes > kKeptBytes && g_kept.size() > 1) {
    g_keptBytes -= g_kept.back().Bytes();
    g_kept.pop_back();
  }
}

std::vector<std::unique_ptr<Picture>> g_pictures;  // handle n at index n - 1

u32 Premultiply(u32 c) {
  u32 a = c >> 24;
  if (a == 255) return c;
  u32 rb = Div255x2((c & 0x00FF00FFu) * a);
  u32 g = Div255((c >> 8 & 0xFF) * a);
  return (a << 24) | rb | (g << 8);
}

void BuildPremultiplied(PixelBuffer& straight, PixelBuffer& pm) {
  bool opaque =
      std::all_of(straight.begin(), straight.end(), [](u32 c) { return (c >> 24) == 255; });
  pm.Clear();
  if (opaque) {  // alpha is implied; a zero top byte lets rows be copied to the screen
    for (u32& c : straight) c &= 0x00FFFFFFu;
    return;
  }
  pm.Allocate(straight.size());
  std::transform(straight.begin(), straight.end(), pm.begin(), Premultiply);
}

// A picture read from its file, its pixels to be decoded from the bytes.
void HoldEncoded(Pixels& px) {
  px.pending = true;
  px.job = std::make_shared<DecodeJob>();
  px.job->encoded = std::move(px.encoded);
  px.job->w = px.w;
  px.job->h = px.h;
}

// A picture still held as its file's bytes whose file another load has
// decoded since (a scene's load of a picture the start-up loaded too) takes
// those pixels instead of decoding them again, unless its own decoding is
// already done.
void SettlePrepared();
bool SettleDecodedTwin(const Pixels& px);

bool TakeKeptTwin(Pixels& px) {
  if (!px.pending || (px.task && kit::detail::AheadDone(*px.task))) return false;
  if (!TakeKept(px, px.job->encoded) && !(SettleDecodedTwin(px) && TakeKept(px, px.job->encoded))) return false;
  if (px.task) kit::detail::CancelAhead(*px.task);
  px.pending = false;
  px.task.reset();
  px.job.reset();
  px.path = std::string();
  return true;
}

// The pictures queued for decoding ahead, by their file's hash: where a load
// of the same file finds pixels decoded ahead but not drawn yet. Those drawn
// or gone drop out as it is searched.
struct Queued {
  std::size_t hash;
  std::weak_ptr<Pixels> px;
};
std::vector<Queued> g_queued;
constexpr std::size_t kMostQueued = 512;

bool Settled(const Queued& q) {
  const std::shared_ptr<Pixels> px = q.px.lock();
  return !px || !px->pending;
}

void ReportChecksum(const DecodeJob& job, const std::string& path) {
  if (job.badChecksum) {
    kit::detail::ReportDamaged("picture", path.c_str(), "the checksum of its image data is wrong; shown as decoded");
  }
}

// Decodes a picture still held as its file's bytes. A file that passed the
// load's header check can still fail here, through its compressed data: it is
// reported as a load failure is (unless the loader names it itself), and
// from then on acts as a released picture.
bool EnsureDecoded(Pixels& px, bool report = true) {
  if (px.broken) return false;
  if (!px.pending || TakeKeptTwin(px)) return true;
  // Decoded ahead, its pixels are only taken here: no loading work.
  std::optional<kit::detail::LoadSpan> span;
  if (!px.task || !kit::detail::AheadDone(*px.task)) span.emplace(kit::test::LoadKind::PictureDecode, px.path);
  px.pending = false;
  DecodeJob& job = *px.job;
  if (px.task) {
    kit::detail::FinishAhead(*px.task);
  } else {
    job.Run();
  }
  px.encoded = std::move(job.encoded);
  if (!job.ok) {
    if (report) kit::detail::ReportUnreadable("picture", px.path.c_str());
    px.broken = true;
  } else {
    ReportChecksum(job, px.path);
    px.straight = std::move(job.straight);
    px.pm = std::move(job.pm);
    Keep(px);
  }
  px.task.reset();
  px.job.reset();
  px.encoded.reset();
  px.path = std::string();
  return !px.broken;
}

// Another picture of the same file, decoded ahead but not drawn yet (a
// picture prepared by one scene and loaded again by another, or loaded twice
// at the start), has its pixels kept, for `px` to take them; false if there
// is none.
bool SettleDecodedTwin(const Pixels& px) {
  SettlePrepared();
  std::erase_if(g_queued, Settled);
  for (const Queued& q : g_queued) {
    if (q.hash != px.hash) continue;
    const std::shared_ptr<Pixels> twin = q.px.lock();
    if (twin.get() == &px || !twin->task || !kit::detail::AheadDone(*twin->task) ||
        !SameBytes(twin->job->encoded, px.job->encoded))
      continue;
    return EnsureDecoded(*twin);
  }
  return false;
}

// Effect pictures are mostly transparent, or black where drawn adding: a draw
// only needs the screen pixels whose samples can reach a texel of ink.
// Ink counts are kept for effect-sized pictures only (a 256 x 256 sprite's
// take an eighth of a megabyte): a large picture drawn with transparency (a
// window, a backdrop) is mostly ink, and its first draw need not pay for them.
constexpr int kInkCountTexels = 256 * 256;

// The runs of both samplings from a test of each texel.
template <class IsInk>
void BuildInkRuns(int w, int h, IsInk isInk, InkMap* map) {
  std::vector<bool> column(static_cast<std::size_t>(w));
  // Adds the runs of the columns marked, each widened `before` to the left.
  auto addRow = [&](InkRuns& out, int before) {
    for (int x = 0; x < w;) {
      if (!column[static_cast<std::size_t>(x)]) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < w && column[static_cast<std::size_t>(x)]) ++x;
      out.runs.push_back(first - before);
      out.runs.push_back(x);
    }
    out.rows.push_back(static_cast<std::uint32_t>(out.runs.size() / 2));
  };
  map->nearest.rows.push_back(0);
  map->bilinear.rows.push_back(0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) column[static_cast<std::size_t>(x)] = isInk(x, y);
    addRow(map->nearest, 0);
  }
  // x0 reaches ink where column x0 or x0 + 1 holds some: a run of columns
  // [a, b) is reached from x0 in [a - 1, b), and runs a column apart join.
  for (int y0 = -1; y0 < h; ++y0) {
    const int ya = std::max(y0, 0), yb = std::min(y0 + 1, h - 1);
    for (int x = 0; x < w; ++x) column[static_cast<std::size_t>(x)] = isInk(x, ya) || isInk(x, yb);
    for (int x = 0; x + 2 < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(x);
      if (column[i] && !column[i + 1] && column[i + 2]) column[i + 1] = true;
    }
    addRow(map->bilinear, 1);
  }
}

// Out of line: inlined into every draw's set-up, its locals would make each
// draw clear kilobytes of stack under AddressSanitizer, map built or not.
[[gnu::noinline]] std::shared_ptr<const InkMap> MakeInkMap(const Picture& pic, InkKind kind) {
  const Pixels& px = *pic.px;
  const u32 bits = kind == InkWord ? 0xFFFFFFFFu : 0x00FFFFFFu;
  const u32* pixels = (kind == InkOpaqueColour ? px.straight : px.pm).data();
  auto rowOf = [&](int y) { return pixels + static_cast<std::size_t>(pic.y + y) * px.w + pic.x; };
  auto map = std::make_shared<InkMap>();
  map->w = pic.w;
  map->h = pic.h;
  InkBox box{pic.w, pic.h, 0, 0, pic.w + pic.h, -1, pic.w, -pic.h};
  for (int y = 0; y < pic.h; ++y) {
    const u32* row = rowOf(y);
    int first = 0;
    while (first < pic.w && (row[first] & bits) == 0) ++first;
    if (first == pic.w) continue;
    int last = pic.w - 1;
    while ((row[last] & bits) == 0) --last;
    box.x0 = std::min(box.x0, first);
    box.x1 = std::max(box.x1, last + 1);
    box.sum0 = std::min(box.sum0, first + y);
    box.sum1 = std::max(box.sum1, last + y);
    box.diff0 = std::min(box.diff0, first - y);
    box.diff1 = std::max(box.diff1, last - y);
    box.y0 = std::min(box.y0, y);
    box.y1 = y + 1;
  }
  if (box.x0 >= box.x1) box = InkBox{};
  map->box = box;
  if (box.x0 < box.x1 && pic.w * pic.h <= kInkCountTexels) {
    const std::size_t stride = map->Stride();
    map->counts.assign(stride * (static_cast<std::size_t>(pic.h) + 3), 0);
    std::size_t inkTexels = 0;
    for (int y = 0; y < pic.h; ++y) {
      const u32* row = rowOf(y);
      const std::uint16_t* above = map->counts.data() + static_cast<std::size_t>(y + 1) * stride + 1;
      std::uint16_t* here = map->counts.data() + static_cast<std::size_t>(y + 2) * stride + 1;
      unsigned inRow = 0;
      for (int x = 0; x < pic.w; ++x) {
        inRow += (row[x] & bits) != 0;
        here[x + 1] = static_cast<std::uint16_t>(above[x + 1] + inRow);
      }
      here[pic.w + 1] = static_cast<std::uint16_t>(above[pic.w + 1] + inRow);
      inkTexels += inRow;
    }
    const std::uint16_t* last = map->counts.data() + static_cast<std::size_t>(pic.h + 1) * stride;
    std::copy(last, last + stride, map->counts.data() + static_cast<std::size_t>(pic.h + 2) * stride);
    // Where ink fills most of the box with its corners cut (a disc, a soft
    // glow), looking for gaps costs more than it saves.
    std::size_t cutTexels = 0;
    for (int y = box.y0; y < box.y1; ++y) {
      const int x0 = std::max({box.x0, box.sum0 - y, box.diff0 + y});
      const int x1 = std::min({box.x1 - 1, box.sum1 - y, box.diff1 + y});
      cutTexels += static_cast<std::size_t>(std::max(0, x1 - x0 + 1));
    }
    if (inkTexels * 3 > cutTexels * 2) {
      map->counts = std::vector<std::uint16_t>();
    } else {
      BuildInkRuns(pic.w, pic.h, [&](int x, int y) { return (rowOf(y)[x] & bits) != 0; }, map.get());
    }
  }
  return map;
}

// Out of line for the frame's sake, as MakeInkMap: InkOf is on every draw's
// path, and this only on a picture's first.
[[gnu::noinline]] void FindInkMap(Picture& pic, InkKind kind) {
  std::shared_ptr<const InkMap>& known = pic.ink[kind];
  pic.inkEdits[kind] = pic.px->edits;
  Pixels& px = *pic.px;
  if (!px.inks) px.inks = std::make_shared<InkShelf>();
  for (const InkShelf::Entry& e : px.inks->entries) {
    if (e.x == pic.x && e.y == pic.y && e.w == pic.w && e.h == pic.h && e.kind == kind) {
      known = e.map;
      return;
    }
  }
  known = MakeInkMap(pic, kind);
  px.inks->entries.push_back({pic.x, pic.y, pic.w, pic.h, kind, known});
}

// Files prepared for a coming scene, decoding ahead of their loads. Once
// decoded (and at the latest when their file is loaded) they join the kept
// pictures, where the load finds them.
std::vector<std::shared_ptr<Pixels>> g_prepared;
constexpr std::size_t kMostPrepared = 64;

void PrepareFileNow(const char* path);

// Files to prepare, on one core read in spare time. What a file's reading is
// taken to cost (an archive entry expanded, its bytes hashed): the big
// pictures take about half of it on this machine.
kit::detail::ReadsAhead g_readsAhead(PrepareFileNow, kMostPrepared, std::chrono::microseconds{1000});

// A prepared file's pixels to the kept pictures, waiting for its worker if
// `wait`; false while it is still decoding. One that failed to decode is
// dropped unreported: its load decodes it again and reports it then.
bool SettlePrepared(Pixels& px, bool wait) {
  if (!wait && !kit::detail::AheadDone(*px.task)) return false;
  if (!kit::detail::AheadDone(*px.task)) {
    const kit::detail::LoadSpan span(kit::test::LoadKind::PictureDecode, px.path);
    kit::detail::FinishAhead(*px.task);
  }
  DecodeJob& job = *px.job;
  if (job.ok) {
    ReportChecksum(job, px.path);
    px.encoded = std::move(job.encoded);
    px.straight = std::move(job.straight);
    px.pm = std::move(job.pm);
    Keep(px);
  }
  px.task.reset();
  px.job.reset();
  px.pending = false;
  return true;
}

void SettlePrepared() {
  std::erase_if(g_prepared, [](const std::shared_ptr<Pixels>& px) { return SettlePrepared(*px, false); });
}

// The prepared file of the same bytes as px's, if any.
std::vector<std::shared_ptr<Pixels>>::iterator FindPrepared(const Pixels& px) {
  return std::find_if(g_prepared.begin(), g_prepared.end(), [&](const std::shared_ptr<Pixels>& p) {
    return p->hash == px.hash && SameBytes(p->job->encoded, px.encoded);
  });
}

// A picture file's bytes and size, its pixels not decoded; null where it
// cannot be read or is no picture, and where it is too large, with its size
// in *tooLarge (when given).
std::shared_ptr<Pixels> ReadEncoded(const char* path, PictureSize* tooLarge = nullptr) {
  auto px = std::make_shared<Pixels>();
  if (!kit::detail::ReadSharedAsset(path, &px->encoded, &px->hash)) return nullptr;
  bool large = false;
  if (ReadPngSize(px->encoded->data(), px->encoded->size(), &px->w, &px->h, &large)) return px;
  if (large && tooLarge) *tooLarge = PictureSize{px->w, px->h};
  return nullptr;
}

// The file prepared: read, and its decoding queued.
void PrepareFileNow(const char* path) {
  const kit::detail::LoadSpan span(kit::test::LoadKind::PicturePrepare, path);
  SettlePrepared();
  std::shared_ptr<Pixels> px = ReadEncoded(path);
  if (!px || FindKept(px->hash, px->encoded) != g_kept.end() || FindPrepared(*px) != g_prepared.end()) return;
  px->path = path;
  HoldEncoded(*px);
  DecodeAhead(px);
  if (!px->pending) return;  // another load of the file had it decoded: kept now
  if (g_prepared.size() == kMostPrepared) g_prepared.erase(g_prepared.begin());
  g_prepared.push_back(std::move(px));
}

}  // namespace

std::uint64_t NextPixelsId() { return ++g_pixelsMade; }

Pixels::~Pixels() {
  if (task) kit::detail::CancelAhead(*task);
}

void DecodeJob::Run() {
  straight.Allocate(static_cast<std::size_t>(w) * h);
  ok = DecodePngInto(encoded->data(), encoded->size(), w, h, straight.data(), &badChecksum);
  if (ok) {
    BuildPremultiplied(straight, pm);
  } else {
    straight.Clear();
    pm.Clear();
  }
}

int AddPicture(std::shared_ptr<Pixels> px, int x, int y, int w, int h) {
  auto pic = std::make_unique<Picture>();
  pic->px = std::move(px);
  pic->x = x;
  pic->y = y;
  pic->w = w;
  pic->h = h;
  g_pictures.push_back(std::move(pic));
  return static_cast<int>(g_pictures.size());
}

// The picture of a live handle; null for -1, 0, a released handle and a
// picture that failed to decode.
Picture* Find(int handle) {
  if (handle <= 0 || static_cast<std::size_t>(handle) > g_pictures.size()) return nullptr;
  Picture* pic = g_pictures[handle - 1].get();
  return pic && !pic->px->broken ? pic : nullptr;
}

// Find, with the pixels decoded, for what reads or writes them.
Picture* FindPixels(int handle) {
  Picture* pic = Find(handle);
  return pic && EnsureDecoded(*pic->px) ? pic : nullptr;
}

namespace {

// ReadPicture's work, the file that gives no picture left unreported.
std::shared_ptr<Pixels> ReadPictureUnreported(const char* path, PictureSize* tooLarge = nullptr) {
  g_readsAhead.Drop(path);
  std::shared_ptr<Pixels> px = ReadEncoded(path, tooLarge);
  if (!px) return nullptr;
  SettlePrepared();
  if (const auto it = FindPrepared(*px); it != g_prepared.end()) {
    SettlePrepared(**it, true);
    g_prepared.erase(it);
  }
  if (TakeKept(*px)) {
    px->encoded.reset();
    return px;
  }
  px->path = path;
  HoldEncoded(*px);
  return px;
}

}  // namespace

std::shared_ptr<Pixels> ReadPicture(const char* path) {
  if (!path) return nullptr;
  const kit::detail::LoadSpan span(kit::test::LoadKind::PictureRead, path);
  std::shared_ptr<Pixels> px = ReadPictureUnreported(path);
  if (!px) {
    kit::detail::ReportUnreadable("picture", path);
    return nullptr;
  }
  if (kit::test::PresentedFrames() > 0) DecodeAhead(px);
  return px;
}

std::shared_ptr<Pixels> ReadWholePicture(const char* path, PictureSize* tooLarge) {
  if (tooLarge) *tooLarge = PictureSize{};
  if (!path) return nullptr;
  const kit::detail::LoadSpan span(kit::test::LoadKind::PictureRead, path);
  std::shared_ptr<Pixels> px = ReadPictureUnreported(path, tooLarge);
  if (!px || !EnsureDecoded(*px, false)) return nullptr;
  return px;
}

// Queues the decoding of a picture still held as its file's bytes for the
// workers.
void DecodeAhead(const std::shared_ptr<Pixels>& px) {
  if (!px->pending || px->task || TakeKeptTwin(*px)) return;
  px->task = kit::detail::WorkAhead([job = px->job] { job->Run(); },
                                    {.pixels = static_cast<std::size_t>(px->w) * static_cast<std::size_t>(px->h)});
  if (g_queued.size() >= kMostQueued) std::erase_if(g_queued, Settled);
  if (g_queued.size() < kMostQueued) g_queued.push_back(Queued{px->hash, px});
}

const std::shared_ptr<const InkMap>& InkOf(Picture& pic, InkKind kind) {
  const std::shared_ptr<const InkMap>& known = pic.ink[kind];
  if (!known || pic.inkEdits[kind] != pic.px->edits) FindInkMap(pic, kind);
  return known;
}

bool ReleasePicture(int handle) {
  const bool live = Find(handle) != nullptr;
  if (handle > 0 && static_cast<std::size_t>(handle) <= g_pictures.size()) g_pictures[handle - 1].reset();
  return live;
}

int LastHandle() { return static_cast<int>(g_pictures.size()); }

void ForgetDecodedPictures() {
  g_prepared.clear();
  g_queued.clear();
  g_readsAhead.Clear();
  g_kept.clear();
  g_keptBytes = 0;
  g_blanks.clear();
}

void ReleaseAllPictures() {
  for (auto& p : g_pictures) p.reset();
  ForgetDecodedPictures();
}

void PrepareFile(const char* path) { g_readsAhead.Add(path); }

std::shared_ptr<Pixels> MakeBlankPixels(int w, int h, int useAlpha) {
  auto px = std::make_shared<Pixels>();
  px->w = w;
  px->h = h;
  const auto same = [&](const BlankPixels& b) { return b.w == w && b.h == h && b.useAlpha == useAlpha; };
  if (auto it = std::find_if(g_blanks.begin(), g_blanks.end(), same); it != g_blanks.end()) {
    px->straight = it->straight;
    px->pm = it->pm;
    g_blanks.splice(g_blanks.begin(), g_blanks, it);
    return px;
  }
  px->straight.Allocate(static_cast<std::size_t>(w) * h);
  std::fill(px->straight.begin(), px->straight.end(), useAlpha ? 0u : 0xFF000000u);
  BuildPremultiplied(px.get());
  if (i64{w} * h <= i64{kScreenWidth} * kScreenHeight) {
    g_blanks.push_front(BlankPixels{w, h, useAlpha, px->straight, px->pm});
    if (g_blanks.size() > kKeptBlanks) g_blanks.pop_back();
  }
  return px;
}

void BuildPremultiplied(Pixels* p) { BuildPremultiplied(p->straight, p->pm); }

}  // namespace kit::pictures
