/*
 * Packs a tree of nodes into one archive held in memory. Writer grows four separate buffers, for
 * names, file entries, directory records and file data, and the offsets it stores are relative to
 * the start of the buffer they point into. AddTree drives it, checking each directory's names
 * before adding its entries. PackArchive then joins the buffers behind a header that says where
 * each begins, and codes the whole. The first failure leaves its reason in the writer's error and
 * stops the packing.
 */
#include "archive/dxa_writer.h"

#include <deque>
#include <set>

#include "archive/lz.h"

namespace dxa {

namespace {

struct Writer {
  std::size_t entrySize = 0;
  bool compress = false;
  std::vector<std::uint8_t> names, files, directories, data;
  std::string error;

  bool Fail(std::string message) {
    error = std::move(message);
    return false;
  }

  // Writes length, sum, the padded search form, then the name as written with its ending zero,
  // filled up to a multiple of 4 so the next record starts aligned. For "ab.png" that is 4 + 8 + 8
  // = 20 bytes.
  bool AddName(std::string_view name, std::uint32_t* offset) {
    NameRecord record;
    if (!BuildNameRecord(name, &record)) return Fail("name too long: " + std::string(name));
    *offset = static_cast<std::uint32_t>(names.size());
    const std::size_t start = names.size();
    names.resize(start + 4);
    StoreU16(names.data() + start, record.length);
    StoreU16(names.data() + start + 2, record.sum);
    names.insert(names.end(), record.padded.begin(), record.padded.end());
    names.insert(names.end(), name.begin(), name.end());
    names.push_back(0);
    names.resize((names.size() + 3) / 4 * 4, 0);
    return true;
  }

  // The offset must be taken before the content is appended. A compressed block is kept only when
  // strictly smaller; otherwise the marker stays and the raw bytes go in, as they do for an empty
  // file.
  void AddData(const std::vector<std::uint8_t>& content, std::uint8_t* entry) {
    StoreU32(entry + kEntryDataOffset, static_cast<std::uint32_t>(data.size()));
    StoreU32(entry + kEntrySize, static_cast<std::uint32_t>(content.size()));
    std::uint32_t compressedSize = kStoredMarker;
    if (compress && !content.empty() && content.size() < 0x80000000u) {
      std::vector<std::uint8_t> block = EncodeLz(content.data(), content.size());
      if (block.size() < content.size()) {
        compressedSize = static_cast<std::uint32_t>(block.size());
        data.insert(data.end(), block.begin(), block.end());
      }
    }
    if (compressedSize == kStoredMarker) data.insert(data.end(), content.begin(), content.end());
    // In versions 0 and 1 an entry is 40 bytes, so a write at offset 40 would fall outside it.
    if (entrySize > kEntryCompressedSize) StoreU32(entry + kEntryCompressedSize, compressedSize);
  }

  bool AddEntry(const PackNode& node, std::uint32_t* offset) {
    std::uint32_t nameOffset;
    if (!AddName(node.name, &nameOffset)) return false;
    *offset = static_cast<std::uint32_t>(files.size());
    files.resize(files.size() + entrySize, 0);
    // This pointer holds only while the files buffer does not grow; AddData extends the data
    // buffer alone.
    std::uint8_t* entry = files.data() + *offset;
    StoreU32(entry + kEntryName, nameOffset);
    StoreU32(entry + kEntryAttributes, node.isDirectory ? kDirectoryAttribute : 0);
    for (std::size_t field : {kEntryCreated, kEntryAccessed, kEntryWritten}) {
      StoreU64(entry + field, node.fileTime);
    }
    if (node.isDirectory) {
      // The data offset points at the directory record, written later.
      if (entrySize > kEntryCompressedSize) StoreU32(entry + kEntryCompressedSize, kStoredMarker);
      return true;
    }
    AddData(node.data, entry);
    // Checked after each file, so that the next entry's data offset still fits in 32 bits.
    return data.size() <= 0xFFFFFFFFu || Fail("archive too large");
  }

  bool CheckNames(const PackNode& directory) {
    std::set<std::string> seen;
    for (const PackNode& child : directory.children) {
      if (child.name.empty() || child.name == "." || child.name == ".." ||
          child.name.find_first_of("/\\") != std::string::npos) {
        return Fail("name not allowed in an archive: \"" + child.name + "\"");
      }
      // Lookup compares upper-cased names, so "a.png" and "A.PNG" would share one search form. The
      // check is per directory; the same name may recur in another.
      if (!seen.insert(UpperAscii(child.name)).second) {
        return Fail("names differ only in case: \"" + child.name + "\"");
      }
    }
    return true;
  }

