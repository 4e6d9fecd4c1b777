// The character file C00-C39 of a slot: 84 bytes.
#pragma once

namespace savedata {

// Reads the fifteen skill levels of character chara's file in slot 1-3.
// false when the slot has no complete file for it.
bool ReadSkillLevels(int slot, int chara, int levels[15]);

}  // namespace savedata
