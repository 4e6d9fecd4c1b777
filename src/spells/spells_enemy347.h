// Enemy spells 347-355, shared by many kinds: the guard of every enemy, the
// magic wave, the thorns and the earthquake, the gust, the rally that fills
// the fellows' gauges, the falling stars, the thrown ground and the arrows.
#pragma once

#include "battle/spell.h"

class CSpell347 : public CSpell {
 public:
  explicit CSpell347(CBattle* battle);
  int Play(int frame) override;
};
class CSpell348 : public CSpell {
 public:
  explicit CSpell348(CBattle* battle);
  int Play(int frame) override;
};
class CSpell349 : public CSpell {
 public:
  explicit CSpell349(CBattle* battle);
  int Play(int frame) override;
};
class CSpell350 : public CSpell {
 public:
  explicit CSpell350(CBattle* battle);
  int Play(int frame) override;
};
class CSpell351 : public CSpell {
 public:
  explicit CSpell351(CBattle* battle);
  int Play(int frame) override;
};
class CSpell352 : public CSpell {
 public:
  explicit CSpell352(CBattle* battle);
  int Play(int frame) override;
};
class CSpell353 : public CSpell {
 public:
  explicit CSpell353(CBattle* battle);
  int Play(int frame) override;
};
class CSpell354 : public CSpell {
 public:
  explicit CSpell354(CBattle* battle);
  int Play(int frame) override;
};
class CSpell355 : public CSpell {
 public:
  explicit CSpell355(CBattle* battle);
  int Play(int frame) override;
};