  // The file table lists every directory's entries together, directories
  // taken breadth first; the root's own entry comes first.
  bool AddTree(const PackNode& root) {
    struct Pending {
      const PackNode* node;
      std::uint32_t entry;
      std::uint32_t parentRecord;
    };
    std::uint32_t rootEntry;
    PackNode rootCopy;
    rootCopy.isDirectory = true;
    if (!AddEntry(rootCopy, &rootEntry)) return false;
    std::deque<Pending> queue{{&root, rootEntry, kNoParent}};
    while (!queue.empty()) {
      const Pending p = queue.front();
      queue.pop_front();
      if (!CheckNames(*p.node)) return false;
      const auto record = static_cast<std::uint32_t>(directories.size());
      // Fills in the offset AddEntry left at zero. Entries are kept as offsets, not pointers,
      // because the files buffer moves as it grows.
      StoreU32(files.data() + p.entry + kEntryDataOffset, record);
      const auto first = static_cast<std::uint32_t>(files.size());
      // A directory's children are all added before the next directory is taken, so they lie side
      // by side and a first offset with a count describes them. In version 3, a root with two
      // children has its own entry at 0 and theirs at 44 and 88.
      for (const PackNode& child : p.node->children) {
        std::uint32_t entry;
        if (!AddEntry(child, &entry)) return false;
        if (child.isDirectory) queue.push_back({&child, entry, record});
      }
      directories.resize(record + kDirectoryRecordSize);
      std::uint8_t* r = directories.data() + record;
      StoreU32(r + kDirOwnEntry, p.entry);
      StoreU32(r + kDirParent, p.parentRecord);
      StoreU32(r + kDirCount, static_cast<std::uint32_t>(p.node->children.size()));
      StoreU32(r + kDirFirstEntry, first);
    }
    return true;
  }
};

}  // namespace

// File time counts 100-nanosecond steps from 1601, which is 11644473600 seconds before 1970.
// Earlier times become 0, and a remainder under 100 nanoseconds is dropped.
std::uint64_t UnixToFileTime(std::int64_t seconds, std::uint32_t nanoseconds) {
  const std::int64_t since1601 = seconds + 11644473600;
  if (since1601 < 0) return 0;
  return static_cast<std::uint64_t>(since1601) * 10000000 + nanoseconds / 100;
}

bool PackArchive(const PackNode& root, const PackOptions& options, std::vector<std::uint8_t>* out,
                 std::string* error) {
  Writer w;
  w.entrySize = FileEntrySize(options.version);
  w.compress = options.compress && options.version >= 2;
  if (options.version > kMaxVersion) w.Fail("unknown version");
  if (!w.error.empty() || !w.AddTree(root)) {
    if (error) *error = w.error;
    return false;
  }
  const std::uint64_t tableSize = w.names.size() + w.files.size() + w.directories.size();
  const std::uint64_t total = kHeaderSize + w.data.size() + tableSize;
  if (total > 0xFFFFFFFFu) {
    if (error) *error = "archive too large";
    return false;
  }
  // The caller's buffer is first touched here, so a failed packing leaves it as it was.
  out->assign(kHeaderSize, 0);
  std::uint8_t* h = out->data();
  StoreU16(h + kHeaderMagic, kMagic);
  StoreU16(h + kHeaderVersion, options.version);
  StoreU32(h + kHeaderTableSize, static_cast<std::uint32_t>(tableSize));
  StoreU32(h + kHeaderDataBase, kHeaderSize);
  StoreU32(h + kHeaderTableOffset, static_cast<std::uint32_t>(kHeaderSize + w.data.size()));
  // Table positions count from the table offset, where the names begin. With 60 bytes of names and
  // 132 of entries, the file table is at 60 and the directory table at 192.
  StoreU32(h + kHeaderFileTable, static_cast<std::uint32_t>(w.names.size()));
  StoreU32(h + kHeaderDirectoryTable, static_cast<std::uint32_t>(w.names.size() + w.files.size()));
  // Reserving may move the buffer, so the header pointer must not be used from here on.
  out->reserve(total);
  for (const auto* part : {&w.data, &w.names, &w.files, &w.directories}) {
    out->insert(out->end(), part->begin(), part->end());
  }
  // Coding comes last and covers the header too, since each byte's key depends on its final
  // position in the archive.
  CodeBytes(out->data(), out->size(), 0, PrepareKey(options.keyString));
  return true;
}

}  // namespace dxa
