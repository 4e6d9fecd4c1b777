// What the camp menu's steps and its drawing agree on.
#pragma once

namespace camp {

inline constexpr int kTakeOffRow = 10;      // the first item row of the take-off page
inline constexpr int kMenuSlideFrames = 8;  // a page slides in and out in this many frames

}  // namespace camp
