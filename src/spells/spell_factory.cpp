/*
 * Makes a spell from its number: numbers without a class give nullptr, and the rest go to the
 * creator for their hundred.
 */
#include "spells/spell_factory.h"

#include "spells/spell_factory_blocks.h"

std::unique_ptr<CSpell> NewSpell(int no, CBattle* battle) {
  if (!IsSpellNumber(no)) return nullptr;
  std::unique_ptr<CSpell> (*const blocks[])(int, CBattle*) = {CreateSpellBlock0, CreateSpellBlock1,
                                                               CreateSpellBlock2, CreateSpellBlock3,
                                                               CreateSpellBlock4};
  // Whole division picks the entry: 99 gives 0 and 461 gives 4, the last. The check above keeps
  // negatives and 500 upwards from indexing outside the table.
  return blocks[no / 100](no, battle);
}
