// The stream table: the twelve file operations through which the kit's
// loaders read every asset. The default, archive-aware table serves a path
// from the archive of one of its directories when there is one, and from the
// loose file otherwise:
//
//   img/x/a.png is served by ./IMG.DXA (entry X/A.PNG) when that archive
//   opens, else by ./img/X.DXA (entry A.PNG), else by the loose file; a file
//   missing from the archive that serves its path fails to open.
//
// Relative paths are taken from the working directory (the game folder) and
// never leave it: '/' and '\' both separate, "." and ".." and repeated
// separators fold, and ".." stops at the game folder. An absolute path names
// a loose file, unless it lies in the game folder, where it is served like
// the relative one. Archive file names match without regard to ASCII case
// (img.dxa serves IMG/...); inside an archive, names compare with ASCII
// letters upper-cased.
//
// Single-threaded, like the game; handles are slot numbers with the top four
// bits set, 0 stands for a failed open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "archive/file_info.h"
#include "archive/plain_file.h"

using StreamHandle = std::uintptr_t;
using FindHandle = std::intptr_t;  // -1 when nothing matched

struct StreamTable {
  StreamHandle (*open)(const char* path, int readAhead, int unused, int asynchronous);
  int (*close)(StreamHandle handle);
  std::int64_t (*tell)(StreamHandle handle);
  int (*seek)(StreamHandle handle, std::int64_t offset, int origin);
  // -1 for an invalid handle. The default table's read counts bytes in an
  // archive entry (the bytes left up to size x count are copied) and whole
  // elements in a loose file.
  std::int64_t (*read)(void* destination, std::size_t size, std::size_t count, StreamHandle handle);
  int (*eof)(StreamHandle handle);
  int (*idleCheck)(StreamHandle handle);
  int (*setDirectory)(const char* path);
  int (*getDirectory)(char* buffer256);
  FindHandle (*findFirst)(const char* pattern, FileInfo* info);
  int (*findNext)(FindHandle find, FileInfo* info);
  int (*findClose)(FindHandle find);
};

inline constexpr int kMaxOpenFiles = 512;
inline constexpr int kMaxCachedArchives = 512;
inline constexpr StreamHandle kHandleTag = 0xF0000000u;

// The table in force. The Stream* entry points below call through it.
const StreamTable& CurrentStreamTable();
const StreamTable& ArchiveStreamTable();
const StreamTable& LooseFileStreamTable();
// Null installs the default table: the loose-file one after SetUseArchive(0).
int SetStreamTable(const StreamTable* table);
int SetUseArchive(int use);

// The archive-aware operations of the default table.
StreamHandle OpenArchiveOrFile(const char* path, int readAhead, int unused, int asynchronous);

// The file of a directory whose name equals `name` without regard to ASCII
// case, as the archive lookup finds it; false when there is none.
bool FindFileIgnoringCase(const std::string& directory, std::string_view name, std::string* out);

// The absolute, folded, '/'-separated form of a path. False only without a
// working directory.
bool NormalizePath(const char* path, std::string* out);

// 0 when an archive covers the path: its cache slot (holding one reference for
// the caller) and the rest of the path inside it. -1 otherwise.
int FindArchiveForPath(const char* path, int* index, std::string* archivePath,
                       std::string* rest);
// Gives back one reference to a cached archive (never below 0).
void ReleaseArchiveReference(int index);
// Closes every cached archive that no handle uses.
void ReleaseUnreferencedArchives();
// Number of cached archives, and the references one of them holds (tests).
int CachedArchiveCount();
int ArchiveReferenceCount(int index);
// How many archives the cache holds before it drops unused ones:
// kMaxCachedArchives unless a test lowers it to fill the cache cheaply. Takes
// 1 to kMaxCachedArchives and returns the limit it replaces.
int SetArchiveCacheLimit(int limit);

// Run by the kit's start (InitPlatform) and end (EndPlatform): they close the
// archives no file holds; the start also installs the default table and
// forgets the listings of folders read or lost before it.
void StartFileLayer();
void StopFileLayer();
// Whether the listing of a folder failed since the layer started before one
// was read whole (named on stderr): its files could not be found, and the
// kit ends the run. A folder listed whole once whose listing fails later is
// named once and looked up in the names read before: the run goes on.
bool FileLayerLost();
// Marks every file below `folder` of the game folder ("img", "img/CHARA") as
// named already: a line said that none of them can be read (its archive
// does not open and no loose folder stands in for it), so a failed read of
// one says nothing more. Forgotten at the next start.
void NameUnreadableFolder(const std::string& folder);
// Whether the failure to read `path` was named by the layer already: the
// run is lost (FileLayerLost), or the path lies in a folder named whole.
bool FileLayerNamed(const char* path);

// Entry points through the table in force.
StreamHandle StreamOpen(const char* path);
int StreamClose(StreamHandle handle);
std::int64_t StreamTell(StreamHandle handle);
int StreamSeek(StreamHandle handle, std::int64_t offset, int origin);
std::int64_t StreamRead(void* destination, std::size_t size, std::size_t count,
                        StreamHandle handle);
int StreamEof(StreamHandle handle);
int StreamIdleCheck(StreamHandle handle);
int StreamSetDirectory(const char* path);
int StreamGetDirectory(char* buffer256);
FindHandle StreamFindFirst(const char* pattern, FileInfo* info);
int StreamFindNext(FindHandle find, FileInfo* info);
int StreamFindClose(FindHandle find);

// What a path reads, named without reading it: the archive entry that serves
// it (the archive by the order the cache opened it in, the entry by its place
// in the archive's file table). An archive stays open in the cache and is read
// through its own handle from the tables it read at its open, so one stamp
// always stands for one content. False for a path that no archive serves (a
// loose file can be written anew under its name), for one that its archive
// lacks, and while a table other than the default one is in force.
struct AssetStamp {
  std::uint64_t archive = 0;
  std::uint32_t entry = 0;
  bool operator==(const AssetStamp&) const = default;
};
bool StampAsset(const char* path, AssetStamp* out);

// The whole content of a stream just opened, when the default table holds it
// decoded in memory (a compressed archive entry), handed over without a copy;
// false otherwise, and the caller reads it.
bool StreamTakeContent(StreamHandle handle, UnclearedBytes* out);
