// Spells 6-10 of character 1.
#pragma once

#include "battle/battle_defs.h"
#include "battle/spell.h"

class CSpell6 : public CSpell {
 public:
  explicit CSpell6(CBattle* battle);
  int Play(int frame) override;
};
class CSpell7 : public CSpell {
 public:
  explicit CSpell7(CBattle* battle);
  int Play(int frame) override;
};
class CSpell8 : public CSpell {
 public:
  explicit CSpell8(CBattle* battle);
  int Play(int frame) override;
};
class CSpell9 : public CSpell {
 public:
  explicit CSpell9(CBattle* battle);
  int Play(int frame) override;
};
class CSpell10 : public CSpell {
 public:
  explicit CSpell10(CBattle* battle);
  int Play(int frame) override;
};

// The three missiles of spell 6 striking around `target` from three sides,
// each bursting into sparks and rings, with the backdrop, flashes and
// sounds; spell 428 looses them at a party member. The caller ends the frame.
void PlayThreeMissiles(CSpell& s, int frame, ScreenPos target);
