// Spell classes 400-461: one include and one case line per class.
#include "spells/spell_factory_blocks.h"

CSpell* CreateSpellBlock4(int no, CBattle* battle) {
  switch (no) {
    default:
      break;
  }
  return nullptr;
}
