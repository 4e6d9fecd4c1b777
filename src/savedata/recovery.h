// The recovery of what a cut save's switch left beside a slot, and the
// removals the switch shares with it. Inside the save layer only.
#pragma once

#include <string>

#include "savedata/file_io.h"

namespace savedata {

// Finishes or rolls back the switch that a killed or failed save left beside
// the slot, and removes only what is proved redundant; what stays is named,
// once a start. It may rename and remove folders beside the slot.
void RecoverSlot(int slot);
// Why saves into the slot are refused, its save not in place since the last
// recovery (each look at the slot, a summary or a save, recovers it again);
// empty while the slot stands.
const std::string& NotInPlaceReason(int slot);
// Marks the slot not in place, its save beside it (the caller says where),
// until the next look at the slot puts that save back.
void SaveLeftBeside(int slot);

// Removes a leftover folder of ours beside the slot; one that stays is
// named once.
void RemoveLeftover(int slot, const std::string& dir);
// What is said of the leftover `dir` that a removal left under the name
// `now`, for the removal's errno `error` and the mount point `mount` it met
// (its path empty for none).
std::string LeftoverLeft(const std::string& dir, int error, const io::MetMount& mount, const std::string& now);
// Removes the set-aside slot `old` of a switch whose new save is in place,
// through the staging name `stage` (see recovery.cpp): empty once it is gone,
// else what is said of it.
std::string DiscardSetAside(const std::string& old, const std::string& stage);
// What became of a whole save put in the slot's place: whether it is there,
// and the line to say, empty for none.
struct PutInPlace {
  bool inPlace;
  std::string line;
};
// Puts the whole new save `whole`, which this process's move just put
// there, in the place of the slot: the slot moved aside and the save moved
// in, and the slot set aside removed once that is on the disk; a slot that
// cannot be moved (a folder an overlay's lower layer holds) is cleared
// where it stands (never a mount inside it). The line says what stands
// where when the save is not in place, or what stayed beside it.
PutInPlace PutWholeInPlace(int slot, const std::string& whole);

}  // namespace savedata
