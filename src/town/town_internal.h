// What the town's facility files share: sound and colour constants, and where
// the figures in the side boxes end.
#pragma once

namespace town {

inline constexpr int kPlayOnce = 1;
inline constexpr int kLooped = 3;
inline constexpr int kMusicBuffers = 3;
inline constexpr unsigned int kWhite = 0xFFFFFF;

// The side boxes are drawn from x -24: llChoices (150 wide) ends at 126,
// lllChoices (320 wide) at 296; a figure in one ends 3 pixels short of it.
inline constexpr int kLevelCountRight = 123;
inline constexpr int kWideBoxTextRight = 293;

// Plays a sound effect once from its start.
void PlaySound(int sound);

}  // namespace town
