// The carry of a slot's folder into a new one, as a save makes its staging
// folder: for whatever else must move a slot whole. Inside the save layer
// and the start's copy of old saves only.
#pragma once

#include <string>
#include <vector>

namespace savedata {

// Fills the empty folder `to` with every entry of the folder `from`, files
// and links as second names (or copies), folders made anew with their mode,
// at any depth; false with *why the reason, for a line, when one entry cannot
// be carried or a folder cannot be listed. Our own cut writes at the top
// ("NAME.kzd.tmp", see WriteFileAtomic) are left out. The root of a mount
// inside `from` (mount_roots.h) is never carried: it fails the carry, named.
bool CarrySlot(const std::string& from, const std::string& to, std::string* why);

// The names in the save folder `dir` that a save's switch makes beside
// `slot` (see switch_names.h), this build's or an older one's, so that the
// start's copy of old saves carries them with the slot: false, with errno
// set, when the folder cannot be listed.
bool SwitchNamesBeside(const std::string& dir, int slot, std::vector<std::string>* names);
// The other half of a switch's pair for such a name: "saveK.old.PID" for
// "saveK.new.PID", and the reverse.
std::string OtherHalf(int slot, const std::string& name);

}  // namespace savedata
