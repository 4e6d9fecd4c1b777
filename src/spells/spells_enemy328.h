// Enemy spells 328-336: the beam's twin, the spirit boss's butterflies,
// spears, orbits and flower gate, a slash along the party row, the petal
// storm, three cuts and the landing prints.
#pragma once

#include "battle/spell.h"

class CSpell328 : public CSpell {
 public:
  explicit CSpell328(CBattle* battle);
  int Play(int frame) override;
};
class CSpell329 : public CSpell {
 public:
  explicit CSpell329(CBattle* battle);
  int Play(int frame) override;
};
class CSpell330 : public CSpell {
 public:
  explicit CSpell330(CBattle* battle);
  int Play(int frame) override;
};
class CSpell331 : public CSpell {
 public:
  explicit CSpell331(CBattle* battle);
  int Play(int frame) override;
};
class CSpell332 : public CSpell {
 public:
  explicit CSpell332(CBattle* battle);
  int Play(int frame) override;
};
class CSpell333 : public CSpell {
 public:
  explicit CSpell333(CBattle* battle);
  int Play(int frame) override;
};
class CSpell334 : public CSpell {
 public:
  explicit CSpell334(CBattle* battle);
  int Play(int frame) override;
};
class CSpell335 : public CSpell {
 public:
  explicit CSpell335(CBattle* battle);
  int Play(int frame) override;
};
class CSpell336 : public CSpell {
 public:
  explicit CSpell336(CBattle* battle);
  int Play(int frame) override;
};

// The plays party spells 246-249 share with 329-332, their twins on the
// other side: each loader clears the work and loads the pictures and sounds
// in their slots; a Draw runs a frame but for the last-frame change and the
// end of the frame, which the caller adds; a Play is the whole frame.
inline constexpr int kButterflyBurstLast = 90, kSpearCurtainLast = 120, kButterflyOrbitsLast = 130,
                     kFlowerGateLast = 140;
void LoadButterflyBurst(CSpell& s);
// Butterflies and sparks burst from `at`.
void DrawButterflyBurst(CSpell& s, int frame, ScreenPos at);
void LoadSpearCurtain(CSpell& s);
int PlaySpearCurtain(CSpell& s, int frame);
void LoadButterflyOrbits(CSpell& s);
void DrawButterflyOrbits(CSpell& s, int frame);
void LoadFlowerGate(CSpell& s);
int PlayFlowerGate(CSpell& s, int frame);

// The row slash of 333, which spell 368 plays too with a halo of picture
// slot `halo` over each ring pair (-1: none).
int PlayRowSlash(CSpell& s, int frame, int halo);
