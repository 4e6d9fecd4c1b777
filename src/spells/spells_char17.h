// Spells 86-90 of character 17.
#pragma once

#include "battle/spell.h"

class CSpell86 : public CSpell {
 public:
  explicit CSpell86(CBattle* battle);
  int Play(int frame) override;
};
class CSpell87 : public CSpell {
 public:
  explicit CSpell87(CBattle* battle);
  int Play(int frame) override;
};
class CSpell88 : public CSpell {
 public:
  explicit CSpell88(CBattle* battle);
  int Play(int frame) override;
};
class CSpell89 : public CSpell {
 public:
  explicit CSpell89(CBattle* battle);
  int Play(int frame) override;
};
