// Enemy spells 130-139: guard buffs of the enemy side, wind and magic
// strikes, the three moves of the mage boss, and the paralysing and
// silencing hexes.
#pragma once

#include "battle/spell.h"

class CSpell130 : public CSpell {
 public:
  explicit CSpell130(CBattle* battle);
  int Play(int frame) override;
};
class CSpell131 : public CSpell {
 public:
  explicit CSpell131(CBattle* battle);
  int Play(int frame) override;
};
class CSpell132 : public CSpell {
 public:
  explicit CSpell132(CBattle* battle);
  int Play(int frame) override;
};
class CSpell133 : public CSpell {
 public:
  explicit CSpell133(CBattle* battle);
  int Play(int frame) override;
};
class CSpell134 : public CSpell {
 public:
  explicit CSpell134(CBattle* battle);
  int Play(int frame) override;
};
class CSpell135 : public CSpell {
 public:
  explicit CSpell135(CBattle* battle);
  int Play(int frame) override;
};
class CSpell136 : public CSpell {
 public:
  explicit CSpell136(CBattle* battle);
  int Play(int frame) override;
};
class CSpell137 : public CSpell {
 public:
  explicit CSpell137(CBattle* battle);
  int Play(int frame) override;
};
class CSpell138 : public CSpell {
 public:
  explicit CSpell138(CBattle* battle);
  int Play(int frame) override;
};
class CSpell139 : public CSpell {
 public:
  explicit CSpell139(CBattle* battle);
  int Play(int frame) override;
};
