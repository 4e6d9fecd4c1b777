/*
 * Holds the byte-level rules on which reading and packing must agree: deriving the 12-byte key,
 * coding bytes with it and building a name's search form. PrepareKey passes each key byte through
 * MixKeyByte, and CodeBytes applies the result according to a byte's place in the archive. Nothing
 * here keeps state between calls.
 */
#include "archive/dxa_format.h"

#include <cstring>

namespace dxa {

namespace {

// Rotates left by position mod 8, then adds 29 times the position, keeping the low byte. With b =
// 0xAA, x is 0x0F: position 0 gives 0x0F, position 1 gives 0x1E + 29 = 0x3B.
std::uint8_t MixKeyByte(std::uint8_t b, std::size_t position) {
  const unsigned x = b ^ 0xA5u;
  const unsigned r = position % 8;
  const unsigned rotated = ((x << r) | (x >> ((8 - r) % 8))) & 0xFF;
  return static_cast<std::uint8_t>(rotated + 29 * position);
}

}  // namespace

Key PrepareKey(const char* keyString) {
  const std::size_t n = keyString ? std::strlen(keyString) : 0;
  Key key;
  for (std::size_t i = 0; i < kKeySize; ++i) {
    const std::uint8_t b = n ? static_cast<std::uint8_t>(keyString[i % n]) : kNoKeyByte;
    key[i] = MixKeyByte(b, i);
  }
  return key;
}

Key FallbackKey() { return PrepareKey(nullptr); }

void CodeBytes(std::uint8_t* data, std::size_t size, std::uint64_t offset, const Key& key) {
  // Lay the key out from this offset's phase over 24 bytes, a whole number of
  // both the key and 64-bit words, so long spans go three words at a time.
  std::uint8_t pattern[2 * kKeySize];
  const std::size_t phase = offset % kKeySize;
  for (std::size_t i = 0; i < sizeof pattern; ++i) pattern[i] = key[(phase + i) % kKeySize];
  std::uint64_t words[3];
  std::memcpy(words, pattern, sizeof words);

  std::size_t i = 0;
  for (; i + sizeof pattern <= size; i += sizeof pattern) {
    std::uint64_t chunk[3];
    std::memcpy(chunk, data + i, sizeof chunk);
    chunk[0] ^= words[0];
    chunk[1] ^= words[1];
    chunk[2] ^= words[2];
    std::memcpy(data + i, chunk, sizeof chunk);
  }
  // The loop above stops at a multiple of 24, so the pattern continues in phase for the last 0 to
  // 23 bytes.
  for (; i < size; ++i) data[i] ^= pattern[i % sizeof pattern];
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperAscii(c);
  return out;
}

bool BuildNameRecord(std::string_view name, NameRecord* out) {
  // Always leaves at least one zero: 3 bytes pad to 4, but 4 bytes pad to 8.
  const std::size_t padded = (name.size() / 4 + 1) * 4;
  if (padded / 4 > 0xFFFF) return false;
  out->padded.assign(padded, '\0');
  unsigned sum = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = UpperAscii(name[i]);
    out->padded[i] = c;
    sum += static_cast<std::uint8_t>(c);
  }
  out->sum = static_cast<std::uint16_t>(sum);
  out->length = static_cast<std::uint16_t>(padded / 4);
  return true;
}

}  // namespace dxa
