#include "archive/file_stream.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <ctime>
#include <limits>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "archive/archive.h"
#include "archive/plain_file.h"
#include "kit/quote.h"
#include "kit/report.h"
#include "playerfile/player_file.h"

// The kit keeps no log file: a file that cannot be found or read shows here
// only as a failed open.

namespace {

struct FileSlot {
  bool isArchive = false;
  std::unique_ptr<PlainFile> plainFile;
  int archiveIndex = -1;
  ArchiveStream stream;
};

struct ArchiveCacheEntry {
  int refCount = 0;
  Archive archive;
  std::string path;  // absolute, the archive's own name upper-cased: /game/IMG.DXA
  std::uint64_t serial = 0;  // counts the archives the cache opened, from 1
};

// A find handle of the archive-aware table.
struct FindState {
  int archiveIndex = -1;  // -1 for a loose-file find
  std::unique_ptr<ArchiveFind> archiveFind;
  std::unique_ptr<PlainFind> plainFind;
};

struct FileLayer {
  std::array<std::unique_ptr<FileSlot>, kMaxOpenFiles> files;
  int openFileCount = 0;
  std::array<std::unique_ptr<ArchiveCacheEntry>, kMaxCachedArchives> archives;
  int archiveCount = 0;
  int archiveLimit = kMaxCachedArchives;
  std::uint64_t archivesOpened = 0;
  // The archive found last, so that a run of loads from one directory skips
  // the search: its cache path, the length of its directory part ("/game/")
  // and of the prefix it covers ("/game/IMG").
  std::string lastArchivePath;
  std::size_t lastDirectoryLength = 0;
  std::size_t lastPrefixLength = 0;
  int lastArchiveIndex = -1;
  bool archivesOff = false;
  // A listing of a folder failed since the layer started, with none read
  // whole before it: see LoseListing. Read by the threads that load ahead,
  // which name what they cannot read.
  std::atomic<bool> listingLost{false};
  // The folders whose listing failed after one was read whole: KeepListing.
  std::set<std::string> listingsKept;
  // The folders named whole as unreadable (NameUnreadableFolder), each as
  // Normalize gives it with the length of its game folder's part. Read by
  // the threads that load ahead.
  std::mutex unreadableMutex;
  std::vector<std::pair<std::string, std::size_t>> unreadableFolders;
  bool defaultTable = true;
  StreamTable table = ArchiveStreamTable();
};

FileLayer& Layer() {
  static FileLayer layer;
  return layer;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (dxa::UpperAscii(a[i]) != dxa::UpperAscii(b[i])) return false;
  }
  return true;
}

// The working directory without a trailing separator ("" for "/").
bool WorkingDirectory(std::string* out) {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return false;
  *out = buffer;
  if (*out == "/") out->clear();
  return true;
}

// Appends the components of `path` to *result, folding "", "." and "..";
// ".." never removes anything of the first `floor` bytes.
void FoldComponents(std::string_view path, std::size_t floor, std::string* result) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !dxa::IsSeparator(path[end])) ++end;
    const std::string_view component = path.substr(start, end - start);
    if (component == "..") {
      if (result->size() > floor) result->resize(result->rfind('/'));
    } else if (!component.empty() && component != ".") {
      *result += '/';
      *result += component;
    }
    start = end + 1;
  }
}

// Archives are looked for only from the game folder down.
constexpr std::size_t kOutsideGameFolder = std::string::npos;

// NormalizePath, also giving the length of the game folder's part, or
// kOutsideGameFolder for an absolute path elsewhere (read only as a loose file).
bool Normalize(const char* path, std::string* out, std::size_t* rootLength) {
  std::string root;
  if (!WorkingDirectory(&root)) return false;
  *rootLength = root.size();
  if (path && dxa::IsSeparator(path[0])) {
    out->clear();
    FoldComponents(path, 0, out);
    const bool inside = out->compare(0, root.size(), root) == 0 &&
                        (out->size() == root.size() || (*out)[root.size()] == '/');
    if (!inside) *rootLength = kOutsideGameFolder;
    return true;
  }
  *out = root;
  if (path) FoldComponents(path, root.size(), out);
  return true;
}

