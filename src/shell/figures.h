// Figures (levels, HP, EXP, points) drawn inside the field the screen's
// layout leaves them: up to the next label, box or panel. A figure that fits
// is drawn exactly as it always is; a longer one is pressed into its field
// (its pieces closer and narrower, or its letters narrowed) and keeps the
// side it is aligned on, so that no figure runs over a label or a neighbour.
#pragma once

#include <span>

// A row of glyph pictures (digits and a slash), listed from the right. The
// first piece's left edge is at `first`, each next one `step` pixels further
// left; the pieces are `glyphWidth` x `glyphHeight`. While the row lies at or
// right of `left` and has at most `plainUpTo` pieces, every piece is drawn
// plainly at its place. Else the row keeps its right end (first + glyphWidth)
// and is pressed into [left, first + glyphWidth]: laid out at `pressedStep`
// (wide enough that neighbours stay clear of each other) and narrowed to the
// field, never widened, each piece stretched at its pressed place.
struct GlyphRow {
  int first;  // left edge of the first (rightmost) piece
  int y;
  int step;
  int glyphWidth, glyphHeight;
  int left;  // the field's left end
  int plainUpTo;
  int pressedStep;
  int smallWidth = 0, smallHeight = 0;  // the small face's pieces, if given
};
void DrawGlyphRow(const GlyphRow& row, std::span<const int> piecesFromRight,
                  std::span<const int> smallFromRight = {});

// The pieces of a value's digits, ones first, into `out` (room for ten):
// glyphs[digit] for each; a value of 0 or below gives none. Returns the count.
int DigitPieces(int value, const int (&glyphs)[10], int* out);

// "format" filled and drawn at (x, y) in the default font, left-aligned: as
// DrawTextFormat draws it while it ends at or before `right`, else narrowed
// to end there.
void DrawFigureText(int x, int y, int right, unsigned int colour, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
