// Reading a DXA archive: opening it, looking paths up in its directory tree,
// and reading its entries as streams. Every length, offset and count read
// from the file is checked: a damaged archive fails to open, or fails the one
// entry, and never makes the reader touch memory outside its buffers. A read
// of the file that fails is told from damage: it says why, in errno's words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive/dxa_format.h"
#include "archive/file_info.h"
#include "archive/plain_file.h"

struct ArchiveHeader {
  std::uint16_t magic = 0;
  std::uint16_t version = 0;
  std::uint32_t tableSize = 0;
  std::uint32_t dataBase = 0;
  std::uint32_t tableOffset = 0;
  std::uint32_t fileTable = 0;       // within the table block
  std::uint32_t directoryTable = 0;  // within the table block
};

struct Archive {
  ArchiveHeader header;
  std::unique_ptr<PlainFile> file;      // null while closed
  std::vector<std::uint8_t> tableBlock; // decoded; the name table starts at its first byte
  dxa::Key key{};
  std::string name;  // the file's own name, upper-cased (IMG.DXA), for reports
};

// One file-table entry, decoded. `offset` is its place in the file table.
struct ArchiveEntry {
  std::uint32_t offset = 0;
  std::uint32_t nameOffset = 0;
  std::uint32_t attributes = 0;
  std::uint64_t created = 0, accessed = 0, written = 0;  // Windows file times
  std::uint32_t dataOffset = 0;
  std::uint32_t size = 0;
  std::uint32_t compressedSize = dxa::kStoredMarker;

  bool IsDirectory() const { return (attributes & dxa::kDirectoryAttribute) != 0; }
  bool IsCompressed() const { return compressedSize != dxa::kStoredMarker; }
};

struct ArchiveDirectory {
  std::uint32_t offset = 0;  // in the directory table; 0 is the root
  std::uint32_t ownEntry = 0;
  std::uint32_t parent = dxa::kNoParent;
  std::uint32_t count = 0;
  std::uint32_t firstEntry = 0;
};

// An asynchronous stream leaves one read of the archive file in flight: the
// compressed block, read by the open and decoded by the first poll that finds
// the file idle, or stored bytes, read into the caller's buffer and decoded
// there once polled idle. Every other operation first waits for it.
struct ArchiveStream {
  Archive* archive = nullptr;  // not owned
  ArchiveEntry entry;
  UnclearedBytes decoded;  // whole content of a compressed entry
  int atEnd = 0;
  std::int64_t position = 0;
  int asynchronous = 0;
  int pending = 0;  // 0 nothing in flight, 1 the compressed block, 2 stored bytes
  int failed = 0;  // the block read in flight could not be read or decoded: nothing reads
  std::vector<std::uint8_t> block;  // the compressed block while it is read
  std::uint64_t pendingOffset = 0;
  std::uint8_t* pendingDestination = nullptr;
  std::size_t pendingSize = 0;
  ReadOutcome pendingRead;  // how the read in flight ended, once the file is idle
  std::string path;  // as opened, for the report of a file that cannot be read
};

// The key string every archive opened from now on is decoded with. Null or ""
// clears it; a string of more than 12 bytes is cut to its first 12.
int StoreArchiveKey(const char* key);
// The stored key string, or null when none is set.
const char* StoredArchiveKey();

// 0, or -1 when the record is already open, the file cannot be read, or it is
// no archive (magic wrong with the prepared key and the fallback key, version
// above 3, tables outside the file). *error (when given) receives the errno
// of the open or of a read of the header or tables that failed (ENOMEM: no
// memory for the tables), and stays 0 for what the bytes show and for what
// is no regular file: a file that fails to open is never taken for one that
// another key would open.
int OpenArchive(Archive* archive, const char* path, const char* keyString, int* error = nullptr);
int CloseArchive(Archive* archive);

// Looks a path up from the root ('/' and '\' separate; "." and ".." are
// followed). False when it names no file: also when it names a directory.
bool FindFileEntry(const Archive& archive, std::string_view path, ArchiveEntry* out);

// 0, or -1 when the path names no file or the entry's data cannot be read or
// is damaged (named on stderr: UnreadFilesLine). An asynchronous open of a
// compressed entry leaves its block in flight; a block found unread or
// damaged by the poll then reads as nothing. A read of stored bytes that
// fails is named as well.
int OpenArchiveStream(ArchiveStream* stream, Archive* archive, std::string_view path,
                      int asynchronous);
