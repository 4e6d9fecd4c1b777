// The LZ block of compressed archive entries: a 9-byte header (decoded size,
// encoded size including the header, escape byte) and then tokens. A byte
// other than the escape is itself; the escape twice is one escape byte; the
// escape and a code byte start a match. docs/archive.md gives the token layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dxa {

inline constexpr std::size_t kLzHeaderSize = 9;
inline constexpr std::size_t kLzMinLength = 4;
inline constexpr std::size_t kLzMaxLength = 8195;        // 31 + 4 + 255 x 32
inline constexpr std::size_t kLzMaxDistance = 16777215;  // written in at most 3 bytes

struct LzHeader {
  std::uint32_t decodedSize = 0;
  std::uint32_t encodedSize = 0;
  std::uint8_t escape = 0;
};

// False when the block is shorter than its header or than the encoded size the
// header claims.
bool ReadLzHeader(const std::uint8_t* block, std::size_t blockSize, LzHeader* out);

// Decodes a block into out, which must hold exactly the header's decoded size.
// False for a corrupt block: a token cut short, a match reaching before the
// start or past the end of the output, a "previous distance + 1" token before
// any match, or tokens that do not fill the output exactly.
bool DecodeLz(const std::uint8_t* block, std::size_t blockSize, std::uint8_t* out,
              std::size_t outSize);

// Encodes data as a whole block. The escape is the least frequent byte value
// (the highest one on a tie); matches are searched greedily over hash chains.
std::vector<std::uint8_t> EncodeLz(const std::uint8_t* data, std::size_t size);

// Appends one match token (escape, code byte, extension byte, distance field).
void AppendLzMatch(std::vector<std::uint8_t>* out, std::uint8_t escape, std::size_t length,
                   std::size_t distance);

}  // namespace dxa
