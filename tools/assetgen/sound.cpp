// Sound effects, one recipe per kind: tones, sweeps and shaped noise.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>

#include "audio.h"

namespace assetgen {

using assets::Asset;

namespace {

// Builds a mono sound effect from an asset's kind, length and seed, and turns samples into a
// 16-bit WAV file. MakeSound finds the recipe for the kind, hands it a Voice over a silent buffer,
// then levels the result. Recipes layer tones, bells, noise and crackle, each added onto what the
// buffer already holds, so only their relative gains matter before the levelling. Noise, Crackle
// and some recipes draw from one generator in the Voice, so the order of calls shapes the sound.
// WriteWav is separate and takes finished samples.
constexpr float kRate = static_cast<float>(kSoundRate);

// A buffer with the few voices every recipe builds from.
class Voice {
 public:
  // Keeps a reference to the buffer, which must outlive the Voice.
  explicit Voice(std::vector<float>& out, std::uint32_t seed) : out_(out), random_(seed) {}

  // A tone from f0 to f1 (exponential glide) between t0 and t0 + len seconds,
  // with an attack and an exponential decay; `bright` adds odd harmonics.
  void Tone(float t0, float len, float f0, float f1, float gain, float decay = 6.0f,
            float bright = 0.0f, float attack = 0.004f) {
    // The phase is summed sample by sample because the frequency moves: taking the sine of
    // frequency times time would bend the glide.
    float phase = 0;
    Each(t0, len, [&](float t, float& s) {
      // Equal times give equal ratios, so 180 to 1800 Hz passes about 569 Hz halfway. Both ends
      // must be above zero.
      float f = f0 * std::pow(f1 / f0, t / len);
      phase += kTau * f / kRate;
      float v = std::sin(phase) + bright * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
      s += v * gain * Envelope(t, len, attack, decay);
    });
  }
  // A bell: a tone with inharmonic partials.
  void Bell(float t0, float len, float f, float gain) {
    Tone(t0, len, f, f, gain, 5.0f);
    // The upper partials are shorter and decay faster, so the strike is bright and the fundamental
    // rings on alone.
    Tone(t0, len * 0.6f, f * 2.76f, f * 2.76f, gain * 0.35f, 9.0f);
    Tone(t0, len * 0.3f, f * 5.4f, f * 5.4f, gain * 0.15f, 14.0f);
  }
  // Noise through a resonant band-pass whose centre glides from c0 to c1 Hz.
  void Noise(float t0, float len, float c0, float c1, float gain, float decay = 6.0f,
             float q = 1.5f, float attack = 0.003f) {
    // The filter's memory starts at zero for each call, so layered noises don't disturb one
    // another.
    float low = 0, band = 0;
    Each(t0, len, [&](float t, float& s) {
      float c = c0 * std::pow(c1 / c0, t / len);
      // The state-variable filter is stable only well below a sixth of the
      // sample rate: higher centres are held there.
      float f = 2 * std::sin(3.14159f * std::min(c, kRate / 7) / kRate);
      float in = random_.Signed();
      // The order matters: low takes the previous band, high the new low, and band the new high. A
      // larger q damps less, giving a narrower, more ringing band.
      low += f * band;
      float high = in - low - band / q;
      band += f * high;
      s += band * gain * Envelope(t, len, attack, decay);
    });
  }
  // Sparse clicks: crackle and rubble.
  void Crackle(float t0, float len, float density, float gain) {
    Each(t0, len, [&](float t, float& s) {
      // Density is the average number of clicks per second, spread over the samples as a chance
      // for each. A new click resets the level to full rather than adding to it.
      if (random_.Unit() < density / kRate) click_ = 1.0f;
      s += click_ * random_.Signed() * gain * Envelope(t, len, 0.01f, 3.0f);
      // Each click is a burst of noise that halves in about 86 samples. The level is a member, so
      // a later Crackle on the same Voice starts with what is left of it.
      click_ *= 0.992f;
    });
  }
  Random& random() { return random_; }

