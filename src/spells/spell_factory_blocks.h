// The spell factory's blocks. NewSpell hands a number to the block of its
// hundred; each block is a switch in its own file
// (spell_factory_blockN.cpp) that gains one line per spell class:
//     case 110: return std::make_unique<CSpell110>(battle);
// A number whose class does not exist yet creates nothing.
#pragma once

#include "spells/spell_factory.h"

std::unique_ptr<CSpell> CreateSpellBlock0(int no, CBattle* battle);  // 0-99
std::unique_ptr<CSpell> CreateSpellBlock1(int no, CBattle* battle);  // 100-199
std::unique_ptr<CSpell> CreateSpellBlock2(int no, CBattle* battle);  // 200-299
std::unique_ptr<CSpell> CreateSpellBlock3(int no, CBattle* battle);  // 300-399
std::unique_ptr<CSpell> CreateSpellBlock4(int no, CBattle* battle);  // 400-461
