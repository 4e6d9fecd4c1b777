/*
 * Matches names against wildcard patterns and breaks times into local-time fields for directory
 * listings.
 */
#include "archive/file_info.h"

bool MatchFilePattern(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0;
  while (p < pattern.size()) {
    if (pattern[p] == '*') {
      while (p < pattern.size() && pattern[p] == '*') ++p;
      if (p == pattern.size()) return true;
      // Stays on the byte found, which the next round then matches: for "*.PNG" and "A.PNG" the
      // search stops at 1 and the rest compares from there.
      n = name.find(pattern[p], n);
      if (n == std::string_view::npos) return false;
      continue;
    }
    if (n == name.size() || (pattern[p] != '?' && pattern[p] != name[n])) return false;
    ++p;
    ++n;
  }
  return n == name.size();
}

void LocalTimeFields(std::time_t seconds, int out[6]) {
  std::tm tm{};
  // A time that cannot be converted is reported as six zeros.
  if (!localtime_r(&seconds, &tm)) {
    for (int i = 0; i < 6; ++i) out[i] = 0;
    return;
  }
  const int fields[6] = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                         tm.tm_hour, tm.tm_min, tm.tm_sec};
  for (int i = 0; i < 6; ++i) out[i] = fields[i];
}
