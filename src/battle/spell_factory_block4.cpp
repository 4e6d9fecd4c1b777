// Spell classes 400-461: one include and one case line per class.
#include "battle/spell_factory.h"

CSpell* CreateSpellBlock4(int no, CBattle* battle) {
  switch (no) {
    default:
      break;
  }
  return nullptr;
}
