// The landings of floor 7's warp tiles, by event number.
#pragma once

namespace floor7 {

inline constexpr int kFirstWarp = 709;
inline constexpr int kLastWarp = 759;
inline constexpr int kWarpCount = kLastWarp - kFirstWarp + 1;

struct WarpLanding {
  int x;
  int y;
};
extern const WarpLanding kWarps[kWarpCount];

}  // namespace floor7