// Whether a relative path names the same file as its folded form below the
// working directory (img/a.png: no "." or "..", no repeated, leading or
// trailing separator, no '\'). Such a path opens as it stands, from the
// working directory as it is at the call, without asking for the directory's
// name: most loads of a missing picture end there.
bool FoldsToItself(const char* path) {
  if (!path || !*path || *path == '/') return false;
  for (const char* component = path;;) {
    const char* end = component;
    while (*end && *end != '/') {
      if (*end == '\\') return false;
      ++end;
    }
    const std::size_t length = static_cast<std::size_t>(end - component);
    if (length == 0 || (component[0] == '.' && (length == 1 || (length == 2 && component[1] == '.'))))
      return false;
    if (!*end) return true;
    component = end + 1;
  }
}

std::string DisplayPath(const std::string& path) { return path.empty() ? "/" : path; }

// The names a directory held when it was last read whole. They answer for
// it while its status shows no change, once it had settled when they were
// read: every load of a missing file asks its directories for an archive,
// and a test run loads thousands of them from one folder. A read that fails
// later falls back on them.
struct DirectoryListing {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified = {};
  timespec changed = {};
  bool settled = false;
  std::vector<std::string> names;
};

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Adding, removing or renaming a name sets the directory's modification time
// to the clock's time, a few milliseconds behind at most (seconds on some
// file systems), so a listing answers for the directory only when it was
// last modified seconds before it was read: any later change shows as a new
// time.
constexpr time_t kSettledSeconds = 3;
constexpr std::size_t kMostListings = 64;

std::map<std::string, DirectoryListing>& Listings() {
  static std::map<std::string, DirectoryListing> listings;
  return listings;
}

bool IsGameFolder(const std::string& directory) {
  std::string root;
  return WorkingDirectory(&root) && DisplayPath(root) == DisplayPath(directory);
}

std::string FolderWords(const std::string& directory) {
  return (IsGameFolder(directory) ? "the game folder " : "the folder ") + kit::Named(DisplayPath(directory));
}

// A folder whose listing failed before one was read whole (at start-up, the
// game folder): what it holds cannot be told from what is missing, and a
// game that went on would play without its archives, saying so for each
// picture and sound. The first such folder is named with the reason, once,
// and the kit ends the run (FileLayerLost).
void LoseListing(const std::string& directory, int error) {
  if (Layer().listingLost.exchange(true)) return;
  ReportLine("cannot list " + FolderWords(directory) + " (" + std::strerror(error) +
             "); the game cannot find its files and ends");
}

// A folder listed whole before whose listing fails now: its files were
// found through that listing, and ending the run would lose the player's
// progress since the last save. The game plays on with it, saying so once
// for each folder.
void KeepListing(const std::string& directory, int error) {
  if (!Layer().listingsKept.insert(directory).second) return;
  ReportLine("cannot list " + FolderWords(directory) + " again (" + std::strerror(error) +
             "); the game plays on with the names it read there before");
}

// Reads the names of `directory` whole and keeps them as its listing, or
// when the read fails gives the last listing read whole (the failure named:
// see KeepListing and LoseListing); nullptr when there is none or the
// directory went away since it was looked at.
const std::vector<std::string>* ReadListing(const std::string& directory, const struct stat& status,
                                            bool settled) {
  auto& listings = Listings();
  std::vector<std::string> names;
  int error = 0;
  if (!ListFolderNames(DisplayPath(directory).c_str(), &names, &error)) {
    if (error == ENOENT || error == ENOTDIR) return nullptr;
    const auto kept = listings.find(directory);
    if (kept == listings.end()) {
      LoseListing(directory, error);
      return nullptr;
    }
    KeepListing(directory, error);
    kept->second.settled = false;  // the folder is listed again at the next lookup
    return &kept->second.names;
  }
  if (listings.size() >= kMostListings && !listings.contains(directory)) {
    // The game folder's stays: without it, a later failed listing of the
    // game folder would end the run (LoseListing).
    std::erase_if(listings, [](const auto& kept) { return !IsGameFolder(kept.first); });
  }
  DirectoryListing& listing = listings[directory];
  listing.device = status.st_dev;
  listing.inode = status.st_ino;
  listing.modified = status.st_mtim;
  listing.changed = status.st_ctim;
  listing.settled = settled;
  listing.names = std::move(names);
  return &listing.names;
}

