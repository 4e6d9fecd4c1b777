/*
 * Walks UTF-8 one character at a time and adds up what each would take in Shift-JIS, converting
 * nothing. NextUtf8 decodes and moves the position; the cutting and the measuring loop both pass
 * its character and malformed flag to SjisCharWidth, so they agree on a text's length.
 */
#include "kit/text_codec.h"

#include "kit/kit.h"

namespace kit::detail {

namespace {
bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

char32_t NextUtf8(std::string_view text, std::size_t* at, bool* malformed) {
  // The caller keeps *at below text.size(): the first byte is read unchecked.
  const auto* s = reinterpret_cast<const unsigned char*>(text.data()) + *at;
  const std::size_t left = text.size() - *at;
  *malformed = false;
  if (s[0] < 0x80) {
    *at += 1;
    return s[0];
  }
  int length = 0;
  char32_t c = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (s[0] >= 0xC2 && s[0] <= 0xDF) {
    length = 2;
    c = s[0] & 0x1F;
  } else if (s[0] >= 0xE0 && s[0] <= 0xEF) {
    length = 3;
    c = s[0] & 0x0F;
    if (s[0] == 0xE0) low = 0xA0;   // no overlong forms
    if (s[0] == 0xED) high = 0x9F;  // no surrogates
  } else if (s[0] >= 0xF0 && s[0] <= 0xF4) {
    length = 4;
    c = s[0] & 0x07;
    if (s[0] == 0xF0) low = 0x90;
    if (s[0] == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  }
  // The length is tested before s[1] is read, so a sequence cut off by the end stays within the
  // text.
  bool ok = length > 0 && left >= static_cast<std::size_t>(length) && s[1] >= low && s[1] <= high;
  for (int i = 1; ok && i < length; ++i) {
    ok = Continuation(s[i]);
    c = (c << 6) | (s[i] & 0x3F);
  }
  // Skipping one byte lets reading recover at once: E3 81 41 gives U+FFFD twice, then 'A'.
  if (!ok) {
    *malformed = true;
    *at += 1;
    return 0xFFFD;
  }
  *at += length;
  return c;
}

int SjisCharWidth(char32_t c, bool malformed) {
  return malformed || c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) ? 1 : 2;
}

std::string_view CutToSjisBytes(std::string_view text, int maxBytes) {
  std::size_t at = 0;
  int bytes = 0;
  while (at < text.size()) {
    std::size_t next = at;
    bool malformed;
    const char32_t c = NextUtf8(text, &next, &malformed);
    bytes += SjisCharWidth(c, malformed);
    // A two-byte character that would straddle the limit is left out whole: two of them cut to 3
    // bytes keep one.
    if (bytes > maxBytes) break;
    at = next;
  }
  return text.substr(0, at);
}

}  // namespace kit::detail

int SjisWidth(const char* utf8) {
  if (!utf8) return 0;
  const std::string_view text(utf8);
  int bytes = 0;
  for (std::size_t at = 0; at < text.size();) {
    bool malformed;
    const char32_t c = kit::detail::NextUtf8(text, &at, &malformed);
    bytes += kit::detail::SjisCharWidth(c, malformed);
  }
  return bytes;
}
