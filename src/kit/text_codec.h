// UTF-8 reading and the Shift-JIS byte count of the game's texts.
#pragma once

#include <cstddef>
#include <string_view>

namespace kit::detail {

// Decodes the character at text[*at] and moves *at past it. A malformed byte
// comes out alone as U+FFFD with *malformed set.
char32_t NextUtf8(std::string_view text, std::size_t* at, bool* malformed);

// Bytes the character takes in Shift-JIS: 1 for ASCII and half-width
// katakana (and for a malformed byte), 2 for the rest.
int SjisCharWidth(char32_t c, bool malformed);

// The longest prefix of whole characters that fits in maxBytes Shift-JIS bytes.
std::string_view CutToSjisBytes(std::string_view text, int maxBytes);

}  // namespace kit::detail
