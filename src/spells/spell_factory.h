// The spell factory: the one door through which the battle makes spells.
#pragma once

#include <memory>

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

// The spell class of number no, or nullptr when no class exists for it.
std::unique_ptr<CSpell> NewSpell(int no, CBattle* battle);
