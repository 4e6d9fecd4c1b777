// What the recovery of a slot (recovery.h) and the moves beside a slot
// (slot_moves.h) say: they decide what becomes of each folder beside the
// slot and hand over outcomes, a kind, its paths and what the decision
// saw; the lines are worded here alone, never from a second look at the
// disk. Inside the save layer only.
#pragma once

#include <string>
#include <vector>

#include "savedata/slot_moves.h"

namespace savedata {

// Which of two saves the clock says was written later, by their headers;
// Untold where a header cannot be looked at.
enum class Clock { Later, Earlier, Same, Untold };

// What the clock says of a kept save against the save in `against`: the
// errno of the look at that header where it is Untold.
struct ByTheClock {
  Clock clock = Clock::Later;
  std::string against = "";
  int error = 0;
};

// What a kept save holds.
enum class KeptAs {
  Cleared,       // a whole save whose slot was being cleared for it
  OlderCleared,  // the same, written before the newest of them
  NotPutIn,      // this build's pair's new half, never put in place
  OlderNotPutIn, // an older build's pair's new half, or a copy of the player's
  OlderAside,    // an older build's set-aside save, or a copy of the player's
  SetAside,      // a save set aside by a switch
};

// A save beside the slot that stays until the player moves it: alone, or a
// pair's new half with its old one.
struct Kept {
  std::string path;
  std::string before;  // the pair's old half; empty for a save alone
  KeptAs as;
  std::string fault = "";  // why it does not load (the load's check); empty for one that does
  ByTheClock clock = {};   // a whole save against the slot or the newest whole save
  std::string unreadable = "";  // the file of it that cannot be read, the fault; empty for none
};

// What the recovery found at the slot's name once it was done: nothing, a
// slot that holds no game (no header, or the empty slot's), or a save.
enum class SlotHolds { Nothing, NoGame, Save };

// What the restore put back in the slot's place.
struct Restored {
  std::string from;     // the folder that came back; empty for none
  std::string putBack;  // the set-aside half of the pair put back
};

// What becomes of the saves beside the slot in place.
struct Settled {
  std::vector<Kept> kept;
  std::vector<std::string> waiting;  // proved older, kept until the save folder is synced
  std::vector<std::string> removed;  // proved older, gone
  std::vector<Removal> failed;       // proved older, each that a removal left
};

// What keeps the save beside a slot from the slot's place at this look.
enum class HeldBackBy {
  MountPoint,  // it is a mount point, which no rename moves at any look
  LowerLayer,  // it came with an overlay's lower layer, which no rename leaves
  Move,        // its move to `to` failed with `error`; the next look tries again
  Unreadable,  // a whole save beside the slot cannot be read now (`fault`)
};

// The save held back, at `path`: a whole save, a pair's new half with its
// old half `before`, or a slot set aside (neither).
struct HeldBack {
  HeldBackBy by;
  std::string path;
  std::string before = "";
  bool whole = false;
  bool slotStands = false;  // something stands at the slot's name
  std::string to = "";
  int error = 0;
  std::string fault = "";
};

// Says once why the slot's save is held back, and returns why saves into
// the slot are refused until a look puts it in place.
std::string ReportHeldBack(int slot, const HeldBack& held);
// What is said of what a removal beside the slot left; empty for nothing.
std::string Said(const Removal& removal);
// Says it once, if anything stays.
void ReportLeft(const Removal& removal);
// What is said of a whole save put in the slot's place where it is not, or
// what stayed beside it: empty for nothing.
std::string Said(int slot, const PutInPlace& put);
// Says it once, if anything is to be said.
void ReportPut(int slot, const PutInPlace& put);
// Says once that the save folder cannot be listed (`error`), and returns
// why saves into the slot are refused where no slot stands (`slotStands`
// false), else nothing.
std::string ReportUnlisted(int slot, int error, bool slotStands);
// Why saves into a slot whose save stands beside it are refused until the
// next look puts it back.
std::string LeftBesideReason();
// Names each kept save once a start, beside what the slot `holds`.
void ReportKept(int slot, const std::vector<Kept>& kept, SlotHolds holds);
// Says what the recovery of a slot in place did and what stays beside it,
// the save folder's sync having failed with `syncError` (0 for none).
void ReportSettled(int slot, const Restored& restored, const Settled& settled, int syncError, SlotHolds holds);

}  // namespace savedata
