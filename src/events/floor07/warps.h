// The landings of floor 7's warp tiles, by event number.
#pragma once

namespace floor7 {

inline constexpr int FirstWarp = 709;
inline constexpr int LastWarp = 759;
inline constexpr int WarpCount = LastWarp - FirstWarp + 1;

struct WarpLanding {
  int x;
  int y;
};
extern const WarpLanding kWarps[WarpCount];

}  // namespace floor7
