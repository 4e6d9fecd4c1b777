// The texts of a status page: what DrawStatus and DrawStatusPreview write,
// where, and in which colour.
#pragma once

#include <array>

class CChara;

// The page's picture is drawn from x - 1 and is 320 pixels wide; its
// figures end 4 pixels inside its right edge.
inline constexpr int kStatusPageRight = 315;

struct StatusText {
  int x, y;
  int right;  // where the figure's field ends
  unsigned int colour;
  char text[32];
};

inline constexpr int kStatusTextCount = 20;

// The values of shown at their places; with compared set, each is coloured by
// how it differs from compared's (light blue higher, red lower, white equal).
std::array<StatusText, kStatusTextCount> StatusTexts(const CChara& shown, const CChara* compared,
                                                    int x, int y);
