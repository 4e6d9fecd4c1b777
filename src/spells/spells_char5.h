// Spells 26-30 of character 5.
#pragma once

#include "battle/spell.h"

// Declares four spells sharing one interface: a constructor that takes the battle, explicit so
// that a CBattle pointer never converts silently, and a per-frame Play override.
class CSpell26 : public CSpell {
 public:
  explicit CSpell26(CBattle* battle);
  int Play(int frame) override;
};
class CSpell27 : public CSpell {
 public:
  explicit CSpell27(CBattle* battle);
  int Play(int frame) override;
};
class CSpell28 : public CSpell {
 public:
  explicit CSpell28(CBattle* battle);
  int Play(int frame) override;
};
class CSpell29 : public CSpell {
 public:
  explicit CSpell29(CBattle* battle);
  int Play(int frame) override;
};
