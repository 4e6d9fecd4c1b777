// Loading a slot from arbitrary file contents, for the fuzzer and for the
// test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace savedata {

// Lays the bytes out as the files of save slot 1 (A00, B00, B01, F00, C00-C39,
// DS01, DS02 in this order, each as long as its layout while bytes remain;
// E00 whole, all states 0), then reads the slot's summary, loads it, checks
// that what was loaded encodes and decodes unchanged, and draws the party
// panel. Works in a private folder made on the first call. Returns the first
// check that failed, in words, or "" when all hold.
std::string CheckLoadSlot(const std::uint8_t* data, std::size_t size);
// The same for the fuzzer: aborts on a failed check, so that it keeps the input.
int FuzzLoadSlot(const std::uint8_t* data, std::size_t size);

}  // namespace savedata
