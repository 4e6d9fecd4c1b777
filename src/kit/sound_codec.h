// Decoders of the sound formats the game ships: WAV (PCM 8 or 16 bit, mono or
// stereo, any rate) for effects and OGG Vorbis for music. They read bytes
// that came from the asset files and trust none of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kit/mixer.h"

namespace kit::detail {

// A sound file's bytes in memory, and whatever keeps them alive for the
// voices that decode them.
struct SharedBytes {
  template <class Bytes>
  SharedBytes(std::shared_ptr<const Bytes> bytes)  // NOLINT: every owner of bytes passes as one
      : owner(bytes), data(bytes ? bytes->data() : nullptr), size(bytes ? bytes->size() : 0) {}
  std::shared_ptr<const void> owner;
  const std::uint8_t* data;
  std::size_t size;
};

// A decoded sound at its own rate, in stereo frames.
struct SourcePcm {
  int rate = 0;
  StereoPcm frames;
};

// Rates outside this range are taken for corrupt headers.
inline constexpr int kMinSourceRate = 1000;
inline constexpr int kMaxSourceRate = 384000;

// False for anything but a well-formed PCM WAV.
bool DecodeWav(const std::uint8_t* data, std::size_t size, SourcePcm* out);

// Where a well-formed PCM WAV keeps its samples: what DecodeWav checks,
// without decoding. Once a file passes, its decoding cannot fail.
struct WavLayout {
  int rate = 0, channels = 0, bits = 0;
  std::size_t pcmOffset = 0;  // from the file's first byte
  std::size_t frames = 0;
  bool cutShort = false;  // a chunk runs past the file's end: its samples stop there
};
bool ReadWavLayout(const std::uint8_t* data, std::size_t size, WavLayout* out);
// The frames of a file that passed ReadWavLayout, in stereo at its own rate.
void DecodeWavFrames(const std::uint8_t* data, const WavLayout& layout, StereoPcm* out);

bool IsOgg(const std::uint8_t* data, std::size_t size);

// Whether every page of an OGG file is whole (capture pattern and CRC right),
// and the last one ends its stream: a damaged or lost page plays as a gap,
// a file cut short ends early.
bool OggPagesWhole(const std::uint8_t* data, std::size_t size);

// Reads an OGG Vorbis file held in memory, chunk by chunk, as stereo frames
// at the file's own rate.
class OggDecoder {
 public:
  OggDecoder();
  ~OggDecoder();
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;

  // False when the bytes are not an OGG Vorbis stream we can play.
  bool Open(SharedBytes file);
  int rate() const { return rate_; }
  // Up to `frames` frames into out; 0 at the end of the stream (or at the
  // first damaged part that cannot be read past).
  std::size_t Read(std::int16_t* out, std::size_t frames);
  bool Rewind();

 private:
  struct State;
  std::unique_ptr<State> state_;
  int rate_ = 0;
  int channels_ = 0;
  std::vector<std::int16_t> scratch_;
};

// Decodes a whole OGG Vorbis file; false when it is not one or runs longer
// than maxFrames.
bool DecodeOgg(SharedBytes file, std::size_t maxFrames, SourcePcm* out);

}  // namespace kit::detail
