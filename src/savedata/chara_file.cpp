/*
 * Answers every request with false and leaves the caller's `levels` untouched.
 */
#include "savedata/chara_file.h"

namespace savedata {

bool ReadSkillLevels(int slot, int chara, int levels[15]) { return false; }

}  // namespace savedata
