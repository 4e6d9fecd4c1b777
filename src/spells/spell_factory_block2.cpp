// Spell classes 200-299: one include and one case line per class.
#include "spells/spell_factory_blocks.h"

CSpell* CreateSpellBlock2(int no, CBattle* battle) {
  switch (no) {
    default:
      break;
  }
  return nullptr;
}
