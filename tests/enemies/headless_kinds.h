// Shared by the headless runs of the enemy kinds: the spell numbers the
// scripts asked for, and a fixed sequence of rolls.
#pragma once

#include <vector>

inline std::vector<int>& Picks() {
  static std::vector<int> picks;
  return picks;
}

// Rolls 0-99 from a fixed sequence (the kit holds each to its maximum), so
// a run is the same on every machine.
inline std::vector<int> FixedRolls(int count, unsigned seed) {
  std::vector<int> rolls;
  unsigned x = seed;
  for (int i = 0; i < count; ++i) {
    x = x * 1103515245u + 12345u;
    rolls.push_back(static_cast<int>((x >> 16) % 100));
  }
  return rolls;
}
