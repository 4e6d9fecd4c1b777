// Text drawing. Placeholder until the font module lands: accepts the font
// settings and draws nothing.
#include "kit/kit.h"
#include "kit/kit_internal.h"

int SetFontStyle(int) { return 0; }
int SetFontWeight(int) { return 0; }
int SetFontPixelSize(int) { return 0; }
int SetFontFace(const char*, int) { return 0; }
int DrawTextFormat(int, int, unsigned int, const char*, ...) { return 0; }
int SjisWidth(const char*) { return 0; }

namespace kit::detail {
void TextStop() {}
}  // namespace kit::detail
