/*
 * Converts decoded sound to the mixing rate, buffers streamed sound and adds the playing voices
 * into one 16-bit output. Resampler carries its last frame and its position from one Push to the
 * next, so chunks join without a seam; Flush then gives the tail. StreamRing holds frames until a
 * voice takes them. Mixer lists voices it does not own: Mix, Skip and SkipVoice move them on
 * through MixVoice, which only clears `playing` when one runs out, and then drop it from the list.
 */
#include "kit/mixer.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kit::detail {

namespace {
constexpr std::uint64_t kOne = std::uint64_t{1} << 32;

std::int16_t Lerp(std::int16_t a, std::int16_t b, std::uint64_t frac) {
  // The difference needs 17 bits and frac 32, so the product fits in 64. Lerp(100, 200, 1 << 31)
  // gives 150.
  return static_cast<std::int16_t>(a + ((std::int64_t{b} - a) * static_cast<std::int64_t>(frac) >> 32));
}
}  // namespace

Resampler::Resampler(int sourceRate)
    : step_((static_cast<std::uint64_t>(sourceRate) << 32) / kMixRate) {}

void Resampler::Reset() {
  pos_ = 0;
  haveLast_ = false;
}

void Resampler::Push(const std::int16_t* in, std::size_t frames, StereoPcm* out) {
  if (step_ == kOne) {
    out->insert(out->end(), in, in + frames * 2);
    return;
  }
  if (frames == 0) return;
  // The frames seen so far end in last_; the new chunk continues after it.
  // Outputs fall at pos_, pos_ + step_, ... while a frame follows theirs.
  const std::size_t count = frames + (haveLast_ ? 1 : 0);
  const std::uint64_t end = static_cast<std::uint64_t>(count - 1) << 32;
  // The division rounds up, to count the outputs strictly before the last joined frame. At 22050
  // Hz step_ is half a frame, so a first chunk of 3 frames gives 2 / 0.5 = 4 outputs, at 0, 0.5, 1
  // and 1.5; Flush adds the last two.
  const std::size_t n = pos_ < end ? static_cast<std::size_t>((end - pos_ + step_ - 1) / step_) : 0;
  const std::size_t base = out->size();
  out->resize(base + 2 * n);
  std::int16_t* o = out->data() + base;
  std::size_t k = 0;
  if (haveLast_) {  // between last_ and the chunk's first frame
    for (; k < n && pos_ < kOne; ++k, pos_ += step_, o += 2) {
      o[0] = Lerp(last_[0], in[0], pos_);
      o[1] = Lerp(last_[1], in[1], pos_);
    }
  }
  // The chunk's frame i is the joined frame i + skip.
  const std::size_t skip = haveLast_ ? 1 : 0;
  for (; k < n; ++k, pos_ += step_, o += 2) {
    const std::int16_t* a = in + ((pos_ >> 32) - skip) * 2;
    const std::uint64_t frac = pos_ & (kOne - 1);
    o[0] = Lerp(a[0], a[2], frac);
    o[1] = Lerp(a[1], a[3], frac);
  }
  // pos_ has reached end or passed it, so the unsigned subtraction cannot wrap. What a long step
  // overshoots is carried into the next Push.
  pos_ -= end;
  last_[0] = in[(frames - 1) * 2];
  last_[1] = in[(frames - 1) * 2 + 1];
  haveLast_ = true;
}

void Resampler::Flush(StereoPcm* out) {
  if (step_ != kOne && haveLast_) {
    for (; pos_ < kOne; pos_ += step_) {
      out->push_back(last_[0]);
      out->push_back(last_[1]);
    }
  }
  Reset();
}

StereoPcm ToMixRate(const StereoPcm& source, int sourceRate) {
  if (sourceRate == kMixRate) return source;
  StereoPcm out;
  const std::size_t frames = source.size() / 2;
  out.reserve((frames * kMixRate / sourceRate + 2) * 2);
  Resampler resampler(sourceRate);
  resampler.Push(source.data(), frames, &out);
  resampler.Flush(&out);
  return out;
}

