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

// The ball's burst `u` frames after it has landed on `at` (pictures 1-4 of
// LoadFallingBall's): two widening rings, the streak, the core and a flash
// from `flashTop`; the full burst adds two fast rings, the crossing streak
// and the turning rays. Enemy spell 146 draws the short one.
struct BallBurst {
  int streakBottom;  // the lower edge of the streaks
  int flashTop;
  bool full;
};
void DrawBallBurst(const CSpell& s, ScreenPos at, int u, const BallBurst& burst);

// Spell 52's play, which enemy spell 147 plays too: fifteen sources fire from
// the upper corners (pictures and sounds in spell 52's slots). With
// `blendEachBurst` the blend is set again before each burst's second part.
int PlayCornerSources(CSpell& s, int frame, bool blendEachBurst);
