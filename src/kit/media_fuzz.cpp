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

// The kit's own path as well: the load's chunk check and the decode into the
// picture's pixels, which must agree with libpng on every input: never refuse
// what libpng reads, and give its pixels.
int FuzzPictureInput(const std::uint8_t* data, std::size_t size) {
  PngImage image;
  const bool decoded = DecodePng(data, size, &image);
  int w = 0, h = 0;
  const bool passes = ReadPngSize(data, size, &w, &h);
  if (decoded) {
    Require(image.width > 0 && image.height > 0);
    Require(image.pixels.size() == static_cast<std::size_t>(image.width) * image.height);
    Require(passes && w == image.width && h == image.height);
  }
  if (!passes) return 0;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  const bool into = DecodePngInto(data, size, w, h, pixels.data());
  Require(into == decoded);
  if (into) Require(pixels == image.pixels);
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
