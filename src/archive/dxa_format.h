// The DXA archive format as both the reader and the packer see it: the header
// and table layouts, the coding key, and the search form of entry names.
// docs/archive.md describes the whole file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dxa {

inline constexpr std::uint16_t kMagic = 0x5844;  // "DX"
inline constexpr std::uint16_t kMaxVersion = 3;
inline constexpr std::uint16_t kWriteVersion = 3;
inline constexpr std::size_t kHeaderSize = 24;
inline constexpr std::size_t kDirectoryRecordSize = 16;
inline constexpr std::uint32_t kDirectoryAttribute = 0x10;
inline constexpr std::uint32_t kStoredMarker = 0xFFFFFFFF;  // compressed size of a stored entry
inline constexpr std::uint32_t kNoParent = 0xFFFFFFFF;

// Versions 0 and 1 have no compressed-size field.
constexpr std::size_t FileEntrySize(std::uint16_t version) { return version >= 2 ? 44 : 40; }

// Header field offsets.
inline constexpr std::size_t kHeaderMagic = 0, kHeaderVersion = 2, kHeaderTableSize = 4,
                             kHeaderDataBase = 8, kHeaderTableOffset = 12,
                             kHeaderFileTable = 16, kHeaderDirectoryTable = 20;
// File entry field offsets.
inline constexpr std::size_t kEntryName = 0, kEntryAttributes = 4, kEntryCreated = 8,
                             kEntryAccessed = 16, kEntryWritten = 24, kEntryDataOffset = 32,
                             kEntrySize = 36, kEntryCompressedSize = 40;
// Directory record field offsets.
inline constexpr std::size_t kDirOwnEntry = 0, kDirParent = 4, kDirCount = 8, kDirFirstEntry = 12;

// ---- Little-endian fields --------------------------------------------------

inline std::uint16_t LoadU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
inline std::uint32_t LoadU32(const std::uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
inline std::uint64_t LoadU64(const std::uint8_t* p) {
  return LoadU32(p) | static_cast<std::uint64_t>(LoadU32(p + 4)) << 32;
}
inline void StoreU16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void StoreU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void StoreU64(std::uint8_t* p, std::uint64_t v) {
  StoreU32(p, static_cast<std::uint32_t>(v));
  StoreU32(p + 4, static_cast<std::uint32_t>(v >> 32));
}

// ---- Coding ----------------------------------------------------------------

inline constexpr std::size_t kKeySize = 12;
using Key = std::array<std::uint8_t, kKeySize>;

// The key of a key string: the string repeated to 12 bytes (a longer one cut to
// its first 12), each byte then mixed with its position. Without a key string
// (null or empty) all 12 bytes start as kNoKeyByte.
inline constexpr std::uint8_t kNoKeyByte = 0xAA;
Key PrepareKey(const char* keyString);

// The key tried when the prepared key does not reveal the magic: the key of no
// key string, so an archive packed without a key opens whatever key is set.
Key FallbackKey();

// XORs every byte with key[offset mod 12], offset being the byte's absolute
// position in the archive file. Coding and decoding are the same operation.
void CodeBytes(std::uint8_t* data, std::size_t size, std::uint64_t offset, const Key& key);

// ---- Names -----------------------------------------------------------------

// The search form of one path component, compared with the first three fields
// of a name record: ASCII a-z upper-cased, every other byte (UTF-8 included)
// copied unchanged, then one to four zero bytes up to a multiple of 4.
struct NameRecord {
  std::string padded;       // 4 x length bytes
  std::uint16_t sum = 0;    // sum of the name's bytes, modulo 65536
  std::uint16_t length = 0; // in 4-byte units
};

inline bool IsSeparator(char c) { return c == '/' || c == '\\'; }
inline char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
std::string UpperAscii(std::string_view text);

// Builds the record of `name` (one component, no separators). False when the
// name is too long for the 16-bit length field.
bool BuildNameRecord(std::string_view name, NameRecord* out);

}  // namespace dxa
