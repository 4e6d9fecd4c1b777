// Spells 81-85 of character 16.
#pragma once

#include "battle/spell.h"

class CSpell81 : public CSpell {
 public:
  explicit CSpell81(CBattle* battle);
  int Play(int frame) override;
};
class CSpell82 : public CSpell {
 public:
  explicit CSpell82(CBattle* battle);
  int Play(int frame) override;
};
class CSpell83 : public CSpell {
 public:
  explicit CSpell83(CBattle* battle);
  int Play(int frame) override;
};
class CSpell84 : public CSpell {
 public:
  explicit CSpell84(CBattle* battle);
  int Play(int frame) override;
};
