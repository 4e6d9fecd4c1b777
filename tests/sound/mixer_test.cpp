/*
 * Checks resampling, stream buffering and mixing without a sound device, on interleaved 16-bit
 * stereo. Small helpers build signals whose samples can be foretold, and a separate, plainly
 * written resampler serves as the reference for the real one. The mixer tests start voices by
 * address and call Mix by hand, so time moves on just by the frames asked for, and samples and
 * voice flags can be checked after a chosen frame.
 */
#include "kit/mixer.h"

#include <gtest/gtest.h>

using kit::detail::kFramesPerTick;
using kit::detail::Mixer;
using kit::detail::Resampler;
using kit::detail::StereoPcm;
using kit::detail::StreamRing;
using kit::detail::ToMixRate;
using kit::detail::Voice;

namespace {

// Makes stereo after all: the right channel is the left one negated, so that swapped or lost
// channels show up in a comparison. For -32768 the negation doesn't fit and wraps, leaving -32768
// on both sides.
StereoPcm Mono(std::initializer_list<int> values) {
  StereoPcm out;
  for (int v : values) {
    out.push_back(static_cast<std::int16_t>(v));
    out.push_back(static_cast<std::int16_t>(-v));
  }
  return out;
}

std::vector<int> Left(const StereoPcm& pcm) {
  std::vector<int> out;
  for (std::size_t i = 0; i < pcm.size(); i += 2) out.push_back(pcm[i]);
  return out;
}

// The channels move at different slopes and in opposite directions, so neighbouring frames differ
// and a wrong frame or channel is noticed. The remainder keeps the values within 16 bits: the left
// side climbs to 19999 at frame 2857 and drops to 6 at the next.
StereoPcm Ramp(std::size_t frames) {
  StereoPcm out;
  for (std::size_t i = 0; i < frames; ++i) {
    out.push_back(static_cast<std::int16_t>(i * 7 % 20000));
    out.push_back(static_cast<std::int16_t>(-(static_cast<int>(i) * 3 % 20000)));
  }
  return out;
}

// Output k lies at k times the source frames per output (32.32 fixed point),
// between the two source frames around it; past the last frame's position
// nothing more comes, and up to it the last frame repeats.
StereoPcm ByTheFormula(const StereoPcm& source, int rate) {
  // Source frames per output with 32 fraction bits, rounded down. 22050 Hz gives exactly half a
  // frame, 0x80000000.
  const std::uint64_t step = (static_cast<std::uint64_t>(rate) << 32) / 44100;
  const std::size_t frames = source.size() / 2;
  StereoPcm out;
  for (std::uint64_t at = 0;; at += step) {
    const std::size_t i = static_cast<std::size_t>(at >> 32);
    if (i >= frames) break;
    const std::int64_t frac = static_cast<std::int64_t>(at & 0xFFFFFFFFu);
    for (int c = 0; c < 2; ++c) {
      const std::int64_t a = source[i * 2 + c];
      const std::int64_t b = i + 1 < frames ? source[(i + 1) * 2 + c] : a;
      // The product needs 64 bits, since a difference of up to 65535 is scaled by nearly 2^32. The
      // shift rounds down, not towards zero: halfway from 0 to -101 gives -51.
      out.push_back(static_cast<std::int16_t>(a + ((b - a) * frac >> 32)));
    }
  }
  return out;
}

}  // namespace

TEST(Resampler, EveryOutputLiesOnTheLineBetweenItsSourceFrames) {
  // Long enough to take in the left channel's drop after frame 2857, so a steep fall is
  // interpolated as well as the gentle slope.
  const StereoPcm source = Ramp(3001);
  for (int rate : {8000, 11025, 22050, 32000, 48000}) {
    EXPECT_EQ(ToMixRate(source, rate), ByTheFormula(source, rate)) << rate;
    // A single frame has no right-hand neighbour, so every output has to repeat it.
    EXPECT_EQ(ToMixRate(Mono({-32768}), rate), ByTheFormula(Mono({-32768}), rate)) << rate;
  }
}

