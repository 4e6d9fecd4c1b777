// The moves and removals of folders beside a slot that the recovery and
// the save's switch share: where no sign tells whether a folder is a mount
// point, the move that uses it tells, and no removal enters one. Inside
// the save layer only.
#pragma once

#include <string>

#include "savedata/file_io.h"
#include "savedata/switch_names.h"

namespace savedata {

// A name of this process's for a folder of the switch's `half` beside the
// slot at which nothing stands: "saveK" + half + ".PID", else ".PID-1" and
// on (a leftover of an ended process with the same number that stays).
std::string FreeName(int slot, SwitchHalf half);
// The line of a slot not in place, for `why`, with its whole save beside
// it: the slot's folder, where one stands (`slotStands`), holds the save
// before it, or what is left of it once its removal `began`.
std::string WholeBeside(int slot, const std::string& why, const std::string& whole, bool slotStands, bool began);
// What is said of a folder beside the slot whose rename crossed devices: a
// folder an overlay's lower layer holds, which no rename moves.
std::string FromTheLowerLayer(const std::string& path);

// Removes a leftover folder of ours beside the slot; one that stays is
// named once.
void RemoveLeftover(int slot, const std::string& dir);
// What is said of the leftover `dir` that a removal left under the name
// `now`, for the removal's errno `error` and the mount point `mount` it met
// (its path empty for none).
std::string LeftoverLeft(const std::string& dir, int error, const io::MetMount& mount, const std::string& now);
// Removes the set-aside slot `old` of a switch whose new save is in place,
// through the staging name `stage` (see slot_moves.cpp): empty once it is gone,
// else what is said of it.
std::string DiscardSetAside(const std::string& old, const std::string& stage);
// What became of a whole save put in the slot's place: whether it is there,
// and the line to say, empty for none.
struct PutInPlace {
  bool inPlace;
  std::string line;
};
// Puts the whole new save `whole` in the place of the slot: the slot moved
// aside and the save moved in, and the slot set aside removed once that is
// on the disk; a slot that cannot be moved (a folder an overlay's lower
// layer holds) is cleared where it stands (never a mount inside it), once
// the whole save is proved movable: `moved`, this process's move just put
// it there, else it is moved to a name of this process's first. The line
// says what stands where when the save is not in place, or what stayed
// beside it.
PutInPlace PutWholeInPlace(int slot, const std::string& whole, bool moved);

}  // namespace savedata
