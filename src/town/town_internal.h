// What the town's facility files share: sound and colour constants.
#pragma once

namespace town {

inline constexpr int kPlayOnce = 1;
inline constexpr int kLooped = 3;
inline constexpr int kMusicBuffers = 3;
inline constexpr unsigned int kWhite = 0xFFFFFF;

// Plays a sound effect once from its start.
void PlaySound(int sound);

}  // namespace town
