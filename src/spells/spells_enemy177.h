// Enemy spells 177-184: an ice storm, a beam along the party row, a curse
// of rising orbs, a poisoning howl from the caster, a storm of petals, and
// the three actions of one boss line: spinning rings, cold rain, and two
// spirals of sparks.
#pragma once

#include "battle/spell.h"

class CSpell177 : public CSpell {
 public:
  explicit CSpell177(CBattle* battle);
  int Play(int frame) override;
};
class CSpell178 : public CSpell {
 public:
  explicit CSpell178(CBattle* battle);
  int Play(int frame) override;
};
class CSpell179 : public CSpell {
 public:
  explicit CSpell179(CBattle* battle);
  int Play(int frame) override;
};
class CSpell180 : public CSpell {
 public:
  explicit CSpell180(CBattle* battle);
  int Play(int frame) override;
};
class CSpell181 : public CSpell {
 public:
  explicit CSpell181(CBattle* battle);
  int Play(int frame) override;
};
class CSpell182 : public CSpell {
 public:
  explicit CSpell182(CBattle* battle);
  int Play(int frame) override;
};
class CSpell183 : public CSpell {
 public:
  explicit CSpell183(CBattle* battle);
  int Play(int frame) override;
};
class CSpell184 : public CSpell {
 public:
  explicit CSpell184(CBattle* battle);
  int Play(int frame) override;
};

// The petal storm of 181, which spell 334 plays too: its pictures and sound,
// and its frame without the blend reset that ends it.
void LoadPetalStorm(CSpell& s);
void PlayPetalStorm(CSpell& s, int frame);
