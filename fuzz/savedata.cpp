// Loads save slot 1 from arbitrary file contents.
#include <cstddef>
#include <cstdint>

#include "savedata/fuzz_load.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return savedata::FuzzLoadSlot(data, size);
}
