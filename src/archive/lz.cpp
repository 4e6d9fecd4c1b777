/*
 * Packs bytes into LZ blocks and unpacks them. EncodeLz picks an escape byte, walks the data once
 * and writes at each position either a match token found through hash chains or a literal, then
 * fills in the header it left room for. DecodeLz copies plain runs up to the next escape and
 * expands the token there. DistanceWidth and MatchTokenSize must agree with the bytes
 * AppendLzMatch writes, and DecodeLz must undo each of its steps.
 */
#include "archive/lz.h"

#include <algorithm>
#include <cstring>

#include "archive/dxa_format.h"

namespace dxa {

namespace {

// Distance field width code: 0, 1 or 2 for a field of 1, 2 or 3 bytes.
unsigned DistanceWidth(std::size_t distance) {
  // The field holds distance - 1, so 256 would fit one byte as 255 yet is given two; the decoder
  // takes the width from the code byte.
  return distance < 256 ? 0 : distance < 65536 ? 1 : 2;
}

std::size_t MatchTokenSize(std::size_t length, std::size_t distance) {
  // Escape and code make 2, then come the optional extension byte and the distance field: length
  // 40 at distance 300 costs 2 + 1 + 1 + 1 = 5.
  return 2 + (length >= 36 ? 1 : 0) + DistanceWidth(distance) + 1;
}

// out[i] = out[i - distance] for length bytes, overlap included. The copied
// span doubles each round, since the output repeats with period `distance`.
void CopyMatch(std::uint8_t* dst, std::size_t distance, std::size_t length) {
  const std::uint8_t* src = dst - distance;
  if (distance >= length) {
    std::memcpy(dst, src, length);
    return;
  }
  std::size_t done = 0;
  while (done < length) {
    // The source stays put and may give all that is written so far, so memcpy never overlaps.
    // Distance 3, length 20 copies 3, 6, then 11 bytes. A distance of 0 would never advance.
    const std::size_t n = std::min(done + distance, length - done);
    std::memcpy(dst + done, src, n);
    done += n;
  }
}

void AppendLiteral(std::vector<std::uint8_t>* out, std::uint8_t escape, std::uint8_t b) {
  out->push_back(b);
  if (b == escape) out->push_back(b);
}

std::uint8_t LeastFrequentByte(const std::uint8_t* data, std::size_t size) {
  std::size_t counts[256] = {};
  for (std::size_t i = 0; i < size; ++i) ++counts[data[i]];
  // Empty data leaves all counts at 0 and gives 255.
  int best = 255;
  for (int v = 254; v >= 0; --v) {
    if (counts[v] < counts[best]) best = v;
  }
  return static_cast<std::uint8_t>(best);
}

constexpr int kHashBits = 17;
constexpr int kMaxChain = 32;

std::uint32_t Hash4(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return (v * 2654435761u) >> (32 - kHashBits);
}

}  // namespace

bool ReadLzHeader(const std::uint8_t* block, std::size_t blockSize, LzHeader* out) {
  if (blockSize < kLzHeaderSize) return false;
  out->decodedSize = LoadU32(block);
  out->encodedSize = LoadU32(block + 4);
  out->escape = block[8];
  return out->encodedSize >= kLzHeaderSize && out->encodedSize <= blockSize;
}

bool DecodeLz(const std::uint8_t* block, std::size_t blockSize, std::uint8_t* out,
              std::size_t outSize) {
  LzHeader header;
  if (!ReadLzHeader(block, blockSize, &header) || header.decodedSize != outSize) return false;
  const std::uint8_t escape = header.escape;
  const std::uint8_t* p = block + kLzHeaderSize;
  const std::uint8_t* const end = block + header.encodedSize;
  std::size_t pos = 0;
  std::size_t previousDistance = 0;
  while (p < end) {
    // Runs of plain bytes are the bulk of already-compressed assets.
    const auto* next = static_cast<const std::uint8_t*>(std::memchr(p, escape, end - p));
    const std::size_t run = (next ? next : end) - p;
    if (run > outSize - pos) return false;
    std::memcpy(out + pos, p, run);
    pos += run;
    p += run;
    if (p == end) break;

    if (end - p < 2) return false;
    std::uint8_t code = p[1];
    p += 2;
    if (code == escape) {
      if (pos == outSize) return false;
      out[pos++] = escape;
      continue;
    }
    // The encoder skips the escape's own value among the codes, since the escape twice means a
    // literal; this closes the gap again.
    if (code > escape) --code;
    std::size_t length = (code >> 3) + kLzMinLength;
    if (code & 4) {
      if (p == end) return false;
      length += 32 * static_cast<std::size_t>(*p++);
    }
    const unsigned width = code & 3;
    std::size_t distance;
    if (width == 3) {
      if (previousDistance == 0) return false;
      // The result becomes the previous distance in turn, so a row of these tokens steps up by one
      // each. AppendLzMatch does not write this form.
      distance = previousDistance + 1;
    } else {
      if (static_cast<std::size_t>(end - p) < width + 1) return false;
      std::size_t field = 0;
      for (unsigned i = 0; i <= width; ++i) field |= static_cast<std::size_t>(p[i]) << (8 * i);
      p += width + 1;
      distance = field + 1;
    }
    previousDistance = distance;
    if (distance > pos || length > outSize - pos) return false;
    CopyMatch(out + pos, distance, length);
    pos += length;
  }
  return pos == outSize;
}

void AppendLzMatch(std::vector<std::uint8_t>* out, std::uint8_t escape, std::size_t length,
                   std::size_t distance) {
  const unsigned width = DistanceWidth(distance);
  // Length 100 at distance 1000 gives (96 % 32) * 8 + 4 + 1 = 5, extension 96 / 32 = 3 and field
  // 999. The largest code is 31 * 8 + 4 + 2 = 254, so stepping past the escape still fits a byte.
  unsigned code = ((length - 4) % 32) * 8 + (length >= 36 ? 4 : 0) + width;
  if (code >= escape) ++code;
  out->push_back(escape);
  out->push_back(static_cast<std::uint8_t>(code));
  if (length >= 36) out->push_back(static_cast<std::uint8_t>((length - 4) / 32));
  for (unsigned i = 0; i <= width; ++i) out->push_back(static_cast<std::uint8_t>((distance - 1) >> (8 * i)));
}

std::vector<std::uint8_t> EncodeLz(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t escape = LeastFrequentByte(data, size);
  std::vector<std::uint8_t> out(kLzHeaderSize);
  out.reserve(kLzHeaderSize + size + size / 64 + 16);

  std::vector<std::int32_t> head(std::size_t{1} << kHashBits, -1);
  std::vector<std::int32_t> chain(size);
  auto insert = [&](std::size_t pos) {
    if (pos + 4 > size) return;
    const std::uint32_t h = Hash4(data + pos);
    chain[pos] = head[h];
    head[h] = static_cast<std::int32_t>(pos);
  };

  std::size_t pos = 0;
  while (pos < size) {
    std::size_t bestLength = 0, bestDistance = 0;
    const std::size_t maxLength = std::min(kLzMaxLength, size - pos);
    if (maxLength >= kLzMinLength) {
      std::int32_t candidate = head[Hash4(data + pos)];
      for (int tries = kMaxChain; candidate >= 0 && tries > 0; --tries) {
        const std::size_t distance = pos - candidate;
        // The chain runs to ever older positions, so all later candidates are farther still.
        if (distance > kLzMaxDistance) break;
        const std::uint8_t* a = data + candidate;
        const std::uint8_t* b = data + pos;
        // A candidate can only beat the best one if it also matches one byte further.
        if (a[bestLength] == b[bestLength]) {
          std::size_t length = 0;
          while (length < maxLength && a[length] == b[length]) ++length;
          if (length > bestLength) {
            bestLength = length;
            bestDistance = distance;
            // Stopping here also keeps bestLength below maxLength, which the index in the quick
            // test relies on.
            if (length == maxLength) break;
          }
        }
        candidate = chain[candidate];
      }
    }
    // A token must be shorter than what it replaces: four bytes at distance 10 cost 3 and are
    // taken, at distance 300 they cost 4 and are not.
    if (bestLength >= kLzMinLength && bestLength > MatchTokenSize(bestLength, bestDistance)) {
      AppendLzMatch(&out, escape, bestLength, bestDistance);
      // Positions inside the match are indexed too, so later matches can start there.
      for (std::size_t i = 0; i < bestLength; ++i) insert(pos + i);
      pos += bestLength;
    } else {
      AppendLiteral(&out, escape, data[pos]);
      insert(pos);
      ++pos;
    }
  }
  StoreU32(out.data(), static_cast<std::uint32_t>(size));
  StoreU32(out.data() + 4, static_cast<std::uint32_t>(out.size()));
  out[8] = escape;
  return out;
}

}  // namespace dxa
