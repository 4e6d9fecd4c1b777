// libFuzzer target: decoding a sound from arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "kit/media_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kit::FuzzSoundInput(data, size);
}
