// The menus' two ways of drawing a picture blended: once in a blend mode,
// and a frame lit by drawing it a second time in additive blend.
#pragma once

#include "kit/kit.h"

namespace town {

// The menus' grey of what cannot be chosen and cyan of what is chosen.
inline constexpr unsigned int kGrey = 0x646464;
inline constexpr unsigned int kCyan = 0x00FFFF;

// Draws a picture in a blend mode and returns the blend to none.
inline void DrawBlended(int mode, int param, int x, int y, int image, int transparent = 1) {
  SetBlend(mode, param);
  DrawImage(x, y, image, transparent);
  SetBlend(0, 0);
}

// A choice frame; the highlighted one glows with its additive second copy.
inline void DrawFrame(int x, int y, int image, bool lit, int glow) {
  DrawImage(x, y, image, 1);
  if (lit) DrawBlended(2, glow, x, y, image);
}

}  // namespace town
