#include "spells/spell_factory.h"

#include "spells/spell_factory_blocks.h"

CSpell* NewSpell(int no, CBattle* battle) {
  if (!IsSpellNumber(no)) return nullptr;
  CSpell* (*const blocks[])(int, CBattle*) = {CreateSpellBlock0, CreateSpellBlock1, CreateSpellBlock2,
                                               CreateSpellBlock3, CreateSpellBlock4};
  return blocks[no / 100](no, battle);
}
