// Music: short looping pieces composed from a style per role (tempo, mode,
// progression, instruments) and a seed, then encoded as OGG Vorbis.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "audio.h"

namespace assetgen {

using assets::Asset;

namespace {

// Held as a float so that a frame index divided by it gives fractional seconds; dividing by the
// integer rate would truncate to whole seconds.
constexpr float kRate = static_cast<float>(kMusicRate);

// Bass lines: on the beats (eighths when driving), a gallop of an eighth
// and two sixteenths per beat, or eighths leaping between root and octave.
enum { kBassPlain, kBassGallop, kBassOctaves };

// An aggregate that MakeStyle fills by position, so the order of the fields down to beatsPerBar
// must match its initializer; the last three keep their defaults unless StyleOf sets them.
struct Style {
  float bpm;
  int mode[7];         // semitones of the scale degrees
  int root;            // MIDI note of the tonic
  bool drums;
  // Also silences the pluck arpeggio and lets the snare in.
  bool driving;        // eighth-note bass and busy drums
  int lead;            // 0 bell, 1 soft square, 2 flute-like sine
  float padLevel;
  int beatsPerBar;
  int bass = kBassPlain;
  bool motif = false;       // the melody is one bar's figure, stated and answered
  bool leadOctave = false;  // the lead doubled an octave below
};

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
constexpr int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};
constexpr int kLydian[7] = {0, 2, 4, 6, 7, 9, 11};
constexpr int kHarmonic[7] = {0, 2, 3, 5, 7, 8, 11};
constexpr int kPhrygian[7] = {0, 1, 3, 5, 7, 8, 10};

// An array member cannot be initialized from a pointer, so the mode starts as zeros and is copied
// in; the pointer must lead to seven values.
Style MakeStyle(float bpm, const int* mode, int root, bool drums, bool driving, int lead, float pad,
                int beats = 4) {
  Style s{bpm, {}, root, drums, driving, lead, pad, beats};
  std::copy(mode, mode + 7, s.mode);
  return s;
}

// Picks by kind and lets the seed vary only some roles. An unknown kind throws instead of falling
// back to a default style.
Style StyleOf(const Asset& a) {
  const std::string& k = a.kind;
  if (k == "title") return MakeStyle(76, kMinor, 50, false, false, 0, 0.5f);
  if (k == "town") return MakeStyle(104, kMajor, 55, true, false, 2, 0.3f);
  if (k == "shrine") return MakeStyle(72, kLydian, 53, false, false, 0, 0.5f);
  if (k == "library") return MakeStyle(84, kDorian, 52, false, false, 2, 0.35f);
  if (k == "mansion") return MakeStyle(96, kMajor, 57, true, false, 2, 0.3f, 3);
  if (k == "record") return MakeStyle(88, kMajor, 53, true, false, 0, 0.35f);
  // Seed 7, for example, gives 148 + 1 * 6 = 154 bpm, Dorian (odd seed) and root 45 + 2 = 47.
  if (k == "battle") return MakeStyle(148 + (a.seed % 3) * 6, a.seed % 2 ? kDorian : kMinor, 45 + a.seed % 5, true, true, 1, 0.25f);
  if (k == "boss") return MakeStyle(160, kHarmonic, 43 + a.seed % 4, true, true, 1, 0.35f);
  if (k == "boss2") {  // a dark waltz: bells over a galloping bass
    Style s = MakeStyle(132, kPhrygian, 40, true, true, 0, 0.45f, 3);
    s.bass = kBassGallop;
    s.motif = true;
    return s;
  }
  if (k == "boss3") {  // the fastest: a doubled theme over leaping octaves
    Style s = MakeStyle(184, kMinor, 50, true, true, 1, 0.3f);
    s.bass = kBassOctaves;
    s.motif = true;
    s.leadOctave = true;
    return s;
  }
  if (k == "victory") return MakeStyle(132, kMajor, 55, true, false, 1, 0.3f);
  if (k == "gameover") return MakeStyle(60, kMinor, 45, false, false, 0, 0.6f);
  if (k == "floor") {
    static const int* const kModes[] = {kDorian, kMinor, kPhrygian, kLydian, kHarmonic};
    // Tempo and mode both come from seed % 5, so each mode has its own tempo. Seed 8 gives 84 + 3
    // * 6 = 102 bpm, Lydian, root 46, drums and the flute lead.
    return MakeStyle(84 + (a.seed % 5) * 6, kModes[a.seed % 5], 45 + a.seed % 7, a.seed % 2 == 0, false, a.seed % 3, 0.45f);
  }
  throw std::runtime_error("no style for music kind " + k + " (" + a.path + ")");
}

// Equal temperament around note 69 at 440 Hz: twelve notes down, 57, gives 220 Hz.
float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// Renders notes into a stereo buffer that wraps around at its loop length.
class Mixer {
 public:
  // The buffer interleaves left and right, two floats per frame. The frame count must not be zero,
  // since every write position is taken modulo it.
  Mixer(size_t frames) : loop_(frames), buffer_(2 * frames, 0.0f) {}

