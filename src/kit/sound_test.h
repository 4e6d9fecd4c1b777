// Test seams of the sound module: how many copies of a sound are playing,
// and what the mixer wrote without a device.
#pragma once

#include <cstdint>
#include <vector>

namespace kit::test {

// Voices of the handle that are playing now; -1 for an unknown handle.
int PlayingVoices(int sound);

// Without a sound device the mixer only moves its voices on; kept, it mixes
// them as a device would hear them, and LastMixedFrames holds the stereo
// frames of the last PumpMessages (one frame's worth).
void KeepMixedFrames(bool keep);
const std::vector<std::int16_t>& LastMixedFrames();

}  // namespace kit::test
