// The texts of a status page: what DrawStatus and DrawStatusPreview write,
// where, and in which colour.
#pragma once

#include <array>

class CChara;

struct StatusText {
  int x, y;
  unsigned int colour;
  char text[32];
};

inline constexpr int kStatusTextCount = 20;

// The values of shown at their places; with compared set, each is coloured by
// how it differs from compared's (light blue higher, red lower, white equal).
std::array<StatusText, kStatusTextCount> StatusTexts(const CChara& shown, const CChara* compared,
                                                    int x, int y);
