// What listing a directory reports, from an archive or from the file system,
// and the wildcard match both use.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

struct FileInfo {
  std::string name;
  int isDirectory = 0;
  std::uint64_t size = 0;
  int created[6] = {};  // local time: year, month, day, hour, minute, second
  int written[6] = {};
};

// "?" matches any one byte; a run of "*" matches up to the first occurrence,
// in the rest of the name, of the byte after the run (no backtracking), or the
// whole rest at the pattern's end; any other byte matches itself. Both sides
// are compared as given: callers upper-case them first.
bool MatchFilePattern(std::string_view pattern, std::string_view name);

// Seconds since 1970 (UTC) as the six local-time fields of FileInfo.
void LocalTimeFields(std::time_t seconds, int out[6]);
