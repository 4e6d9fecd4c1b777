// Test seam of the sound module: how many copies of a sound are playing.
#pragma once

namespace kit::test {

// Voices of the handle that are playing now; -1 for an unknown handle.
int PlayingVoices(int sound);

}  // namespace kit::test
