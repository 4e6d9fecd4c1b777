// Spell classes 200-299: one include and one case line per class.
#include "battle/spell_factory.h"

CSpell* CreateSpellBlock2(int no, CBattle* battle) {
  switch (no) {
    default:
      break;
  }
  return nullptr;
}
