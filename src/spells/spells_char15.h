// Spells 76-80 of character 15.
#pragma once

#include "battle/spell.h"

// Four battle spells, constructed from the battle they belong to; Play draws the frame it is given
// and returns the int that ends that frame.
class CSpell76 : public CSpell {
 public:
  explicit CSpell76(CBattle* battle);
  int Play(int frame) override;
};
class CSpell77 : public CSpell {
 public:
  explicit CSpell77(CBattle* battle);
  int Play(int frame) override;
};
class CSpell78 : public CSpell {
 public:
  explicit CSpell78(CBattle* battle);
  int Play(int frame) override;
};
class CSpell79 : public CSpell {
 public:
  explicit CSpell79(CBattle* battle);
  int Play(int frame) override;
};
