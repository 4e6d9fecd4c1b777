// Decoding pictures and sounds from arbitrary bytes, for the fuzzers and for
// the test that replays their corpora.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kit {

// Decodes the bytes as a PNG; aborts when a decoded picture breaks its own
// shape (size against pixel count). Always 0.
int FuzzPictureInput(const std::uint8_t* data, std::size_t size);

// Decodes the bytes as the game's sound loader would (OGG Vorbis when they
// look like one, else WAV); aborts when a decoded sound's rate or frames are
// out of shape. Always 0.
int FuzzSoundInput(const std::uint8_t* data, std::size_t size);

}  // namespace kit
