#include "kit/media_fuzz.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "kit/png.h"
#include "kit/sound_codec.h"

namespace kit {

namespace {

// Enough for a few seconds of sound: the fuzzer looks for faults, not length.
constexpr std::size_t kMaxFuzzFrames = 1u << 18;

void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

int FuzzPictureInput(const std::uint8_t* data, std::size_t size) {
  PngImage image;
  if (!DecodePng(data, size, &image)) return 0;
  Require(image.width > 0 && image.height > 0);
  Require(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height);
  return 0;
}

int FuzzSoundInput(const std::uint8_t* data, std::size_t size) {
  detail::SourcePcm pcm;
  bool ok;
  if (detail::IsOgg(data, size)) {
    auto file = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
    ok = detail::DecodeOgg(file, kMaxFuzzFrames, &pcm);
    if (ok) Require(pcm.frames.size() / 2 <= kMaxFuzzFrames);
  } else {
    ok = detail::DecodeWav(data, size, &pcm);
  }
  if (!ok) return 0;
  Require(pcm.rate >= detail::kMinSourceRate && pcm.rate <= detail::kMaxSourceRate);
  Require(pcm.frames.size() % 2 == 0);
  return 0;
}

}  // namespace kit
