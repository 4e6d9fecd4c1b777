// Spells 41-45 of character 8.
#pragma once

#include "battle/spell.h"

// Gives each of four spells its own CSpell subclass, whose constructor takes the CBattle pointer
// and whose Play override takes a frame number and returns an int.
class CSpell41 : public CSpell {
 public:
  explicit CSpell41(CBattle* battle);
  int Play(int frame) override;
};
class CSpell42 : public CSpell {
 public:
  explicit CSpell42(CBattle* battle);
  int Play(int frame) override;
};
class CSpell43 : public CSpell {
 public:
  explicit CSpell43(CBattle* battle);
  int Play(int frame) override;
};
class CSpell44 : public CSpell {
 public:
  explicit CSpell44(CBattle* battle);
  int Play(int frame) override;
};
