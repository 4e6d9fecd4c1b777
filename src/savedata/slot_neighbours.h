// What a killed or failed save's switch leaves beside a slot, told from the
// names (switch_names.h) and from which halves of a switch stand. Inside
// the save layer only.
#pragma once

#include <time.h>

#include <string>
#include <vector>

#include "savedata/switch_names.h"

namespace savedata {

// What stands beside a slot, told from its name and the names beside it.
enum class NeighbourKind {
  Staging,   // "saveK.new.PID" alone: may be cut short, never a save
  PairNew,   // a staging folder whose set-aside half stands ("saveK.new.PID"
             // beside "saveK.old.PID", or an older build's "saveK.new" beside
             // "saveK.old"): complete and synced before the slot was set
             // aside, so the newer save of the two
  PairOld,   // the set-aside half of a pair: the save before it
  SetAside,  // "saveK.old.PID" alone: a slot set aside by a switch whose new
             // save came in (or whose staging folder was lost)
  Older,     // "saveK.old" alone: an older build's set-aside slot, or the
             // player's copy; never removed
  Whole,     // "saveK.whole.PID": the new save, whole, while the slot's old
             // folder was being cleared; the save written last
  Players,   // any other name ("saveK.new" alone among them): not touched
};

// A name beside the slot that no running save owns.
struct Neighbour {
  std::string path;
  std::string suffix;  // ".PID" or ".PID-N"; empty for an older build's names
  SwitchHalf half;
  bool folder;         // a folder, no link: only one may be put in the slot's place
  timespec written;    // when the save in it was written
  NeighbourKind kind;
};

// The neighbours of the slot that no running save owns, the save written
// last first, sorted into their kinds: false, with errno set, when the save
// folder cannot be listed (then nothing beside the slot is known).
bool Neighbours(int slot, std::vector<Neighbour>* around);
// The same in the folder `dir` of a slot that no save of this process uses,
// every neighbour as it stands, a running save's too: for the carry of old
// saves into the player's folder, which takes them as they stand.
bool NeighboursIn(const std::string& dir, int slot, std::vector<Neighbour>* around);
// Whether a neighbour may hold a save: a folder of a kind the recovery puts
// in the slot's place (a whole save, a pair's half, a slot set aside). A
// lone staging folder may be cut short, and a lone "saveK.new" or anything
// that is no folder at a switch's name is the player's: the recovery never
// puts one back.
bool MayHoldSave(const Neighbour& n);

}  // namespace savedata
