// The carry of a slot's folder into a new one, as a save makes its staging
// folder: for whatever else must move a slot whole, the first start's carry
// of old saves too. Inside the save layer only.
#pragma once

#include <string>

namespace savedata {

// Fills the empty folder `to` with every entry of the folder `from`, files
// and links as second names (or copies), folders made anew with their mode,
// at any depth; false with *why the reason, for a line, when one entry cannot
// be carried or a folder cannot be listed. Our own cut writes at the top
// ("NAME.kzd.tmp", see WriteFileAtomic) are left out. The root of a mount
// inside `from` (mount_roots.h) is never carried: it fails the carry, named.
bool CarrySlot(const std::string& from, const std::string& to, std::string* why);

}  // namespace savedata
