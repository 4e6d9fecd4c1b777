// README.md's table of how long the first hour takes, held to the golden
// file of the runs that measure it (readme_way_sweep.h): each row's three
// ranges, in frames and in minutes, are the least and the most of that
// file's lines at the row's pace. The runs themselves compare their figures
// with their lines; this reads the file alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "../golden_file.h"
#include "../readme_figures.h"
#include "readme_way_sweep.h"

namespace readme_table_test {

using readme_figures::Grouped;
using readme_figures::Minutes;

TEST(ReadmeFigures, MinutesAreTenthsOfAMinuteAHalfRoundedUp) {
  static constexpr struct {
    long long frames;
    const char* minutes;
  } kCases[] = {
      {0, "0.0"},       {179, "0.0"},      {180, "0.1"},      {3600, "1.0"},
      {10395, "2.9"},   {42587, "11.8"},   {52616, "14.6"},   {64676, "18.0"},
      {78910, "21.9"},  {35999, "10.0"},   {35819, "9.9"},    {35820, "10.0"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Minutes(c.frames), c.minutes) << c.frames;
}

// The least and the most of one column.
struct Range {
  int least = INT_MAX;
  int most = INT_MIN;
  void Add(int v) {
    least = std::min(least, v);
    most = std::max(most, v);
  }
  std::string Words() const {
    return Grouped(least) + " to " + Grouped(most) + " frames (" + Minutes(least) + " to " + Minutes(most) +
           " minutes)";
  }
};

int Figure(const golden::Figures& f, const char* name) {
  const auto at = f.find(name);
  return at == f.end() ? -1 : std::stoi(at->second);
}

// The runs' file opens with what it holds; each run writes its own line
// (first_hour_test.cpp), so the heading is a line of its own.
TEST(ReadmeTable, TheRunsFileSaysWhatItHolds) {
  std::string heading = golden::Heading(
      "seed=S pace=P entrance|lines|floor2: the frames of the README's way under each seed of its table at each "
      "pace",
      "tests/first_hour/readme_way_sweep.h",
      "none of its figures one by one: they are where each played run got to; README.md's table is made of "
      "them");
  heading.pop_back();  // the line without its end
  EXPECT_TRUE(golden::MatchesLine(readme_way_sweep::kGoldenFile, "# ", heading));
}

TEST(ReadmeTable, EachRowsRangesAreTheLeastAndTheMostOfItsPacesRuns) {
  const std::optional<std::string> text = golden::Committed(readme_way_sweep::kGoldenFile);
  ASSERT_TRUE(text.has_value()) << readme_way_sweep::kGoldenFile << " is missing or cannot be read";
  // The runs' figures by (pace, seed): entrance, the six lines, floor 2.
  std::map<std::pair<int, std::uint32_t>, std::array<int, 3>> runs;
  for (const std::string& line : golden::SplitLines(*text)) {
    if (line.starts_with('#')) continue;  // the heading
    const golden::Figures f = golden::NamedFigures(line);
    const int seed = Figure(f, "seed"), pace = Figure(f, "pace");
    const std::array<int, 3> figures = {Figure(f, "entrance"), Figure(f, "lines"), Figure(f, "floor2")};
    ASSERT_GE(seed, 0) << line;
    ASSERT_GT(figures[0], 0) << line;
    ASSERT_EQ(figures[0] + figures[1], figures[2]) << line;
    ASSERT_TRUE(runs.emplace(std::pair{pace, static_cast<std::uint32_t>(seed)}, figures).second)
        << "a second line of seed " << seed << " at pace " << pace;
  }
  size_t rows = 0;
  for (const readme_way_sweep::Pace& pace : readme_way_sweep::kPaces) {
    std::array<Range, 3> columns;
    for (std::uint32_t seed = readme_way_sweep::kFirstSeed; seed <= readme_way_sweep::kLastSeed; ++seed) {
      const auto run = runs.find({pace.frames, seed});
      ASSERT_TRUE(run != runs.end()) << "no line of seed " << seed << " at pace " << pace.frames;
      for (size_t c = 0; c < columns.size(); ++c) columns[c].Add(run->second[c]);
      ++rows;
    }
    EXPECT_TRUE(readme_figures::Says("| " + std::string(pace.row) + " | " + columns[0].Words() + " | " +
                                     columns[1].Words() + " | " + columns[2].Words() + " |"));
  }
  EXPECT_EQ(runs.size(), rows) << "lines of seeds or paces the table has not";
}

}  // namespace readme_table_test
