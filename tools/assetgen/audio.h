// Sound effects (mono WAV) and music (stereo OGG Vorbis loops), synthesised.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/manifest.h"

namespace assetgen {

inline constexpr float kTau = 6.28318531f;
inline constexpr int kSoundRate = 22050;
inline constexpr int kMusicRate = 22050;

// Mono samples in -1..1 at kSoundRate, the manifest's length long.
std::vector<float> MakeSound(const assets::Asset& asset);
// Interleaved stereo samples at kMusicRate: a whole number of bars that loops
// seamlessly (the tails of the last notes are folded onto the start).
std::vector<float> MakeMusic(const assets::Asset& asset);

// 16-bit PCM WAV. False on failure.
bool WriteWav(const std::string& path, const std::vector<float>& mono, int rate);
// OGG Vorbis in quality mode. False on failure.
bool WriteOgg(const std::string& path, const std::string& title, const std::vector<float>& stereo, int rate,
              float quality);

// A small deterministic generator for the synthesis (xorshift).
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 0x6D2B79F5u) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float Unit() { return (Next() >> 8) / 16777216.0f; }  // 0..1
  float Signed() { return Unit() * 2 - 1; }              // -1..1
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint32_t state_;
};

}  // namespace assetgen
