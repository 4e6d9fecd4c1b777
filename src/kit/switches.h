// The environment switches of runs without a screen (docs/kit.md), read in
// one place and once. The game reads them first of all, refuses to start on
// a value it cannot use (Switches::errors), since playing on without the input,
// frame count or seed asked for would look like a run of what was asked,
// and hands what it read to the kit (Hand). An empty value counts as unset.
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

// The most threads each count takes.
inline constexpr int kMostRenderThreads = 64;
inline constexpr int kMostDecodeThreads = 8;

struct Switches {
  bool headless = false;
  std::optional<std::uint32_t> seed;
  long long frameLimit = -1;  // -1: no limit
  // The paths are taken from the folder the program was started in, which
  // the game leaves for its game folder: absolute, or empty when unset.
  std::string trace;
  std::string dumpDir;
  std::string traceGiven, dumpGiven, framesGiven;  // their values as set, for a line that names them
  std::string saveDir;  // empty: the player's usual folder
  bool dumpAll = false;
  FrameList dumpFrames;
  std::vector<InputLine> script;
  int renderThreads = -1;  // -1: unset
  int decodeThreads = -1;
  // The key the archives are opened with in place of the game's own; empty
  // when unset.
  std::string archiveKey;
  // What keeps the game from starting, each a line for stderr without the
  // program's name, such as "VORRENDAL_FRAMES='abc': not a number of frames
  // (a whole number from 1)": every value that cannot be read, an input
  // file that cannot be read, a trace file that cannot be written, a dump or
  // save folder that can neither be used nor made, a trace or a dumped frame
  // that would replace a file the game did not write as one, a thread count
  // above its most, a list of frames to dump with no folder to dump them in.
  // The value is left unset.
  std::vector<std::string> errors;
  // A line for each variable meant for the game that nothing reads (its
  // first word VORRENDAL in any case, or a misspelling of it), with the name
  // the game reads that it is a misspelling of, if any: a misspelt switch
  // would otherwise leave the run without it in silence.
  std::vector<std::string> unknown;
};

// The switches of an environment ("NAME=value" strings up to a null, as
// `environ`), relative paths taken from `startDir`, the input script read
// whole. It tries the trace's and the dump folder's paths as far as it can
// without making anything that stays (kit::NewEntryFault), so that a refused run
// leaves no trace file or folder behind. The game may replace a file only
// where it can tell it wrote it as one: a trace file or a frame to be dumped
// goes where nothing stands, not even a link, or over an empty file or a
// trace, a frame that the game wrote (a trace by its first line, a frame as
// a PNG of the screen's size), with no second name; anything else is
// refused (records.h), by the look made again as each is written. The save
// folder it looks at as far as access(2) tells, and the game tries it once
// a window is known to open (folders::CheckSaveFolder).
Switches Read(const char* const* environment, const std::string& startDir);

// Read of this process's environment and working folder.
Switches ReadHere();

// The archive key of an environment as Read takes it (empty when unset),
// read alone, for the packer: it needs no other switch, and looks at none of
// their files. Read takes its key from here.
std::string ReadArchiveKey(const char* const* environment);
// Of this process's environment.
std::string ReadArchiveKeyHere();

// Gives the kit the switches it runs by; before the kit's first call.
void Hand(Switches s);

// The switches the kit runs by: those handed, else, in a program of the
// kit's that hands none (a test's child), this process's read on first use,
// with each value that cannot be read said on stderr and left out, and its
// record places made (MakeRecordPlaces), each that cannot be said on stderr.
const Switches& Current();

// The trace file or the dump folder of `s` as it would stand at or below a
// folder (by the folders that stand, links followed): the head of a line
// that names it, its variable and value ("VORRENDAL_TRACE='mine/lock'"),
// its path below that folder ("lock"; empty for the folder itself), and
// whether it is the dump folder.
struct RecordWithin {
  std::string setting;
  std::string relative;
  bool folder = false;
};
std::vector<RecordWithin> RecordsWithin(const Switches& s, const std::string& dir);

// A line for each of the trace file and the dump folder of `s` that would
// stand at or below `dir`, `why` after the variable that names it: for a
// folder of the game's own that the run must not make before the game does.
std::vector<std::string> RecordPlacesBelow(const Switches& s, const std::string& dir, const std::string& why);

// The line for the frames `s` dumps that a run which ended at its frame
// `last` never reached, all of them named; empty where it reached them all
// (or dumps none, or every frame).
std::string FramesNotReached(const Switches& s, long long last);

// Makes the trace file's folder and the dump folder of `s`, with the folders
// above them (kit::MakeFolders), before the run makes anything else. Read
// found them able to be made; a line for each that cannot be made after all
// (something changed in between), its variable first as Switches::errors
// has them, then the entry at fault; empty when both stand (or were not
// asked for).
std::vector<std::string> MakeRecordPlaces(const Switches& s);

}  // namespace kit::switches