TEST(Resampler, HalfRateInterpolatesAndKeepsLength) {
  // The outputs lie at source positions 0, 0.5, 1, 1.5, 2 and 2.5; the last one is past the final
  // frame's start and repeats 200.
  EXPECT_EQ(ToMixRate(Mono({0, 100, 200}), 22050), Mono({0, 50, 100, 150, 200, 200}));
  EXPECT_EQ(ToMixRate(Mono({0, 100, 200}), 44100), Mono({0, 100, 200}));
}

TEST(Resampler, ChunkedEqualsWhole) {
  const StereoPcm source = Ramp(1000);
  for (int rate : {8000, 11025, 22050, 32000, 48000, 96000}) {
    const StereoPcm whole = ToMixRate(source, rate);
    const double expected = 1000.0 * 44100 / rate;
    EXPECT_NEAR(static_cast<double>(whole.size() / 2), expected, 1.0) << rate;
    // Chunks of one frame split every interpolated pair across two pushes; 7 and 333 don't divide
    // 1000 and leave a short last chunk of 6 and 1 frames.
    for (std::size_t chunk : {1u, 2u, 7u, 333u}) {
      Resampler r(rate);
      StereoPcm pieces;
      for (std::size_t at = 0; at < 1000; at += chunk) {
        r.Push(&source[at * 2], std::min(chunk, 1000 - at), &pieces);
      }
      // Push can't tell that a frame is the last one, so outputs that repeat it can come no
      // earlier than this.
      r.Flush(&pieces);
      EXPECT_EQ(pieces, whole) << rate << " in chunks of " << chunk;
    }
  }
}

TEST(Mixer, OneShotStopsWithItsLastFrame) {
  // Exactly two ticks long, so the voice has to end inside the second Mix rather than on a third
  // that finds nothing left.
  const StereoPcm pcm = Ramp(kFramesPerTick * 2);
  Voice v{.samples = pcm.data(), .frames = pcm.size() / 2};
  Mixer mixer;
  StereoPcm out(kFramesPerTick * 2);
  mixer.Start(&v);
  mixer.Mix(out.data(), kFramesPerTick);
  EXPECT_TRUE(v.playing);
  EXPECT_EQ(out[2 * 10], pcm[2 * 10]);
  mixer.Mix(out.data(), kFramesPerTick);
  EXPECT_FALSE(v.playing);
  EXPECT_EQ(out[2 * 10 + 1], pcm[2 * (kFramesPerTick + 10) + 1]);
  EXPECT_EQ(mixer.ActiveCount(), 0u);
}

TEST(Mixer, LoopWrapsAndSumsSaturate) {
  const StereoPcm a = Mono({30000, 1000, -30000});
  const StereoPcm b = Mono({10000, 2000, -10000});
  Voice va{.samples = a.data(), .frames = 3, .loop = true};
  Voice vb{.samples = b.data(), .frames = 3};
  Mixer mixer;
  mixer.Start(&va);
  mixer.Start(&vb);
  StereoPcm out(8 * 2);
  // In the first frame 30000 + 10000 is cut to 32767, in the second 1000 + 2000 gives 3000, and in
  // the third -40000 is cut to -32768.
  mixer.Mix(out.data(), 8);
  // b ends after three frames; a goes round and round.
  EXPECT_EQ(Left(out), (std::vector<int>{32767, 3000, -32768, 30000, 1000, -30000, 30000, 1000}));
  EXPECT_EQ(out[1], -32768);
  EXPECT_TRUE(va.playing);
  EXPECT_FALSE(vb.playing);
}