  // One note: start and length in seconds, the instrument, pan -1..1.
  void Note(float start, float len, float freq, float gain, int instrument, float pan) {
    size_t first = static_cast<size_t>(start * kRate);
    // Time rendered past the note's length so that its envelope can fade. The pad falls by exp(-6
    // * 0.6), to about 3%, before it is cut; a shorter tail would click.
    float tail = instrument == kPad ? 0.6f : instrument == kBell ? 1.2f : 0.15f;
    size_t n = static_cast<size_t>((len + tail) * kRate);
    // Equal-power panning: the squares of the two gains add up to gain squared wherever the note
    // sits. Pan 0 gives each side 0.71 of the gain, pan -1 all of it to the left.
    float left = gain * std::sqrt(0.5f * (1 - pan)), right = gain * std::sqrt(0.5f * (1 + pan));
    for (size_t i = 0; i < n; ++i) {
      float t = i / kRate;
      float v = Sample(instrument, t, len, freq);
      size_t at = (first + i) % loop_;  // the tail wraps onto the loop's start
      buffer_[2 * at] += v * left;
      buffer_[2 * at + 1] += v * right;
    }
  }
  // Snare and hat draw one random number per sample from the caller's generator, which also
  // composes the melody. Changing a drum's length or the sample rate therefore changes the notes
  // chosen after it.
  void Drum(float start, int kind, float gain, Random& random) {
    size_t first = static_cast<size_t>(start * kRate);
    float len = kind == 0 ? 0.35f : kind == 1 ? 0.25f : 0.06f;
    size_t n = static_cast<size_t>(len * kRate);
    float phase = 0, low = 0;
    for (size_t i = 0; i < n; ++i) {
      float t = i / kRate, v;
      if (kind == 0) {  // kick: a falling sine
        // The pitch falls from 165 Hz toward 45 Hz, so the phase is summed sample by sample;
        // computing it as frequency times time would bend the pitch wrongly.
        phase += kTau * (45 + 120 * std::exp(-t * 30)) / kRate;
        v = std::sin(phase) * std::exp(-t * 9);
      } else if (kind == 1) {  // snare: tone and noise
        phase += kTau * 190 / kRate;
        v = (0.4f * std::sin(phase) + 0.6f * random.Signed()) * std::exp(-t * 18);
      } else {  // hat: bright noise
        float x = random.Signed();
        // A one-pole low-pass follows the noise; subtracting it leaves the high part.
        low += 0.5f * (x - low);
        v = (x - low) * std::exp(-t * 60);
      }
      size_t at = (first + i) % loop_;
      float pan = kind == 2 ? 0.3f : 0.0f;
      buffer_[2 * at] += v * gain * (1 - pan);
      buffer_[2 * at + 1] += v * gain * (1 + pan * 0.5f);
    }
  }
  // Scales by the loudest sample, then bends the peaks softly: the loudest comes out at tanh(1.1)
  // * 0.75, about 0.6. The tiny starting peak keeps a silent buffer from dividing by zero. The
  // buffer is moved out, so this must be the last call on the mixer.
  std::vector<float> Finish() {
    float peak = 1e-6f;
    for (float s : buffer_) peak = std::max(peak, std::abs(s));
    for (float& s : buffer_) s = std::tanh(s / peak * 1.1f) * 0.75f;
    return std::move(buffer_);
  }

  static constexpr int kPad = 0, kBass = 1, kBell = 2, kSquare = 3, kFlute = 4, kPluck = 5;

