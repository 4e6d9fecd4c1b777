// Spell classes 0-99: one include and one case line per class.
#include "spells/spell_factory_blocks.h"
#include "battle/spell0.h"
#include "spells/spells_char0.h"
#include "spells/spells_char1.h"
#include "spells/spells_char2.h"
#include "spells/spells_char3.h"
#include "spells/spells_char4.h"
#include "spells/spells_char5.h"
#include "spells/spells_char6.h"
#include "spells/spells_char7.h"
#include "spells/spells_char8.h"
#include "spells/spells_char9.h"
#include "spells/spells_char10.h"
#include "spells/spells_char11.h"
#include "spells/spells_char12.h"
#include "spells/spells_char13.h"
#include "spells/spells_char14.h"
#include "spells/spells_char15.h"
#include "spells/spells_char16.h"
#include "spells/spells_char17.h"
#include "spells/spells_char18.h"
#include "spells/spells_char19.h"

// Picks the class by a plain switch on the number and builds it with the battle pointer, which is
// passed on without a check. Each case returns at once, so the order of the cases does not matter,
// and a number with no case ends at the nullptr below: 42 gives a CSpell42, 40 gives nullptr. The
// cases must agree with IsSpellNumber for 0-99. A number accepted there but absent here would make
// NewSpell return nullptr without any error, and a case added here alone could not be reached
// through NewSpell.
std::unique_ptr<CSpell> CreateSpellBlock0(int no, CBattle* battle) {
  switch (no) {
    case 0:
      // The pointer to the derived class converts to a pointer to CSpell on return, so a class
      // added to this switch must derive publicly from CSpell. Its full definition must be
      // included above, since a forward declaration is not enough to construct it.
      return std::make_unique<CSpell0>(battle);
    case 1: return std::make_unique<CSpell1>(battle);
    case 2: return std::make_unique<CSpell2>(battle);
    case 3: return std::make_unique<CSpell3>(battle);
    case 4: return std::make_unique<CSpell4>(battle);
    case 5: return std::make_unique<CSpell5>(battle);
    case 6: return std::make_unique<CSpell6>(battle);
    case 7: return std::make_unique<CSpell7>(battle);
    case 8: return std::make_unique<CSpell8>(battle);
    case 9: return std::make_unique<CSpell9>(battle);
    case 10: return std::make_unique<CSpell10>(battle);
    case 11: return std::make_unique<CSpell11>(battle);
    case 12: return std::make_unique<CSpell12>(battle);
    // 13, 14 and 15 have no class, so the cases jump from 12 to 16, as in the list in
    // IsSpellNumber.
    case 16: return std::make_unique<CSpell16>(battle);
    case 17: return std::make_unique<CSpell17>(battle);
    case 18: return std::make_unique<CSpell18>(battle);
    case 19: return std::make_unique<CSpell19>(battle);
    case 20: return std::make_unique<CSpell20>(battle);
    case 21: return std::make_unique<CSpell21>(battle);
    case 22: return std::make_unique<CSpell22>(battle);
    case 23: return std::make_unique<CSpell23>(battle);
    case 24: return std::make_unique<CSpell24>(battle);
    case 25: return std::make_unique<CSpell25>(battle);
    case 26: return std::make_unique<CSpell26>(battle);
    case 27: return std::make_unique<CSpell27>(battle);
    case 28: return std::make_unique<CSpell28>(battle);
    case 29: return std::make_unique<CSpell29>(battle);
    // From 30 to 55 the multiples of five are left out, which gives runs of four such as 31-34.
    // The lower ones, 0 to 25, do have classes except for 15.
    case 31: return std::make_unique<CSpell31>(battle);
    case 32: return std::make_unique<CSpell32>(battle);
    case 33: return std::make_unique<CSpell33>(battle);
    case 34: return std::make_unique<CSpell34>(battle);
    case 36: return std::make_unique<CSpell36>(battle);
    case 37: return std::make_unique<CSpell37>(battle);
    case 38: return std::make_unique<CSpell38>(battle);
    case 39: return std::make_unique<CSpell39>(battle);
    case 41: return std::make_unique<CSpell41>(battle);
    case 42: return std::make_unique<CSpell42>(battle);
    case 43: return std::make_unique<CSpell43>(battle);
    case 44: return std::make_unique<CSpell44>(battle);
    case 46: return std::make_unique<CSpell46>(battle);
    case 47: return std::make_unique<CSpell47>(battle);
    case 48: return std::make_unique<CSpell48>(battle);
    case 49: return std::make_unique<CSpell49>(battle);
    case 51: return std::make_unique<CSpell51>(battle);
    case 52: return std::make_unique<CSpell52>(battle);
    case 53: return std::make_unique<CSpell53>(battle);
    case 54: return std::make_unique<CSpell54>(battle);
    case 56: return std::make_unique<CSpell56>(battle);
    case 57: return std::make_unique<CSpell57>(battle);
    case 58: return std::make_unique<CSpell58>(battle);
    // 59 is missing as well as 60, so the run before this line stops at 58.
    case 61: return std::make_unique<CSpell61>(battle);
    case 62: return std::make_unique<CSpell62>(battle);
    case 63: return std::make_unique<CSpell63>(battle);
    // 64 and 65 are both missing. From here to 99 the gaps are just the multiples of five, 70 to
    // 95.
    case 66: return std::make_unique<CSpell66>(battle);
    case 67: return std::make_unique<CSpell67>(battle);
    case 68: return std::make_unique<CSpell68>(battle);
    case 69: return std::make_unique<CSpell69>(battle);
    case 71: return std::make_unique<CSpell71>(battle);
    case 72: return std::make_unique<CSpell72>(battle);
    case 73: return std::make_unique<CSpell73>(battle);
    case 74: return std::make_unique<CSpell74>(battle);
    case 76: return std::make_unique<CSpell76>(battle);
    case 77: return std::make_unique<CSpell77>(battle);
    case 78: return std::make_unique<CSpell78>(battle);
    case 79: return std::make_unique<CSpell79>(battle);
    case 81: return std::make_unique<CSpell81>(battle);
    case 82: return std::make_unique<CSpell82>(battle);
    case 83: return std::make_unique<CSpell83>(battle);
    case 84: return std::make_unique<CSpell84>(battle);
    case 86: return std::make_unique<CSpell86>(battle);
    case 87: return std::make_unique<CSpell87>(battle);
    case 88: return std::make_unique<CSpell88>(battle);
    case 89: return std::make_unique<CSpell89>(battle);
    case 91: return std::make_unique<CSpell91>(battle);
    case 92: return std::make_unique<CSpell92>(battle);
    case 93: return std::make_unique<CSpell93>(battle);
    case 94: return std::make_unique<CSpell94>(battle);
    case 96: return std::make_unique<CSpell96>(battle);
    case 97: return std::make_unique<CSpell97>(battle);
    case 98: return std::make_unique<CSpell98>(battle);
    // The highest number NewSpell sends here: 99 / 100 is 0, while 100 / 100 is 1 and selects the
    // next block.
    case 99: return std::make_unique<CSpell99>(battle);
    default:
      break;
  }
  // Reached only through the default branch, since every case returns. The result is an empty
  // unique_ptr, so a caller has to test it before using the spell.
  return nullptr;
}