// Reads up to n bytes; returns the bytes read, 0 at the end (setting the
// end-of-file flag).
std::size_t ReadArchiveStream(ArchiveStream* stream, void* destination, std::size_t n);
// Origin 1 from the position, 2 from the end, any other from the start; the
// target is clamped to the content. Clears the end-of-file flag. Returns 0.
int SeekArchiveStream(ArchiveStream* stream, std::int64_t offset, int origin);
// These two wait first for a read in flight, as reading and seeking do.
std::int64_t TellArchiveStream(ArchiveStream* stream);
int ArchiveStreamAtEnd(ArchiveStream* stream);  // -1 when at the end, else 0
// 1 when nothing is in flight, finishing a read that has completed; 0 while
// one is in flight.
int PollArchiveStream(ArchiveStream* stream);
int CloseArchiveStream(ArchiveStream* stream);
// Hands the whole content of a compressed entry that nothing has read from yet
// over to *out, without a copy, and leaves the stream at its end. False for
// anything else (a stored entry, a damaged block), which the caller reads.
bool TakeArchiveContent(ArchiveStream* stream, UnclearedBytes* out);

// -1 when the path names no readable file; its size when destination is null,
// capacity is 0 or below the size; otherwise 0 once the content is written.
std::int64_t ReadWholeEntry(Archive* archive, std::string_view path, void* destination,
                            std::size_t capacity);

// What of an open archive shows damage without being decoded. A file, by its
// stored path ('/'-separated): data outside the file, or a compressed block
// whose header disagrees with the entry (its sizes). Or a directory whose
// records lie outside the tables from its entry firstLost on (0: the whole
// directory, as for one reached a second time, a loop in the tree): none of
// the files below those entries can be found. The root directory is "".
// Damage inside a compressed block's tokens shows when the file is first
// read: its open fails and names it on stderr, once, as
// "IMG.DXA: 1 damaged file cannot be read: 'a.png'". A file whose block
// header could not be read comes with the errno of that read: nothing is
// known of its bytes.
struct DamagedEntry {
  std::string path;  // a directory's ends with '/', but for the root
  int firstLost = -1;  // -1: a file
  int error = 0;       // a file's: the errno of its read that failed, else 0
};
std::vector<DamagedEntry> FindDamagedEntries(Archive* archive);

// The line that names files of an archive that cannot be read, the first
// three by their paths: "IMG.DXA: 2 damaged files cannot be read: 'a.png'
// 'b.png'" for what their bytes show (error 0), "IMG.DXA: 1 file cannot be
// read (Input/output error): 'a.png'" for a read of them that failed. Damage
// is only what the bytes show: a player told so of a file the disk failed
// would look for a fault in the file.
std::string UnreadFilesLine(std::string_view archiveName, const std::vector<std::string>& paths, int error);

// Table access, for walking an archive's tree. False when out of the tables.
bool ReadArchiveDirectory(const Archive& archive, std::uint32_t offset, ArchiveDirectory* out);
bool ReadArchiveEntry(const Archive& archive, std::uint32_t offset, ArchiveEntry* out);
// The i-th entry of a directory.
bool ReadDirectoryEntry(const Archive& archive, const ArchiveDirectory& directory,
                        std::uint32_t index, ArchiveEntry* out);
// The name as written (empty when the record lies outside the table).
std::string_view StoredEntryName(const Archive& archive, const ArchiveEntry& entry);

// Listing a directory of an archive. The items are ".", ".." (not in the root)
// and then the directory's entries in table order; entries match the pattern
// by their upper-cased name.
struct ArchiveFind {
  const Archive* archive = nullptr;
  std::string pattern;  // the file-name part, upper-cased
  ArchiveDirectory directory;
  std::uint32_t item = 0;
};

// The pattern's directory part (up to its last '/' or '\') is walked from
// the root. Null when that walk fails or no item matches; otherwise the first
// match is reported in *info (when given).
std::unique_ptr<ArchiveFind> ArchiveFindFirst(const Archive& archive, std::string_view pattern,
                                              FileInfo* info);
// 0 and the next match, or -1 when no item is left.
int ArchiveFindNext(ArchiveFind* find, FileInfo* info);

// A Windows file time (100 ns units since 1601) as seconds since 1970.
std::int64_t FileTimeToUnix(std::uint64_t fileTime);