 private:
  // One mono sample of a note, t seconds after its start, with len the time it is held. It keeps
  // no state between calls, so the envelopes must join up by formula at t == len.
  static float Sample(int instrument, float t, float len, float f) {
    float w = kTau * f * t;
    float release = t < len ? 1.0f : 0.0f;
    switch (instrument) {
      case kPad: {
        float env = std::min(1.0f, t / 0.35f) * (t < len ? 1.0f : std::exp(-(t - len) * 6));
        // The slightly detuned partials drift against each other and make the pad shimmer: at 220
        // Hz the second sine runs at 220.88 Hz, a beat of about 0.9 per second.
        return env * (std::sin(w) + 0.5f * std::sin(w * 1.004f + 1) + 0.3f * std::sin(2 * w * 0.998f)) * 0.4f;
      }
      case kBass: {
        // The release starts from exp(-len * 2), the level the held part has just reached, so
        // there is no jump at the note's end.
        float env = std::min(1.0f, t / 0.005f) * (t < len ? std::exp(-t * 2) : std::exp(-len * 2 - (t - len) * 40));
        return env * (std::sin(w) + 0.3f * std::sin(2 * w) + 0.15f * std::sin(3 * w));
      }
      case kBell: {
        // The decay ignores len: a bell rings on after a short note, hence its long tail in Note.
        float env = std::min(1.0f, t / 0.003f) * std::exp(-t * 3.0f);
        // Partials at 2.76 and 5.4 times the pitch are not whole multiples, which sounds metallic;
        // they die sooner than the fundamental.
        return env * (std::sin(w) + 0.3f * std::sin(w * 2.76f) * std::exp(-t * 6) + 0.1f * std::sin(w * 5.4f) * std::exp(-t * 10));
      }
      case kSquare: {
        float env = std::min(1.0f, t / 0.01f) * (t < len ? 1.0f - 0.3f * t / len : std::exp(-(t - len) * 30));
        // The vibrato fades in over the first quarter second, so short notes stay mostly steady.
        float vib = 1 + 0.004f * std::sin(kTau * 5.5f * t) * std::min(1.0f, t * 4);
        float p = w * vib;
        // The odd harmonics of a square wave at 1/n strength, stopped at the seventh to keep it
        // soft.
        return env * (std::sin(p) + std::sin(3 * p) / 3 + std::sin(5 * p) / 5 + std::sin(7 * p) / 7) * 0.6f;
      }
      case kFlute: {
        float env = std::min(1.0f, t / 0.04f) * (t < len ? 1.0f : std::exp(-(t - len) * 25));
        float vib = 1 + 0.005f * std::sin(kTau * 5 * t) * std::min(1.0f, t * 3);
        return env * (std::sin(w * vib) + 0.15f * std::sin(2 * w * vib)) * 0.8f;
      }
      default: {  // pluck
        float env = std::min(1.0f, t / 0.002f) * std::exp(-t * 7) * (t < len + 0.1f ? 1.0f : 0.0f);
        return env * (std::sin(w) + 0.5f * std::sin(2 * w) * std::exp(-t * 12) + 0.25f * std::sin(3 * w) * std::exp(-t * 18));
      }
    }
    (void)release;
  }

  size_t loop_;
  std::vector<float> buffer_;
};

}  // namespace

