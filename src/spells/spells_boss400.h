// Boss spells 400-409: the summoners' bolt volley, power surge, gauge-breaking
// barrier and shard storm, the gates of the first summoner and of the
// soldiers' captain, and the twin spirals.
#pragma once

#include "battle/spell.h"

class CSpell400 : public CSpell {
 public:
  explicit CSpell400(CBattle* battle);
  int Play(int frame) override;
};
class CSpell401 : public CSpell {
 public:
  explicit CSpell401(CBattle* battle);
  int Play(int frame) override;
};
class CSpell402 : public CSpell {
 public:
  explicit CSpell402(CBattle* battle);
  int Play(int frame) override;
};
class CSpell403 : public CSpell {
 public:
  explicit CSpell403(CBattle* battle);
  int Play(int frame) override;
};
class CSpell404 : public CSpell {
 public:
  explicit CSpell404(CBattle* battle);
  int Play(int frame) override;
};
class CSpell405 : public CSpell {
 public:
  explicit CSpell405(CBattle* battle);
  int Play(int frame) override;
};
class CSpell406 : public CSpell {
 public:
  explicit CSpell406(CBattle* battle);
  int Play(int frame) override;
};
class CSpell407 : public CSpell {
 public:
  explicit CSpell407(CBattle* battle);
  int Play(int frame) override;
};
class CSpell408 : public CSpell {
 public:
  explicit CSpell408(CBattle* battle);
  int Play(int frame) override;
};
class CSpell409 : public CSpell {
 public:
  explicit CSpell409(CBattle* battle);
  int Play(int frame) override;
};
