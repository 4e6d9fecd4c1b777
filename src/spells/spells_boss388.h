// Boss spells of the six-form boss and the late bosses: the form changes,
// the TP-draining attacks, the magic surge and the fourfold barrier.
#pragma once

#include "battle/spell.h"

class CSpell390 : public CSpell {
 public:
  explicit CSpell390(CBattle* battle);
  int Play(int frame) override;
};
class CSpell391 : public CSpell {
 public:
  explicit CSpell391(CBattle* battle);
  int Play(int frame) override;
};
class CSpell392 : public CSpell {
 public:
  explicit CSpell392(CBattle* battle);
  int Play(int frame) override;
};
class CSpell393 : public CSpell {
 public:
  explicit CSpell393(CBattle* battle);
  int Play(int frame) override;
};
class CSpell398 : public CSpell {
 public:
  explicit CSpell398(CBattle* battle);
  int Play(int frame) override;
};
class CSpell399 : public CSpell {
 public:
  explicit CSpell399(CBattle* battle);
  int Play(int frame) override;
};
