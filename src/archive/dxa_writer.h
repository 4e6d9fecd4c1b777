// Writing DXA archives: the packer tool's core, also used by the tests and the
// benchmark to make their archives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "archive/dxa_format.h"

namespace dxa {

struct PackNode {
  std::string name;  // as written; the root's is not used
  bool isDirectory = false;
  std::vector<std::uint8_t> data;  // a file's content
  std::vector<PackNode> children;  // a directory's entries, in archive order
  std::uint64_t fileTime = 0;      // Windows file time, for all three dates
};

struct PackOptions {
  const char* keyString = nullptr;  // null or "": no key string
  std::uint16_t version = kWriteVersion;
  bool compress = true;  // versions 0 and 1 store everything
};

// Packs the tree below root. Each file is compressed when that makes it
// smaller and stored otherwise. False, with the reason in *error, when a name
// holds a separator or repeats within its directory (names match without
// regard to ASCII case), or the archive would outgrow its 32-bit offsets.
bool PackArchive(const PackNode& root, const PackOptions& options, std::vector<std::uint8_t>* out,
                 std::string* error);

// Seconds since 1970 as a Windows file time.
std::uint64_t UnixToFileTime(std::int64_t seconds, std::uint32_t nanoseconds);

}  // namespace dxa
