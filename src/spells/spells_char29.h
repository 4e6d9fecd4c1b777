// Spells 246-249 of character 29.
#pragma once

#include "battle/spell.h"

// Declares four spells with a shared shape: the constructor takes the battle, and Play takes a
// frame number and returns an int as the override of CSpell's.
class CSpell246 : public CSpell {
 public:
  explicit CSpell246(CBattle* battle);
  int Play(int frame) override;
};
class CSpell247 : public CSpell {
 public:
  explicit CSpell247(CBattle* battle);
  int Play(int frame) override;
};
class CSpell248 : public CSpell {
 public:
  explicit CSpell248(CBattle* battle);
  int Play(int frame) override;
};
class CSpell249 : public CSpell {
 public:
  explicit CSpell249(CBattle* battle);
  int Play(int frame) override;
};
