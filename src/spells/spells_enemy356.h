// Enemy spells 356-365: the whirling columns, the torn screen, the gust on
// one member, the fire bursts, the crossing blades that quicken the caster,
// the poison sigils, the four bursts and the fire rosette.
#pragma once

#include "battle/spell.h"

class CSpell356 : public CSpell {
 public:
  explicit CSpell356(CBattle* battle);
  int Play(int frame) override;
};
class CSpell357 : public CSpell {
 public:
  explicit CSpell357(CBattle* battle);
  int Play(int frame) override;
};
class CSpell358 : public CSpell {
 public:
  explicit CSpell358(CBattle* battle);
  int Play(int frame) override;
};
class CSpell359 : public CSpell {
 public:
  explicit CSpell359(CBattle* battle);
  int Play(int frame) override;
};
class CSpell360 : public CSpell {
 public:
  explicit CSpell360(CBattle* battle);
  int Play(int frame) override;
};
class CSpell361 : public CSpell {
 public:
  explicit CSpell361(CBattle* battle);
  int Play(int frame) override;
};
class CSpell362 : public CSpell {
 public:
  explicit CSpell362(CBattle* battle);
  int Play(int frame) override;
};
class CSpell363 : public CSpell {
 public:
  explicit CSpell363(CBattle* battle);
  int Play(int frame) override;
};
class CSpell364 : public CSpell {
 public:
  explicit CSpell364(CBattle* battle);
  int Play(int frame) override;
};
class CSpell365 : public CSpell {
 public:
  explicit CSpell365(CBattle* battle);
  int Play(int frame) override;
};

// The rings and rosette of 365, which spell 372 plays too, starting the
// first `sounds` sounds on frame 30.
int PlayRingsAndRosette(CSpell& s, int frame, int sounds);

// The bursts about the target of 364, which spell 371 plays with its own
// figures: fill frames and step, the last life drawn, the opaque flash,
// whether a rosette follows each burst, and how many sounds start.
struct BurstSet {
  int firstFill, lastFill, step, lastLife, flashTop, flashFall;
  bool rosette;
  int sounds;
};
int PlayBursts(CSpell& s, int frame, const BurstSet& set);
