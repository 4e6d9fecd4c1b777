// The event-state file E00: 31 blocks of 104 bytes, one per floor (the town
// first), each holding the states of its 100 numbers, one byte each, and
// four filler bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dungeon/event_list.h"

inline constexpr int kEventBlockBytes = kEventsPerFloor + 4;
inline constexpr int kEventFileBytes = kEventCount / kEventsPerFloor * kEventBlockBytes;

constexpr int EventStateOffset(int eventNo) {
  return eventNo / kEventsPerFloor * kEventBlockBytes + eventNo % kEventsPerFloor;
}

// Whether an E00 of this length loads: whole blocks up to the full file. A
// shorter one (a save made before the last floors' blocks existed) leaves
// the missing states inert; an empty file or one cut inside a block is damage.
constexpr bool EventFileLoads(std::size_t size) {
  return size > 0 && size <= kEventFileBytes && size % kEventBlockBytes == 0;
}

// The low byte of every state, fillers 0xFF.
void EncodeEventStates(const int (&state)[kEventCount], std::uint8_t (&bytes)[kEventFileBytes]);
// Every state from its byte; a state whose byte lies past the end reads -1.
void DecodeEventStates(const std::uint8_t* bytes, std::size_t size, int (&state)[kEventCount]);

// Reads "save/data/E00.kzd", the states a new game starts from, before
// anything of the new game changes: false, with the file named on stderr,
// when it cannot be read. One shorter than the game's is read as it is (the
// states past its end inert) and named too.
bool ReadNewGameEventStates(std::vector<std::uint8_t>* bytes);

// Writes "save/data/E00.kzd", the states a new game starts from, beside its
// place and renamed in: false, with the file and the reason on stderr, when
// it cannot be written.
bool WriteNewGameEventStates();
