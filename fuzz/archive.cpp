// libFuzzer target: opening an archive and reading every entry.
#include <cstddef>
#include <cstdint>

#include "archive/archive_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzArchiveInput(data, size);
}
