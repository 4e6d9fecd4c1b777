// Enemy spells 310-318: the boss sets' magic on the whole party, a heal of an
// ally, and the combined strike of the first floors' guardian.
#pragma once

#include "battle/spell.h"

class CSpell318 : public CSpell {
 public:
  explicit CSpell318(CBattle* battle);
  int Play(int frame) override;
};
