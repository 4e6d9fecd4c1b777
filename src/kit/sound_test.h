// Test seams of the sound module: how many copies of a sound are playing,
// and what the mixer wrote without a device.
#pragma once

#include <cstdint>
#include <vector>

namespace kit::test {

// Voices of the handle that are playing now; -1 for an unknown handle.
int PlayingVoices(int sound);

// The stereo frames the mixer wrote at the last PumpMessages without a sound
// device (one frame's worth).
const std::vector<std::int16_t>& LastMixedFrames();

}  // namespace kit::test
