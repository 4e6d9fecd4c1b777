// The arguments the game passes to the kit most often, by name. A file brings
// in the ones it uses (`using kit::kWhite;`), so that no two files of a batch
// define them.
#pragma once

namespace kit {
inline constexpr unsigned int kWhite = 0xFFFFFF;
inline constexpr int kTransparent = 1;  // DrawImage*: black is see-through
inline constexpr int kAlpha = 1;        // SetBlend modes
inline constexpr int kAdd = 2;
inline constexpr int kOnce = 1;         // PlaySoundHandle types
inline constexpr int kLooped = 3;
}  // namespace kit
