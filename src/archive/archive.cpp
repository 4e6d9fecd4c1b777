#include "archive/archive.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "archive/lz.h"
#include "kit/quote.h"
#include "kit/report.h"

using namespace dxa;

namespace {

std::string g_keyString;
bool g_keySet = false;

// A stream of tokens expands at most this much: three bytes (escape, code and
// extension byte with the "previous distance" form) give 8,195 bytes. A block
// that claims more is damaged, and is refused before anything is allocated.
constexpr std::uint64_t kLzMaxExpansion = (kLzMaxLength + 2) / 3;

// True when [offset, offset + size) lies within a buffer of `limit` bytes.
bool Within(std::uint64_t offset, std::uint64_t size, std::uint64_t limit) {
  return offset <= limit && size <= limit - offset;
}

// False when the read falls short: *error is the errno of the read that
// failed, or 0 when the file ended first.
bool ReadDecoded(Archive* archive, std::uint64_t offset, std::uint8_t* destination, std::size_t size,
                 int* error) {
  if (!ReadPlainFileAt(archive->file.get(), offset, destination, size, error)) return false;
  CodeBytes(destination, size, offset, archive->key);
  return true;
}

// The header, read once and decoded with the key, or with the fallback key
// where that one does not give the magic.
bool ReadHeader(Archive* archive, const Key& key, int* error) {
  std::uint8_t coded[kHeaderSize];
  if (!ReadPlainFileAt(archive->file.get(), 0, coded, sizeof coded, error)) return false;
  for (const Key& tried : {key, FallbackKey()}) {
    std::uint8_t bytes[kHeaderSize];
    std::memcpy(bytes, coded, sizeof bytes);
    CodeBytes(bytes, sizeof bytes, 0, tried);
    if (LoadU16(bytes + kHeaderMagic) != kMagic) continue;
    archive->key = tried;
    ArchiveHeader& h = archive->header;
    h.magic = kMagic;
    h.version = LoadU16(bytes + kHeaderVersion);
    h.tableSize = LoadU32(bytes + kHeaderTableSize);
    h.dataBase = LoadU32(bytes + kHeaderDataBase);
    h.tableOffset = LoadU32(bytes + kHeaderTableOffset);
    h.fileTable = LoadU32(bytes + kHeaderFileTable);
    h.directoryTable = LoadU32(bytes + kHeaderDirectoryTable);
    return true;
  }
  return false;
}

bool NameMatches(const Archive& archive, std::uint32_t nameOffset, const NameRecord& name) {
  const auto& block = archive.tableBlock;
  if (!Within(nameOffset, 4 + name.padded.size(), block.size())) return false;
  const std::uint8_t* p = block.data() + nameOffset;
  return LoadU16(p) == name.length && LoadU16(p + 2) == name.sum &&
         std::memcmp(p + 4, name.padded.data(), name.padded.size()) == 0;
}

// The stored record of a directory's index-th entry, or null where it would
// lie outside the table; *offset is its offset in the file table.
const std::uint8_t* DirectoryRecord(const Archive& archive, const ArchiveDirectory& directory,
                                    std::uint32_t index, std::uint32_t* offset) {
  const std::size_t size = FileEntrySize(archive.header.version);
  const std::uint64_t entry = directory.firstEntry + std::uint64_t{index} * size;
  const std::uint64_t at = std::uint64_t{archive.header.fileTable} + entry;
  if (entry > 0xFFFFFFFFu || !Within(at, size, archive.tableBlock.size())) return nullptr;
  *offset = static_cast<std::uint32_t>(entry);
  return archive.tableBlock.data() + at;
}

// The first entry of `directory` of the kind sought whose name matches.
bool FindChild(const Archive& archive, const ArchiveDirectory& directory, const NameRecord& name,
               bool wantDirectory, ArchiveEntry* out) {
  // Every file's path passes over its whole directory once (is it a
  // subdirectory?), so a record is read whole only where it matches.
  for (std::uint32_t i = 0; i < directory.count; ++i) {
    std::uint32_t offset;
    const std::uint8_t* p = DirectoryRecord(archive, directory, i, &offset);
    if (!p) return false;
    const bool isDirectory = (LoadU32(p + kEntryAttributes) & kDirectoryAttribute) != 0;
    if (isDirectory == wantDirectory && NameMatches(archive, LoadU32(p + kEntryName), name)) {
      return ReadArchiveEntry(archive, offset, out);
    }
  }
  return false;
}

// Moves *directory one step along `component`: ".", "..", or a subdirectory.
bool StepInto(const Archive& archive, std::string_view component, ArchiveDirectory* directory) {
  if (component == ".") return true;
  if (component == "..") {
    return directory->parent != kNoParent &&
           ReadArchiveDirectory(archive, directory->parent, directory);
  }
  NameRecord name;
  ArchiveEntry entry;
  return BuildNameRecord(component, &name) && FindChild(archive, *directory, name, true, &entry) &&
         ReadArchiveDirectory(archive, entry.dataOffset, directory);
}

// Walks the directory components of `path` from the root.
bool WalkDirectories(const Archive& archive, std::string_view path, ArchiveDirectory* directory) {
  if (!ReadArchiveDirectory(archive, 0, directory)) return false;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::string_view component = path.substr(start, end - start);
    if (!component.empty() && !StepInto(archive, component, directory)) return false;
    start = end + 1;
  }
  return true;
}