StreamRing::StreamRing(std::size_t capacityFrames) : capacity_(std::bit_ceil(capacityFrames)) {
  data_.resize(capacity_ * 2);
}

void StreamRing::Write(const std::int16_t* frames, std::size_t count) {
  count = std::min(count, Free());
  if (count == 0) return;
  // The counters only grow until Clear, and the mask, which needs a power-of-two capacity, gives
  // the slot. With capacity 8, 5 frames written at slot 6 split into 2 at the end and 3 at the
  // front.
  const std::size_t at = static_cast<std::size_t>(write_ & (capacity_ - 1));
  const std::size_t first = std::min(count, capacity_ - at);
  std::memcpy(&data_[at * 2], frames, first * 4);
  std::memcpy(&data_[0], frames + first * 2, (count - first) * 4);
  write_ += count;
}

std::size_t StreamRing::MixInto(std::int32_t* acc, std::size_t count) {
  count = std::min(count, Available());
  for (std::size_t i = 0; acc && i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>((read_ + i) & (capacity_ - 1));
    acc[i * 2] += data_[at * 2];
    acc[i * 2 + 1] += data_[at * 2 + 1];
  }
  read_ += count;
  return count;
}

void StreamRing::Clear() {
  read_ = write_ = 0;
  ended = false;
}

void Mixer::Start(Voice* voice) {
  voice->playing = true;
  // A voice listed twice would be added and moved on twice in each mix.
  if (std::find(active_.begin(), active_.end(), voice) == active_.end()) active_.push_back(voice);
}

void Mixer::Stop(Voice* voice) {
  voice->playing = false;
  std::erase(active_, voice);
}

void Mixer::MixVoice(Voice* v, int frames, std::int32_t* acc) {
  if (v->ring) {
    const std::size_t n = v->ring->MixInto(acc, static_cast<std::size_t>(frames));
    v->position += n;
    // An empty ring that is not at its end is an underrun: stay and wait.
    if (v->ring->ended && v->ring->Available() == 0) v->playing = false;
    return;
  }
  int done = 0;
  while (done < frames) {
    if (v->position >= v->frames) {
      // Without the test for zero frames an empty looping sound would never leave this loop.
      if (!v->loop || v->frames == 0) break;
      v->position = 0;
    }
    const std::size_t n = std::min<std::size_t>(frames - done, v->frames - v->position);
    if (acc) {
      const std::int16_t* src = v->samples + v->position * 2;
      std::int32_t* dst = acc + done * 2;
      for (std::size_t i = 0; i < n * 2; ++i) dst[i] += src[i];
    }
    done += static_cast<int>(n);
    v->position += n;
  }
  // A one-shot stops with its last frame, so its length counts exactly.
  if (v->position >= v->frames && !(v->loop && v->frames > 0)) v->playing = false;
}

void Mixer::Mix(std::int16_t* out, int frames) {
  acc_.assign(static_cast<std::size_t>(frames) * 2, 0);
  for (Voice* v : active_) MixVoice(v, frames, acc_.data());
  std::erase_if(active_, [](const Voice* v) { return !v->playing; });
  for (std::size_t i = 0; i < acc_.size(); ++i) {
    // Clamping only the finished sum lets voices cancel first: 30000 + 10000 - 15000 stays 25000.
    out[i] = static_cast<std::int16_t>(std::clamp(acc_[i], -32768, 32767));
  }
}

void Mixer::Skip(int frames) {
  for (Voice* v : active_) {
    if (!v->held) MixVoice(v, frames, nullptr);
  }
  std::erase_if(active_, [](const Voice* v) { return !v->playing; });
}

void Mixer::SkipVoice(Voice* voice, int frames) {
  // MixVoice does not look at `playing`, so a voice already stopped moves on too.
  MixVoice(voice, frames, nullptr);
  if (!voice->playing) std::erase(active_, voice);
}

}  // namespace kit::detail
