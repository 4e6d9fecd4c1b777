// Spells 31-35 of character 6.
#pragma once

#include "battle/spell.h"

// Declares four spells of the same form; what differs between them, battle numbers, media and
// frame timing, sits in the constructors and Play bodies.
class CSpell31 : public CSpell {
 public:
  explicit CSpell31(CBattle* battle);
  int Play(int frame) override;
};
class CSpell32 : public CSpell {
 public:
  explicit CSpell32(CBattle* battle);
  int Play(int frame) override;
};
class CSpell33 : public CSpell {
 public:
  explicit CSpell33(CBattle* battle);
  int Play(int frame) override;
};
class CSpell34 : public CSpell {
 public:
  explicit CSpell34(CBattle* battle);
  int Play(int frame) override;
};