// Where the entry's stored bytes start in the archive file, once they are
// known to lie inside it.
bool EntryDataOffset(const Archive& archive, const ArchiveEntry& entry, std::uint64_t* offset) {
  const std::uint64_t stored = entry.IsCompressed() ? entry.compressedSize : entry.size;
  *offset = std::uint64_t{archive.header.dataBase} + entry.dataOffset;
  return Within(*offset, stored, static_cast<std::uint64_t>(archive.file->size));
}

// Whether a compressed entry's block header, its first kLzHeaderSize bytes,
// agrees with the entry: the block's encoded size fits the stored size, and its
// decoded size is the entry's and one its tokens could produce.
bool BlockHeaderFits(const std::uint8_t* header, const ArchiveEntry& entry) {
  LzHeader lz;
  return ReadLzHeader(header, entry.compressedSize, &lz) && lz.decodedSize == entry.size &&
         lz.decodedSize <= (lz.encodedSize - kLzHeaderSize) * kLzMaxExpansion;
}

// LZ-decodes a block read and decoded (coding) whole.
// DecodeLz fills the output whole or fails, when the output is dropped.
// False for a damaged block, or with *error ENOMEM for no memory.
bool ExpandBlock(const std::uint8_t* block, std::size_t blockSize, const ArchiveEntry& entry,
                 UnclearedBytes* decoded, int* error) {
  if (blockSize < kLzHeaderSize || blockSize != entry.compressedSize ||
      !BlockHeaderFits(block, entry)) {
    return false;
  }
  if (!TryResize(decoded, entry.size)) {
    *error = ENOMEM;
    return false;
  }
  return DecodeLz(block, blockSize, decoded->data(), decoded->size());
}

// A file whose read fails, or a compressed one that fails to decode, is
// found when it is first read (the start-up check reads only the tables and
// block headers): it is named on stderr, once, as the start-up check names
// the files it finds.
void ReportUnreadEntry(const Archive& archive, const std::string& path, int error) {
  ReportLine(UnreadFilesLine(archive.name, {path}, error), Repeat::Once);
}

// False for a block that cannot be read (*error its errno, or ENOMEM for no
// memory) or is damaged (*error 0).
bool DecodeCompressedEntry(Archive* archive, const ArchiveEntry& entry, std::uint64_t offset,
                           UnclearedBytes* decoded, int* error) {
  // The stored block is dropped once expanded: each thread reads into a
  // buffer of its own, where fresh memory for every file would cost a page
  // fault a page. A block larger than any picture is read where it is made,
  // so that the buffer a thread keeps stays small.
  constexpr std::uint32_t kKeptBlockBytes = 8u << 20;
  thread_local UnclearedBytes kept;
  UnclearedBytes own;
  UnclearedBytes& block = entry.compressedSize <= kKeptBlockBytes ? kept : own;
  block.clear();  // nothing to move when it grows
  if (!TryResize(&block, entry.compressedSize)) {
    *error = ENOMEM;
    return false;
  }
  return ReadDecoded(archive, offset, block.data(), block.size(), error) &&
         ExpandBlock(block.data(), block.size(), entry, decoded, error);
}