// Composes bar by bar into one wrapping mixer. A single generator seeded from the asset makes
// every choice, so the order and number of draws are part of the result: adding, removing or
// moving one changes the piece.
std::vector<float> MakeMusic(const Asset& a) {
  Style s = StyleOf(a);
  Random random(static_cast<std::uint32_t>(a.seed * 104729 + 7));
  float beat = 60.0f / s.bpm;
  float bar = beat * s.beatsPerBar;
  // Whole pairs of bars, so every phrase is answered before the loop restarts.
  int bars = std::max(2, static_cast<int>(std::lround(a.millis / 1000.0f / bar / 2)) * 2);
  // The loop lasts a whole number of bars, not exactly a.millis: 30000 ms at 84 bpm in four is
  // 5.25 pairs of bars, rounded to 5, so 10 bars or about 28.6 s.
  size_t frames = static_cast<size_t>(std::lround(bars * bar * kRate));
  Mixer mix(frames);

  // Chords as scale degrees counted from 0, one per bar: 0 is the tonic, 4 the dominant.
  static const int kProgressions[][4] = {{0, 5, 3, 4}, {0, 3, 4, 4}, {0, 5, 1, 4}, {5, 3, 0, 4}, {0, 6, 5, 4}, {0, 2, 3, 4}};
  const int* prog = kProgressions[random.Below(6)];
  auto degree = [&](int d) {  // scale degree (any integer) to a semitone offset
    // Division rounded down, so the index stays within 0 to 6 below the tonic too. Degree -2 gives
    // octave -1 and index 5, in minor 8 - 12 = -4 semitones; degree 9 gives octave 1 and index 2,
    // 15 semitones.
    int octave = d >= 0 ? d / 7 : (d - 6) / 7;
    return s.mode[d - octave * 7] + 12 * octave;
  };

  // Drawn for motif pieces too, though they never use it; skipping it there would shift all their
  // later draws.
  int melody = random.Below(7);  // the melody's current degree
  int leadInstrument = s.lead == 0 ? Mixer::kBell : s.lead == 1 ? Mixer::kSquare : Mixer::kFlute;
  auto lead = [&](float start, float len, int d) {
    float gain = s.lead == 1 ? 0.22f : 0.3f;
    mix.Note(start, len, Midi(static_cast<float>(s.root + 24 + degree(d))), gain, leadInstrument, -0.2f);
    if (s.leadOctave) mix.Note(start, len, Midi(static_cast<float>(s.root + 12 + degree(d))), gain * 0.6f, leadInstrument, 0.25f);
  };
  // A motif: one bar's rhythm (in beats) and its notes as degrees above the
  // chord's root; odd bars answer it mirrored about its first note.
  std::vector<float> motifLengths;
  std::vector<int> motifDegrees;
  if (s.motif) {
    // Each row must add up to four beats, and each of kThree to three: the motif is played without
    // clipping, so a longer row would run into the next bar.
    static const std::vector<float> kFour[] = {{1.5f, 0.5f, 1, 1}, {0.5f, 0.5f, 1, 0.5f, 0.5f, 1},
                                               {0.75f, 0.75f, 0.5f, 1, 0.5f, 0.5f}, {1, 0.5f, 0.5f, 1.5f, 0.5f}};
    static const std::vector<float> kThree[] = {{1, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.5f, 1}, {1.5f, 0.5f, 1}};
    motifLengths = s.beatsPerBar == 3 ? kThree[random.Below(3)] : kFour[random.Below(4)];
    int d = 2 * random.Below(3);  // starts on a chord tone
    for (size_t i = 0; i < motifLengths.size(); ++i) {
      motifDegrees.push_back(d);
      int step = random.Below(4) + 1;  // a leap or a step, never a repeat
      // Degrees stay within -2 to 7; a move past either end stops there.
      d = std::clamp(random.Below(2) ? d + step : d - step, -2, 7);
    }
  }
  for (int b = 0; b < bars; ++b) {
    float t0 = b * bar;
    int chord = prog[b % 4];
    bool lastBar = b == bars - 1;
    // Every progression already ends on 4, so this matters when the bar count is no multiple of
    // four: with 10 bars the last would otherwise take the progression's second chord.
    if (lastBar && a.kind != "victory") chord = 4;  // a dominant leads back to the top
    // Pad: the triad, held across the bar.
    for (int k = 0; k < 3; ++k) {
      // Every second degree from the chord makes the triad: chord 4 in major takes degrees 4, 6
      // and 8, which are 7, 11 and 14 semitones. The three notes are spread from left to right.
      mix.Note(t0, bar * 0.98f, Midi(static_cast<float>(s.root + 12 + degree(chord + 2 * k))), s.padLevel * 0.35f, Mixer::kPad,
               k == 0 ? -0.4f : k == 1 ? 0.0f : 0.4f);
    }
    // Bass: on the beats, or driving eighths.
    auto bass = [&](float start, float len, int d, int octave) {
      mix.Note(start, len, Midi(static_cast<float>(s.root - 12 + 12 * octave + degree(d))), 0.5f, Mixer::kBass, 0.0f);
    };
    if (s.bass == kBassGallop) {
      for (int i = 0; i < s.beatsPerBar; ++i) {
        // The last beat moves up four degrees, to the chord's fifth, leading into the next bar.
        int d = chord + (i == s.beatsPerBar - 1 ? 4 : 0);
        float t = t0 + i * beat;
        bass(t, beat * 0.4f, d, 0);
        bass(t + beat * 0.5f, beat * 0.2f, d, 0);
        bass(t + beat * 0.75f, beat * 0.2f, d, 0);
      }
    } else if (s.bass == kBassOctaves) {
      for (int i = 0; i < s.beatsPerBar * 2; ++i) bass(t0 + i * beat / 2, beat * 0.4f, chord, i % 2);
    } else {
      int steps = s.driving ? s.beatsPerBar * 2 : s.beatsPerBar;
      for (int i = 0; i < steps; ++i) {
        float step = bar / steps;
        // Every fourth step, counted from the third, takes the chord's fifth: beat three in plain
        // bars, steps 2 and 6 of eight when driving.
        bass(t0 + i * step, step * 0.8f, chord + (i % 4 == 2 ? 4 : 0), 0);
      }
    }
    // Arpeggio of plucks in the quiet pieces.
    if (!s.driving) {
      for (int i = 0; i < s.beatsPerBar * 2; ++i) {
        // Cycles through the triad, an octave higher in the bar's second half. Chord 0 in four
        // beats runs 0, 2, 4, 0, 9, 11, 7, 9.
        int d = chord + (i % 3) * 2 + (i >= s.beatsPerBar ? 7 : 0);
        mix.Note(t0 + i * beat / 2, beat / 2, Midi(static_cast<float>(s.root + 12 + degree(d))), 0.18f, Mixer::kPluck, 0.5f);
      }
    }
    if (s.motif) {
      float pos = 0;
      for (size_t i = 0; i < motifLengths.size(); ++i) {
        // The mirror keeps the first note and turns each interval over: 2, 4, 1 is answered by 2,
        // 0, 3.
        int d = b % 2 ? 2 * motifDegrees[0] - motifDegrees[i] : motifDegrees[i];
        lead(t0 + pos * beat, motifLengths[i] * beat * 0.9f, chord + d);
        pos += motifLengths[i];
      }
    }
    // Melody: a walk that leans toward the chord's tones, with rests.
    float pos = s.motif ? static_cast<float>(s.beatsPerBar) : 0.0f;
    // In motif pieces pos starts at the bar's end, so this loop neither plays nor draws anything.
    while (pos < s.beatsPerBar - 1e-3f) {
      float len = (random.Below(3) == 0) ? 1.0f : 0.5f;
      if (pos + len > s.beatsPerBar) len = s.beatsPerBar - pos;
      bool rest = random.Below(5) == 0;
      // Drawn and applied even on a rest, so the walk moves on silently.
      int step = random.Below(5) - 2;
      melody = std::clamp(melody + step, 0, 11);
      if (pos == 0) {  // land on a chord tone at the bar's start
        int best = chord;
        for (int k = -1; k <= 2; ++k) {
          // Candidates lie in the melody's own octave, and a tie keeps the earlier one. With chord
          // 3 and melody 6 they are 1, 3, 5 and 7; 5 and 7 are equally near, so 5 wins.
          int c = chord + 2 * k + 7 * (melody / 7);
          if (std::abs(c - melody) < std::abs(best - melody)) best = c;
        }
        melody = std::clamp(best, 0, 11);
      }
      // The walk's degrees count from the tonic, unlike the motif's, which are added to the chord.
      if (!rest) lead(t0 + pos * beat, len * beat * 0.9f, melody);
      pos += len;
    }
    if (s.drums) {
      for (int i = 0; i < s.beatsPerBar * 2; ++i) {
        float t = t0 + i * beat / 2;
        // The snare takes every second beat in driving pieces only; in the others each beat is a
        // kick.
        if (i % 2 == 0) mix.Drum(t, (i / 2) % 2 == 0 || s.driving ? (i / 2 % 2 ? 1 : 0) : 0, 0.6f, random);
        // Hats fall on every eighth when driving, otherwise only between the beats.
        if (s.driving || i % 2 == 1) mix.Drum(t, 2, 0.25f, random);
      }
    }
  }
  return mix.Finish();
}

