// Spells 296-298 of character 39.
#pragma once

#include "battle/spell.h"

// Declares three CSpell subclasses that each add an explicit constructor taking the battle and an
// override of Play taking a frame number.
class CSpell296 : public CSpell {
 public:
  explicit CSpell296(CBattle* battle);
  int Play(int frame) override;
};
class CSpell297 : public CSpell {
 public:
  explicit CSpell297(CBattle* battle);
  int Play(int frame) override;
};
class CSpell298 : public CSpell {
 public:
  explicit CSpell298(CBattle* battle);
  int Play(int frame) override;
};
