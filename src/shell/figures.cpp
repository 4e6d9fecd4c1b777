/*
 * Fits numbers into limited screen space by measuring first and choosing a drawing style
 * afterwards. Glyph rows try the plain layout, then the small face, then stretched pieces, and the
 * first that fits draws and returns. Formatted text has two outcomes, plain or narrowed, decided
 * by its measured width.
 */
#include "shell/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "kit/kit.h"

void DrawGlyphRow(const GlyphRow& row, std::span<const int> piecesFromRight, std::span<const int> smallFromRight) {
  const int n = static_cast<int>(piecesFromRight.size());
  if (n == 0) return;
  const int end = row.first + row.glyphWidth;
  if (n <= row.plainUpTo && end - ((n - 1) * row.step + row.glyphWidth) >= row.left) {
    for (int p = 0; p < n; ++p) DrawImage(row.first - row.step * p, row.y, piecesFromRight[p], 1);
    return;
  }
  // The small face, standing on the row's foot, while its pieces keep clear
  // of each other at their own size.
  if (static_cast<int>(smallFromRight.size()) == n && n > 1) {
    // Needs n > 1, since the step divides by the n - 1 gaps; a lone piece goes on to the
    // stretching below.
    const float step = std::min(static_cast<float>(row.pressedStep),
                                static_cast<float>(end - row.left - row.smallWidth) / static_cast<float>(n - 1));
    if (step >= static_cast<float>(row.smallWidth - 2)) {
      for (int p = 0; p < n; ++p) {
        const int x = end - row.smallWidth - static_cast<int>(std::lround(step * static_cast<float>(p)));
        DrawImage(x, row.y + row.glyphHeight - row.smallHeight, smallFromRight[p], 1);
      }
      return;
    }
  }
  const int span = (n - 1) * row.pressedStep + row.glyphWidth;
  const float scale = std::min(1.0f, static_cast<float>(end - row.left) / static_cast<float>(span));
  for (int p = 0; p < n; ++p) {
    // Both edges are distances from the fixed right end, so rounding never accumulates. With
    // pressedStep 12, glyphWidth 10 and scale 0.5, piece 1 spans 6 to 11 pixels left of it.
    const float right = static_cast<float>(row.pressedStep * p) * scale;
    const float left = static_cast<float>(row.pressedStep * p + row.glyphWidth) * scale;
    DrawImageStretched(end - static_cast<int>(std::lround(left)), row.y, end - static_cast<int>(std::lround(right)),
                       row.y + row.glyphHeight, piecesFromRight[p], 1);
  }
}

int DigitPieces(int value, const int (&glyphs)[10], int* out) {
  int n = 0;
  // For 305 this writes the glyphs of 5, 0, 3. power is long long because a ten-digit value takes
  // it to 10^10, past int.
  for (long long power = 1; value >= power; power *= 10) out[n++] = glyphs[value % (power * 10) / power];
  return n;
}

void DrawFigureText(int x, int y, int right, unsigned int colour, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (TextPixelWidth(text) <= right - x) {
    // Passed through "%s" so that a percent sign in the filled text is not read as a format again.
    DrawTextFormat(x, y, colour, "%s", text);
  } else {
    DrawTextNarrowed(x, y, right - x, colour, text);
  }
}
