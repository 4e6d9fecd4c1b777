// Spells 11 and 12 of character 2.
#pragma once

#include "battle/spell.h"

// Two CSpell classes that take the battle at construction and advance through Play, given a frame.
class CSpell11 : public CSpell {
 public:
  explicit CSpell11(CBattle* battle);
  int Play(int frame) override;
};
class CSpell12 : public CSpell {
 public:
  explicit CSpell12(CBattle* battle);
  int Play(int frame) override;
};
