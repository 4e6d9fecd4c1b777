#include "kit/quote.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "kit/text_codec.h"

namespace kit {
namespace {

void AppendHex(unsigned value, int digits, std::string* out) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (int d = digits - 1; d >= 0; --d) out->push_back(kDigits[(value >> (4 * d)) & 0xF]);
}

// The characters that show nothing of their own and may hide or turn what
// stands beside them: Unicode's format characters (a zero-width space that
// makes a known key unknown, a mark that writes the rest of the line right to
// left, a byte order mark inside a line), its default-ignorable code points
// (a variation selector, the combining grapheme joiner, the Hangul fillers,
// the code points kept for more of them), and the line and paragraph
// separators, which some terminals and viewers take for a new line. Then
// the spaces other than U+0020, which read as one where a line names a value
// (a key typed with an input method's wide space looks like two keys), and
// the noncharacters, which no text holds. And what draws on another
// character or looks like a space: the combining marks that belong to no
// script, which any character takes (the blocks of combining diacritical
// marks, for symbols and half marks, and the kana's voiced sound marks that a
// decomposed name carries in place of が): one drawn on the quote that opens
// a value hides where it starts, and a run of them stacks over the lines
// above and below; and the blank braille pattern, a space to the eye.
struct CodeRange {
  char32_t first, last;
};
constexpr CodeRange kUnseenCharacters[] = {
    {.first = 0x00A0, .last = 0x00A0},   {.first = 0x00AD, .last = 0x00AD},
    {.first = 0x0300, .last = 0x036F},   {.first = 0x0600, .last = 0x0605},
    {.first = 0x061C, .last = 0x061C},   {.first = 0x06DD, .last = 0x06DD},
    {.first = 0x070F, .last = 0x070F},   {.first = 0x0890, .last = 0x0891},
    {.first = 0x08E2, .last = 0x08E2},   {.first = 0x115F, .last = 0x1160},
    {.first = 0x1680, .last = 0x1680},   {.first = 0x17B4, .last = 0x17B5},
    {.first = 0x180B, .last = 0x180F},   {.first = 0x1AB0, .last = 0x1AFF},
    {.first = 0x1DC0, .last = 0x1DFF},   {.first = 0x2000, .last = 0x200F},
    {.first = 0x2028, .last = 0x202F},   {.first = 0x205F, .last = 0x206F},
    {.first = 0x20D0, .last = 0x20FF},   {.first = 0x2800, .last = 0x2800},
    {.first = 0x3000, .last = 0x3000},   {.first = 0x3099, .last = 0x309A},
    {.first = 0x3164, .last = 0x3164},   {.first = 0xFDD0, .last = 0xFDEF},
    {.first = 0xFE00, .last = 0xFE0F},   {.first = 0xFE20, .last = 0xFE2F},
    {.first = 0xFEFF, .last = 0xFEFF},   {.first = 0xFFA0, .last = 0xFFA0},
    {.first = 0xFFF0, .last = 0xFFFB},   {.first = 0x110BD, .last = 0x110BD},
    {.first = 0x110CD, .last = 0x110CD}, {.first = 0x13430, .last = 0x1343F},
    {.first = 0x1BCA0, .last = 0x1BCA3}, {.first = 0x1D173, .last = 0x1D17A},
    {.first = 0xE0000, .last = 0xE0FFF},
};

bool Unseen(char32_t point) {
  if (point < 0xA0) return true;  // the C1 controls
  if ((point & 0xFFFE) == 0xFFFE) return true;  // the last two of each plane, noncharacters
  for (const CodeRange& r : kUnseenCharacters) {
    if (point >= r.first && point <= r.last) return true;
  }
  return false;
}

// Writes the character at `at` as Quoted shows it; the bytes it took.
std::size_t Escape(std::string_view bytes, std::size_t at, bool quoteKept, std::string* out) {
  const unsigned char c = static_cast<unsigned char>(bytes[at]);
  // A backslash starts an escape, and a quote would end the quotes a value
  // stands in.
  if (c == '\\' || (c == '\'' && !quoteKept)) {
    out->push_back('\\');
    out->push_back(static_cast<char>(c));
    return 1;
  }
  if (c >= 0x20 && c < 0x7F) {
    out->push_back(static_cast<char>(c));
    return 1;
  }
  if (c == '\t' || c == '\n' || c == '\r') {
    out->push_back('\\');
    out->push_back(c == '\t' ? 't' : c == '\n' ? 'n' : 'r');
    return 1;
  }
  if (c >= 0x80) {
    std::size_t next = at;
    bool malformed = false;
    const char32_t point = detail::NextUtf8(bytes, &next, &malformed);
    if (!malformed) {
      if (Unseen(point)) {
        const bool wide = point > 0xFFFF;
        out->append(wide ? "\\U" : "\\u");
        AppendHex(point, wide ? 8 : 4, out);
      } else {
        out->append(bytes.substr(at, next - at));
      }
      return next - at;
    }
  }
  out->append("\\x");
  AppendHex(c, 2, out);
  return 1;
}

std::string Shown(std::string_view bytes, std::size_t most, bool quoteKept) {
  // The start keeps two thirds of the room, the end the rest: the start of a
  // line says what it is, the end of a path which file.
  const std::size_t headMost = most - most / 3;
  std::string out;
  std::size_t at = 0;
  std::size_t headEnd = 0;  // the bytes the start shows
  std::size_t headSize = 0;
  while (at < bytes.size() && out.size() <= most) {
    at += Escape(bytes, at, quoteKept, &out);
    if (out.size() <= headMost) headEnd = at, headSize = out.size();
  }
  if (out.size() <= most) return out;
  out.resize(headSize);
  // The end: from where its bytes could fill the rest of the room (each
  // byte shows as one at least), past the inside of a UTF-8 sequence, then
  // shortened from its front until it fits.
  const std::size_t tailMost = most - headMost;
  std::size_t from = std::max(headEnd, bytes.size() - std::min(bytes.size(), tailMost));
  for (int i = 0; i < 3 && from < bytes.size() && (static_cast<unsigned char>(bytes[from]) & 0xC0) == 0x80; ++i) {
    ++from;
  }
  std::string tail;
  std::vector<std::pair<std::size_t, std::size_t>> starts;  // of each character: in the bytes, in tail
  for (std::size_t t = from; t < bytes.size();) {
    starts.emplace_back(t, tail.size());
    t += Escape(bytes, t, quoteKept, &tail);
  }
  starts.emplace_back(bytes.size(), tail.size());
  std::size_t k = 0;
  while (tail.size() - starts[k].second > tailMost) ++k;
  out += "...(" + std::to_string(starts[k].first - headEnd) + " bytes cut)...";
  out.append(tail, starts[k].second);
  return out;
}

}  // namespace

std::string Quoted(std::string_view bytes, std::size_t most) { return Shown(bytes, most, false); }

std::string Named(std::string_view path) {
  return path.size() < PATH_MAX ? "'" + Shown(path, std::string::npos, false) + "'" : NamedValue(path);
}

std::string NamedValue(std::string_view bytes, std::size_t most) { return "'" + Shown(bytes, most, false) + "'"; }

std::string QuotedProse(std::string_view bytes, std::size_t most) { return Shown(bytes, most, true); }

}  // namespace kit
