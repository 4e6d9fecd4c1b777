// Spell classes 300-399: one include and one case line per class.
#include "battle/spell_factory.h"

CSpell* CreateSpellBlock3(int no, CBattle* battle) {
  switch (no) {
    default:
      break;
  }
  return nullptr;
}
