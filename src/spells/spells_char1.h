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

// The great burst of spells 9 and 284, paid with all the caster's SP: the
// loader sets spCost and multiplier from the caster's SP, clears the work and
// loads the pictures and sounds (`blast` in sound slot 3); the play centres
// every frame on `at`.
inline constexpr int kGreatBurstLast = 160;
void LoadGreatBurst(CSpell& s, const char* blast);
int PlayGreatBurst(CSpell& s, int frame, ScreenPos at);
