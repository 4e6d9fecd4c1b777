// The names a save's switch makes beside a slot, and how a name found there
// is told apart from the player's own: the one place that reads them.
// Inside the save layer only.
#pragma once

#include <string>

#include "savedata/leftover_maker.h"
#include "savedata/savedata.h"

namespace savedata {

inline bool IsSaveSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }

// The slot folder without its closing slash; its neighbours of a switch are
// named at SwitchFolder.
inline std::string LiveFolder(int slot) { return SaveFolder() + "/save" + std::to_string(slot); }

// The tries of a save to find a staging name beside leftovers that could not
// be removed: "saveK.new.PID", then "saveK.new.PID-1" to "-99".
inline constexpr int kMostTries = 100;

// The process a suffix of this build (".PID" or ".PID-N") names; 0 when the
// suffix is no name this build makes.
inline long SuffixProcess(const std::string& suffix) {
  if (suffix.size() < 2 || suffix[0] != '.') return 0;
  const std::size_t dash = suffix.find('-');
  const long pid =
      WrittenNumber(suffix.substr(1, dash == std::string::npos ? std::string::npos : dash - 1), kMostProcessInName);
  if (dash != std::string::npos && WrittenNumber(suffix.substr(dash + 1), kMostTries - 1) == 0) return 0;
  return pid;
}

// The halves of a save's switch, each a folder beside the slot named
// "saveK" + half + suffix (SwitchFolder).
enum class SwitchHalf {
  New,    // ".new": the staging folder the save writes into
  Old,    // ".old": the slot set aside where no exchange is possible
  Whole,  // ".whole": the new save, whole and synced, while the slot's old
          // folder, which cannot be moved, is being cleared
};

// The part of a name that says its half, dot included.
inline const char* HalfName(SwitchHalf half) {
  switch (half) {
    case SwitchHalf::New: return ".new";
    case SwitchHalf::Old: return ".old";
    case SwitchHalf::Whole: return ".whole";
  }
  return "";
}

// A folder a save's switch makes beside the slot, of its `half` and `suffix`
// (".PID" or ".PID-N"). The save writes into "saveK.new.PID", its staging
// folder (PID the saving process's number, so that two copies of the game
// saving one slot, one started where the save folder cannot be locked, never
// write into each other's); where no exchange is possible it moves the slot
// aside to "saveK.old.PID" before it moves the staging folder in, so the two
// halves of one switch share the suffix. Where the slot cannot be moved at
// all (a folder an overlay's lower layer holds), the whole staging folder is
// renamed "saveK.whole.PID" before the slot is cleared and removed, and then
// put in its place. A leftover of an ended process with the same number that
// cannot be removed is stepped around ("saveK.new.PID-1" and on), never
// written into. Builds before the process number made "saveK.new" and
// "saveK.old" alike. Every other name beside the slot is the player's.
inline std::string SwitchFolder(int slot, SwitchHalf half, const std::string& suffix) {
  return LiveFolder(slot) + HalfName(half) + suffix;
}

// What a name beside a slot says, when a switch makes it.
struct SwitchNameParts {
  SwitchHalf half;
  std::string suffix;  // ".PID" or ".PID-N"; empty for an older build's names
};

// Whether `name` beside the slot is one a switch makes, this build's or an
// older one's (which made no ".whole"): its half and suffix into *parts.
inline bool ParseSwitchName(int slot, const std::string& name, SwitchNameParts* parts) {
  const std::string slotName = "save" + std::to_string(slot);
  for (const SwitchHalf half : {SwitchHalf::New, SwitchHalf::Old, SwitchHalf::Whole}) {
    const std::string prefix = slotName + HalfName(half);
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string suffix = name.substr(prefix.size());
    const bool older = suffix.empty() && half != SwitchHalf::Whole;
    if (!older && SuffixProcess(suffix) == 0) return false;
    *parts = {half, suffix};
    return true;
  }
  return false;
}

}  // namespace savedata