 private:
  // The decay runs from the voice's start, not from the end of the attack, and is relative to len:
  // at half the length the level is exp(-decay), whatever the duration. Attack must be above zero.
  static float Envelope(float t, float len, float attack, float decay) {
    float a = std::min(1.0f, t / attack);
    float release = std::min(1.0f, (len - t) / 0.02f);  // no click at the end
    return a * std::exp(-decay * t / len * 2.0f) * std::max(0.0f, release);
  }
  // Gives f the time since the voice's start, not the buffer's, and the sample to add to. Whatever
  // runs past the buffer's end is dropped, so recipes may overshoot; neither t0 nor len may be
  // negative.
  void Each(float t0, float len, const std::function<void(float, float&)>& f) {
    size_t start = static_cast<size_t>(t0 * kRate);
    size_t n = static_cast<size_t>(len * kRate);
    for (size_t i = 0; i < n && start + i < out_.size(); ++i) f(i / kRate, out_[start + i]);
  }
  std::vector<float>& out_;
  Random random_;
  float click_ = 0;
};

using Recipe = std::function<void(Voice&, float len, int seed)>;

// Built once, on the first call, and keyed by the manifest's kind. Recipes get len in seconds and
// use the seed only where a kind has variants.
const std::map<std::string, Recipe>& Recipes() {
  static const std::map<std::string, Recipe> recipes = {
      {"decision", [](Voice& v, float, int) {
         v.Tone(0, 0.08f, 1320, 1320, 0.4f, 2, 0.3f);
         v.Tone(0.06f, 0.12f, 1760, 1760, 0.4f, 3, 0.3f);
       }},
      {"cancel", [](Voice& v, float, int) {
         v.Tone(0, 0.08f, 880, 880, 0.4f, 2, 0.3f);
         v.Tone(0.06f, 0.12f, 587, 560, 0.4f, 3, 0.3f);
       }},
      {"error", [](Voice& v, float, int) {
         v.Tone(0, 0.1f, 196, 190, 0.35f, 1, 1.0f);
         v.Tone(0.13f, 0.12f, 185, 175, 0.35f, 2, 1.0f);
       }},
      {"select", [](Voice& v, float len, int) { v.Tone(0, len, 2093, 2093, 0.3f, 5, 0.2f); }},
      {"warp", [](Voice& v, float len, int) {
         v.Tone(0, len, 180, 1800, 0.3f, 1.5f, 0.4f, 0.05f);
         v.Tone(0, len, 270, 2700, 0.15f, 1.5f, 0.0f, 0.05f);
         v.Noise(0, len, 800, 6000, 0.25f, 2, 4, 0.1f);
       }},
      {"rest", [](Voice& v, float len, int) {
         const float notes[] = {523.3f, 659.3f, 784.0f, 1046.5f};
         // Each bell starts later but ends with the sound, so len must exceed 0.36 s for the last
         // one to be heard.
         for (int i = 0; i < 4; ++i) v.Bell(i * 0.12f, len - i * 0.12f, notes[i], 0.2f);
       }},
      {"skillup", [](Voice& v, float len, int) {
         const float notes[] = {784.0f, 987.8f, 1174.7f, 1568.0f, 1975.5f};
         for (int i = 0; i < 5; ++i) v.Bell(i * 0.06f, len - i * 0.06f, notes[i], 0.18f);
       }},
      {"escape", [](Voice& v, float len, int) {
         for (int i = 0; i < 5; ++i) v.Noise(i * 0.08f, 0.07f, 300, 200, 0.5f, 4, 2);
         v.Noise(0.1f, len - 0.1f, 500, 3000, 0.3f, 2, 1);
       }},
      {"enemydead", [](Voice& v, float len, int) {
         v.Tone(0, len, 600, 60, 0.3f, 2, 0.6f);
         v.Noise(0, len, 4000, 200, 0.4f, 2, 1);
       }},
      {"chime", [](Voice& v, float len, int seed) {
         // Steps by whole tones over five variants: seed 3 gives 660 * 2^0.5, about 933 Hz.
         v.Bell(0, len, 660.0f * std::pow(2.0f, (seed % 5) / 12.0f * 2), 0.35f);
       }},
      {"jingle", [](Voice& v, float len, int seed) {
         // The seed rotates the order of four pitches: seed 1 plays 1700, 2000, 2300, 1400.
         for (int i = 0; i < 4; ++i) v.Bell(i * 0.05f, len - i * 0.05f, 1400 + 300 * ((i + seed) % 4), 0.15f);
       }},
      {"rumble", [](Voice& v, float len, int) {
         v.Noise(0, len, 120, 80, 0.9f, 1, 0.8f, 0.3f);
         v.Tone(0, len, 50, 40, 0.3f, 1, 0, 0.3f);
       }},
      {"explosion", [](Voice& v, float len, int) {
         v.Tone(0, len * 0.5f, 120, 35, 0.6f, 3);
         v.Noise(0, len, 1500, 120, 0.9f, 3, 0.7f);
         v.Crackle(0.05f, len * 0.8f, 40, 0.2f);
       }},
      {"roar", [](Voice& v, float len, int) {
         v.Tone(0, len, 110, 70, 0.3f, 1, 1.0f, 0.15f);
         // Slightly off the first tone, so the two beat about three times a second at the start.
         v.Tone(0, len, 113, 72, 0.25f, 1, 1.0f, 0.15f);
         v.Noise(0, len, 600, 300, 0.3f, 1, 1, 0.15f);
       }},
      {"crash", [](Voice& v, float len, int) {
         v.Noise(0, len, 6000, 2500, 0.6f, 4, 0.9f);
         v.Tone(0, len * 0.6f, 1240, 1200, 0.12f, 5);
         v.Tone(0, len * 0.6f, 1873, 1850, 0.1f, 6);
         v.Tone(0, len * 0.2f, 140, 60, 0.4f, 3);
       }},
      {"thud", [](Voice& v, float len, int) {
         v.Tone(0, len, 110, 40, 0.8f, 5);
         v.Noise(0, 0.05f, 2000, 800, 0.3f, 4);
       }},
      {"echo", [](Voice& v, float len, int) {
         // Repeats start every sixth of the length and last a quarter, so neighbours overlap;
         // gains fall 0.35, 0.19, 0.11 and so on.
         for (int i = 0; i < 5; ++i) v.Tone(i * len / 6, len / 4, 880, 860, 0.35f * std::pow(0.55f, i), 4, 0.2f);
       }},
      {"fire", [](Voice& v, float len, int) {
         v.Noise(0, len, 900, 400, 0.5f, 2, 0.6f, 0.05f);
         v.Crackle(0, len, 60, 0.35f);
       }},
      {"tone", [](Voice& v, float len, int seed) {
         // The remainder is taken first, giving 440, 550 or 660 Hz.
         float f = 440.0f * (1 + seed % 3 * 0.25f);
         v.Tone(0, len, f, f * 1.01f, 0.3f, 3, 0.8f);
         v.Tone(0, len, f * 2.01f, f * 2.0f, 0.12f, 4);
       }},
      {"ice", [](Voice& v, float len, int seed) {
         for (int i = 0; i < 6; ++i) {
           // The pitches are drawn before the noise uses the generator; moving the noise up would
           // change them.
           float f = 2000 + 1600 * v.random().Unit();
           v.Tone(i * len / 10, len * 0.6f, f, f * 0.98f, 0.1f, 5);
         }
         v.Noise(0, len * 0.5f, 8000, 5000, 0.3f, 5, 3);
         (void)seed;
       }},
      {"shatter", [](Voice& v, float len, int) {
         v.Noise(0, len, 7000, 3000, 0.6f, 4, 1);
         for (int i = 0; i < 8; ++i) {
           // Here the noise has already drawn once per sample, so the pitches also depend on the
           // length.
           float f = 2500 + 2500 * v.random().Unit();
           v.Tone(0.02f * i, len * 0.5f, f, f, 0.08f, 6);
         }
       }},
      {"shot", [](Voice& v, float len, int) {
         v.Noise(0, len, 3000, 500, 0.9f, 6, 0.7f, 0.001f);
         v.Tone(0, len * 0.5f, 200, 60, 0.5f, 5);
       }},
      {"hit", [](Voice& v, float len, int) {
         v.Noise(0, len, 2500, 600, 0.8f, 5, 0.8f, 0.001f);
         v.Tone(0, len, 220, 55, 0.7f, 4);
       }},
      {"slash", [](Voice& v, float len, int) {
         v.Noise(0, len, 7000, 1500, 0.7f, 4, 2.5f, 0.01f);
         v.Noise(len * 0.3f, len * 0.7f, 2500, 800, 0.4f, 5, 0.8f, 0.001f);
       }},
      {"mecha", [](Voice& v, float len, int) {
         for (int i = 0; i < 6; ++i) v.Tone(i * len / 7, 0.04f, 900, 700, 0.3f, 4, 1.0f);
         v.Tone(0, len, 300, 500, 0.12f, 1, 1.0f, 0.05f);
       }},
      {"water", [](Voice& v, float len, int) {
         for (int i = 0; i < 10; ++i) {
           float f = 300 + 600 * v.random().Unit();
           v.Tone(len * 0.08f * i, 0.08f, f, f * 2.2f, 0.22f, 3);
         }
         v.Noise(0, len, 1200, 600, 0.2f, 2, 0.7f, 0.05f);
       }},
      {"noise", [](Voice& v, float len, int seed) {
         float c = 400.0f + 300.0f * (seed % 7);
         // The two bands cross: with seed 2, one rises from 1000 to 3000 Hz while the other falls
         // from 4000 to 1000.
         v.Noise(0, len, c, c * 3, 0.6f, 2, 2, 0.05f);
         v.Noise(0, len, c * 4, c, 0.3f, 3, 3, 0.02f);
       }},
      {"power", [](Voice& v, float len, int seed) {
         // Semitone steps over six variants; each tone then climbs two octaves, the second a fifth
         // above the first.
         float f = 110.0f * std::pow(2.0f, (seed % 6) / 12.0f);
         v.Tone(0, len, f, f * 4, 0.25f, 1.2f, 0.8f, 0.1f);
         v.Tone(0, len, f * 1.5f, f * 6, 0.15f, 1.2f, 0.0f, 0.1f);
         v.Noise(0, len, 1000, 8000, 0.2f, 1.5f, 3, 0.2f);
       }},
      {"shimmer", [](Voice& v, float len, int) {
         for (int i = 0; i < 8; ++i) v.Bell(len * 0.06f * i, len * 0.6f, 1800 + 400 * (i % 4), 0.08f);
       }},
      {"shoot", [](Voice& v, float len, int) {
         v.Tone(0, len, 1600, 250, 0.4f, 3, 0.5f);
         v.Noise(0, len * 0.4f, 5000, 2000, 0.2f, 4, 2);
       }},
      {"swing", [](Voice& v, float len, int) {
         // The attack scales with the length, but the decay works against it, so the swell is
         // loudest about a quarter of the way in.
         v.Noise(0, len, 900, 2600, 0.7f, 2, 3.0f, len * 0.4f);
       }},
      {"rubble", [](Voice& v, float len, int) {
         v.Crackle(0, len, 35, 0.5f);
         v.Noise(0, len, 400, 150, 0.4f, 2, 0.8f, 0.02f);
       }},
      {"wind", [](Voice& v, float len, int seed) {
         float c = 500.0f + 150.0f * (seed % 4);
         // With this slow decay each layer peaks where its attack ends, at 0.3 and 0.4 of the
         // length, so the gust shifts between them.
         v.Noise(0, len, c, c * 2.5f, 0.8f, 1, 4, len * 0.3f);
         v.Noise(0, len, c * 2, c, 0.4f, 1, 6, len * 0.4f);
       }},
  };
  return recipes;
}

}  // namespace

// Throws std::runtime_error for a kind without a recipe. The samples returned stay within -0.8 to
// 0.8.
std::vector<float> MakeSound(const Asset& a) {
  const auto& recipes = Recipes();
  auto it = recipes.find(a.kind);
  if (it == recipes.end()) throw std::runtime_error("no recipe for sound kind " + a.kind + " (" + a.path + ")");
  float len = a.millis / 1000.0f;
  // Widened before multiplying, so long sounds don't overflow an int.
  std::vector<float> out(static_cast<size_t>(a.millis) * kSoundRate / 1000, 0.0f);
  Voice voice(out, static_cast<std::uint32_t>(a.seed * 7919 + 17));
  it->second(voice, len, a.seed);
  // Normalise to a common loudness, and soften the very peaks.
  float peak = 1e-6f;
  // The tiny starting peak keeps a silent or empty buffer from dividing by zero.
  for (float s : out) peak = std::max(peak, std::abs(s));
  // The loudest sample becomes tanh(1.2) * 0.8, about 0.67; quieter ones are squeezed less, which
  // raises the body against the peaks.
  for (float& s : out) s = std::tanh(s / peak * 1.2f) * 0.8f;
  return out;
}

// Assembles the whole file in memory, then writes it in one go. Returns false if opening, writing
// or closing fails; a failed write may leave a partial file.
bool WriteWav(const std::string& path, const std::vector<float>& mono, int rate) {
  std::vector<std::uint8_t> bytes;
  // WAV numbers are little-endian; shifting out bytes gives that order on any host.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  // Takes exactly four characters, hence the trailing space in "fmt ".
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(t[i]));
  };
  std::uint32_t data = static_cast<std::uint32_t>(mono.size() * 2);
  tag("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36.
  u32(36 + data);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per sample frame and bits per sample: all three must change
  // together with the sample format.
  u32(static_cast<std::uint32_t>(rate * 2));
  u16(2);
  u16(16);
  tag("data");
  u32(data);
  for (float s : mono) {
    // Clamped first, since a value beyond full scale would wrap to the opposite sign in 16 bits.
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing comes first so that the file is closed even after a short write, and because buffered
  // data may fail only then.
  return std::fclose(f) == 0 && ok;
}

}  // namespace assetgen
