// Spells 61-65 of character 12.
#pragma once

#include "battle/spell.h"

// Declares three spells of one shape: a constructor that takes the battle and a Play override that
// takes a frame number.
class CSpell61 : public CSpell {
 public:
  explicit CSpell61(CBattle* battle);
  int Play(int frame) override;
};
class CSpell62 : public CSpell {
 public:
  explicit CSpell62(CBattle* battle);
  int Play(int frame) override;
};
class CSpell63 : public CSpell {
 public:
  explicit CSpell63(CBattle* battle);
  int Play(int frame) override;
};
