/*
 * Checks the tables that a new event list fills in: where each event lies and which symbol marks
 * it. Samples, totals for each symbol and the full number ranges of every floor are compared, so a
 * slip in one entry shows up in at least one of them. A floor event's location packs the floor and
 * two grid coordinates into one number, a town event's is a plain place number, and -1 means the
 * event is not placed.
 */
#include <map>

#include "event_fixture.h"

namespace {

TEST_F(EventTest, PlacesAndMarksTheSampleEvents) {
  // 262136 reads as floor 26, then 21 and 36. Two events may share a square, as 123 and 126 do,
  // and unplaced ones still carry SymbolEvent.
  const struct {
    int eventNo;
    int location;
    int symbol;
  } kCases[] = {
      {129, 11919, SymbolNone},        {2617, 262136, SymbolWarp},   {4, -1, SymbolEvent},
      {215, -1, SymbolEvent},          {6, 0, SymbolEvent},           {0, 0, SymbolEvent},
      {5, 5, SymbolEvent},             {7, 0, SymbolEvent},           {8, -1, SymbolEvent},
      {122, 14017, SymbolStairsUp},    {748, 70622, SymbolWarp},      {2803, 280614, SymbolBlueOn},
      {1200, -1, SymbolEvent},         {123, 11127, SymbolEvent},     {126, 11127, SymbolEvent},
      {764, 71038, SymbolEvent},       {811, 80241, SymbolEvent},     {1010, 103531, SymbolRedOff},
      {2848, 284327, SymbolBlueOn},    {2849, 280316, SymbolEvent},   {3013, -1, SymbolEvent},
      {3016, 302438, SymbolBattle},    {3099, -1, SymbolEvent},       {2202, -1, SymbolEvent},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(events().eventLocation[c.eventNo], c.location) << c.eventNo;
    EXPECT_EQ(events().eventSymbol[c.eventNo], c.symbol) << c.eventNo;
  }
}

TEST_F(EventTest, StartsWithEveryStateOffAndNothingRunning) {
  for (int n = 0; n < kEventCount; ++n) ASSERT_EQ(events().eventState[n], EventOff) << n;
  EXPECT_EQ(events().running, 0);
  EXPECT_EQ(events().symbolImage[0], 0);
}

TEST_F(EventTest, CountsTheSymbolsOfTheFloorEvents) {
  std::map<int, int> bySymbol;
  int placed = 0;
  for (int n = kEventsPerFloor; n < kEventCount; ++n) {
    // Unplaced events also have a symbol and would swell SymbolEvent's count.
    if (events().eventLocation[n] == -1) continue;
    ++placed;
    ++bySymbol[events().eventSymbol[n]];
  }
  EXPECT_EQ(placed, 1119);
  // Indexed by symbol number; the thirteen counts add up to the 1119 placed events, so moving an
  // event or changing its symbol means updating them together.
  const int kCounts[kSymbolCount] = {29, 413, 43, 43, 94, 52, 306, 8, 10, 7, 4, 106, 4};
  for (int s = 0; s < kSymbolCount; ++s) EXPECT_EQ(bySymbol[s], kCounts[s]) << "symbol " << s;
}

// The classes the factory looks up on each floor are the events placed there.
TEST_F(EventTest, EveryFloorHoldsItsClassList) {
  // Runs include both ends, and count is kept separately as a check on them: floor 2 has 15 + 12 =
  // 27, with 215 missing.
  const struct {
    int floor;
    int count;
    std::vector<std::pair<int, int>> runs;
  } kFloors[] = {
      {0, 7, {{0, 3}, {5, 7}}},
      {1, 27, {{110, 136}}},
      {2, 27, {{200, 214}, {216, 227}}},
      {3, 25, {{300, 324}}},
      {4, 29, {{400, 428}}},
      {5, 30, {{500, 529}}},
      {6, 19, {{600, 618}}},
      {7, 75, {{700, 774}}},
      {8, 17, {{800, 816}}},
      {9, 24, {{900, 923}}},
      {10, 37, {{1000, 1036}}},
      {11, 42, {{1100, 1141}}},
      {12, 40, {{1203, 1242}}},
      {13, 41, {{1300, 1310}, {1318, 1347}}},
      {14, 22, {{1400, 1421}}},
      {15, 30, {{1500, 1529}}},
      {16, 31, {{1600, 1630}}},
      {17, 76, {{1700, 1775}}},
      {18, 18, {{1800, 1817}}},
      {19, 36, {{1900, 1935}}},
      {20, 47, {{2000, 2045}, {2050, 2050}}},
      {21, 34, {{2100, 2133}}},
      {22, 78, {{2200, 2201}, {2203, 2278}}},
      {23, 30, {{2300, 2329}}},
      {24, 38, {{2400, 2437}}},
      {25, 42, {{2500, 2541}}},
      {26, 41, {{2600, 2640}}},
      {27, 30, {{2700, 2729}}},
      {28, 67, {{2800, 2866}}},
      {29, 50, {{2900, 2949}}},
      {30, 16, {{3000, 3012}, {3014, 3016}}},
  };
  int total = 0;
  for (const auto& f : kFloors) {
    int listed = 0;
    for (int n = f.floor * kEventsPerFloor; n < (f.floor + 1) * kEventsPerFloor; ++n) {
      bool inList = false;
      for (const auto& [first, last] : f.runs) inList = inList || (n >= first && n <= last);
      const int code = events().eventLocation[n];
      // Works both ways: a listed event must be placed, and a placed one must be listed.
      EXPECT_EQ(code != -1, inList) << n;
      // A floor event lies on its own floor's grid.
      if (inList && f.floor > 0) {
        // For 262136 this gives floor 26, then 21 and 36, each below the grid's 50. Floor 0 is
        // exempt because its codes are place numbers such as 5.
        EXPECT_EQ(code / 10000, f.floor) << n;
        EXPECT_LT(code % 10000 / 100, 50) << n;
        EXPECT_LT(code % 100, 50) << n;
      }
      listed += inList;
    }
    EXPECT_EQ(listed, f.count) << "floor " << f.floor;
    total += listed;
  }
  // The same total the factory test creates, so the tables and the scripts that can be made agree.
  EXPECT_EQ(total, 1126);
}

}  // namespace
