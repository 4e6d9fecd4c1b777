/*
 * Finds the samples in a RIFF/WAVE file held in memory and turns them into 16-bit stereo at the
 * file's own rate. ReadWavLayout checks the header and notes where the samples lie without
 * touching them; DecodeWavFrames trusts that layout and checks no bounds, so it needs the same
 * data and a layout from a successful read. DecodeWav does both in turn.
 */
#include <cstring>

#include "kit/sound_codec.h"

namespace kit::detail {

namespace {

std::uint32_t U32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

bool ReadWavLayout(const std::uint8_t* data, std::size_t size, WavLayout* out) {
  if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
      std::memcmp(data + 8, "WAVE", 4) != 0) {
    return false;
  }
  out->cutShort = false;
  const std::uint8_t* fmt = nullptr;
  const std::uint8_t* pcm = nullptr;
  std::size_t pcmBytes = 0;
  for (std::size_t at = 12; at + 8 <= size;) {
    const std::uint8_t* chunk = data + at;
    const std::size_t rest = size - at - 8;
    const std::size_t length = U32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16 || length > rest) return false;
      fmt = chunk + 8;
    } else if (std::memcmp(chunk, "data", 4) == 0 && !pcm) {
      // Writers that die mid-file leave a data length past the end: keep
      // what is there.
      pcm = chunk + 8;
      pcmBytes = length < rest ? length : rest;
    }
    // A chunk running past the end leaves no next header to find, so the fmt chunk must have come
    // before it.
    if (length > rest) {
      out->cutShort = true;
      break;
    }
    // Chunks start at even offsets: a length of 5 moves on by 8 + 5 + 1 = 14.
    at += 8 + length + (length & 1);
  }
  if (!fmt || !pcm) return false;

  std::uint16_t format = U16(fmt);
  const int channels = U16(fmt + 2);
  const std::uint32_t rate = U32(fmt + 4);
  const int bits = U16(fmt + 14);
  // The extensible form keeps the real format code at byte 24, read only if the chunk's length, 4
  // bytes before fmt, covers it.
  if (format == kFormatExtensible && U32(fmt - 4) >= 26) format = U16(fmt + 24);
  if (format != kFormatPcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
      rate < static_cast<std::uint32_t>(kMinSourceRate) ||
      rate > static_cast<std::uint32_t>(kMaxSourceRate)) {
    return false;
  }
  out->rate = static_cast<int>(rate);
  out->channels = channels;
  out->bits = bits;
  out->pcmOffset = static_cast<std::size_t>(pcm - data);
  // A partial last frame is dropped: 10 bytes of 16-bit stereo make 2 frames.
  out->frames = pcmBytes / (bits / 8 * channels);
  return true;
}

void DecodeWavFrames(const std::uint8_t* data, const WavLayout& layout, StereoPcm* out) {
  const std::uint8_t* pcm = data + layout.pcmOffset;
  const int channels = layout.channels, bits = layout.bits;
  const int bytesPerSample = bits / 8;
  const std::size_t frames = layout.frames;
  out->resize(frames * 2);
  std::int16_t* dst = out->data();
  for (std::size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < 2; ++c) {
      // Mono samples go to both sides.
      const std::uint8_t* s = pcm + (i * channels + (c < channels ? c : 0)) * bytesPerSample;
      // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      dst[i * 2 + c] = bits == 8 ? static_cast<std::int16_t>((s[0] - 128) * 256)
                                 : static_cast<std::int16_t>(U16(s));
    }
  }
}

bool DecodeWav(const std::uint8_t* data, std::size_t size, SourcePcm* out) {
  WavLayout layout;
  if (!ReadWavLayout(data, size, &layout)) return false;
  out->rate = layout.rate;
  DecodeWavFrames(data, layout, &out->frames);
  return true;
}

}  // namespace kit::detail
