// Sound files made on the spot: WAVs byte by byte, OGGs through vorbisenc.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

// A PCM WAV of the given interleaved samples (8-bit ones are unsigned bytes).
std::vector<std::uint8_t> Wav(int rate, int channels, int bits, const std::vector<int>& samples);
// `frames` frames of a quiet square wave.
std::vector<std::uint8_t> WavTone(int rate, int channels, int bits, int frames);
// An OGG Vorbis file of `frames` frames of a sine.
std::vector<std::uint8_t> OggTone(int rate, int channels, int frames);

// A folder of this test process under the working directory, so that tests
// running side by side never share files.
std::string FixtureDir();
// Writes bytes to a file in FixtureDir(); returns its path.
std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes);

}  // namespace fixtures
