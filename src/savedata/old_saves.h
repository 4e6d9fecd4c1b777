// The game folder's old saves carried into the player's folder: whole at
// the first start, and a slot that start left behind at a later one.
#pragma once

#include <string>

namespace savedata {

// Carries the saves of the game folder `gameDir` into "save/" of the
// player's folder `userDir`, which stands. On the first start (no "save/"
// yet) the game folder's slots are carried over whole, as a save carries a
// slot (carry.h), with what a cut switch left beside them; the game folder
// keeps its copies. A slot that cannot be carried whole with what stands
// beside it is not copied at all, and stderr names it with the reason;
// each later start tries again while the player's slot is empty. False when
// the old saves cannot be copied, with *why naming the entry at fault and
// what is wrong with it.
bool CarryOldSaves(const std::string& gameDir, const std::string& userDir, std::string* why);

}  // namespace savedata
