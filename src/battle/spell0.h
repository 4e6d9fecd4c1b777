// Spell 0, the basic attack of both sides: three slashes on the target.
#pragma once

#include "battle/spell.h"

class CSpell0 : public CSpell {
 public:
  explicit CSpell0(CBattle* battle);
  int Play(int frame) override;
};
