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

CSpell* CreateSpellBlock0(int no, CBattle* battle) {
  switch (no) {
    case 0:
      return new CSpell0(battle);
    case 1: return new CSpell1(battle);
    case 2: return new CSpell2(battle);
    case 3: return new CSpell3(battle);
    case 4: return new CSpell4(battle);
    case 5: return new CSpell5(battle);
    case 6: return new CSpell6(battle);
    case 7: return new CSpell7(battle);
    case 8: return new CSpell8(battle);
    case 9: return new CSpell9(battle);
    case 10: return new CSpell10(battle);
    case 11: return new CSpell11(battle);
    case 12: return new CSpell12(battle);
    case 16: return new CSpell16(battle);
    case 17: return new CSpell17(battle);
    case 18: return new CSpell18(battle);
    case 19: return new CSpell19(battle);
    case 20: return new CSpell20(battle);
    case 21: return new CSpell21(battle);
    case 22: return new CSpell22(battle);
    case 23: return new CSpell23(battle);
    case 24: return new CSpell24(battle);
    case 25: return new CSpell25(battle);
    case 26: return new CSpell26(battle);
    case 27: return new CSpell27(battle);
    case 28: return new CSpell28(battle);
    case 29: return new CSpell29(battle);
    case 31: return new CSpell31(battle);
    case 32: return new CSpell32(battle);
    case 33: return new CSpell33(battle);
    case 34: return new CSpell34(battle);
    case 36: return new CSpell36(battle);
    case 37: return new CSpell37(battle);
    case 38: return new CSpell38(battle);
    case 39: return new CSpell39(battle);
    case 41: return new CSpell41(battle);
    case 42: return new CSpell42(battle);
    case 43: return new CSpell43(battle);
    case 44: return new CSpell44(battle);
    case 46: return new CSpell46(battle);
    case 47: return new CSpell47(battle);
    case 48: return new CSpell48(battle);
    case 49: return new CSpell49(battle);
    case 51: return new CSpell51(battle);
    case 52: return new CSpell52(battle);
    case 53: return new CSpell53(battle);
    case 54: return new CSpell54(battle);
    case 56: return new CSpell56(battle);
    case 57: return new CSpell57(battle);
    case 58: return new CSpell58(battle);
    case 61: return new CSpell61(battle);
    case 62: return new CSpell62(battle);
    case 63: return new CSpell63(battle);
    case 66: return new CSpell66(battle);
    case 67: return new CSpell67(battle);
    case 68: return new CSpell68(battle);
    case 69: return new CSpell69(battle);
    case 71: return new CSpell71(battle);
    case 72: return new CSpell72(battle);
    case 73: return new CSpell73(battle);
    case 74: return new CSpell74(battle);
    case 76: return new CSpell76(battle);
    case 77: return new CSpell77(battle);
    case 78: return new CSpell78(battle);
    case 79: return new CSpell79(battle);
    case 81: return new CSpell81(battle);
    case 82: return new CSpell82(battle);
    case 83: return new CSpell83(battle);
    case 84: return new CSpell84(battle);
    case 86: return new CSpell86(battle);
    case 87: return new CSpell87(battle);
    case 88: return new CSpell88(battle);
    case 89: return new CSpell89(battle);
    case 91: return new CSpell91(battle);
    case 92: return new CSpell92(battle);
    case 93: return new CSpell93(battle);
    case 94: return new CSpell94(battle);
    case 96: return new CSpell96(battle);
    case 97: return new CSpell97(battle);
    case 98: return new CSpell98(battle);
    case 99: return new CSpell99(battle);
    default:
      break;
  }
  return nullptr;
}
