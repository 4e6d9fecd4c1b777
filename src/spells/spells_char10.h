// Spells 51-55 of character 10.
#pragma once

#include "battle/spell.h"

class CSpell51 : public CSpell {
 public:
  explicit CSpell51(CBattle* battle);
  int Play(int frame) override;
};
class CSpell52 : public CSpell {
 public:
  explicit CSpell52(CBattle* battle);
  int Play(int frame) override;
};
class CSpell53 : public CSpell {
 public:
  explicit CSpell53(CBattle* battle);
  int Play(int frame) override;
};
class CSpell54 : public CSpell {
 public:
  explicit CSpell54(CBattle* battle);
  int Play(int frame) override;
};

// Spell 51's ball falling onto `target` and bursting there, which enemy spell
// 149 plays on its caster: its pictures and sounds, and its play, the lower
// edges of the burst's two streaks at `streakBottom`.
void LoadFallingBall(CSpell& s);
int PlayFallingBall(CSpell& s, int frame, ScreenPos target, int streakBottom);
