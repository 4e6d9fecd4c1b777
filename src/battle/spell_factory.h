// The spell factory's blocks. CBattle::CreateSpell hands a number to the
// block of its hundred; each block is a switch in its own file
// (spell_factory_blockN.cpp) that gains one line per spell class:
//     case 110: return new CSpell110(battle);
// A number whose class does not exist yet creates nothing.
#pragma once

class CBattle;
class CSpell;

// The 426 numbers that have a spell class: 0-461 but these 36.
constexpr bool IsSpellNumber(int no) {
  if (no < 0 || no > 461) return false;
  switch (no) {
    case 13: case 14: case 15: case 30: case 35: case 40: case 45: case 50: case 55:
    case 59: case 60: case 64: case 65: case 70: case 75: case 80: case 85: case 90:
    case 95:
    case 200: case 220: case 225: case 229: case 230: case 235: case 250: case 264:
    case 265: case 274: case 275: case 280: case 285: case 290: case 299:
    case 300: case 323:
      return false;
    default:
      return true;
  }
}

CSpell* CreateSpellBlock0(int no, CBattle* battle);  // 0-99
CSpell* CreateSpellBlock1(int no, CBattle* battle);  // 100-199
CSpell* CreateSpellBlock2(int no, CBattle* battle);  // 200-299
CSpell* CreateSpellBlock3(int no, CBattle* battle);  // 300-399
CSpell* CreateSpellBlock4(int no, CBattle* battle);  // 400-461
