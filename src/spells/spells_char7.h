// Spells 36-40 of character 7.
#pragma once

#include "battle/spell.h"

// Declares four spells with identical interfaces; Play carries the frame number in, so the
// animation's clock is held by the caller, not by these classes.
class CSpell36 : public CSpell {
 public:
  explicit CSpell36(CBattle* battle);
  int Play(int frame) override;
};
class CSpell37 : public CSpell {
 public:
  explicit CSpell37(CBattle* battle);
  int Play(int frame) override;
};
class CSpell38 : public CSpell {
 public:
  explicit CSpell38(CBattle* battle);
  int Play(int frame) override;
};
class CSpell39 : public CSpell {
 public:
  explicit CSpell39(CBattle* battle);
  int Play(int frame) override;
};