// Whether reads of the stream may be left in flight: only through a worker.
bool LeavesReadsInFlight(const ArchiveStream* stream) {
  return stream->asynchronous && stream->archive && stream->archive->file->worker;
}

// Waits for the stream's read in flight, if any.
void FinishPending(ArchiveStream* stream) {
  while (PollArchiveStream(stream) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

int StoreArchiveKey(const char* key) {
  g_keySet = key && *key;
  g_keyString = g_keySet ? std::string(key, strnlen(key, kKeySize)) : std::string();
  return 0;
}

const char* StoredArchiveKey() { return g_keySet ? g_keyString.c_str() : nullptr; }

int OpenArchive(Archive* archive, const char* path, const char* keyString, int* error) {
  if (error) *error = 0;
  if (archive->file) return -1;
  int readError = 0;
  archive->file = OpenPlainFile(path, 0, 1, 1, &readError);
  if (!archive->file) {
    if (error) *error = readError;
    return -1;
  }

  const bool ok = [&] {
    if (!ReadHeader(archive, PrepareKey(keyString), &readError)) return false;
    const ArchiveHeader& h = archive->header;
    if (h.version > kMaxVersion) return false;
    // The table block must lie in the file: this also bounds what a damaged
    // header can make us allocate.
    if (!Within(h.tableOffset, h.tableSize, static_cast<std::uint64_t>(archive->file->size))) {
      return false;
    }
    if (h.fileTable > h.tableSize || h.directoryTable > h.tableSize) return false;
    if (!TryResize(&archive->tableBlock, h.tableSize)) {
      readError = ENOMEM;
      return false;
    }
    if (!ReadDecoded(archive, h.tableOffset, archive->tableBlock.data(), h.tableSize, &readError)) {
      return false;
    }
    ArchiveDirectory root;
    return ReadArchiveDirectory(*archive, 0, &root);
  }();
  if (!ok) {
    if (error) *error = readError;
    CloseArchive(archive);
    return -1;
  }
  const std::string_view file(path);
  archive->name = UpperAscii(file.substr(file.find_last_of('/') + 1));
  return 0;
}

int CloseArchive(Archive* archive) {
  *archive = Archive{};
  return 0;
}

bool ReadArchiveDirectory(const Archive& archive, std::uint32_t offset, ArchiveDirectory* out) {
  const std::uint64_t at = std::uint64_t{archive.header.directoryTable} + offset;
  if (!Within(at, kDirectoryRecordSize, archive.tableBlock.size())) return false;
  const std::uint8_t* p = archive.tableBlock.data() + at;
  out->offset = offset;
  out->ownEntry = LoadU32(p + kDirOwnEntry);
  out->parent = LoadU32(p + kDirParent);
  out->count = LoadU32(p + kDirCount);
  out->firstEntry = LoadU32(p + kDirFirstEntry);
  return true;
}

bool ReadArchiveEntry(const Archive& archive, std::uint32_t offset, ArchiveEntry* out) {
  const std::size_t size = FileEntrySize(archive.header.version);
  const std::uint64_t at = std::uint64_t{archive.header.fileTable} + offset;
  if (!Within(at, size, archive.tableBlock.size())) return false;
  const std::uint8_t* p = archive.tableBlock.data() + at;
  out->offset = offset;
  out->nameOffset = LoadU32(p + kEntryName);
  out->attributes = LoadU32(p + kEntryAttributes);
  out->created = LoadU64(p + kEntryCreated);
  out->accessed = LoadU64(p + kEntryAccessed);
  out->written = LoadU64(p + kEntryWritten);
  out->dataOffset = LoadU32(p + kEntryDataOffset);
  out->size = LoadU32(p + kEntrySize);
  out->compressedSize = archive.header.version >= 2 ? LoadU32(p + kEntryCompressedSize)
                                                    : kStoredMarker;
  return true;
}

bool ReadDirectoryEntry(const Archive& archive, const ArchiveDirectory& directory,
                        std::uint32_t index, ArchiveEntry* out) {
  std::uint32_t offset;
  return DirectoryRecord(archive, directory, index, &offset) && ReadArchiveEntry(archive, offset, out);
}

std::string_view StoredEntryName(const Archive& archive, const ArchiveEntry& entry) {
  const auto& block = archive.tableBlock;
  if (!Within(entry.nameOffset, 4, block.size())) return {};
  const std::uint64_t start =
      entry.nameOffset + 4 + 4 * std::uint64_t{LoadU16(block.data() + entry.nameOffset)};
  if (start >= block.size()) return {};
  const char* p = reinterpret_cast<const char*>(block.data()) + start;
  return std::string_view(p, strnlen(p, block.size() - start));
}

bool FindFileEntry(const Archive& archive, std::string_view path, ArchiveEntry* out) {
  const std::size_t split = path.find_last_of("/\\");
  const std::string_view name = split == std::string_view::npos ? path : path.substr(split + 1);
  ArchiveDirectory directory;
  if (name.empty() || !WalkDirectories(archive, path.substr(0, split + 1), &directory)) {
    return false;
  }
  // A last component that names a directory names no file, even when a file
  // of that name sits beside it.
  NameRecord record;
  ArchiveEntry directoryEntry;
  if (name == "." || name == ".." || !BuildNameRecord(name, &record) ||
      FindChild(archive, directory, record, true, &directoryEntry)) {
    return false;
  }
  return FindChild(archive, directory, record, false, out);
}

int OpenArchiveStream(ArchiveStream* stream, Archive* archive, std::string_view path,
                      int asynchronous) {
  *stream = ArchiveStream{};
  ArchiveEntry entry;
  std::uint64_t offset;
  if (!archive->file || !FindFileEntry(*archive, path, &entry) ||
      !EntryDataOffset(*archive, entry, &offset)) {
    return -1;
  }
  stream->archive = archive;
  stream->entry = entry;
  stream->asynchronous = asynchronous;
  stream->path = path;
  if (entry.IsCompressed() && LeavesReadsInFlight(stream)) {
    if (!TryResize(&stream->block, entry.compressedSize)) {
      *stream = ArchiveStream{};
      return -1;
    }
    stream->pendingOffset = offset;
    stream->pending = 1;
    ReadPlainFileLater(archive->file.get(), offset, stream->block.data(), stream->block.size(),
                       &stream->pendingRead);
    return 0;
  }
  int error = 0;
  if (entry.IsCompressed() && !DecodeCompressedEntry(archive, entry, offset, &stream->decoded, &error)) {
    ReportUnreadEntry(*archive, stream->path, error);
    *stream = ArchiveStream{};
    return -1;
  }
  return 0;
}

int PollArchiveStream(ArchiveStream* stream) {
  if (stream->pending == 0) return 1;
  if (PlainIdleCheck(stream->archive->file.get()) == 0) return 0;
  const Key& key = stream->archive->key;
  // The worker wrote how the read ended before it went idle.
  const ReadOutcome read = stream->pendingRead;
  if (stream->pending == 1) {
    int error = read.error;
    const bool whole = read.got == stream->block.size();
    if (whole) CodeBytes(stream->block.data(), stream->block.size(), stream->pendingOffset, key);
    if (!whole ||
        !ExpandBlock(stream->block.data(), stream->block.size(), stream->entry, &stream->decoded, &error)) {
      ReportUnreadEntry(*stream->archive, stream->path, error);
      stream->decoded.clear();
      stream->failed = 1;
    }
    stream->block = std::vector<std::uint8_t>();
  } else {
    // The bytes were counted as read when the read was left in flight: one
    // that failed can only be named.
    if (read.error != 0) ReportUnreadEntry(*stream->archive, stream->path, read.error);
    CodeBytes(stream->pendingDestination, stream->pendingSize, stream->pendingOffset, key);
    stream->pendingDestination = nullptr;
  }
  stream->pending = 0;
  return 1;
}

std::size_t ReadArchiveStream(ArchiveStream* stream, void* destination, std::size_t n) {
  FinishPending(stream);
  if (!stream->archive || stream->atEnd) return 0;
  if (stream->failed) {
    stream->atEnd = 1;
    return 0;
  }
  const std::int64_t size = stream->entry.size;
  if (stream->position >= size) {
    stream->atEnd = 1;
    return 0;
  }
  n = static_cast<std::size_t>(std::min<std::int64_t>(n, size - stream->position));
  if (stream->entry.IsCompressed()) {
    std::memcpy(destination, stream->decoded.data() + stream->position, n);
  } else if (LeavesReadsInFlight(stream)) {
    stream->pendingOffset = std::uint64_t{stream->archive->header.dataBase} +
                            stream->entry.dataOffset + stream->position;
    stream->pendingDestination = static_cast<std::uint8_t*>(destination);
    stream->pendingSize = n;
    stream->pending = 2;
    ReadPlainFileLater(stream->archive->file.get(), stream->pendingOffset, destination, n, &stream->pendingRead);
  } else {
    const std::uint64_t offset = std::uint64_t{stream->archive->header.dataBase} +
                                 stream->entry.dataOffset + stream->position;
    int error = 0;
    if (!ReadDecoded(stream->archive, offset, static_cast<std::uint8_t*>(destination), n, &error)) {
      if (error != 0) ReportUnreadEntry(*stream->archive, stream->path, error);
      return 0;
    }
  }
  stream->position += static_cast<std::int64_t>(n);
  return n;
}

int SeekArchiveStream(ArchiveStream* stream, std::int64_t offset, int origin) {
  FinishPending(stream);
  const std::int64_t size = stream->entry.size;
  std::int64_t base = origin == 1 ? stream->position : origin == 2 ? size : 0;
  std::int64_t target;
  if (__builtin_add_overflow(base, offset, &target)) target = offset < 0 ? 0 : size;
  stream->position = std::clamp<std::int64_t>(target, 0, size);
  stream->atEnd = 0;
  return 0;
}

std::int64_t TellArchiveStream(ArchiveStream* stream) {
  FinishPending(stream);
  return stream->position;
}

int ArchiveStreamAtEnd(ArchiveStream* stream) {
  FinishPending(stream);
  return stream->atEnd ? -1 : 0;
}

int CloseArchiveStream(ArchiveStream* stream) {
  FinishPending(stream);
  *stream = ArchiveStream{};
  return 0;
}

bool TakeArchiveContent(ArchiveStream* stream, UnclearedBytes* out) {
  FinishPending(stream);
  if (!stream->archive || stream->failed || !stream->entry.IsCompressed() ||
      stream->position != 0 || stream->decoded.size() != stream->entry.size) {
    return false;
  }
  *out = std::move(stream->decoded);
  stream->decoded = UnclearedBytes();
  stream->position = stream->entry.size;
  return true;
}

std::int64_t ReadWholeEntry(Archive* archive, std::string_view path, void* destination,
                            std::size_t capacity) {
  ArchiveStream stream;
  if (OpenArchiveStream(&stream, archive, path, 0) != 0) return -1;
  const std::uint32_t size = stream.entry.size;
  std::int64_t result = size;
  if (destination && capacity != 0 && capacity >= size) {
    result = ReadArchiveStream(&stream, destination, size) == size ? 0 : -1;
  }
  CloseArchiveStream(&stream);
  return result;
}

namespace {

void CollectDamaged(Archive* archive, std::uint32_t directoryOffset, const std::string& prefix,
                    std::vector<std::uint32_t>* visited, std::vector<DamagedEntry>* damaged) {
  ArchiveDirectory directory;
  if (std::find(visited->begin(), visited->end(), directoryOffset) != visited->end() ||
      !ReadArchiveDirectory(*archive, directoryOffset, &directory)) {
    damaged->push_back({prefix, 0});
    return;
  }
  visited->push_back(directoryOffset);
  for (std::uint32_t i = 0; i < directory.count; ++i) {
    ArchiveEntry entry;
    if (!ReadDirectoryEntry(*archive, directory, i, &entry)) {
      // The rest of the directory lies outside the table as well.
      damaged->push_back({prefix, static_cast<int>(i)});
      return;
    }
    const std::string path = prefix + std::string(StoredEntryName(*archive, entry));
    if (entry.IsDirectory()) {
      CollectDamaged(archive, entry.dataOffset, path + "/", visited, damaged);
      continue;
    }
    std::uint64_t offset;
    std::uint8_t header[kLzHeaderSize];
    int error = 0;
    if (!EntryDataOffset(*archive, entry, &offset) ||
        (entry.IsCompressed() &&
         (entry.compressedSize < kLzHeaderSize ||
          !ReadDecoded(archive, offset, header, sizeof header, &error) ||
          !BlockHeaderFits(header, entry)))) {
      damaged->push_back({path, -1, error});
    }
  }
}

}  // namespace

std::string UnreadFilesLine(std::string_view archiveName, const std::vector<std::string>& paths, int error) {
  constexpr std::size_t kNamesShown = 3;
  std::string line = std::string(archiveName) + ": " + std::to_string(paths.size()) +
                     (error == 0 ? " damaged file" : " file") + (paths.size() == 1 ? "" : "s") + " cannot be read";
  if (error != 0) line += std::string(" (") + std::strerror(error) + ")";
  line += ":";
  for (std::size_t i = 0; i < paths.size() && i < kNamesShown; ++i) line += " " + kit::NamedValue(paths[i]);
  if (paths.size() > kNamesShown) line += " ...";
  return line;
}

std::vector<DamagedEntry> FindDamagedEntries(Archive* archive) {
  std::vector<DamagedEntry> damaged;
  std::vector<std::uint32_t> visited;
  if (archive->file) CollectDamaged(archive, 0, "", &visited, &damaged);
  return damaged;
}

std::int64_t FileTimeToUnix(std::uint64_t fileTime) {
  return static_cast<std::int64_t>(fileTime / 10000000) - 11644473600;
}

namespace {

// The search name of an entry, without its zero padding.
std::string_view SearchEntryName(const Archive& archive, const ArchiveEntry& entry) {
  const auto& block = archive.tableBlock;
  if (!Within(entry.nameOffset, 4, block.size())) return {};
  const std::uint64_t size = 4 * std::uint64_t{LoadU16(block.data() + entry.nameOffset)};
  const std::uint64_t start = entry.nameOffset + 4;
  if (!Within(start, size, block.size())) return {};
  const char* p = reinterpret_cast<const char*>(block.data()) + start;
  return std::string_view(p, strnlen(p, size));
}

void ReportItem(std::string_view name, FileInfo* info) {
  if (!info) return;
  *info = FileInfo{};
  info->name = name;
  info->isDirectory = 1;
}

void ReportEntry(const Archive& archive, const ArchiveEntry& entry, FileInfo* info) {
  if (!info) return;
  *info = FileInfo{};
  info->name = StoredEntryName(archive, entry);
  info->isDirectory = entry.IsDirectory() ? 1 : 0;
  info->size = entry.size;
  LocalTimeFields(static_cast<std::time_t>(FileTimeToUnix(entry.created)), info->created);
  LocalTimeFields(static_cast<std::time_t>(FileTimeToUnix(entry.written)), info->written);
}

// Reports the first matching item from find->item on and moves past it.
bool NextMatch(ArchiveFind* find, FileInfo* info) {
  const Archive& archive = *find->archive;
  const bool root = find->directory.parent == kNoParent;
  while (true) {
    const std::uint32_t item = find->item++;
    if (item == 0 || (item == 1 && !root)) {
      const std::string_view dots = item == 0 ? "." : "..";
      if (!MatchFilePattern(find->pattern, dots)) continue;
      ReportItem(dots, info);
      return true;
    }
    if (item == 1) continue;
    ArchiveEntry entry;
    if (item - 2 >= find->directory.count ||
        !ReadDirectoryEntry(archive, find->directory, item - 2, &entry)) {
      find->item = item;  // stay at the end
      return false;
    }
    if (MatchFilePattern(find->pattern, SearchEntryName(archive, entry))) {
      ReportEntry(archive, entry, info);
      return true;
    }
  }
}

}  // namespace

std::unique_ptr<ArchiveFind> ArchiveFindFirst(const Archive& archive, std::string_view pattern,
                                              FileInfo* info) {
  auto find = std::make_unique<ArchiveFind>();
  find->archive = &archive;
  const std::size_t split = pattern.find_last_of("/\\");
  find->pattern = UpperAscii(split == std::string_view::npos ? pattern : pattern.substr(split + 1));
  if (!WalkDirectories(archive, pattern.substr(0, split + 1), &find->directory)) return nullptr;
  if (!NextMatch(find.get(), info)) return nullptr;
  return find;
}

int ArchiveFindNext(ArchiveFind* find, FileInfo* info) { return NextMatch(find, info) ? 0 : -1; }
