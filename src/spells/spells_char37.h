// Spells 286-289 of character 37.
#pragma once

#include "battle/spell.h"

// Declares four spells that are each built from a CBattle pointer and animated by calling Play
// with a frame number, whose int result goes back to the caller.
class CSpell286 : public CSpell {
 public:
  explicit CSpell286(CBattle* battle);
  int Play(int frame) override;
};
class CSpell287 : public CSpell {
 public:
  explicit CSpell287(CBattle* battle);
  int Play(int frame) override;
};
class CSpell288 : public CSpell {
 public:
  explicit CSpell288(CBattle* battle);
  int Play(int frame) override;
};
class CSpell289 : public CSpell {
 public:
  explicit CSpell289(CBattle* battle);
  int Play(int frame) override;
};
