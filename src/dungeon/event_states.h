// The event-state file E00: 31 blocks of 104 bytes, one per floor (the town
// first), each holding the states of its 100 numbers, one byte each, and
// four filler bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dungeon/event_list.h"

inline constexpr int EventBlockBytes = EventsPerFloor + 4;
inline constexpr int EventFileBytes = EventCount / EventsPerFloor * EventBlockBytes;

constexpr int EventStateOffset(int eventNo) {
  return eventNo / EventsPerFloor * EventBlockBytes + eventNo % EventsPerFloor;
}

// The low byte of every state, fillers 0xFF.
void EncodeEventStates(const int (&state)[EventCount], std::uint8_t (&bytes)[EventFileBytes]);
// Every state from its byte; a state whose byte lies past the end reads -1.
void DecodeEventStates(const std::uint8_t* bytes, std::size_t size, int (&state)[EventCount]);

// Writes "save/data/E00.kzd", the states a new game starts from.
bool WriteNewGameEventStates();