// Expects interleaved left and right samples, as Mixer::Finish returns them. Returns false when
// the encoder refuses the settings or the file cannot be opened, written or closed.
bool WriteOgg(const std::string& path, const std::string& title, const std::vector<float>& stereo, int rate,
              float quality) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, rate, quality) != 0) {
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x566F72);  // a fixed serial: the same bytes every run

  std::FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f != nullptr;
  auto write = [&](const ogg_page& page) {
    // Without a file the encoding still runs to its end and drops the pages, so the cleanup below
    // serves both cases; ok is already false.
    if (!f) return;
    ok &= std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len);
    ok &= std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
  };
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  // A Vorbis stream must open with these three packets in this order. The flush after them ends
  // the page, so the audio starts on a fresh one.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) write(page);

  size_t frames = stereo.size() / 2, done = 0;
  bool eos = false;
  while (!eos) {
    size_t n = std::min<size_t>(4096, frames - done);
    if (n > 0) {
      float** in = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) {
        in[0][i] = stereo[2 * (done + i)];
        in[1][i] = stereo[2 * (done + i) + 1];
      }
      done += n;
    }
    // A count of zero tells the encoder that the input has ended. The loop therefore makes one
    // more pass after the last samples, which releases the blocks still held back.
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        // Yields a page only once enough packets have gathered, or at the end of the stream; the
        // rest waits in the stream.
        while (!eos && ogg_stream_pageout(&stream, &page) != 0) {
          write(page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
    if (n == 0 && !eos) {
      // Everything is in and flushed: finish the last page.
      while (ogg_stream_flush(&stream, &page) != 0) write(page);
      // Ends the loop even if no page carried the end mark.
      eos = true;
    }
  }
  // Torn down in reverse order of setup, since the block refers to the dsp state and that to the
  // info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
  if (f) ok &= std::fclose(f) == 0;
  return ok;
}

}  // namespace assetgen
