// Spell classes 100-199: one include and one case line per class.
#include "battle/spell_factory.h"

CSpell* CreateSpellBlock1(int no, CBattle* battle) {
  switch (no) {
    default:
      break;
  }
  return nullptr;
}
