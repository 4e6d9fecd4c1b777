// The chunks of PNG files held in memory, for tests that damage a picture
// where only a decode finds it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace png_chunks {

inline std::uint32_t Big32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

inline void PutBig32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

inline std::uint32_t Crc(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// Offset of the first chunk of the type (its length field), or 0.
inline std::size_t ChunkAt(const std::vector<std::uint8_t>& png, const char* type) {
  for (std::size_t at = 8; at + 12 <= png.size(); at += 12 + Big32(&png[at])) {
    if (std::equal(type, type + 4, png.begin() + static_cast<std::ptrdiff_t>(at) + 4)) return at;
  }
  return 0;
}

// Makes the chunk's CRC right again after its bytes were changed.
inline void FixCrc(std::vector<std::uint8_t>* png, std::size_t at) {
  const std::uint32_t length = Big32(&(*png)[at]);
  PutBig32(&(*png)[at + 8 + length], Crc(&(*png)[at + 4], length + 4));
}

// The file with every byte of its first image data chunk after the zlib
// header made 0xFF and the chunk's CRC made right again: the chunk list is
// whole, so a load's check passes, and the decode fails.
inline std::vector<std::uint8_t> WithDamagedImageData(std::vector<std::uint8_t> png) {
  const std::size_t idat = ChunkAt(png, "IDAT");
  if (idat == 0) return png;
  for (std::size_t i = idat + 10; i < idat + 8 + Big32(&png[idat]); ++i) png[i] = 0xFF;
  FixCrc(&png, idat);
  return png;
}

}  // namespace png_chunks
