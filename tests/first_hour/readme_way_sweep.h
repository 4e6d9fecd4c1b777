// The runs behind README.md's table of how long the first hour takes: the
// plan of the README's way under each dice seed of the table, at each pace of
// its rows, each run a line of one golden file:
//
//   seed=3 pace=30 entrance=61234 lines=7012 floor2=68246
//
// the frames from the title's first frame to the first frame the party
// stands on floor 1's entrance with the four at level 3, from there over the
// six lines to the first frame on floor 2, and the sum of the two.
#pragma once

#include <cstdint>
#include <string>

namespace readme_way_sweep {

inline constexpr char kGoldenFile[] = "tests/first_hour/golden/readme_way_seeds.txt";

inline constexpr std::uint32_t kFirstSeed = 1;
inline constexpr std::uint32_t kLastSeed = 12;

// A row of the table: the frames from one decide to the next while pages
// and battles wait for it, and the words that name that pace in the row.
struct Pace {
  int frames;
  const char* row;
};
inline constexpr Pace kPaces[] = {
    {.frames = 2, .row = "as fast as the screens take it (every other frame)"},
    {.frames = 30, .row = "every half second, for every page and battle command"},
};

// The figures of one run.
struct Figures {
  int entrance = 0;
  int reached = 0;
  int Lines() const { return reached - entrance; }
};

// The start of a run's golden line, which no other run's line shares.
inline std::string KeyOf(std::uint32_t seed, int pace) {
  return "seed=" + std::to_string(seed) + " pace=" + std::to_string(pace) + " ";
}

inline std::string LineOf(std::uint32_t seed, int pace, const Figures& f) {
  return KeyOf(seed, pace) + "entrance=" + std::to_string(f.entrance) + " lines=" + std::to_string(f.Lines()) +
         " floor2=" + std::to_string(f.reached);
}

}  // namespace readme_way_sweep
