// The environment switches of runs without a screen (docs/kit.md), read in
// one place. A value the kit cannot read is a line in `errors`: the game
// refuses to start on one (Refusals), since playing on without the input,
// frame count or seed asked for would look like a run of what was asked.
// An empty value counts as unset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kit::switches {

// Frame ranges such as "1,60,100-120".
struct FrameList {
  std::vector<std::pair<long long, long long>> ranges;
  bool Contains(long long f) const {
    for (const auto& r : ranges)
      if (f >= r.first && f <= r.second) return true;
    return false;
  }
};

// A line of VORRENDAL_INPUT: keys held during frames first..last.
struct InputLine {
  long long first = 0, last = 0;
  std::vector<int> scanCodes;
  int padBits = 0;
};

struct Switches {
  bool headless = false;
  std::optional<std::uint32_t> seed;
  long long frameLimit = -1;  // -1: no limit
  std::string trace;          // empty: none
  std::string dumpDir;        // empty: no dumps
  bool dumpAll = false;
  FrameList dumpFrames;
  std::vector<InputLine> script;
  // Each a line for stderr without the program's name, such as
  // "VORRENDAL_FRAMES=abc: not a number of frames (1 or more)".
  std::vector<std::string> errors;
};

// The switches as the environment sets them, the script file read whole.
Switches Read();

// What keeps the game from starting, one line each: every value Read cannot
// read, a trace file that cannot be written and a dump folder that cannot be
// made. Makes the trace's and the dump's folders, as the run would.
std::vector<std::string> Refusals();

// Makes the folder and those above it that are missing.
void MakeFolders(const std::string& dir);

// A count switch (threads), at most `most`; -1 when unset or unreadable.
int Count(const char* name, int most);

}  // namespace kit::switches
