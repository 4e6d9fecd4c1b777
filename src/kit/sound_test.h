// Test seams of the sound module: how many copies of a sound are playing,
// what the mixer wrote without a device, and the OGG page checks.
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

// The stereo frames a sound device has mixed for its callbacks so far, at
// the mixer's rate: the time it played, whatever the machine's load.
long long DeviceFramesMixed();

// How many times an OGG's pages have been read through for their checksums:
// once for the bytes that the loads of an archive entry share.
long long OggPageChecks();

}  // namespace kit::test
