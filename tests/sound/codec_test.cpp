/*
 * Feeds generated, cut and patched WAV and Ogg data to the kit's decoders and checks the resulting
 * SourcePcm. Its frames are interleaved 16-bit stereo whatever the source was, so the expected
 * sizes are twice the frame count. DecodeWav and DecodeOgg convert a whole clip in one call, while
 * OggDecoder is opened once, then read in pieces and rewound.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fixtures.h"
#include "kit/sound_codec.h"

using kit::detail::DecodeOgg;
using kit::detail::DecodeWav;
using kit::detail::OggDecoder;
using kit::detail::SourcePcm;

namespace {

using Bytes = std::vector<std::uint8_t>;

bool Wav(const Bytes& bytes, SourcePcm* out) { return DecodeWav(bytes.data(), bytes.size(), out); }

std::shared_ptr<const Bytes> Shared(Bytes bytes) {
  return std::make_shared<const Bytes>(std::move(bytes));
}

}  // namespace

TEST(Wav, ConvertsToStereo16) {
  struct Case {
    int channels, bits;
    std::vector<int> samples;
    std::vector<int> expected;  // interleaved stereo
  };
  // 8-bit samples are unsigned around 0x80 and scaled by 256: 0xFF gives 127 * 256 = 32512 and
  // 0x00 gives -32768. 16-bit ones are signed, so 0xFF9C is -100. Mono samples are doubled into
  // both channels.
  const Case cases[] = {
      {1, 8, {0x80, 0xFF, 0x00}, {0, 0, 32512, 32512, -32768, -32768}},
      {2, 8, {0x81, 0x7F}, {256, -256}},
      {1, 16, {1234, 0x8000}, {1234, 1234, -32768, -32768}},
      {2, 16, {100, 0xFF9C}, {100, -100}},
  };
  for (const Case& c : cases) {
    SourcePcm pcm;
    ASSERT_TRUE(Wav(fixtures::Wav(22050, c.channels, c.bits, c.samples), &pcm));
    EXPECT_EQ(pcm.rate, 22050);
    EXPECT_EQ(std::vector<int>(pcm.frames.begin(), pcm.frames.end()), c.expected)
        << c.channels << " channels, " << c.bits << " bits";
  }
}

TEST(Wav, KeepsWhatThereIsOfACutDataChunk) {
  Bytes bytes = fixtures::Wav(8000, 1, 16, {1, 2, 3, 4});
  bytes.erase(bytes.end() - 3, bytes.end());  // the last sample and a half are gone
  SourcePcm pcm;
  ASSERT_TRUE(Wav(bytes, &pcm));
  // Of 8 data bytes 5 remain, which hold two whole mono samples, each written twice.
  EXPECT_EQ(pcm.frames.size(), 2u * 2);
}

TEST(Wav, RefusesWhatItCannotPlay) {
  const Bytes good = fixtures::Wav(44100, 2, 16, {1, 2, 3, 4});
  // Patches a fresh copy of the valid file, so each refusal comes from the one field changed.
  auto with = [&](std::size_t at, std::initializer_list<std::uint8_t> patch) {
    Bytes b = good;
    std::copy(patch.begin(), patch.end(), b.begin() + at);
    return b;
  };
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"header only", Bytes(good.begin(), good.begin() + 12)},
      {"no data chunk", Bytes(good.begin(), good.begin() + 36)},
      {"cut fmt chunk", Bytes(good.begin(), good.begin() + 30)},
      {"not RIFF", with(0, {'R', 'I', 'F', 'X'})},
      {"not WAVE", with(8, {'A', 'V', 'I', ' '})},
      {"compressed", with(20, {2, 0})},
      {"three channels", with(22, {3, 0})},
      {"no channels", with(22, {0, 0})},
      {"24 bits", with(34, {24, 0})},
      {"rate 0", with(24, {0, 0, 0, 0})},
      {"huge rate", with(24, {0, 0, 0, 0x7F})},
      {"fmt length past the end", with(16, {0xFF, 0xFF, 0xFF, 0x7F})},
  };
  for (const auto& c : cases) {
    SourcePcm pcm;
    EXPECT_FALSE(Wav(c.bytes, &pcm)) << c.what;
  }
}

TEST(Ogg, DecodesToItsExactLength) {
  const struct {
    int rate, channels, frames;
  } cases[] = {{44100, 2, 44100}, {22050, 1, 5000}, {48000, 2, 1234}};
  for (const auto& c : cases) {
    SourcePcm pcm;
    ASSERT_TRUE(DecodeOgg(Shared(fixtures::OggTone(c.rate, c.channels, c.frames)), 1 << 20, &pcm));
    EXPECT_EQ(pcm.rate, c.rate);
    EXPECT_EQ(pcm.frames.size(), static_cast<std::size_t>(c.frames) * 2);
    if (c.channels == 1) {
      // Values 200 and 201 are the left and right of frame 100, equal for a mono source.
      EXPECT_EQ(pcm.frames[200], pcm.frames[201]);
    }
  }
}

TEST(Ogg, RewindPlaysTheSameAgain) {
  OggDecoder decoder;
  ASSERT_TRUE(decoder.Open(Shared(fixtures::OggTone(44100, 2, 3000))));
  // Read counts frames, so 4000 of them need 8000 values. The part past frame 3000 stays zero in
  // both buffers, which lets them be compared whole.
  std::vector<std::int16_t> first(4000 * 2), second(4000 * 2);
  EXPECT_EQ(decoder.Read(first.data(), 4000), 3000u);
  EXPECT_EQ(decoder.Read(first.data(), 10), 0u);
  ASSERT_TRUE(decoder.Rewind());
  EXPECT_EQ(decoder.Read(second.data(), 4000), 3000u);
  EXPECT_EQ(first, second);
}

TEST(Ogg, DamagedFilesFailOrStopWithoutHarm) {
  const Bytes good = fixtures::OggTone(44100, 2, 20000);
  SourcePcm pcm;
  EXPECT_FALSE(DecodeOgg(Shared({}), 1 << 20, &pcm));
  EXPECT_FALSE(DecodeOgg(Shared(Bytes(good.begin(), good.begin() + 100)), 1 << 20, &pcm));
  Bytes garbage(4000, 0x5A);
  // Only the page marker is right here, so passing that first check must not be enough.
  std::copy_n("OggS", 4, garbage.begin());
  EXPECT_FALSE(DecodeOgg(Shared(garbage), 1 << 20, &pcm));
  EXPECT_FALSE(DecodeOgg(Shared(good), 100, &pcm)) << "longer than allowed";
  // Damage past the headers: whatever comes out, it comes out in bounds.
  for (std::size_t at = good.size() / 3; at < good.size(); at += good.size() / 7) {
    Bytes bad = good;
    // XOR with a nonzero value changes every byte in the 64-byte stretch.
    for (std::size_t i = at; i < std::min(bad.size(), at + 64); ++i) bad[i] ^= 0xA5;
    // Refusing the file is as acceptable as decoding it; only the output length is bounded, with
    // 2048 stereo frames of slack.
    if (DecodeOgg(Shared(bad), 1 << 20, &pcm)) {
      EXPECT_LE(pcm.frames.size(), 2u * 20000 + 4096);
    }
  }
}
