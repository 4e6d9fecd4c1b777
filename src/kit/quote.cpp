#include "kit/quote.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "kit/text_codec.h"

namespace kit {
namespace {

void AppendHex(unsigned value, int digits, std::string* out) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (int d = digits - 1; d >= 0; --d) out->push_back(kDigits[(value >> (4 * d)) & 0xF]);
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
  if (c >= 0x80) {
    std::size_t next = at;
    bool malformed = false;
    const char32_t point = detail::NextUtf8(bytes, &next, &malformed);
    if (!malformed) {
      if (point < 0xA0) {
        out->append("\\u");
        AppendHex(point, 4, out);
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
