// Spells 46-50 of character 9.
#pragma once

#include "battle/spell.h"

class CSpell46 : public CSpell {
 public:
  explicit CSpell46(CBattle* battle);
  int Play(int frame) override;
};
class CSpell47 : public CSpell {
 public:
  explicit CSpell47(CBattle* battle);
  int Play(int frame) override;
};
class CSpell48 : public CSpell {
 public:
  explicit CSpell48(CBattle* battle);
  int Play(int frame) override;
};
class CSpell49 : public CSpell {
 public:
  explicit CSpell49(CBattle* battle);
  int Play(int frame) override;
};
class CSpell50 : public CSpell {
 public:
  explicit CSpell50(CBattle* battle);
  int Play(int frame) override;
};
