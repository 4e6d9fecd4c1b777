#include "kit/quote.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kit {
namespace {

void AppendHex(unsigned value, int digits, std::string* out) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (int d = digits - 1; d >= 0; --d) out->push_back(kDigits[(value >> (4 * d)) & 0xF]);
}

// The length of the well-formed UTF-8 sequence of two to four bytes that
// `b` starts with, its code point in *point; 0 where it starts with none
// (a stray or cut sequence, an overlong form, a surrogate, past U+10FFFF).
std::size_t Sequence(std::string_view b, char32_t* point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
  std::size_t n = 0;
  char32_t least = 0;
  char32_t p = 0;
  if (byte(0) >= 0xC2 && byte(0) <= 0xDF) {
    n = 2, least = 0x80, p = byte(0) & 0x1F;
  } else if (byte(0) >= 0xE0 && byte(0) <= 0xEF) {
    n = 3, least = 0x800, p = byte(0) & 0x0F;
  } else if (byte(0) >= 0xF0 && byte(0) <= 0xF4) {
    n = 4, least = 0x10000, p = byte(0) & 0x07;
  } else {
    return 0;
  }
  if (b.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    p = (p << 6) | (byte(i) & 0x3F);
  }
  if (p < least || p > 0x10FFFF || (p >= 0xD800 && p <= 0xDFFF)) return 0;
  *point = p;
  return n;
}

// Writes the character at `at` as Quoted shows it; the bytes it took.
std::size_t Escape(std::string_view bytes, std::size_t at, std::string* out) {
  const unsigned char c = static_cast<unsigned char>(bytes[at]);
  if (c == '\\') {
    out->append("\\\\");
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
  char32_t point = 0;
  if (const std::size_t n = c >= 0x80 ? Sequence(bytes.substr(at), &point) : 0) {
    if (point < 0xA0) {
      out->append("\\u");
      AppendHex(point, 4, out);
    } else {
      out->append(bytes.substr(at, n));
    }
    return n;
  }
  out->append("\\x");
  AppendHex(c, 2, out);
  return 1;
}

}  // namespace

std::string Quoted(std::string_view bytes, std::size_t most) {
  // The start keeps two thirds of the room, the end the rest: the start of a
  // line says what it is, the end of a path which file.
  const std::size_t headMost = most - most / 3;
  std::string out;
  std::size_t at = 0;
  std::size_t headEnd = 0;  // the bytes the start shows
  std::size_t headSize = 0;
  while (at < bytes.size() && out.size() <= most) {
    at += Escape(bytes, at, &out);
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
    t += Escape(bytes, t, &tail);
  }
  starts.emplace_back(bytes.size(), tail.size());
  std::size_t k = 0;
  while (tail.size() - starts[k].second > tailMost) ++k;
  out += "...(" + std::to_string(starts[k].first - headEnd) + " bytes cut)...";
  out.append(tail, starts[k].second);
  return out;
}

}  // namespace kit
