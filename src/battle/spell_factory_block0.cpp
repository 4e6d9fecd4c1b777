// Spell classes 0-99: one include and one case line per class.
#include "battle/spell_factory.h"
#include "battle/spell0.h"

CSpell* CreateSpellBlock0(int no, CBattle* battle) {
  switch (no) {
    case 0:
      return new CSpell0(battle);
    default:
      break;
  }
  return nullptr;
}