TEST(Mixer, StreamWaitsOnUnderrunAndEndsWhenDrained) {
  StreamRing ring(4);
  const StereoPcm pcm = Mono({1, 2, 3});
  ring.Write(pcm.data(), 3);
  Voice v{.ring = &ring};
  Mixer mixer;
  mixer.Start(&v);
  StereoPcm out(5 * 2);
  // Five frames are asked of a ring holding three: the last two come out as silence, and the voice
  // stays alive because the ring isn't marked as ended.
  mixer.Mix(out.data(), 5);
  EXPECT_EQ(out, Mono({1, 2, 3, 0, 0}));
  EXPECT_TRUE(v.playing);  // the decoder may still bring more
  ring.Write(pcm.data(), 2);
  ring.ended = true;
  // Two frames are left, so the end mark alone doesn't stop the voice; it stops with the Mix that
  // takes the last one.
  mixer.Mix(out.data(), 1);
  EXPECT_TRUE(v.playing);
  mixer.Mix(out.data(), 1);
  EXPECT_FALSE(v.playing);
}

TEST(StreamRing, WrapsAround) {
  StreamRing ring(4);
  const StereoPcm pcm = Mono({1, 2, 3, 4, 5, 6});
  std::vector<std::int32_t> acc(12, 0);
  ring.Write(pcm.data(), 3);
  EXPECT_EQ(ring.MixInto(acc.data(), 2), 2u);
  ring.Write(pcm.data() + 6, 3);  // frames 4-6 wrap past the end
  // One unread frame and the three new ones fill the ring's four places.
  EXPECT_EQ(ring.Free(), 0u);
  // Asks for six frames and gets the four there are; the offset of 4 samples skips the two frames
  // read before.
  EXPECT_EQ(ring.MixInto(acc.data() + 4, 6), 4u);
  EXPECT_EQ(acc, (std::vector<std::int32_t>{1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6}));
}

TEST(Mixer, SkipMovesEveryVoiceOnAsMixDoes) {
  // A one-shot, a loop, an empty sound and a stream that runs dry, ends and
  // drains: after each step the skipped voices stand where the mixed ones do.
  const StereoPcm shot = Ramp(10), loop = Ramp(7), none;
  const StereoPcm fill = Ramp(6);
  // The sample arrays are shared, but each side has its own ring, voices and mixer, so neither can
  // move the other on. The mixers are handed the voices' addresses and the last voice points at
  // its ring, so a Side has to stay where it is.
  struct Side {
    StreamRing ring{8};
    Voice voices[4];
    Mixer mixer;
  } mixed, skipped;
  for (Side* side : {&mixed, &skipped}) {
    side->voices[0] = Voice{.samples = shot.data(), .frames = 10};
    side->voices[1] = Voice{.samples = loop.data(), .frames = 7, .loop = true};
    // A loop of no frames has nothing to wrap round to, so neither Mix nor Skip may keep trying.
    side->voices[2] = Voice{.samples = none.data(), .frames = 0, .loop = true};
    side->voices[3] = Voice{.ring = &side->ring};
    side->ring.Write(fill.data(), 6);
    for (Voice& v : side->voices) side->mixer.Start(&v);
  }
  StereoPcm out(16 * 2);
  // The steps hit the edges: 3 + 4 ends exactly on the seven-frame loop's wrap and drains the
  // six-frame stream one frame short, 9 runs past the one-shot's end, and 16 goes round the loop
  // more than twice.
  const int kSteps[] = {3, 4, 1, 9, 2, 16, 5};
  for (std::size_t step = 0; step < std::size(kSteps); ++step) {
    if (step == 4) {  // the decoder's last frames
      for (Side* side : {&mixed, &skipped}) {
        side->ring.Write(fill.data(), 3);
        side->ring.ended = true;
      }
    }
    mixed.mixer.Mix(out.data(), kSteps[step]);
    skipped.mixer.Skip(kSteps[step]);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(skipped.voices[k].position, mixed.voices[k].position) << step << " voice " << k;
      EXPECT_EQ(skipped.voices[k].playing, mixed.voices[k].playing) << step << " voice " << k;
    }
    EXPECT_EQ(skipped.ring.Available(), mixed.ring.Available()) << step;
    EXPECT_EQ(skipped.mixer.ActiveCount(), mixed.mixer.ActiveCount()) << step;
  }
  EXPECT_FALSE(mixed.voices[0].playing);
  EXPECT_TRUE(mixed.voices[1].playing);
  EXPECT_FALSE(mixed.voices[3].playing);
}
