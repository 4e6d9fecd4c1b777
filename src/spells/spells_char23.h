// Spells 216-219 of character 23.
#pragma once

#include "battle/spell.h"

// Declares four spells as CSpell subclasses; each is built on a battle, and its Play draws one
// frame and returns what fx::EndFrame gives for that frame.
class CSpell216 : public CSpell {
 public:
  explicit CSpell216(CBattle* battle);
  int Play(int frame) override;
};
class CSpell217 : public CSpell {
 public:
  explicit CSpell217(CBattle* battle);
  int Play(int frame) override;
};
class CSpell218 : public CSpell {
 public:
  explicit CSpell218(CBattle* battle);
  int Play(int frame) override;
};
class CSpell219 : public CSpell {
 public:
  explicit CSpell219(CBattle* battle);
  int Play(int frame) override;
};
