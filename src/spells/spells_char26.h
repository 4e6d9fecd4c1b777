// Spells 231-234 of character 26.
#pragma once

#include "battle/spell.h"

// Building one loads its pictures and sounds; after that Play draws a single frame per call, with
// the animation's state held in the spell's own work array.
class CSpell231 : public CSpell {
 public:
  explicit CSpell231(CBattle* battle);
  int Play(int frame) override;
};
class CSpell232 : public CSpell {
 public:
  explicit CSpell232(CBattle* battle);
  int Play(int frame) override;
};
class CSpell233 : public CSpell {
 public:
  explicit CSpell233(CBattle* battle);
  int Play(int frame) override;
};
class CSpell234 : public CSpell {
 public:
  explicit CSpell234(CBattle* battle);
  int Play(int frame) override;
};
