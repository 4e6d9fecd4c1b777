// The moves and removals of folders beside a slot that the recovery and
// the save's switch share: where no sign tells whether a folder is a mount
// point, the move that uses it tells, and no removal enters one. Each hands
// back what it met, the lines being recovery_lines.h's. Inside the save
// layer only.
#pragma once

#include <string>

#include "savedata/mount_roots.h"
#include "savedata/switch_names.h"

namespace savedata {

// A name of this process's for a folder of the switch's `half` beside the
// slot at which nothing stands: "saveK" + half + ".PID", else ".PID-1" and
// on (a leftover of an ended process with the same number that stays).
std::string FreeName(int slot, SwitchHalf half);

// What kept a folder beside the slot from its removal, as the removal saw it.
enum class Left {
  Nothing,       // it is gone
  MountPoint,    // it is a mount point: a sign tells, or its move was refused (EBUSY)
  MountBelow,    // `mount` is below it, or what no sign tells from one: never moved, whole
  BelowUnread,   // what is below it cannot be looked at (`error`): whole
  LowerLayer,    // a set-aside save an overlay's lower layer holds (EXDEV): whole
  NotMoved,      // its move failed (`error`): whole
  Unsynced,      // its move to `now` cannot be synced (`error`): whole, as `now`
  MountInside,   // its removal met `mount` inside: what is left of it as `now`
  NotRemoved,    // its removal failed (`error`): what is left of it as `now`
};

// The removal of a folder beside the slot: what kept it, if anything.
struct Removal {
  Left left = Left::Nothing;
  bool setAside = false;  // a set-aside save (DiscardSetAside), else a leftover
  std::string dir = "";   // the folder, named as it was
  std::string now = "";   // the name that holds it, or what is left of it
  int error = 0;
  io::MetMount mount = {};
};

// Removes a leftover folder of ours beside the slot; what stays is for
// ReportLeft to name.
Removal RemoveLeftover(int slot, const std::string& dir);
// What a removal of the leftover `dir`, under the name `now`, left, for the
// removal's errno `error` and the mount point `mount` it met (its path
// empty for none).
Removal LeftoverLeft(const std::string& dir, int error, const io::MetMount& mount, const std::string& now);
// Removes the set-aside slot `old` of a switch whose new save is in place,
// through the staging name `stage` (see slot_moves.cpp).
Removal DiscardSetAside(const std::string& old, const std::string& stage);

// Where putting a whole save in the slot's place stopped.
enum class PutStop {
  InPlace,          // the save is in place, the slot set aside gone (or none stood)
  SlotMounted,      // the slot is a mount point (its move refused, EBUSY)
  SlotNotMoved,     // the slot's move to `to` failed (`error`)
  WholeNotMoved,    // the whole save's move to `to`, before the slot is cleared, failed (`error`)
  SlotNotCleared,   // the slot, which cannot move, cannot be cleared (`error`, `mount`)
  WholeNotIn,       // the whole save's move into the slot's place failed (`error`); the slot is back
  NeitherIn,        // the same, and the slot's move back from `aside` failed (`backError`)
  InPlaceUnsynced,  // in place, the save folder not synced (`error`): `aside` keeps the save before it
  InPlaceAsideLeft, // in place, and the slot set aside stays (`aside`, its Removal)
};

// What became of a whole save put in the slot's place, as the moves saw it.
struct PutInPlace {
  PutStop stop = PutStop::InPlace;
  std::string whole = "";  // where the whole save stands
  bool slotStands = false; // the slot's folder stands (what is left of it once `began`)
  bool began = false;      // the slot's removal began
  std::string to = "";
  std::string aside = "";
  int error = 0;
  int backError = 0;
  io::MetMount mount = {};
  Removal asideLeft = {};

  bool inPlace() const {
    return stop == PutStop::InPlace || stop == PutStop::InPlaceUnsynced || stop == PutStop::InPlaceAsideLeft;
  }
};

// Puts the whole new save `whole` in the place of the slot: the slot moved
// aside and the save moved in, and the slot set aside removed once that is
// on the disk; a slot that cannot be moved (a folder an overlay's lower
// layer holds) is cleared where it stands (never a mount inside it), once
// the whole save is proved movable: `moved`, this process's move just put
// it there, else it is moved to a name of this process's first.
PutInPlace PutWholeInPlace(int slot, const std::string& whole, bool moved);

}  // namespace savedata
