// Spells 206-210 of character 21.
#pragma once

#include "battle/spell.h"

// Five CSpell subclasses with the same shape: a constructor taking the battle and a Play override
// called with a frame number. They declare no fields, so per-cast state has to live in the base.
class CSpell206 : public CSpell {
 public:
  explicit CSpell206(CBattle* battle);
  int Play(int frame) override;
};
class CSpell207 : public CSpell {
 public:
  explicit CSpell207(CBattle* battle);
  int Play(int frame) override;
};
class CSpell208 : public CSpell {
 public:
  explicit CSpell208(CBattle* battle);
  int Play(int frame) override;
};
class CSpell209 : public CSpell {
 public:
  explicit CSpell209(CBattle* battle);
  int Play(int frame) override;
};
class CSpell210 : public CSpell {
 public:
  explicit CSpell210(CBattle* battle);
  int Play(int frame) override;
};
