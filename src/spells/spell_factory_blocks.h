// The spell factory's blocks. NewSpell hands a number to the block of its
// hundred; each block is a switch in its own file
// (spell_factory_blockN.cpp) that gains one line per spell class:
//     case 110: return new CSpell110(battle);
// A number whose class does not exist yet creates nothing.
#pragma once

#include "spells/spell_factory.h"

CSpell* CreateSpellBlock0(int no, CBattle* battle);  // 0-99
CSpell* CreateSpellBlock1(int no, CBattle* battle);  // 100-199
CSpell* CreateSpellBlock2(int no, CBattle* battle);  // 200-299
CSpell* CreateSpellBlock3(int no, CBattle* battle);  // 300-399
CSpell* CreateSpellBlock4(int no, CBattle* battle);  // 400-461
