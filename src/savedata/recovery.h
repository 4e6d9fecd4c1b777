// The recovery of what a cut save's switch left beside a slot, and the
// removals the switch shares with it. Inside the save layer only.
#pragma once

#include <string>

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

// Removes a leftover folder of ours; one that stays is named once.
void RemoveLeftover(const std::string& dir);
// What is said of the leftover `dir` that a removal left, for the removal's
// errno `error` and the mount point `mount` it met (empty for none).
std::string LeftoverLeft(const std::string& dir, int error, const std::string& mount);
// Removes the set-aside slot `old` of a switch whose new save is in place,
// through the staging name `stage` (see recovery.cpp): empty once it is gone,
// else what is said of it.
std::string DiscardSetAside(const std::string& old, const std::string& stage);
// Puts the whole new save `whole` in the place of the slot, which cannot be
// moved but can be cleared: the slot removed (never a mount inside it),
// then the save renamed in. Empty once it is in place, else the line that
// says what stands where, and *moveError (when given) the errno of a
// rename into place that failed.
std::string PutWholeInPlace(int slot, const std::string& whole, int* moveError = nullptr);

}  // namespace savedata