// The file of the directory `directory` whose name equals `name` without regard
// to ASCII case; the smallest such name in byte order when there are several.
bool FindNameIgnoringCase(const std::string& directory, std::string_view name, std::string* out) {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  struct stat status;
  // A directory that cannot be looked at holds nothing that could be opened.
  if (stat(DisplayPath(directory).c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  const auto found = Listings().find(directory);
  const bool listed = found != Listings().end();
  const std::vector<std::string>* names = nullptr;
  if (listed && found->second.settled && found->second.device == status.st_dev &&
      found->second.inode == status.st_ino && SameTime(found->second.modified, status.st_mtim) &&
      SameTime(found->second.changed, status.st_ctim)) {
    names = &found->second.names;
  } else {
    const bool settled = status.st_mtim.tv_sec <= now.tv_sec - kSettledSeconds;
    // A directory that changed a moment ago, listed whole before: the
    // packer's own spelling, the upper-case one and the smallest of all, is
    // looked for by its name first.
    const std::string exact = directory + "/" + std::string(name);
    if (listed && !settled && access(exact.c_str(), F_OK) == 0) {
      *out = exact;
      return true;
    }
    names = ReadListing(directory, status, settled);
  }
  if (!names) return false;
  const std::string* best = nullptr;
  for (const std::string& candidate : *names) {
    if (candidate == name) {
      best = &candidate;
      break;
    }
    if (EqualsIgnoringAsciiCase(candidate, name) && (!best || candidate < *best)) best = &candidate;
  }
  if (!best) return false;
  *out = directory + "/" + *best;
  return true;
}

ArchiveCacheEntry* CachedArchive(int index) {
  if (index < 0 || index >= kMaxCachedArchives) return nullptr;
  return Layer().archives[index].get();
}

// The cache slot of the archive at `path` with one more reference, opening it
// when it is not cached yet; -1 when it cannot be opened.
int OpenCachedArchive(int hint, const std::string& path) {
  FileLayer& layer = Layer();
  if (ArchiveCacheEntry* entry = CachedArchive(hint); entry && entry->path == path) {
    ++entry->refCount;
    return hint;
  }
  int emptySlot = -1;
  for (int i = 0, seen = 0; i < kMaxCachedArchives && seen < layer.archiveCount; ++i) {
    ArchiveCacheEntry* entry = layer.archives[i].get();
    if (!entry) {
      emptySlot = i;
      continue;
    }
    ++seen;
    if (entry->path == path) {
      ++entry->refCount;
      return i;
    }
  }
  if (layer.archiveCount >= layer.archiveLimit) {
    ReleaseUnreferencedArchives();
    if (layer.archiveCount >= layer.archiveLimit) return -1;
  }
  if (emptySlot < 0) {
    while (layer.archives[++emptySlot]) {
    }
  }

  const std::size_t slash = path.rfind('/');
  std::string file;
  auto entry = std::make_unique<ArchiveCacheEntry>();
  if (!FindNameIgnoringCase(path.substr(0, slash), std::string_view(path).substr(slash + 1),
                            &file) ||
      OpenArchive(&entry->archive, file.c_str(), StoredArchiveKey()) != 0) {
    return -1;
  }
  entry->refCount = 1;
  entry->path = path;
  entry->serial = ++layer.archivesOpened;
  layer.archives[emptySlot] = std::move(entry);
  ++layer.archiveCount;
  return emptySlot;
}

// Whether the archive found last, lying in the game folder, covers the path:
// its directory part as it is, its own name without regard to case.
bool CoveredByLastArchive(const std::string& path, std::size_t rootLength) {
  const FileLayer& layer = Layer();
  const std::size_t dirLength = layer.lastDirectoryLength;
  const std::size_t prefixLength = layer.lastPrefixLength;
  return prefixLength != 0 && dirLength > rootLength && path.size() > prefixLength &&
         path[prefixLength] == '/' &&
         path.compare(0, dirLength, layer.lastArchivePath, 0, dirLength) == 0 &&
         EqualsIgnoringAsciiCase(
             std::string_view(path).substr(dirLength, prefixLength - dirLength),
             std::string_view(layer.lastArchivePath).substr(dirLength, prefixLength - dirLength));
}

// FindArchiveForPath on a normalised path whose first rootLength bytes are the
// game folder.
int FindArchiveForNormalized(const std::string& path, std::size_t rootLength, int* index,
                             std::string* archivePath, std::string* rest) {
  if (rootLength == kOutsideGameFolder) return -1;
  FileLayer& layer = Layer();
  int found = -1;
  std::size_t coveredLength = 0;
  if (CoveredByLastArchive(path, rootLength)) {
    found = OpenCachedArchive(layer.lastArchiveIndex, layer.lastArchivePath);
    if (found < 0) return -1;
    coveredLength = layer.lastPrefixLength;
  } else {
    // From the top of the game folder down; the last component is the file.
    for (std::size_t at = rootLength; found < 0;) {
      const std::size_t next = path.find('/', at + 1);
      if (next == std::string::npos) return -1;
      std::string candidate = path.substr(0, at + 1) +
                              dxa::UpperAscii(std::string_view(path).substr(at + 1, next - at - 1)) +
                              ".DXA";
      found = OpenCachedArchive(-1, candidate);
      if (found >= 0) {
        layer.lastArchivePath = std::move(candidate);
        layer.lastDirectoryLength = at + 1;
        layer.lastPrefixLength = next;
        layer.lastArchiveIndex = found;
        coveredLength = next;
      }
      at = next;
    }
  }
  *index = found;
  if (archivePath) *archivePath = Layer().archives[found]->path;
  if (rest) *rest = path.substr(coveredLength + 1);
  return 0;
}

FileSlot* SlotOf(StreamHandle handle) {
  const StreamHandle slot = handle & 0x0FFFFFFF;
  return slot < kMaxOpenFiles ? Layer().files[slot].get() : nullptr;
}

// An archive entry's read of elements copies every byte left, up to
// size x count, and counts bytes: a caller reading elements of more than one
// byte gets a byte count (only the loose file's read counts whole elements).
// The game's loaders read bytes, where the two agree.
std::int64_t ReadArchiveBytes(void* destination, std::size_t size, std::size_t count,
                              ArchiveStream* stream) {
  const std::size_t wanted =
      size != 0 && count > std::numeric_limits<std::size_t>::max() / size
          ? std::numeric_limits<std::size_t>::max()
          : size * count;
  return static_cast<std::int64_t>(ReadArchiveStream(stream, destination, wanted));
}

int ArchiveClose(StreamHandle handle) {
  FileSlot* slot = SlotOf(handle);
  if (!slot) return -1;
  if (slot->isArchive) {
    ReleaseArchiveReference(slot->archiveIndex);
    CloseArchiveStream(&slot->stream);
  } else {
    ClosePlainFile(std::move(slot->plainFile));
  }
  Layer().files[handle & 0x0FFFFFFF].reset();
  --Layer().openFileCount;
  return 0;
}

std::int64_t ArchiveTell(StreamHandle handle) {
  FileSlot* slot = SlotOf(handle);
  if (!slot) return -1;
  return slot->isArchive ? TellArchiveStream(&slot->stream) : TellPlainFile(slot->plainFile.get());
}

int ArchiveSeek(StreamHandle handle, std::int64_t offset, int origin) {
  FileSlot* slot = SlotOf(handle);
  if (!slot) return -1;
  return slot->isArchive ? SeekArchiveStream(&slot->stream, offset, origin)
                         : SeekPlainFile(slot->plainFile.get(), offset, origin);
}

std::int64_t ArchiveRead(void* destination, std::size_t size, std::size_t count,
                         StreamHandle handle) {
  FileSlot* slot = SlotOf(handle);
  if (!slot) return -1;
  if (slot->isArchive) return ReadArchiveBytes(destination, size, count, &slot->stream);
  return static_cast<std::int64_t>(ReadPlainFile(destination, size, count, slot->plainFile.get()));
}

int ArchiveEof(StreamHandle handle) {
  FileSlot* slot = SlotOf(handle);
  if (!slot) return -1;
  return slot->isArchive ? ArchiveStreamAtEnd(&slot->stream)
                         : PlainFileAtEnd(slot->plainFile.get());
}

int ArchiveIdleCheck(StreamHandle handle) {
  FileSlot* slot = SlotOf(handle);
  if (!slot) return -1;
  return slot->isArchive ? PollArchiveStream(&slot->stream)
                         : PlainIdleCheck(slot->plainFile.get());
}

int SetDirectory(const char* path) { return path && chdir(path) == 0 ? 0 : -1; }
int GetDirectory(char* buffer256) { return getcwd(buffer256, 256) ? 0 : -1; }

// A loose-file find of a normalised pattern.
std::unique_ptr<PlainFind> FindLoose(const std::string& pattern, FileInfo* info) {
  const std::size_t slash = pattern.rfind('/');
  return PlainFindFirst(pattern.substr(0, slash), std::string_view(pattern).substr(slash + 1), info);
}

FindHandle ArchiveFindFirstFile(const char* pattern, FileInfo* info) {
  std::string normalized, rest;
  std::size_t rootLength;
  if (!Normalize(pattern, &normalized, &rootLength)) return -1;
  auto state = std::make_unique<FindState>();
  int index;
  if (FindArchiveForNormalized(normalized, rootLength, &index, nullptr, &rest) == 0) {
    state->archiveIndex = index;
    state->archiveFind = ::ArchiveFindFirst(Layer().archives[index]->archive, rest, info);
    if (!state->archiveFind) {
      ReleaseArchiveReference(index);
      return -1;
    }
  } else {
    state->plainFind = FindLoose(normalized, info);
    if (!state->plainFind) return -1;
  }
  return reinterpret_cast<FindHandle>(state.release());
}

int ArchiveFindNextFile(FindHandle find, FileInfo* info) {
  if (find == -1 || find == 0) return -1;
  auto* state = reinterpret_cast<FindState*>(find);
  return state->archiveFind ? ::ArchiveFindNext(state->archiveFind.get(), info)
                            : PlainFindNext(state->plainFind.get(), info);
}

int ArchiveFindClose(FindHandle find) {
  if (find == -1 || find == 0) return -1;
  std::unique_ptr<FindState> state(reinterpret_cast<FindState*>(find));
  if (state->archiveFind) ReleaseArchiveReference(state->archiveIndex);
  return 0;
}

// ---- The loose-file table: a handle is the PlainFile itself ----------------

PlainFile* PlainOf(StreamHandle handle) { return reinterpret_cast<PlainFile*>(handle); }

StreamHandle LooseOpen(const char* path, int readAhead, int unused, int asynchronous) {
  if (readAhead == 0 && asynchronous == 0 && FoldsToItself(path)) {
    return reinterpret_cast<StreamHandle>(OpenPlainFile(path, 0, unused, 0).release());
  }
  std::string normalized;
  std::size_t rootLength;
  if (!Normalize(path, &normalized, &rootLength)) return 0;
  return reinterpret_cast<StreamHandle>(
      OpenPlainFile(normalized.c_str(), readAhead, unused, asynchronous).release());
}
int LooseClose(StreamHandle handle) {
  return handle ? ClosePlainFile(std::unique_ptr<PlainFile>(PlainOf(handle))) : -1;
}
std::int64_t LooseTell(StreamHandle handle) { return handle ? TellPlainFile(PlainOf(handle)) : -1; }
int LooseSeek(StreamHandle handle, std::int64_t offset, int origin) {
  return handle ? SeekPlainFile(PlainOf(handle), offset, origin) : -1;
}
std::int64_t LooseRead(void* destination, std::size_t size, std::size_t count,
                       StreamHandle handle) {
  if (!handle) return -1;
  return static_cast<std::int64_t>(ReadPlainFile(destination, size, count, PlainOf(handle)));
}
int LooseEof(StreamHandle handle) { return handle ? PlainFileAtEnd(PlainOf(handle)) : -1; }
int LooseIdleCheck(StreamHandle handle) { return handle ? PlainIdleCheck(PlainOf(handle)) : -1; }

FindHandle LooseFindFirst(const char* pattern, FileInfo* info) {
  std::string normalized;
  std::size_t rootLength;
  if (!Normalize(pattern, &normalized, &rootLength)) return -1;
  auto find = FindLoose(normalized, info);
  return find ? reinterpret_cast<FindHandle>(find.release()) : -1;
}
int LooseFindNext(FindHandle find, FileInfo* info) {
  if (find == -1 || find == 0) return -1;
  return PlainFindNext(reinterpret_cast<PlainFind*>(find), info);
}
int LooseFindClose(FindHandle find) {
  if (find == -1 || find == 0) return -1;
  delete reinterpret_cast<PlainFind*>(find);
  return 0;
}

}  // namespace

const StreamTable& ArchiveStreamTable() {
  static const StreamTable table = {
      OpenArchiveOrFile, ArchiveClose, ArchiveTell,  ArchiveSeek,
      ArchiveRead,       ArchiveEof,   ArchiveIdleCheck, SetDirectory,
      GetDirectory,      ArchiveFindFirstFile, ArchiveFindNextFile, ArchiveFindClose};
  return table;
}

const StreamTable& LooseFileStreamTable() {
  static const StreamTable table = {
      LooseOpen, LooseClose, LooseTell,    LooseSeek,     LooseRead,     LooseEof,
      LooseIdleCheck, SetDirectory, GetDirectory, LooseFindFirst, LooseFindNext, LooseFindClose};
  return table;
}

const StreamTable& CurrentStreamTable() { return Layer().table; }

int SetStreamTable(const StreamTable* table) {
  FileLayer& layer = Layer();
  layer.defaultTable = table == nullptr;
  layer.table = table ? *table : layer.archivesOff ? LooseFileStreamTable() : ArchiveStreamTable();
  return 0;
}

int SetUseArchive(int use) {
  FileLayer& layer = Layer();
  const bool off = use == 0;
  if (off != layer.archivesOff) {
    layer.archivesOff = off;
    if (layer.defaultTable) SetStreamTable(nullptr);
  }
  return 0;
}

bool FindFileIgnoringCase(const std::string& directory, std::string_view name, std::string* out) {
  return FindNameIgnoringCase(directory, name, out);
}

bool NormalizePath(const char* path, std::string* out) {
  std::size_t rootLength;
  if (!Normalize(path, out, &rootLength)) return false;
  if (out->empty()) *out = "/";
  return true;
}

int FindArchiveForPath(const char* path, int* index, std::string* archivePath,
                       std::string* rest) {
  std::string normalized;
  std::size_t rootLength;
  if (!Normalize(path, &normalized, &rootLength)) return -1;
  return FindArchiveForNormalized(normalized, rootLength, index, archivePath, rest);
}

void ReleaseArchiveReference(int index) {
  if (ArchiveCacheEntry* entry = CachedArchive(index); entry && entry->refCount > 0) {
    --entry->refCount;
  }
}

void ReleaseUnreferencedArchives() {
  FileLayer& layer = Layer();
  for (auto& entry : layer.archives) {
    if (entry && entry->refCount <= 0) {
      CloseArchive(&entry->archive);
      entry.reset();
      --layer.archiveCount;
    }
  }
}

int CachedArchiveCount() { return Layer().archiveCount; }

int SetArchiveCacheLimit(int limit) {
  FileLayer& layer = Layer();
  const int previous = layer.archiveLimit;
  layer.archiveLimit = std::clamp(limit, 1, kMaxCachedArchives);
  return previous;
}

int ArchiveReferenceCount(int index) {
  const ArchiveCacheEntry* entry = CachedArchive(index);
  return entry ? entry->refCount : -1;
}

StreamHandle OpenArchiveOrFile(const char* path, int readAhead, int unused, int asynchronous) {
  FileLayer& layer = Layer();
  if (layer.openFileCount == kMaxOpenFiles) return 0;
  int slotIndex = 0;
  while (layer.files[slotIndex]) ++slotIndex;

  std::string normalized, rest;
  std::size_t rootLength;
  if (!path || !Normalize(path, &normalized, &rootLength)) return 0;
  auto slot = std::make_unique<FileSlot>();
  int index;
  if (FindArchiveForNormalized(normalized, rootLength, &index, nullptr, &rest) == 0) {
    // A file that the archive lacks is not looked for as a loose file.
    slot->isArchive = true;
    slot->archiveIndex = index;
    if (OpenArchiveStream(&slot->stream, &layer.archives[index]->archive, rest, asynchronous) != 0) {
      ReleaseArchiveReference(index);
      return 0;
    }
  } else {
    slot->plainFile = OpenPlainFile(normalized.c_str(), readAhead, 1, asynchronous);
    if (!slot->plainFile) return 0;
  }
  layer.files[slotIndex] = std::move(slot);
  ++layer.openFileCount;
  return static_cast<StreamHandle>(slotIndex) | kHandleTag;
}

bool StampAsset(const char* path, AssetStamp* out) {
  FileLayer& layer = Layer();
  if (!path || !out || layer.table.open != OpenArchiveOrFile) return false;
  std::string rest;
  int index;
  if (FindArchiveForPath(path, &index, nullptr, &rest) != 0) return false;
  const ArchiveCacheEntry& cached = *layer.archives[index];
  ArchiveEntry entry;
  const bool found = FindFileEntry(cached.archive, rest, &entry);
  if (found) *out = AssetStamp{cached.serial, entry.offset};
  ReleaseArchiveReference(index);
  return found;
}

void StartFileLayer() {
  ReleaseUnreferencedArchives();
  SetStreamTable(nullptr);
  Layer().listingLost = false;
  Layer().listingsKept.clear();
  {
    const std::lock_guard<std::mutex> lock(Layer().unreadableMutex);
    Layer().unreadableFolders.clear();
  }
  // A start lists its folders anew: a listing that fails then has nothing of
  // this start to fall back on.
  Listings().clear();
}

bool FileLayerLost() { return Layer().listingLost; }

void NameUnreadableFolder(const std::string& folder) {
  std::string path;
  std::size_t rootLength;
  if (!Normalize(folder.c_str(), &path, &rootLength) || rootLength == kOutsideGameFolder) return;
  FileLayer& layer = Layer();
  const std::lock_guard<std::mutex> lock(layer.unreadableMutex);
  layer.unreadableFolders.emplace_back(std::move(path), rootLength);
}

bool FileLayerNamed(const char* path) {
  if (FileLayerLost()) return true;
  FileLayer& layer = Layer();
  {
    const std::lock_guard<std::mutex> lock(layer.unreadableMutex);
    if (layer.unreadableFolders.empty()) return false;
  }
  std::string normalized;
  std::size_t rootLength;
  if (!path || !Normalize(path, &normalized, &rootLength) || rootLength == kOutsideGameFolder) return false;
  const std::lock_guard<std::mutex> lock(layer.unreadableMutex);
  // The game folder's part as it is, the rest without regard to ASCII case,
  // as an archive serves it.
  for (const auto& [folder, folderRoot] : layer.unreadableFolders) {
    if (folderRoot == rootLength && normalized.size() > folder.size() && normalized[folder.size()] == '/' &&
        normalized.compare(0, rootLength, folder, 0, rootLength) == 0 &&
        EqualsIgnoringAsciiCase(std::string_view(normalized).substr(rootLength, folder.size() - rootLength),
                                std::string_view(folder).substr(rootLength))) {
      return true;
    }
  }
  return false;
}

void StopFileLayer() { ReleaseUnreferencedArchives(); }

StreamHandle StreamOpen(const char* path) { return Layer().table.open(path, 0, 1, 0); }
int StreamClose(StreamHandle handle) { return Layer().table.close(handle); }
std::int64_t StreamTell(StreamHandle handle) { return Layer().table.tell(handle); }
int StreamSeek(StreamHandle handle, std::int64_t offset, int origin) {
  return Layer().table.seek(handle, offset, origin);
}
std::int64_t StreamRead(void* destination, std::size_t size, std::size_t count,
                        StreamHandle handle) {
  return Layer().table.read(destination, size, count, handle);
}
int StreamEof(StreamHandle handle) { return Layer().table.eof(handle); }
int StreamIdleCheck(StreamHandle handle) { return Layer().table.idleCheck(handle); }
int StreamSetDirectory(const char* path) { return Layer().table.setDirectory(path); }
int StreamGetDirectory(char* buffer256) { return Layer().table.getDirectory(buffer256); }
FindHandle StreamFindFirst(const char* pattern, FileInfo* info) {
  return Layer().table.findFirst(pattern, info);
}
int StreamFindNext(FindHandle find, FileInfo* info) { return Layer().table.findNext(find, info); }
int StreamFindClose(FindHandle find) { return Layer().table.findClose(find); }

bool StreamTakeContent(StreamHandle handle, UnclearedBytes* out) {
  if (Layer().table.read != ArchiveRead) return false;
  FileSlot* slot = SlotOf(handle);
  return slot && slot->isArchive && TakeArchiveContent(&slot->stream, out);
}
