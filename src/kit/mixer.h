// The sound mixer and what feeds it. Everything the mixer plays is already in
// its own format, so mixing is plain addition: decoding and rate conversion
// happen before (on the main thread or a decode worker), never inside the
// audio callback.
//
// Not thread-safe by itself: with a sound device the owner holds the device
// lock around every call that the audio callback could race with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit::detail {

// Interleaved stereo, signed 16 bit, 44,100 frames a second: 735 frames are
// exactly one 1/60 s game frame, so headless runs count sound in whole frames.
inline constexpr int kMixRate = 44100;
inline constexpr int kFramesPerTick = kMixRate / 60;

// Stereo frames, left and right interleaved.
using StereoPcm = std::vector<std::int16_t>;

// Linear-interpolating converter from one source rate to kMixRate, fed in
// chunks so that streamed music converts seamlessly across chunk borders.
class Resampler {
 public:
  explicit Resampler(int sourceRate = kMixRate);
  void Reset();
  // Converts `frames` stereo frames and appends the result to *out.
  void Push(const std::int16_t* in, std::size_t frames, StereoPcm* out);
  // At the end of the source: emits the outputs that fall on its last frame.
  void Flush(StereoPcm* out);

 private:
  std::uint64_t step_;     // source frames per output frame, 32.32 fixed point
  std::uint64_t pos_ = 0;  // next output, relative to last_ when haveLast_
  std::int16_t last_[2] = {0, 0};
  bool haveLast_ = false;
};

// Converts a whole decoded sound.
StereoPcm ToMixRate(const StereoPcm& source, int sourceRate);

// Decoded frames of a streamed sound on their way from the decoder to the
// mixer. A power-of-two ring of frames; `ended` once the decoder has nothing
// more to add, so that the voice stops when the ring runs dry.
class StreamRing {
 public:
  explicit StreamRing(std::size_t capacityFrames);
  std::size_t Available() const { return static_cast<std::size_t>(write_ - read_); }
  std::size_t Free() const { return capacity_ - Available(); }
  void Write(const std::int16_t* frames, std::size_t count);  // count <= Free()
  // Adds up to `count` frames into acc (interleaved), or with a null acc only
  // passes over them; returns how many.
  std::size_t MixInto(std::int32_t* acc, std::size_t count);
  void Clear();
  bool ended = false;

 private:
  std::vector<std::int16_t> data_;
  std::size_t capacity_;
  std::uint64_t read_ = 0;
  std::uint64_t write_ = 0;
};

// One playing copy of a sound: a static sound's frames or a stream's ring.
struct Voice {
  const std::int16_t* samples = nullptr;
  std::size_t frames = 0;
  std::size_t position = 0;  // frames of `samples` played
  StreamRing* ring = nullptr;
  bool loop = false;  // static sounds; a stream loops in its decoder
  bool playing = false;
  // A stream that its owner moves on by itself: Skip passes it over.
  bool held = false;
};

class Mixer {
 public:
  void Start(Voice* voice);
  void Stop(Voice* voice);
  // Writes `frames` mixed frames to out; voices that run out stop.
  void Mix(std::int16_t* out, int frames);
  // Moves every voice but the held ones on by `frames` as Mix does, adding
  // nothing up: with no device the mix goes nowhere, and only where the
  // voices stand counts.
  void Skip(int frames);
  // Moves one voice on by `frames` as Skip would have while it played, for a
  // held voice that is paying what it owes (it may have been stopped since).
  void SkipVoice(Voice* voice, int frames);
  std::size_t ActiveCount() const { return active_.size(); }

 private:
  // Adds the voice's next frames into acc, or with a null acc only moves it on.
  void MixVoice(Voice* voice, int frames, std::int32_t* acc);
  std::vector<Voice*> active_;
  std::vector<std::int32_t> acc_;
};

}  // namespace kit::detail
